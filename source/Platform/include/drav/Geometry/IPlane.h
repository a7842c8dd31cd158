#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Intervald.h"
#include "drav/Math/Vector3d.h"

namespace drav {

// A plane with an orthonormal right-handed frame: unit directions U and V in the plane and the unit
// normal U × V. Planar coordinates of a point are its distances from the origin along U and V.
//
// The parameter ranges are taken as the platform takes them, but nothing here bounds the plane by them:
// points and curves always project onto the unbounded plane.
//
// Creation never fails. A zero normal (or two parallel directions) gives a degenerate plane with zero
// directions, onto which every projection fails.
class IPlane {
public:
    virtual ~IPlane() = default;

    // U and V are the X and Y axes of Coordinate3d(origin, normal).
    static OwnerPtr<IPlane> Create(const Vector3d& origin, const Vector3d& normal, const Intervald& uRange,
                                   const Intervald& vRange);
    // U is along `directionU`; V is the part of `directionV` perpendicular to it, normalised.
    static OwnerPtr<IPlane> Create(const Vector3d& origin, const Vector3d& directionU,
                                   const Vector3d& directionV, const Intervald& uRange,
                                   const Intervald& vRange);

    virtual void GetOrigin(Vector3d& origin) const = 0;
    virtual void GetNormal(Vector3d& normal) const = 0;
    virtual void GetDirectionU(Vector3d& direction) const = 0;
    virtual void GetDirectionV(Vector3d& direction) const = 0;
};

}  // namespace drav
