#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/IPlane.h"
#include "drav/GraphicsNode/IGraphicsNode.h"

namespace drav {

// A node carrying an unbounded plane (GraphicsNodeType::Plane), a target to project onto. Having no extent,
// its box is empty.
class IGraphicsPlane : public IGraphicsNode {
    DRAV_OBJECT_KIND(IGraphicsPlane, IGraphicsNode)
public:
    // The plane through `origin` whose U direction is along `directionU` and whose V direction is the
    // component of `directionV` perpendicular to it. Empty when a direction is zero or the two are parallel
    // (the sine of their angle at most Constants::DOUBLE_EPS).
    static OwnerPtr<IGraphicsPlane> CreateByDirections(const Vector3d& origin, const Vector3d& directionU,
                                                       const Vector3d& directionV);

    virtual const IPlane* GetPlane() const = 0;
};

}  // namespace drav
