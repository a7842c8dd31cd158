/*
 * Finds the element on the other side of a join. The element's join component gives the join ids
 * at the asked end, the first id leads to the join element, and the join names the two elements it
 * connects. The same id is then searched in the other element's lists to learn where the join sits
 * there.
 */
#include "ModelBase/ElementJoinQuery.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "drav/Model/ElementKinds.h"
#include "drav/Model/IDocument.h"

namespace qv {

namespace {

const drav::IElementJoinComponent* GetJoins(const drav::IElement* element) {
    const drav::IGeometryRepresentationComponent* representation =
        element != nullptr ? element->GetGeometryRepresentationComponent() : nullptr;
    return representation != nullptr ? representation->GetJoinComponent() : nullptr;
}

std::optional<drav::JoinPosition> FindJoinPosition(const drav::IElement* element,
                                                   const drav::ElementId& joinId) {
    const drav::IElementJoinComponent* joins = GetJoins(element);
    if (joins == nullptr) {
        return std::nullopt;
    }
    const auto lists = [&joinId](const std::vector<drav::ElementId>& ids) {
        return std::find(ids.begin(), ids.end(), joinId) != ids.end();
    };
    // The order of the tests decides the answer if an id is listed more than once: start comes
    // before end, and end before middle.
    if (lists(joins->GetStartJoinIds())) {
        return drav::JoinPosition::Start;
    }
    if (lists(joins->GetEndJoinIds())) {
        return drav::JoinPosition::End;
    }
    if (lists(joins->GetMiddleJoinIds())) {
        return drav::JoinPosition::Middle;
    }
    return std::nullopt;
}

}  // namespace

bool ElementJoinQuery::GetJoinedElement(const drav::IElement* element, drav::JoinPosition end,
                                        const drav::IElement*& joined, drav::JoinPosition* joinedPosition) {
    const drav::IElementJoinComponent* joins = GetJoins(element);
    const drav::IDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    // With Middle refused here, the choice below can treat whatever is not Start as End.
    if (joins == nullptr || document == nullptr || end == drav::JoinPosition::Middle) {
        return false;
    }
    const std::vector<drav::ElementId>& ids =
        end == drav::JoinPosition::Start ? joins->GetStartJoinIds() : joins->GetEndJoinIds();
    // Only the first id is tried. If it does not resolve to a join, the call fails even when more
    // ids follow.
    const drav::IElementJoin* join =
        ids.empty() ? nullptr : drav::QueryAs<drav::IElementJoin>(document->GetElement(ids.front()));
    if (join == nullptr) {
        return false;
    }
    drav::ElementId selfId;
    drav::ElementId firstId;
    drav::ElementId secondId;
    element->GetElementId(selfId);
    join->GetFirstElementId(firstId);
    join->GetSecondElementId(secondId);
    // Works from either side. For a join of elements 7 and 9, asking from 7 gives the second, 9;
    // asking from 9 finds itself as second and gives the first, 7.
    const drav::IElement* other = document->GetElement(secondId == selfId ? firstId : secondId);
    const std::optional<drav::JoinPosition> otherPosition = FindJoinPosition(other, ids.front());
    if (other == nullptr || (joinedPosition != nullptr && !otherPosition)) {
        return false;
    }
    joined = other;
    if (joinedPosition != nullptr) {
        *joinedPosition = *otherPosition;
    }
    return true;
}

}  // namespace qv
