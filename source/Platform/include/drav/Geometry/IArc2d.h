#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"

namespace drav {

// A circular arc of a plane. Its parameter is the polar angle in radians about the centre, measured from
// the plane's first axis towards its second.
class IArc2d : public ICurve2d {
    DRAV_OBJECT_KIND(IArc2d, ICurve2d)

public:
    // The arc from the angle `startAngle` to `endAngle`: counter-clockwise when endAngle > startAngle,
    // clockwise when it is smaller. Empty when the radius or the arc's length is no more than
    // Constants::LENGTH_EPS.
    static OwnerPtr<IArc2d> Create(const Vector2d& center, double radius, double startAngle, double endAngle);

    virtual void GetCenter(Vector2d& center) const = 0;
    virtual double GetRadius() const = 0;
};

}  // namespace drav
