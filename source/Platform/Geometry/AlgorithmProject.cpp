/*
 * Projects points, lines and arcs at right angles onto a plane and expresses the result in the
 * plane's own U and V coordinates. Both public overloads first fetch the plane's frame and give up
 * when there is none. Points and line ends then go through the same dot products, while an arc
 * also needs its angles re-measured from the U axis. A curve whose image is not a line or a
 * circular arc gives null.
 */
#include "drav/Geometry/AlgorithmProject.h"

#include <cmath>

#include "drav/Foundation/Constants.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine2d.h"
#include "drav/Geometry/ILine3d.h"

namespace drav {

namespace {

// The plane's frame; false when the plane is null or degenerate.
bool GetFrame(const IPlane* plane, Vector3d& origin, Vector3d& u, Vector3d& v, Vector3d& normal) {
    if (plane == nullptr) {
        return false;
    }
    plane->GetNormal(normal);
    if (normal == Vector3d::Zero()) {
        return false;
    }
    plane->GetOrigin(origin);
    plane->GetDirectionU(u);
    plane->GetDirectionV(v);
    return true;
}

// Gives true distances only when u and v are unit length and perpendicular; the part of the offset
// along the normal drops out.
Vector2d ToPlanar(const Vector3d& point, const Vector3d& origin, const Vector3d& u, const Vector3d& v) {
    const Vector3d offset = point - origin;
    return {offset.Dot(u), offset.Dot(v)};
}

OwnerPtr<ICurve2d> ProjectArc(const IArc3d& arc, const Vector3d& origin, const Vector3d& u, const Vector3d& v,
                              const Vector3d& planeNormal) {
    Vector3d center;
    Vector3d arcNormal;
    Vector3d pointAtZero;
    arc.GetCenter(center);
    arc.GetNormal(arcNormal);
    arc.GetPoint(0.0, pointAtZero);
    const double radius = arc.GetRadius();
    // With unit normals this is the cosine of the tilt: 1 or -1 when the arc's plane is parallel
    // to the target, 0 when edge-on.
    const double alignment = arcNormal.Dot(planeNormal);
    // The image is an ellipse whose short radius is radius · |alignment|.
    if (radius * (1.0 - std::fabs(alignment)) > Constants::LENGTH_EPS) {
        return nullptr;
    }
    // Measured from the arc's centre, not the plane's origin, because only the direction of
    // parameter 0 matters here.
    const Vector2d axisAtZero = ToPlanar(pointAtZero, center, u, v);
    const double angleAtZero = std::atan2(axisAtZero.Y(), axisAtZero.X());
    // Seen from against its normal the arc's angles run the other way.
    const double sense = alignment > 0.0 ? 1.0 : -1.0;
    // With angleAtZero 0 and opposed normals, parameters 0 to π/2 become angles 0 to -π/2, so the
    // start stays the start and the image runs clockwise.
    return IArc2d::Create(ToPlanar(center, origin, u, v), radius,
                          angleAtZero + sense * arc.GetStartParameter(),
                          angleAtZero + sense * arc.GetEndParameter());
}

}  // namespace

bool AlgorithmProject::Project(const Vector3d& point, const IPlane* plane, Vector2d& uv,
                               Vector3d& projected) {
    Vector3d origin;
    Vector3d u;
    Vector3d v;
    Vector3d normal;
    if (!GetFrame(plane, origin, u, v, normal)) {
        return false;
    }
    uv = ToPlanar(point, origin, u, v);
    // Rebuilt from uv so that both outputs describe the same point of the plane. Neither is
    // written when the call fails.
    projected = origin + u * uv.X() + v * uv.Y();
    return true;
}

OwnerPtr<ICurve2d> AlgorithmProject::Project(const ICurve3d* curve, const IPlane* plane) {
    Vector3d origin;
    Vector3d u;
    Vector3d v;
    Vector3d normal;
    if (curve == nullptr || !GetFrame(plane, origin, u, v, normal)) {
        return nullptr;
    }
    if (const IArc3d* arc = QueryAs<IArc3d>(curve)) {
        return ProjectArc(*arc, origin, u, v, normal);
    }
    if (QueryAs<ILine3d>(curve) != nullptr) {
        Vector3d start;
        Vector3d end;
        curve->GetStartPoint(start);
        curve->GetEndPoint(end);
        // A line seen end-on shrinks to a point, which ILine2d::Create refuses, so the result is
        // null then too.
        return ILine2d::Create(ToPlanar(start, origin, u, v), ToPlanar(end, origin, u, v));
    }
    return nullptr;
}

}  // namespace drav
