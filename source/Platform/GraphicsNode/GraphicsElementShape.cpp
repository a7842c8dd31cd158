/*
 * Looks up and lists the nodes below a shape by walking them from the identity transform, so the
 * matrices passed on lead to world coordinates.
 */
#include "GraphicsNode/GraphicsElementShape.h"

namespace drav {

const IGraphicsNode* GraphicsElementShape::FindNode(const GraphicsNodeId& id) const {
    const IGraphicsNode* found = nullptr;
    if (!id.IsValid()) {
        return found;
    }
    VisitGraphicsNodesBelow(*this, Matrix4d(), [&](const IGraphicsNode& node, const Matrix4d&) {
        GraphicsNodeId nodeId;
        node.GetId(nodeId);
        if (nodeId == id) {
            found = &node;
        }
        // Asks for more nodes only until one matches.
        return found == nullptr;
    });
    return found;
}

void GraphicsElementShape::VisitNodes(
    const std::function<void(const IGraphicsNode& node, const Matrix4d& toWorld)>& visit) const {
    VisitGraphicsNodesBelow(*this, Matrix4d(), [&](const IGraphicsNode& node, const Matrix4d& toWorld) {
        // Groups are not reported themselves, but the walk goes on.
        if (QueryAs<IGraphicsNodeGroup>(&node) == nullptr) {
            visit(node, toWorld);
        }
        return true;
    });
}

}  // namespace drav
