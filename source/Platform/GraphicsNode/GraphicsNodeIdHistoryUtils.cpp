/*
 * Follows a node id through an element's geometry history to the ids that stand for it now. The
 * list starts with the id asked for, and each record in turn replaces its old id by its new ones,
 * so records must be applied in their stored order.
 */
#include "drav/GraphicsNode/GraphicsNodeIdHistoryUtils.h"

#include <algorithm>

#include "drav/Model/IElement.h"

namespace drav {

namespace {

// Null when the element lacks either component; the id then counts as unchanged.
const std::vector<GeometryHistoryRecord>* GetHistoryRecords(const IElement& element) {
    const IGeometryRepresentationComponent* representation = element.GetGeometryRepresentationComponent();
    const IGeometryHistoryComponent* history =
        representation != nullptr ? representation->GetHistoryComponent() : nullptr;
    return history != nullptr ? &history->GetHistoryRecords() : nullptr;
}

void Apply(const GeometryHistoryRecord& record, std::vector<GraphicsNodeId>& currentIds) {
    // A record about an id not in the list has no bearing on this node.
    auto old = std::find(currentIds.begin(), currentIds.end(), record.oldNodeId);
    if (old == currentIds.end()) {
        return;
    }
    // Out first, so that a record keeping the old id among its new ones keeps it.
    const auto position = currentIds.erase(old) - currentIds.begin();
    std::vector<GraphicsNodeId> successors;
    for (const GraphicsNodeId& newId : record.newNodeIds) {
        const bool known = std::find(currentIds.begin(), currentIds.end(), newId) != currentIds.end() ||
                           std::find(successors.begin(), successors.end(), newId) != successors.end();
        if (!known) {
            successors.push_back(newId);
        }
    }
    // Successors take the old id's place: with {5, 8}, a record 5 -> {7, 8, 9} leaves {8} and
    // skips the known 8, giving {7, 9, 8}.
    currentIds.insert(currentIds.begin() + position, successors.begin(), successors.end());
}

}  // namespace

bool GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(const IElement* element,
                                                          const GraphicsNodeId& nodeId,
                                                          std::vector<GraphicsNodeId>& currentIds) {
    currentIds.clear();
    if (element == nullptr || !nodeId.IsValid()) {
        return false;
    }
    currentIds.push_back(nodeId);
    if (const std::vector<GeometryHistoryRecord>* records = GetHistoryRecords(*element)) {
        for (const GeometryHistoryRecord& record : *records) {
            Apply(record, currentIds);
        }
    }
    // Empty when records without new ids have removed the last one.
    return !currentIds.empty();
}

}  // namespace drav
