/*
 * Answers plan-geometry questions about single elements: which way one runs, what is joined at its
 * end, where a point falls along it, and where the corners of an opening in a wall lie. Curves are
 * read through ElementPositionUtils and measured with PlanCurveUtils, joins come from
 * ElementJoinQuery, and corner pairs from WallOpeningUtils. The work is done in 2D, and a height
 * is put back only when a 3D result is formed. Nothing is kept between calls, so they may come in
 * any order.
 */
#include "qv/DBInteraction/TemporaryDimensionUtils.h"

#include <algorithm>
#include <optional>

#include "Model/ModelView.h"
#include "ModelBase/ElementJoinQuery.h"
#include "ModelBase/ElementPositionUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "Structure/WallOpenings.h"
#include "drav/Foundation/Constants.h"

namespace qv {

namespace {

drav::Vector3d InPlan(const drav::Vector2d& vector) {
    return PlanCurveUtils::AtHeight(vector, 0.0);
}

// Shared last step for doors, windows and wall holes. The view is used only for the Z of its
// origin, which becomes the height of the corners; its X and Y play no part.
bool GetOpeningCornerPoints(const drav::IModelView* modelView, const IWallOpening* opening,
                            const drav::Vector2d& position,
                            std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPoints) {
    if (modelView == nullptr) {
        return false;
    }
    drav::Vector3d origin;
    modelView->GetOrigin(origin);
    return WallOpeningUtils::GetCornerPairs(opening, position, origin.Z(), cornerPoints);
}

}  // namespace

drav::Vector3d TemporaryDimensionUtils::GetElementDir(const drav::IElement* element,
                                                      const drav::IModelView*) {
    // The chord is taken between factors 0.0 and 1.0 and then normalized. A line from (0, 0) to
    // (3, 4) gives (0.6, 0.8, 0). A quarter arc from (1, 0) to (0, 1) gives about (-0.707, 0.707,
    // 0), which is the tangent at neither end.
    if (const drav::ICurve2d* curve = ElementPositionUtils::GetPositionCurve(element, nullptr)) {
        return InPlan(PlanCurveUtils::GetPointAtFactor(*curve, 1.0) -
                      PlanCurveUtils::GetPointAtFactor(*curve, 0.0))
            .GetNormalized();
    }
    const drav::IElementPosition* position = element != nullptr ? element->GetElementPosition() : nullptr;
    const drav::IPositionPointOnCurve2d* onCurve =
        position != nullptr ? drav::QueryAs<drav::IPositionPointOnCurve2d>(position->GetPositionGeometry())
                            : nullptr;
    const drav::ICurve2d* hostCurve = onCurve != nullptr ? onCurve->GetBaseCurve() : nullptr;
    if (PlanCurveUtils::IsLineOrArc(hostCurve)) {
        // The host's parameter range need not be 0 to 1, so the point's parameter is rescaled to a
        // factor first. With a range of 2 to 10 and a parameter of 4, the factor is (4 - 2) / 8 =
        // 0.25.
        const double span = hostCurve->GetEndParameter() - hostCurve->GetStartParameter();
        return InPlan(PlanCurveUtils::GetTangentAtFactor(
            *hostCurve, (onCurve->GetParameter() - hostCurve->GetStartParameter()) / span));
    }
    // Free point elements are not rotated: their local X is the world's.
    return drav::Vector3d::UnitX();
}

bool TemporaryDimensionUtils::GetJoinElement(const drav::IElement* element,
                                             const drav::JoinPosition& position,
                                             const drav::IElement*& joined,
                                             drav::JoinPosition* joinedPosition) {
    return ElementJoinQuery::GetJoinedElement(element, position, joined, joinedPosition);
}

bool TemporaryDimensionUtils::GetElementEdgeJoinPointAndDirection(const drav::IElement* element,
                                                                  const drav::JoinPosition& end,
                                                                  drav::Vector3d& point,
                                                                  drav::Vector3d& direction,
                                                                  drav::Vector3d& joinDirection) {
    const drav::IElement* joined = nullptr;
    drav::JoinPosition joinedEnd = drav::JoinPosition::Start;
    double elevation = 0.0;
    const drav::ICurve2d* curve = ElementPositionUtils::GetPositionCurve(element, &elevation);
    // Both curves and the join are checked before the first output is written, which is what
    // leaves the caller's vectors untouched on failure.
    if (curve == nullptr || !GetJoinElement(element, end, joined, &joinedEnd)) {
        return false;
    }
    const drav::ICurve2d* joinedCurve = ElementPositionUtils::GetPositionCurve(joined, nullptr);
    if (joinedCurve == nullptr) {
        return false;
    }
    point = PlanCurveUtils::AtHeight(
        PlanCurveUtils::GetPointAtFactor(*curve, PlanCurveUtils::GetEndFactor(end)), elevation);
    direction = InPlan(PlanCurveUtils::GetInwardTangent(*curve, end));
    // An end-to-end join has the other element leaving from the same corner. For an element from
    // (0, 0) to (4, 0), joined at its end to the start of one from (4, 0) to (4, 3), the point is
    // (4, 0), the direction (-1, 0, 0) and the join direction (0, 1, 0).
    if (joinedEnd != drav::JoinPosition::Middle) {
        joinDirection = InPlan(PlanCurveUtils::GetInwardTangent(*joinedCurve, joinedEnd));
        return true;
    }
    // Along the abutted element, in its own sense, where the element meets it.
    double factor = 0.0;
    PlanCurveUtils::GetFactorOfFoot(*joinedCurve, point.Vec2d(), factor);
    joinDirection = InPlan(PlanCurveUtils::GetTangentAtFactor(*joinedCurve, factor));
    return true;
}

drav::OwnerPtr<drav::ICurve3d> TemporaryDimensionUtils::CreatePositionCurveByControlPoint(
    const drav::IElement* element) {
    // Passing no height makes the curve take the elevation stored in the element's position.
    return ElementPositionUtils::CreateCurve(element, std::nullopt);
}

bool TemporaryDimensionUtils::GetPositionPointFactorOnGeometry(const drav::IElement* element,
                                                               const drav::IModelView*,
                                                               const drav::Vector3d& point, double& factor) {
    const drav::ICurve2d* curve = ElementPositionUtils::GetPositionCurve(element, nullptr);
    double foot = 0.0;
    if (curve == nullptr || !PlanCurveUtils::GetFactorOfFoot(*curve, point.Vec2d(), foot)) {
        return false;
    }
    // The length tolerance is turned into factor units by dividing by the curve's length. If the
    // tolerance were 0.001, a curve of length 10 would accept factors from -0.0001 to 1.0001.
    const double tolerance = drav::Constants::LENGTH_EPS / PlanCurveUtils::GetLength(*curve);
    const drav::Vector2d onCurve = PlanCurveUtils::GetPointAtFactor(*curve, foot);
    // Distance alone would accept a point on the extension of a line, so the factor is tested as
    // well. On a line from (0, 0) to (10, 0), the point (12, 0) has a foot factor of 1.2 and is
    // refused.
    if ((onCurve - point.Vec2d()).Length() > drav::Constants::LENGTH_EPS || foot < -tolerance ||
        foot > 1.0 + tolerance) {
        return false;
    }
    // Takes off the small overshoot the tolerance let through, so the caller gets a factor within
    // 0.0 to 1.0.
    factor = std::clamp(foot, 0.0, 1.0);
    return true;
}

bool TemporaryDimensionUtils::GetWindowCornerPoints(
    const drav::IModelView* modelView, const drav::IInstance* instance, const drav::Vector2d& position,
    std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPoints) {
    const IWallOpening* opening = IQvDoor::Get(instance);
    // The window query runs only when the instance is no door. If both give null, the return below
    // stops before any corner is computed.
    if (opening == nullptr) {
        opening = IQvWindow::Get(instance);
    }
    return opening != nullptr && GetOpeningCornerPoints(modelView, opening, position, cornerPoints);
}

bool TemporaryDimensionUtils::GetWallHoleCornerPoints(
    const drav::IModelView* modelView, const drav::IInstance* instance, const drav::Vector2d& position,
    std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPoints) {
    const IWallOpening* hole = IStructureWallHole::Get(instance);
    return hole != nullptr && GetOpeningCornerPoints(modelView, hole, position, cornerPoints);
}

}  // namespace qv
