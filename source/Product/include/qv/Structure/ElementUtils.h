#pragma once

#include "drav/Foundation/ElementId.h"

namespace drav {
class IDocument;
class IElement;
class IGraphicsElementShape;
}  // namespace drav

namespace qv {

class ElementUtils {
public:
    // The element with that id in the document; null for a null document or an absent element.
    static drav::IElement* GetElement(const drav::IDocument* document, const drav::ElementId& elementId);
    // The element's shape; null for a null element or one without graphics.
    static const drav::IGraphicsElementShape* GetGraphicsElementShape(const drav::IElement* element);
};

}  // namespace qv
