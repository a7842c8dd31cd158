#pragma once

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/IObject.h"
#include "drav/GraphicsNode/GraphicsNodeId.h"
#include "drav/Math/Box3d.h"

namespace drav {

// What GetNodeType answers for each kind of node.
struct GraphicsNodeType {
    static constexpr int Group = 1;         // a node with children (IGraphicsNodeGroup)
    static constexpr int ElementShape = 2;  // the root of an element's graphics (IGraphicsElementShape)
    static constexpr int Curve = 14;        // IGraphicsCurve3d
    static constexpr int BRepBody = 20;     // IGraphicsBRepBody
    static constexpr int BRepEdge = 21;     // IGraphicsBRepEdge
    static constexpr int BRepFace = 30;     // IGraphicsBRepFace
    static constexpr int Plane = 40;        // IGraphicsPlane
};

// A node of an element's graphics. Nodes are referred to weakly (picks, cached faces): a weak reference
// dies with the node, that is when the element's shape is replaced or destroyed.
class IGraphicsNode : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(IGraphicsNode)
public:
    virtual ~IGraphicsNode() = default;

    // Unique within the node's shape; invalid (-1) for a node nobody refers to.
    virtual void GetId(GraphicsNodeId& id) const = 0;
    // Hidden nodes are kept but offered to nobody.
    virtual bool IsVisible() const = 0;
    // One of GraphicsNodeType.
    virtual int GetNodeType() const = 0;
    // In the node's own coordinates; empty for a node without extent.
    virtual void GetBox(Box3d& box) const = 0;
};

}  // namespace drav
