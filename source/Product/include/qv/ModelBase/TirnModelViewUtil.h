#pragma once

#include <string>

namespace drav {
class IModelView;
}  // namespace drav

namespace qv {

class TirnModelViewUtil {
public:
    // L"PlanViewType" for a plan view, L"ElevationViewType" for an elevation view, an empty text for a
    // null view.
    static std::wstring GetModelViewType(const drav::IModelView* modelView);
};

}  // namespace qv
