/*
 * Measures the angle between the X axes of two references as seen in the view, and places the
 * dimension on the bisector of that angle. GetAngle does the shared work: it fetches both frames,
 * flattens their X axes into the view plane and finds the turn from the other reference to the
 * target. GetValue converts that turn, while GetCoordinate also uses the frames and the flattened
 * axes. When GetAngle fails, the two answer 0 and a default coordinate.
 */
#include "qv/TemporaryDimension/TemporaryArcDimension.h"

#include <algorithm>
#include <cmath>

#include "drav/Foundation/Constants.h"
#include "drav/Math/MathUtils.h"
#include "drav/Math/Vector3dUtils.h"

namespace qv {

namespace {

constexpr double TWO_PI = 6.28318530717958647692;

}  // namespace

TemporaryArcDimension::TemporaryArcDimension(drav::OwnerPtr<TemporaryDimensionReference> target,
                                             drav::OwnerPtr<TemporaryDimensionReference> other)
    : TemporaryDimensionBase(MakeReferenceList(std::move(target), std::move(other))) {}

TemporaryArcDimension* TemporaryArcDimension::Create(const drav::IModelView* modelView,
                                                     drav::OwnerPtr<TemporaryDimensionReference> target,
                                                     drav::OwnerPtr<TemporaryDimensionReference> other) {
    return Adopt(modelView, drav::OwnerPtr<TemporaryArcDimension>(
                                new TemporaryArcDimension(std::move(target), std::move(other))));
}

bool TemporaryArcDimension::GetAngle(drav::Coordinate3d& target, drav::Coordinate3d& other,
                                     drav::Vector3d& targetX, drav::Vector3d& otherX, double& radians) const {
    std::vector<drav::Coordinate3d> frames;
    if (!GetReferenceFrames(frames)) {
        return false;
    }
    target = frames[0];
    other = frames[1];
    targetX = InViewPlane(target.GetX());
    otherX = InViewPlane(other.GetX());
    // An X axis along the view normal leaves nothing in the view plane, so there is no angle to
    // measure.
    if (targetX == drav::Vector3d::Zero() || otherX == drav::Vector3d::Zero()) {
        return false;
    }
    // The sine part is signed by the view normal, so the turn runs counter-clockwise about it,
    // from other to target. With n = (0,0,1), other (1,0,0) and target (0,-1,0), atan2(-1, 0)
    // gives -π/2, which becomes 3π/2 below. Swapping the two axes would give the turn the other
    // way round.
    radians = std::atan2(GetViewNormal().Dot(otherX.Cross(targetX)), otherX.Dot(targetX));
    if (radians < 0.0) {
        radians += TWO_PI;
    }
    // A turn a rounding short of a full one is no turn.
    if (radians >= TWO_PI) {
        radians = 0.0;
    }
    return true;
}

double TemporaryArcDimension::GetValue() const {
    drav::Coordinate3d target;
    drav::Coordinate3d other;
    drav::Vector3d targetX;
    drav::Vector3d otherX;
    double radians = 0.0;
    return GetAngle(target, other, targetX, otherX, radians) ? drav::MathUtils::RadiansToAngle(radians) : 0.0;
}

void TemporaryArcDimension::GetCoordinate(drav::Coordinate3d& coordinate) const {
    drav::Coordinate3d target;
    drav::Coordinate3d other;
    drav::Vector3d targetX;
    drav::Vector3d otherX;
    double radians = 0.0;
    if (!GetAngle(target, other, targetX, otherX, radians)) {
        coordinate = drav::Coordinate3d();
        return;
    }
    const drav::Vector3d n = GetViewNormal();
    // The vertex: the target's X-axis line meets the other's where the offset between their origins, seen
    // across the other's axis, is used up.
    drav::Vector3d vertex = target.GetOrigin();
    const double crossing = n.Dot(targetX.Cross(otherX));
    // Parallel axes have no single crossing, and the division would blow up; the vertex then stays
    // at the target's origin.
    if (std::fabs(crossing) > drav::Constants::DOUBLE_EPS) {
        // With target (4,3) along (0,1) and other (0,0) along (1,0), the crossing is -1 and the
        // offset term 3, so the step is -3 and the vertex (4,0).
        vertex += targetX * (n.Dot((other.GetOrigin() - target.GetOrigin()).Cross(otherX)) / crossing);
    }
    // The turn was measured from the other's axis, so half of it is applied to that same axis.
    const drav::Vector3d bisector = drav::Vector3dUtils::RotateVectorAroundAxis(otherX, n, radians / 2.0);
    const double arm = std::max(drav::Vector3dUtils::Distance(vertex, target.GetOrigin()),
                                drav::Vector3dUtils::Distance(vertex, other.GetOrigin()));
    // The position lies half the longer arm away from the vertex: arms of 3 and 4 put it 2 along
    // the bisector.
    coordinate = drav::Coordinate3d(vertex + bisector * (arm / 2.0), n.Cross(bisector), bisector);
}

}  // namespace qv
