#pragma once

#include "Foundation/ElementId.h"
#include "Model/IElement.h"

namespace qvtest {

// The element's id, read through the element's own out-parameter getter.
inline drav::ElementId IdOf(const drav::IElement* element) {
    drav::ElementId id;
    element->GetElementId(id);
    return id;
}

}  // namespace qvtest
