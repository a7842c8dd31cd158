/*
 * Names a view's type as text: empty for null, plan for Plan, and elevation for every other type.
 */
#include "qv/ModelBase/TirnModelViewUtil.h"

#include "Model/ModelView.h"

namespace qv {

std::wstring TirnModelViewUtil::GetModelViewType(const drav::IModelView* modelView) {
    if (modelView == nullptr) {
        return {};
    }
    return modelView->GetViewType() == drav::ModelViewType::Plan ? L"PlanViewType" : L"ElevationViewType";
}

}  // namespace qv
