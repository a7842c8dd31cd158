/*
 * Computes points, tangents, lengths and feet on plan curves by turning a factor into the curve's
 * own parameter and then branching on arc or line. An arc's parameters are read as angles in
 * radians, a line's as distances along its direction. An arc whose end parameter lies below its
 * start runs clockwise, and tangents, normals and feet take their sign from that. No state is kept
 * between calls, and Copy and CreateArcThroughPoints hand ownership of a new curve to the caller.
 */
#include "ModelBase/PlanCurveUtils.h"

#include <cmath>

#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine2d.h"

namespace qv {

namespace {

constexpr double PI = 3.14159265358979323846;

}  // namespace

// The factor is not clamped, so 1.5 gives a parameter beyond the end. A falling range works too:
// from 3.0 to 1.0, factor 0.25 gives 2.5.
double PlanCurveUtils::GetParameterAtFactor(const drav::ICurve2d& curve, double factor) {
    return curve.GetStartParameter() + factor * (curve.GetEndParameter() - curve.GetStartParameter());
}

bool PlanCurveUtils::IsLineOrArc(const drav::ICurve2d* curve) {
    return drav::QueryAs<drav::ILine2d>(curve) != nullptr || drav::QueryAs<drav::IArc2d>(curve) != nullptr;
}

double PlanCurveUtils::GetLength(const drav::ICurve2d& curve) {
    // The absolute value is needed because a clockwise arc has a negative span. An arc from 0 to
    // -PI/2 with radius 2000 gives about 3141.6.
    const double span = std::fabs(curve.GetEndParameter() - curve.GetStartParameter());
    const drav::IArc2d* arc = drav::QueryAs<drav::IArc2d>(&curve);
    return arc != nullptr ? span * arc->GetRadius() : span;
}

drav::Vector2d PlanCurveUtils::GetPointAtFactor(const drav::ICurve2d& curve, double factor) {
    drav::Vector2d point;
    curve.GetPoint(GetParameterAtFactor(curve, factor), point);
    return point;
}

drav::Vector2d PlanCurveUtils::GetTangentAtFactor(const drav::ICurve2d& curve, double factor) {
    if (drav::QueryAs<drav::IArc2d>(&curve) != nullptr) {
        const double angle = GetParameterAtFactor(curve, factor);
        // (-sin, cos) points towards rising angles, so it is reversed when the parameters fall. At
        // angle 0 a clockwise arc gives (0, -1).
        const double sense = curve.GetEndParameter() > curve.GetStartParameter() ? 1.0 : -1.0;
        return drav::Vector2d(-std::sin(angle), std::cos(angle)) * sense;
    }
    drav::Vector2d direction;
    if (const drav::ILine2d* line = drav::QueryAs<drav::ILine2d>(&curve)) {
        line->GetDirection(direction);
    }
    return direction;
}

drav::Vector2d PlanCurveUtils::GetLeftNormalAtFactor(const drav::ICurve2d& curve, double factor) {
    const drav::Vector2d tangent = GetTangentAtFactor(curve, factor);
    return {-tangent.Y(), tangent.X()};
}

double PlanCurveUtils::GetEndFactor(drav::JoinPosition end) {
    // Every position other than Start answers 1.0, so the result is meaningful only for a real end
    // of the curve.
    return end == drav::JoinPosition::Start ? 0.0 : 1.0;
}

drav::Vector2d PlanCurveUtils::GetInwardTangent(const drav::ICurve2d& curve, drav::JoinPosition end) {
    const drav::Vector2d tangent = GetTangentAtFactor(curve, GetEndFactor(end));
    // The tangent at the end points out of the curve and is turned round. A line from (0, 0) to
    // (10, 0) gives (1, 0) at its start and (-1, 0) at its end.
    return end == drav::JoinPosition::Start ? tangent : -tangent;
}

drav::Vector3d PlanCurveUtils::AtHeight(const drav::Vector2d& point, double height) {
    return {point.X(), point.Y(), height};
}

bool PlanCurveUtils::GetFactorOfFoot(const drav::ICurve2d& curve, const drav::Vector2d& point,
                                     double& factor) {
    const double start = curve.GetStartParameter();
    const double span = curve.GetEndParameter() - start;
    if (const drav::IArc2d* arc = drav::QueryAs<drav::IArc2d>(&curve)) {
        drav::Vector2d center;
        arc->GetCenter(center);
        const drav::Vector2d radial = point - center;
        // At the centre every direction is equally near, and atan2 would still return an angle,
        // one without meaning.
        if (radial.Length() == 0.0) {
            return false;
        }
        // The angle from the start in the arc's sense, wrapped to within half a turn of the arc's middle.
        const double sense = span > 0.0 ? 1.0 : -1.0;
        const double sweep = std::fabs(span);
        double relative = sense * (std::atan2(radial.Y(), radial.X()) - start);
        // Brings the angle into [sweep/2 - PI, sweep/2 + PI), since atan2 jumps at half a turn. In
        // degrees, for an arc from 170 to 270 and a point at 190, atan2 gives -170 and relative is
        // -340; one full turn is added, leaving 20, and the factor is 20 / 100 = 0.2.
        relative -= 2.0 * PI * std::floor((relative - sweep / 2.0 + PI) / (2.0 * PI));
        factor = relative / sweep;
        return true;
    }
    const drav::ILine2d* line = drav::QueryAs<drav::ILine2d>(&curve);
    if (line == nullptr) {
        return false;
    }
    drav::Vector2d origin;
    drav::Vector2d direction;
    line->GetOrigin(origin);
    line->GetDirection(direction);
    // The dot product drops the offset across the line and keeps the distance along it. With
    // origin (0, 0), direction (1, 0) and parameters 0 to 4000, the point (1000, 500) gives 0.25.
    factor = ((point - origin).Dot(direction) - start) / span;
    return true;
}

drav::OwnerPtr<drav::ICurve2d> PlanCurveUtils::Copy(const drav::ICurve2d& curve) {
    if (const drav::IArc2d* arc = drav::QueryAs<drav::IArc2d>(&curve)) {
        drav::Vector2d center;
        arc->GetCenter(center);
        // Passing both parameters unchanged keeps the sense of a clockwise arc, which its end
        // points alone would not tell.
        return drav::IArc2d::Create(center, arc->GetRadius(), curve.GetStartParameter(),
                                    curve.GetEndParameter());
    }
    if (drav::QueryAs<drav::ILine2d>(&curve) != nullptr) {
        drav::Vector2d start;
        drav::Vector2d end;
        curve.GetStartPoint(start);
        curve.GetEndPoint(end);
        return drav::ILine2d::Create(start, end);
    }
    return nullptr;
}

drav::OwnerPtr<drav::IArc2d> PlanCurveUtils::CreateArcThroughPoints(const drav::Vector2d& start,
                                                                    const drav::Vector2d& end,
                                                                    const drav::Vector2d& onArc) {
    // The platform's three-point arc gives the centre, the radius and the sense (its normal's Z).
    const drav::OwnerPtr<drav::IArc3d> arc = drav::IArc3d::Create(
        {start.X(), start.Y(), 0.0}, {end.X(), end.Y(), 0.0}, {onArc.X(), onArc.Y(), 0.0});
    if (!arc) {
        return nullptr;
    }
    drav::Vector3d center;
    drav::Vector3d normal;
    arc->GetCenter(center);
    arc->GetNormal(normal);
    // Only the difference of the 3D arc's parameters is used. The start angle is measured again
    // below from the plan's X axis, because a 3D arc may count its angles from another axis.
    const double sweep = arc->GetEndParameter() - arc->GetStartParameter();
    const double startAngle = std::atan2(start.Y() - center.Y(), start.X() - center.X());
    // From (1, 0) to (-1, 0) through (0, 1) the normal points up and the angles run from 0 to PI;
    // through (0, -1) it points down and they run from 0 to -PI.
    return drav::IArc2d::Create(center.Vec2d(), arc->GetRadius(), startAngle,
                                normal.Z() > 0.0 ? startAngle + sweep : startAngle - sweep);
}

}  // namespace qv
