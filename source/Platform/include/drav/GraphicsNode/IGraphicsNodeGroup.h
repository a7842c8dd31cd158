#pragma once

#include <cstddef>
#include <functional>

#include "drav/GraphicsNode/IGraphicsNode.h"
#include "drav/Math/Matrix4d.h"

namespace drav {

// A node with children, each placed by its own transform from the child's coordinates to the group's.
class IGraphicsNodeGroup : public IGraphicsNode {
    DRAV_OBJECT_KIND(IGraphicsNodeGroup, IGraphicsNode)
public:
    virtual std::size_t GetChildCount() const = 0;
    // Null when the index is out of range.
    virtual const IGraphicsNode* GetChild(std::size_t index) const = 0;
    // The identity when the index is out of range.
    virtual const Matrix4d& GetChildTransform(std::size_t index) const = 0;
};

// Visits every node below `group` (groups included, the group itself not), depth first in child order, with
// the transform from the node's coordinates to those of `group` premultiplied by `toRoot`. Stops, and
// answers false, as soon as `visit` answers false.
bool VisitGraphicsNodesBelow(
    const IGraphicsNodeGroup& group, const Matrix4d& toRoot,
    const std::function<bool(const IGraphicsNode& node, const Matrix4d& toRoot)>& visit);

}  // namespace drav
