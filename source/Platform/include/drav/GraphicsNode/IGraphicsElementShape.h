#pragma once

#include <functional>

#include "drav/GraphicsNode/IGraphicsNodeGroup.h"

namespace drav {

// The root of an element's graphics. Its coordinates are world coordinates: the element's placement is the
// transform of its children.
class IGraphicsElementShape : public IGraphicsNodeGroup {
    DRAV_OBJECT_KIND(IGraphicsElementShape, IGraphicsNodeGroup)
public:
    // The box of every node, in the world.
    virtual void GetWorldBox(Box3d& box) const = 0;
    // The node with that id at any depth below the shape; null when absent or the id is invalid.
    virtual const IGraphicsNode* FindNode(const GraphicsNodeId& id) const = 0;
    // Visits every node that has no children, depth first in child order, with the transform that places it
    // in the world. Nodes with children (groups, BRep bodies) are walked into, not visited.
    virtual void VisitNodes(
        const std::function<void(const IGraphicsNode& node, const Matrix4d& toWorld)>& visit) const = 0;
};

}  // namespace drav
