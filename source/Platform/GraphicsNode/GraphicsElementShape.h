#pragma once

#include "GraphicsNode/GraphicsNodeGroup.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"

namespace drav {

// The in-memory shape of an element. Whoever builds it gives its nodes ids unique within it.
class GraphicsElementShape final : public GraphicsNodeGroupOf<IGraphicsElementShape> {
    DRAV_OBJECT_KIND(GraphicsElementShape, IGraphicsElementShape)
public:
    int GetNodeType() const override { return GraphicsNodeType::ElementShape; }
    void GetWorldBox(Box3d& box) const override { GetBox(box); }
    const IGraphicsNode* FindNode(const GraphicsNodeId& id) const override;
    void VisitNodes(
        const std::function<void(const IGraphicsNode& node, const Matrix4d& toWorld)>& visit) const override;
};

}  // namespace drav
