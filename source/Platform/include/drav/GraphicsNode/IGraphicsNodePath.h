#pragma once

#include "drav/Foundation/IObject.h"
#include "drav/GraphicsNode/GraphicsNodeAndTransform.h"

namespace drav {

// The way from an element's shape down to one of its nodes.
class IGraphicsNodePath : public IObject {
    DRAV_ROOT_OBJECT_KIND(IGraphicsNodePath)
public:
    virtual ~IGraphicsNodePath() = default;
    // The node at the end of the path and the product of the transforms along it, which places the node
    // in the world.
    virtual void GetNodeAndTransform(GraphicsNodeAndTransform& nodeAndTransform) const = 0;
};

}  // namespace drav
