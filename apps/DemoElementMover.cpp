/*
 * Moves a selected element so that the length dimension being edited measures the typed value.
 * MoveToTypedValue takes the value and the dimension from the drive object, turns the gap between
 * wanted and present distance into a plan offset, and hands that to MoveOpening and then
 * MoveLineElement. Both answer false for an element they cannot place, so trying them in turn also
 * finds out which kind it is. The result reports the offset and the control points after the move.
 */
#include "DemoElementMover.h"

#include <utility>
#include <vector>

#include "Geometry/ILine2d.h"
#include "Model/Document.h"
#include "ModelBase/ElementBuildUtils.h"
#include "ModelBase/ElementPositionUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "PlatformInterface/GridNew.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "Structure/WallOpenings.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"

namespace demo {

namespace {

// The cast doubles as the type test. False covers both an element of another type and a wall that
// does not take the opening, which lets MoveOpening chain the calls with ||.
template <class Opening>
bool PlaceOpening(drav::IElement& element, const qv::Wall& host, const drav::Vector2d& at,
                  const qv::SceneOpeningSettings& settings) {
    Opening* opening = drav::QueryAs<Opening>(&element);
    return opening != nullptr && opening->PlaceInWall(host, at, settings.sillHeight, settings.height);
}

bool MoveOpening(const PlacedPlan& plan, drav::IElement& element, const drav::Vector2d& offset) {
    // The sill height and height used for placing come from the plan's entry, not from the
    // element, so an element without an entry cannot be moved here.
    const PlanElement* entry = plan.GetPlan().Find(plan.NameOf(element));
    drav::ElementId hostId;
    element.GetHostElementId(hostId);
    const qv::Wall* host = drav::QueryAs<qv::Wall>(element.GetDocument()->GetElement(hostId));
    const drav::IPositionPointComponent* points = element.GetPositionPointComponent();
    drav::Vector3d position;
    if (entry == nullptr || host == nullptr || points == nullptr || !points->GetPositionPoint(position, 0)) {
        return false;
    }
    const drav::Vector2d at = position.Vec2d() + offset;
    // The host wall and the new plan point are the same for the three attempts; the first type
    // that succeeds ends the chain.
    return PlaceOpening<qv::QvDoor>(element, *host, at, entry->opening) ||
           PlaceOpening<qv::QvWindow>(element, *host, at, entry->opening) ||
           PlaceOpening<qv::StructureWallHole>(element, *host, at, entry->opening);
}

drav::OwnerPtr<drav::ICurve2d> Translated(const drav::ICurve2d& curve, const drav::Vector2d& offset) {
    drav::Vector2d start;
    drav::Vector2d end;
    curve.GetStartPoint(start);
    curve.GetEndPoint(end);
    // An arc is rebuilt from its start, end and midpoint (factor 0.5). Shifting all three by one
    // offset keeps its radius and its bulge side, which the two ends alone would not fix.
    if (drav::QueryAs<drav::IArc2d>(&curve) != nullptr) {
        return qv::PlanCurveUtils::CreateArcThroughPoints(
            start + offset, end + offset, qv::PlanCurveUtils::GetPointAtFactor(curve, 0.5) + offset);
    }
    // Any curve that is not an arc becomes a straight line between its shifted ends.
    return drav::ILine2d::Create(start + offset, end + offset);
}

template <class LineElement>
bool PlaceLineElement(drav::IElement& element, const drav::ICurve2d& curve, const drav::Vector2d& offset,
                      double elevation) {
    LineElement* placed = drav::QueryAs<LineElement>(&element);
    drav::OwnerPtr<drav::ICurve2d> moved = Translated(curve, offset);
    if (placed == nullptr || !moved) {
        return false;
    }
    // The shifted curve is handed over here, so it must not be used afterwards.
    qv::ElementBuildUtils::PlaceOnCurve(*placed, std::move(moved), elevation);
    return true;
}

bool MoveLineElement(drav::IElement& element, const drav::Vector2d& offset) {
    double elevation = 0.0;
    // The call also fills in the elevation, which is passed back on placing so that the element
    // stays at its height.
    const drav::ICurve2d* curve = qv::ElementPositionUtils::GetPositionCurve(&element, &elevation);
    return curve != nullptr && (PlaceLineElement<qv::GridNew>(element, *curve, offset, elevation) ||
                                PlaceLineElement<drav::ReferencePlane>(element, *curve, offset, elevation));
}

}  // namespace

std::optional<MovedElement> MoveToTypedValue(const PlacedPlan& plan, const drav::IModelView& modelView,
                                             const qv::TemporaryDimensionDriveObject& driveObject,
                                             std::string& refusal) {
    const double value = driveObject.GetEditingTemporaryDimensionValue();
    const auto* dimension = drav::QueryAs<qv::TemporaryLengthDimension>(
        driveObject.GetEditingTemporaryDimensionById(driveObject.GetEditingTemporaryDimensionId()));
    drav::IElement* element = driveObject.GetTargetElement();
    drav::Coordinate3d target;
    drav::Coordinate3d other;
    // Tested before the general checks so that a dimension of the element's own size gets its own
    // refusal text.
    if (dimension != nullptr && dimension->GetDrivedType() == qv::TemporaryDimensionDrivedType::Self) {
        refusal = "the dimension is the element's own size: the host resizes nothing";
        return std::nullopt;
    }
    // The order matters: each reference is tested for null before it is read, and the reads fill
    // target and other for the computation below.
    if (dimension == nullptr || element == nullptr || dimension->GetTargetRef() == nullptr ||
        dimension->GetOtherRef() == nullptr ||
        !dimension->GetTargetRef()->GetReferenceCoordinate(target, &modelView) ||
        !dimension->GetOtherRef()->GetReferenceCoordinate(other, &modelView)) {
        refusal = "the host moves a selected element along a length dimension to a neighbour only";
        return std::nullopt;
    }
    // The value is |(A - B)·Zt|; the element moves along Zt and keeps the side it is on.
    const drav::Vector3d normal = target.GetZ();
    const double now = (target.GetOrigin() - other.GetOrigin()).Dot(normal);
    // With now = -1200 and a value of 1500, wanted is -1500 and the element moves by -300 along
    // the normal, further away on the same side. A present distance of 0 counts as the positive
    // side.
    const double wanted = now < 0.0 ? -value : value;
    const drav::Vector3d by = normal * (wanted - now);
    // Only the plan part of the movement is used; a vertical share is dropped.
    const drav::Vector2d offset = by.Vec2d();
    if (!MoveOpening(plan, *element, offset) && !MoveLineElement(*element, offset)) {
        refusal = "the host moves doors, windows, wall holes, grids and reference planes only";
        return std::nullopt;
    }
    MovedElement moved{plan.NameOf(*element), drav::Vector3d(offset.X(), offset.Y(), 0.0), {}};
    // Read after the move, so the points are those of the new position.
    qv::ElementPositionUtils::GetControlPoints(element, std::nullopt, moved.points);
    return moved;
}

}  // namespace demo
