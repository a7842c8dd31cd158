#pragma once

#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsBRepEdge.h"
#include "drav/GraphicsNode/IGraphicsBRepFace.h"
#include "drav/GraphicsNode/IGraphicsNodeGroup.h"

namespace drav {

// A solid's boundary representation (GraphicsNodeType::BRepBody): a group-like node whose children are its
// faces, then its edges, all in the body's coordinates (identity child transforms).
class IGraphicsBRepBody : public IGraphicsNodeGroup {
    DRAV_OBJECT_KIND(IGraphicsBRepBody, IGraphicsNodeGroup)
public:
    // Replace the vector's contents, in child order.
    virtual void GetEdges(std::vector<const IGraphicsBRepEdge*>& edges) const = 0;
    virtual void GetFaces(std::vector<const IGraphicsBRepFace*>& faces) const = 0;
    // A deep copy, node ids included, for whoever keeps a body beyond the life of the shape holding it.
    virtual OwnerPtr<IGraphicsBRepBody> Clone() const = 0;
};

}  // namespace drav
