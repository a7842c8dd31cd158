#pragma once

#include <vector>

#include "drav/GraphicsNode/GraphicsNodeId.h"

namespace drav {

class IElement;

class GraphicsNodeIdHistoryUtils {
public:
    // The ids that the node `nodeId` of the element's graphics has become. Starting from `nodeId` alone, the
    // element's history records are applied in order: a record whose old id is among the current ids puts
    // its new ids (those not current already) in its place, so a record without new ids removes it. Ids no
    // record touches stay as they are; an element without history keeps `nodeId`.
    //
    // `currentIds` is replaced by the result. False, with `currentIds` empty, for a null element, an invalid
    // id, or an id whose every successor was removed.
    static bool GetCurrentGraphicsNodeId(const IElement* element, const GraphicsNodeId& nodeId,
                                         std::vector<GraphicsNodeId>& currentIds);
};

}  // namespace drav
