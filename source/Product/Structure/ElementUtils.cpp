/*
 * Looks up elements and their shapes, answering null when the document or element is null, so that
 * one lookup can feed the next without a check between them.
 */
#include "qv/Structure/ElementUtils.h"

#include "drav/Model/IDocument.h"
#include "drav/Model/IElement.h"

namespace qv {

drav::IElement* ElementUtils::GetElement(const drav::IDocument* document, const drav::ElementId& elementId) {
    return document != nullptr ? document->GetElement(elementId) : nullptr;
}

const drav::IGraphicsElementShape* ElementUtils::GetGraphicsElementShape(const drav::IElement* element) {
    return element != nullptr ? element->GetElementShape() : nullptr;
}

}  // namespace qv
