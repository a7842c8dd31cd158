#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"

namespace drav {

// A straight segment of a plane. Its parameter is the distance from its origin along its unit direction.
class ILine2d : public ICurve2d {
    DRAV_OBJECT_KIND(ILine2d, ICurve2d)

public:
    // The segment from `start` (the origin, parameter 0) to `end` (parameter: the length). Empty when the
    // points are no more than Constants::LENGTH_EPS apart.
    static OwnerPtr<ILine2d> Create(const Vector2d& start, const Vector2d& end);

    virtual void GetDirection(Vector2d& direction) const = 0;
    virtual void GetOrigin(Vector2d& origin) const = 0;
};

}  // namespace drav
