/*
 * Fits doors, windows and holes into a wall and reports where their jambs cross its two faces.
 * Positions along the host are handled as factors, fractions of its curve's length from 0 to 1.
 * Compute and GetCornerPairs both get the jambs from GetJambFactors, so they agree on what fits
 * and where. GetCornerPairs finds the wall through the host id stored in the opening, so the
 * opening has to be placed in a wall first.
 */
#include "Structure/WallOpenings.h"

#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "ModelBase/ElementBuildUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "drav/Foundation/Constants.h"
#include "drav/Model/IDocument.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace qv {

namespace {

// The factors of the two jambs on the host's curve, start side first; false when they leave the curve.
bool GetJambFactors(const Wall& host, double width, const drav::Vector2d& position, double& startSide,
                    double& endSide) {
    const drav::ICurve2d* curve = host.GetLocationCurve();
    double factor = 0.0;
    if (curve == nullptr || width <= 0.0 || !PlanCurveUtils::GetFactorOfFoot(*curve, position, factor)) {
        return false;
    }
    // Lengths become fractions of the curve. On a curve of length 4, a width of 1 with its foot 1
    // from the start gives factor 0.25 and half width 0.125, so the jambs are at 0.125 and 0.375.
    const double length = PlanCurveUtils::GetLength(*curve);
    const double tolerance = drav::Constants::LENGTH_EPS / length;
    const double halfWidth = width / 2.0 / length;
    // An overrun of up to LENGTH_EPS is accepted, so rounding does not reject an opening flush
    // with the wall's end; a returned factor can thus lie a trace outside 0 to 1. The outputs are
    // written only on success.
    if (factor - halfWidth < -tolerance || factor + halfWidth > 1.0 + tolerance) {
        return false;
    }
    startSide = factor - halfWidth;
    endSide = factor + halfWidth;
    return true;
}

}  // namespace

// Null for an instance of another kind, as with the two Get methods below.
const IQvDoor* IQvDoor::Get(const drav::IInstance* instance) {
    return drav::QueryAs<IQvDoor>(instance);
}

const IQvWindow* IQvWindow::Get(const drav::IInstance* instance) {
    return drav::QueryAs<IQvWindow>(instance);
}

const IStructureWallHole* IStructureWallHole::Get(const drav::IInstance* instance) {
    return drav::QueryAs<IStructureWallHole>(instance);
}

// The width is not checked here or in the two constructors below; a width that is not positive is
// refused on placement.
QvDoor::QvDoor(double width, int openSideType)
    : WallOpeningElement(drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR, width),
      m_openSideType(openSideType) {}

QvWindow::QvWindow(double width, int openSideType)
    : WallOpeningElement(drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW, width),
      m_openSideType(openSideType) {}

StructureWallHole::StructureWallHole(double width)
    : WallOpeningElement(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE, width) {}

// The tests and the building of the body come before the first write to `placement`, so a false
// result leaves it as it was.
bool WallOpeningPlacement::Compute(const Wall& host, double width, const drav::Vector2d& point,
                                   double sillHeight, double height, WallOpeningPlacement& placement) {
    double startSide = 0.0;
    double endSide = 0.0;
    if (height <= 0.0 || !GetJambFactors(host, width, point, startSide, endSide)) {
        return false;
    }
    const drav::ICurve2d& curve = *host.GetLocationCurve();
    const double factor = (startSide + endSide) / 2.0;
    // The position owns its curve, so it is given a copy and the host keeps its own. It stands at
    // the host's base elevation; `sillHeight` affects the body alone.
    auto onCurve = drav::MakeOwner<drav::PositionPointOnCurve2d>(
        PlanCurveUtils::Copy(curve), PlanCurveUtils::GetParameterAtFactor(curve, factor),
        host.GetBaseElevation());
    drav::Vector3d positionPoint;
    // Read now, because `onCurve` is moved into the element position below.
    onCurve->GetPoint(positionPoint);

    // The same corner order as a wall's own footprint. The sides are straight between the jambs,
    // on an arc wall too. With the base at 3, a sill of 0.9 and a height of 1.5, the body spans
    // 3.9 to 5.4.
    const std::vector<drav::Vector2d> footprint = {host.GetSidePointAtFactor(WallSide::Interior, startSide),
                                                   host.GetSidePointAtFactor(WallSide::Interior, endSide),
                                                   host.GetSidePointAtFactor(WallSide::Exterior, endSide),
                                                   host.GetSidePointAtFactor(WallSide::Exterior, startSide)};
    drav::OwnerPtr<drav::IGraphicsElementShape> shape =
        ElementBuildUtils::MakeBodyShape(drav::GraphicsBRepBodyBuilder::MakePrism(
            footprint, host.GetBaseElevation() + sillHeight, height, drav::GraphicsNodeId(1)));
    if (!shape) {
        return false;
    }
    host.GetElementId(placement.hostId);
    placement.position = drav::MakeOwner<drav::ElementPosition>(std::move(onCurve));
    placement.positionPoints =
        drav::MakeOwner<drav::PositionPointComponent>(std::vector<drav::Vector3d>{positionPoint});
    placement.shape = std::move(shape);
    return true;
}

// Uses the `position` passed in, not the one stored in the opening, and puts all points at `z`
// unchanged. The pairs are appended without clearing the list, and nothing is added when the
// result is false.
bool WallOpeningUtils::GetCornerPairs(const IWallOpening* opening, const drav::Vector2d& position, double z,
                                      std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPairs) {
    const drav::IDocument* document = opening != nullptr ? opening->GetDocument() : nullptr;
    if (document == nullptr) {
        return false;
    }
    drav::ElementId hostId;
    opening->GetHostElementId(hostId);
    const Wall* host = drav::QueryAs<Wall>(document->GetElement(hostId));
    double startSide = 0.0;
    double endSide = 0.0;
    if (host == nullptr || !GetJambFactors(*host, opening->GetWidth(), position, startSide, endSide)) {
        return false;
    }
    // The exterior pair comes first, each pair running from start jamb to end jamb. On a wall from
    // (0, 0) to (4, 0), 0.2 thick, an opening of width 1 at (1, 0) gives (0.5, 0.1) to (1.5, 0.1),
    // then (0.5, -0.1) to (1.5, -0.1).
    for (WallSide side : {WallSide::Exterior, WallSide::Interior}) {
        cornerPairs.emplace_back(PlanCurveUtils::AtHeight(host->GetSidePointAtFactor(side, startSide), z),
                                 PlanCurveUtils::AtHeight(host->GetSidePointAtFactor(side, endSide), z));
    }
    return true;
}

}  // namespace qv
