#pragma once

#include "drav/Foundation/ElementId.h"

namespace drav {

class IDocument;

class ElementJoinUtils {
public:
    // Whether a join element of the document joins the two elements, in either order.
    static bool HasElementJoin(const IDocument* document, const ElementId& firstId,
                               const ElementId& secondId);
};

}  // namespace drav
