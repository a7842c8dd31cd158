/*
 * Creates grid elements on a line or an arc and recognises them again among other elements by
 * querying for the grid interface.
 */
#include "PlatformInterface/GridNew.h"

#include <utility>

#include "Model/Document.h"
#include "ModelBase/ElementBuildUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace qv {

const IGridNew* IGridNew::GetGrid(const drav::IElement* element) {
    return drav::QueryAs<IGridNew>(element);
}

GridNew::GridNew() : Element(drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID) {}

GridNew* GridNew::Create(drav::Document* document, drav::OwnerPtr<drav::ICurve2d> curve, double elevation) {
    // Checked before anything is added, so a refused curve leaves the document unchanged.
    if (document == nullptr || !PlanCurveUtils::IsLineOrArc(curve.get())) {
        return nullptr;
    }
    // The document takes ownership; the caller gets a plain pointer it must not delete.
    GridNew* grid = document->AddElement(drav::MakeOwner<GridNew>());
    ElementBuildUtils::PlaceOnCurve(*grid, std::move(curve), elevation);
    return grid;
}

}  // namespace qv
