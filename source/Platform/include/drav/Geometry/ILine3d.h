#pragma once

#include "drav/Geometry/ICurve3d.h"

namespace drav {

// A straight segment. Its parameter is the distance from its origin along its unit direction.
class ILine3d : public ICurve3d {
    DRAV_OBJECT_KIND(ILine3d, ICurve3d)

public:
    // The segment from `start` (the origin, parameter 0) to `end` (parameter: the length). Empty when the
    // points are no more than Constants::LENGTH_EPS apart.
    static OwnerPtr<ILine3d> Create(const Vector3d& start, const Vector3d& end);

    virtual void GetDirection(Vector3d& direction) const = 0;
    virtual void GetOrigin(Vector3d& origin) const = 0;
};

}  // namespace drav
