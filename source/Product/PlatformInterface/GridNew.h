#pragma once

#include "Foundation/OwnerPtr.h"
#include "Geometry/ICurve2d.h"
#include "Model/Element.h"

namespace drav {
class Document;
}  // namespace drav

namespace qv {

// A grid line (BICU_NEW_GRID): a line or an arc in plan, its curve position, drawn as that curve.
class IGridNew : public drav::IElement {
    DRAV_OBJECT_KIND(IGridNew, IElement)
public:
    // The grid line that the element is; null for anything else, such as an element of the grid category
    // that is no grid line.
    static const IGridNew* GetGrid(const drav::IElement* element);
};

class GridNew final : public drav::Element<IGridNew> {
    DRAV_OBJECT_KIND(GridNew, IGridNew)
public:
    // A new grid line on the curve at `elevation`; null without a document or for a curve that is neither
    // a line nor an arc.
    static GridNew* Create(drav::Document* document, drav::OwnerPtr<drav::ICurve2d> curve, double elevation);

    GridNew();
};

}  // namespace qv
