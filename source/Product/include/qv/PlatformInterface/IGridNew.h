#pragma once

#include "drav/Model/IElement.h"

namespace qv {

// A grid line (BICU_NEW_GRID): a line or an arc in plan, its curve position, drawn as that curve.
class IGridNew : public drav::IElement {
    DRAV_OBJECT_KIND(IGridNew, IElement)
public:
    // The grid line that the element is; null for anything else, such as an element of the grid category
    // that is no grid line.
    static const IGridNew* GetGrid(const drav::IElement* element);
};

}  // namespace qv
