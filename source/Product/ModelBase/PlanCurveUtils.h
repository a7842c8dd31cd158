#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/ICurve2d.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"
#include "drav/Model/JoinPosition.h"

namespace qv {

// Plan geometry of position curves, which are drav::ILine2d or drav::IArc2d. A factor runs from 0.0 at the
// curve's start to 1.0 at its end in proportion to length (on an arc, to angle: the same thing).
class PlanCurveUtils {
public:
    // Whether the curve is a line or an arc, the only kinds the functions below accept.
    static bool IsLineOrArc(const drav::ICurve2d* curve);
    static double GetLength(const drav::ICurve2d& curve);
    static double GetParameterAtFactor(const drav::ICurve2d& curve, double factor);
    static drav::Vector2d GetPointAtFactor(const drav::ICurve2d& curve, double factor);
    // The unit tangent in the curve's sense.
    static drav::Vector2d GetTangentAtFactor(const drav::ICurve2d& curve, double factor);
    // UnitZ × tangent: the side a plan view shows on the left when walking the curve.
    static drav::Vector2d GetLeftNormalAtFactor(const drav::ICurve2d& curve, double factor);
    // 0.0 for the start, 1.0 for the end.
    static double GetEndFactor(drav::JoinPosition end);
    // The unit tangent at the start or end, pointing from that end into the curve.
    static drav::Vector2d GetInwardTangent(const drav::ICurve2d& curve, drav::JoinPosition end);
    // The factor of the point's foot on the curve's line or circle, not bounded to [0, 1]; on a circle the
    // foot taken is the one nearer the arc's middle. False for the centre of an arc, which has no foot.
    static bool GetFactorOfFoot(const drav::ICurve2d& curve, const drav::Vector2d& point, double& factor);
    // The plan point at that height.
    static drav::Vector3d AtHeight(const drav::Vector2d& point, double height);
    // A copy of a line or an arc; empty for any other curve.
    static drav::OwnerPtr<drav::ICurve2d> Copy(const drav::ICurve2d& curve);
    // The arc from `start` through `onArc` to `end`; empty when two points coincide or all three are
    // collinear (within Constants::LENGTH_EPS).
    static drav::OwnerPtr<drav::IArc2d> CreateArcThroughPoints(const drav::Vector2d& start,
                                                               const drav::Vector2d& end,
                                                               const drav::Vector2d& onArc);
};

}  // namespace qv
