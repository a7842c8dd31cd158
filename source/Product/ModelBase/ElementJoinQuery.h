#pragma once

#include "drav/Model/JoinPosition.h"

namespace drav {
class IElement;
}  // namespace drav

namespace qv {

class ElementJoinQuery {
public:
    // The element joined to `element` at its start or end: the other element of the first join (a
    // drav::IElementJoin) that its join component lists at that end; middle joins do not count.
    // `joinedPosition`, when given, receives where the joined element lists that join (Middle for a
    // T-join onto it). False, outputs untouched, when there is no such join or element, or when the joined
    // element does not list the join and its position is asked.
    static bool GetJoinedElement(const drav::IElement* element, drav::JoinPosition end,
                                 const drav::IElement*& joined, drav::JoinPosition* joinedPosition);
};

}  // namespace qv
