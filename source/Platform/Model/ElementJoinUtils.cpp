#include "drav/Model/ElementJoinUtils.h"

#include <initializer_list>

#include "drav/Model/ElementKinds.h"
#include "drav/Model/IDocument.h"

namespace drav {

bool ElementJoinUtils::HasElementJoin(const IDocument* document, const ElementId& firstId,
                                      const ElementId& secondId) {
    const IElement* first = document != nullptr ? document->GetElement(firstId) : nullptr;
    const IGeometryRepresentationComponent* representation =
        first != nullptr ? first->GetGeometryRepresentationComponent() : nullptr;
    const IElementJoinComponent* joins =
        representation != nullptr ? representation->GetJoinComponent() : nullptr;
    if (joins == nullptr) {
        return false;
    }
    // Every join is listed on both elements it joins, so the first element's lists are enough.
    for (const std::vector<ElementId>* ids :
         {&joins->GetStartJoinIds(), &joins->GetEndJoinIds(), &joins->GetMiddleJoinIds()}) {
        for (const ElementId& joinId : *ids) {
            const IElementJoin* join = QueryAs<IElementJoin>(document->GetElement(joinId));
            if (join == nullptr) {
                continue;
            }
            ElementId a;
            ElementId b;
            join->GetFirstElementId(a);
            join->GetSecondElementId(b);
            if ((a == firstId && b == secondId) || (a == secondId && b == firstId)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace drav
