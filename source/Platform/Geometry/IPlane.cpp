/*
 * Implements a plane as a coordinate frame whose Z axis is the normal and whose X and Y axes are
 * the U and V directions.
 */
#include "drav/Geometry/IPlane.h"

#include "drav/Math/Coordinate3d.h"

namespace drav {

namespace {

class Plane final : public IPlane {
public:
    explicit Plane(const Coordinate3d& frame) : m_frame(frame) {}

    void GetOrigin(Vector3d& origin) const override { origin = m_frame.GetOrigin(); }
    void GetNormal(Vector3d& normal) const override { normal = m_frame.GetZ(); }
    void GetDirectionU(Vector3d& direction) const override { direction = m_frame.GetX(); }
    void GetDirectionV(Vector3d& direction) const override { direction = m_frame.GetY(); }

private:
    Coordinate3d m_frame;
};

}  // namespace

// The two intervals are ignored, so the plane is unbounded. The arguments are not checked here;
// AlgorithmProject tests for a zero normal before it uses a plane.
OwnerPtr<IPlane> IPlane::Create(const Vector3d& origin, const Vector3d& normal, const Intervald&,
                                const Intervald&) {
    return MakeOwner<Plane>(Coordinate3d(origin, normal));
}

OwnerPtr<IPlane> IPlane::Create(const Vector3d& origin, const Vector3d& directionU,
                                const Vector3d& directionV, const Intervald&, const Intervald&) {
    return MakeOwner<Plane>(Coordinate3d(origin, directionU, directionV));
}

}  // namespace drav
