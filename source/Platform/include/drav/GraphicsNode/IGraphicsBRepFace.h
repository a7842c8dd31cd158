#pragma once

#include "drav/GraphicsNode/IGraphicsNode.h"

namespace drav {

class IFace;

// A face of a boundary representation (GraphicsNodeType::BRepFace).
class IGraphicsBRepFace : public IGraphicsNode {
    DRAV_OBJECT_KIND(IGraphicsBRepFace, IGraphicsNode)
public:
    // The planar face, in the node's coordinates.
    virtual const IFace* GetFace() const = 0;
    // Whether the face is usable geometry; a face left invalid by an edit is kept but passed over.
    virtual bool IsValidFace() const = 0;

    // The node's id (as GetId).
    void GetGraphicsNodeId(GraphicsNodeId& id) const { GetId(id); }
};

}  // namespace drav
