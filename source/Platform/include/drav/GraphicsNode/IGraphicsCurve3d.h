#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve3d.h"
#include "drav/GraphicsNode/IGraphicsNode.h"
#include "drav/Math/Matrix4d.h"

namespace drav {

// A node drawing a curve (GraphicsNodeType::Curve).
class IGraphicsCurve3d : public IGraphicsNode {
    DRAV_OBJECT_KIND(IGraphicsCurve3d, IGraphicsNode)
public:
    // A visible node without id, of a copy of the curve.
    static OwnerPtr<IGraphicsCurve3d> Create(const ICurve3d& curve);

    // The same node again (id and visibility included), with its own copy of the curve.
    virtual OwnerPtr<IGraphicsCurve3d> Clone() const = 0;
    // Moves the curve by `transform` (a rigid motion, as every Matrix4d the factories build). The curve is
    // replaced: a pointer from GetGeometryCurve is stale afterwards, and the parameters start again at 0 at
    // the start point. A transform that collapses the curve (a degenerate frame's) leaves the node without
    // curve.
    virtual void Transform(const Matrix4d& transform) = 0;
    // Null only after a collapsing transform.
    virtual const ICurve3d* GetGeometryCurve() const = 0;
};

}  // namespace drav
