#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsCurve3d.h"
#include "drav/GraphicsNode/IGraphicsNode.h"

namespace drav {

// What IGraphicsBRepEdge::GetCurveType answers.
struct GraphicsBRepEdgeCurveType {
    static constexpr int LineSegment = 3;  // an ILine3d
    static constexpr int Arc = 4;          // an IArc3d
};

// An edge of a boundary representation (GraphicsNodeType::BRepEdge).
class IGraphicsBRepEdge : public IGraphicsNode {
    DRAV_OBJECT_KIND(IGraphicsBRepEdge, IGraphicsNode)
public:
    // One of GraphicsBRepEdgeCurveType.
    virtual int GetCurveType() const = 0;
    // A new curve node (visible, without id) of a copy of the edge's curve.
    virtual void GetGraphicsCurve(OwnerPtr<IGraphicsCurve3d>& curve) const = 0;
};

}  // namespace drav
