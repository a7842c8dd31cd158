#pragma once

#include "drav/Geometry/ICurve3d.h"

namespace drav {

// A circular arc. Its parameter is the angle in radians about its normal, counter-clockwise seen from the
// normal's tip, from the direction of the centre to the start point.
class IArc3d : public ICurve3d {
    DRAV_OBJECT_KIND(IArc3d, ICurve3d)

public:
    // The arc that starts at `start`, passes through `onArc` and ends at `end`. Its normal is chosen so that
    // it runs counter-clockwise: parameter 0 at the start, the swept angle (below 2π) at the end; an arc
    // drawn clockwise in a plan view has the normal (0, 0, -1). Empty when two of the points are no more
    // than Constants::LENGTH_EPS apart or the three lie on a line within that distance.
    static OwnerPtr<IArc3d> Create(const Vector3d& start, const Vector3d& end, const Vector3d& onArc);

    virtual void GetCenter(Vector3d& center) const = 0;
    virtual double GetRadius() const = 0;
    // The unit normal of the arc's plane.
    virtual void GetNormal(Vector3d& normal) const = 0;
};

}  // namespace drav
