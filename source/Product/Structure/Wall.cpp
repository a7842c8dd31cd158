/*
 * Builds a wall's body from its location curve, thickness, height and joins, and rebuilds it when
 * a join or a cut is added. UpdateShape is the centre: it asks GetEndCorners for the two corners
 * of each end and hands the four-corner footprint to a prism builder for a straight wall or to
 * MakeArcWallBody for an arc. GetEndCorners finds a joined wall, turns the side faces of both
 * walls into unbounded lines or circles and intersects them. Create, Join and AddCut first change
 * what the body depends on (position, join lists, first node id) and then call UpdateShape, so
 * that order has to stay.
 */
#include "Structure/Wall.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "Geometry/IFace.h"
#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "Model/Document.h"
#include "ModelBase/ElementBuildUtils.h"
#include "ModelBase/ElementJoinQuery.h"
#include "ModelBase/ElementPositionUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Model/Parameters.h"

namespace qv {

namespace {

constexpr double PI = 3.14159265358979323846;
// Chords per curved border of an arc wall's bottom and top faces.
constexpr int ARC_FACE_CHORDS = 16;

// The line or circle a side face lies on, unbounded.
struct SideCarrier {
    // Decides which fields count: a line uses `point` and `direction`, a circle `point` and
    // `radius`. IntersectLineAndCircle relies on `direction` having length 1.
    bool isCircle = false;
    drav::Vector2d point;  // a point of the line, or the circle's centre
    drav::Vector2d direction;
    double radius = 0.0;
};

// `factor` picks the place on a straight wall where the point and tangent are taken; for an arc it
// has no effect, since the whole circle is described by centre and radius. The wall must have a
// location curve, which is dereferenced unchecked.
SideCarrier GetSideCarrier(const Wall& wall, WallSide side, double factor) {
    const drav::ICurve2d& curve = *wall.GetLocationCurve();
    SideCarrier carrier;
    if (const drav::IArc2d* arc = drav::QueryAs<drav::IArc2d>(&curve)) {
        // The left normal of a counter-clockwise arc points to its centre.
        const double sense = curve.GetEndParameter() > curve.GetStartParameter() ? 1.0 : -1.0;
        carrier.isCircle = true;
        arc->GetCenter(carrier.point);
        // The exterior offset is positive towards the left normal, so it shrinks a
        // counter-clockwise arc and widens a clockwise one. With radius 5 and thickness 0.2 the
        // exterior radius is 5 - 0.1 = 4.9 counter-clockwise and 5 + 0.1 = 5.1 clockwise.
        carrier.radius = arc->GetRadius() - sense * wall.GetSideOffset(side);
        return carrier;
    }
    carrier.point = wall.GetSidePointAtFactor(side, factor);
    carrier.direction = PlanCurveUtils::GetTangentAtFactor(curve, factor);
    return carrier;
}

void IntersectLineAndCircle(const SideCarrier& line, const SideCarrier& circle,
                            std::vector<drav::Vector2d>& points) {
    // |p + a·d - c|² = r² with |d| = 1.
    const drav::Vector2d offset = line.point - circle.point;
    // Expanding the equation gives a² + 2a(d·offset) + |offset|² - r² = 0, so with `half` =
    // d·offset the roots are -half ± root. For the line through (0, 3) along X and a circle of
    // radius 5 at the origin, half is 0, the discriminant 0 - (9 - 25) = 16, and the points are
    // (-4, 3) and (4, 3).
    const double half = line.direction.Dot(offset);
    const double discriminant = half * half - (offset.SqrLength() - circle.radius * circle.radius);
    // The line misses the circle, and `points` stays as it was. A line that just touches gives a
    // root of 0 and the same point twice, which does not disturb the nearest-point search in
    // Intersect.
    if (discriminant < 0.0) {
        return;
    }
    const double root = std::sqrt(discriminant);
    points.push_back(line.point + line.direction * (-half - root));
    points.push_back(line.point + line.direction * (-half + root));
}

void IntersectCircles(const SideCarrier& first, const SideCarrier& second,
                      std::vector<drav::Vector2d>& points) {
    const drav::Vector2d between = second.point - first.point;
    const double distance = between.Length();
    // Circles with one centre have no direction between them, and `distance` is a divisor below.
    if (distance <= drav::Constants::LENGTH_EPS) {
        return;
    }
    // `along` is the distance from the first centre to the chord through both meeting points, and
    // `across` is half that chord. Radii 5 and 5 at distance 6 give along = 36 / 12 = 3 and across
    // = √(25 - 9) = 4.
    const double along = (distance * distance + first.radius * first.radius - second.radius * second.radius) /
                         (2.0 * distance);
    const double acrossSquared = first.radius * first.radius - along * along;
    // Negative when the circles lie too far apart or one lies inside the other: radii 1 and 1 at
    // distance 4 give along 2 and 1 - 4 = -3.
    if (acrossSquared < 0.0) {
        return;
    }
    const drav::Vector2d unit = between / distance;
    const drav::Vector2d normal(-unit.Y(), unit.X());
    const double across = std::sqrt(acrossSquared);
    points.push_back(first.point + unit * along + normal * across);
    points.push_back(first.point + unit * along - normal * across);
}

// The meeting point of the two carriers nearest to `near`; none for parallel lines or circles that do not
// meet. The result depends on the order of the carriers in its last bits, so callers that must agree pass
// them in one order.
std::optional<drav::Vector2d> Intersect(const SideCarrier& first, const SideCarrier& second,
                                        const drav::Vector2d& near) {
    std::vector<drav::Vector2d> points;
    if (!first.isCircle && !second.isCircle) {
        const double denominator = first.direction.Cross(second.direction);
        // The cross product of the directions is the sine of the angle between the lines, so this
        // catches parallel lines before the division.
        if (std::fabs(denominator) <= drav::Constants::DOUBLE_EPS) {
            return std::nullopt;
        }
        // Solves for the step t along the first line that lands on the second: t = (p2 - p1)×d2 /
        // (d1×d2). From (0, 0) along X against the line through (3, -2) along Y, t = 3 / 1 and the
        // point is (3, 0).
        points.push_back(first.point +
                         first.direction *
                             ((second.point - first.point).Cross(second.direction) / denominator));
    } else if (first.isCircle && second.isCircle) {
        IntersectCircles(first, second, points);
    } else {
        // The helper takes the line first, whichever way round the carriers came.
        IntersectLineAndCircle(first.isCircle ? second : first, first.isCircle ? first : second, points);
    }
    std::optional<drav::Vector2d> nearest;
    for (const drav::Vector2d& point : points) {
        // A circle can be met twice, and `near` tells which meeting point belongs to the wall end
        // in question. The strict comparison keeps the earlier candidate on a tie.
        if (!nearest || (point - near).Length() < (*nearest - near).Length()) {
            nearest = point;
        }
    }
    return nearest;
}

drav::ElementId IdOf(const drav::IElement& element) {
    drav::ElementId id;
    element.GetElementId(id);
    return id;
}

// The exterior side lies along the left normal, so a positive dot product means `direction` leaves
// the curve on that side. For a wall running along +X the normal is (0, 1), and a direction of (0,
// 1) gives Exterior. A direction along the wall gives 0 and so Interior; the mitre branch of
// GetEndCorners rules that case out beforehand.
WallSide SideTowards(const Wall& wall, double factor, const drav::Vector2d& direction) {
    return PlanCurveUtils::GetLeftNormalAtFactor(*wall.GetLocationCurve(), factor).Dot(direction) > 0.0
               ? WallSide::Exterior
               : WallSide::Interior;
}

WallSide OtherSide(WallSide side) {
    return side == WallSide::Exterior ? WallSide::Interior : WallSide::Exterior;
}

// The wall joined at that end of `wall` and where the join sits on it.
struct JoinedWall {
    const Wall* wall = nullptr;
    drav::JoinPosition position = drav::JoinPosition::Start;
};

// Gives nothing when the end has no join, when the joined element is not a Wall, or when that wall
// has no location curve. GetEndCorners can therefore dereference the other wall's curve without a
// test.
std::optional<JoinedWall> FindJoinedWall(const Wall& wall, drav::JoinPosition end) {
    const drav::IElement* joined = nullptr;
    JoinedWall found;
    if (!ElementJoinQuery::GetJoinedElement(&wall, end, joined, &found.position)) {
        return std::nullopt;
    }
    found.wall = drav::QueryAs<Wall>(joined);
    if (found.wall == nullptr || found.wall->GetLocationCurve() == nullptr) {
        return std::nullopt;
    }
    return found;
}

// Needs a wall whose location curve is an arc and the corners in the order UpdateShape lists them,
// because piece i runs from corner i to corner i + 1. Ids are handed out as nodes are made: the
// body, bottom, top, end cap, start cap, then twelve edges, so reordering the calls below would
// renumber the nodes.
drav::OwnerPtr<drav::GraphicsBRepBody> MakeArcWallBody(const Wall& wall, const drav::Vector2d corners[4],
                                                       int firstNodeId) {
    // Footprint pieces, counter-clockwise: interior side, end cap, exterior side (backwards), start cap.
    const drav::ICurve2d& curve = *wall.GetLocationCurve();
    const double sense = curve.GetEndParameter() > curve.GetStartParameter() ? 1.0 : -1.0;
    const bool pieceIsArc[4] = {true, false, true, false};
    // The exterior side is walked from end to start, against the location curve, so its turning
    // sense is the opposite of the interior side's.
    const double pieceSense[4] = {sense, 0.0, -sense, 0.0};
    drav::Vector2d center;
    drav::QueryAs<drav::IArc2d>(&curve)->GetCenter(center);

    // The points of piece i from its first corner, excluding the next corner: chords along an arc.
    const auto piecePoints = [&](int piece, int count) {
        const drav::Vector2d& from = corners[piece];
        const drav::Vector2d& to = corners[(piece + 1) % 4];
        std::vector<drav::Vector2d> points{from};
        const double fromAngle = std::atan2(from.Y() - center.Y(), from.X() - center.X());
        // Measures the sweep in the piece's own turning sense, then brings it into the range from
        // 0 up to a full turn, because atan2 jumps at ±180°. Counter-clockwise from 170° to -170°
        // the raw difference is -340°; the next line adds 360° and leaves the true sweep of 20°.
        double sweep = pieceSense[piece] * (std::atan2(to.Y() - center.Y(), to.X() - center.X()) - fromAngle);
        sweep -= 2.0 * PI * std::floor(sweep / (2.0 * PI));
        const double radius = (from - center).Length();
        // Starts at 1 because `from` is already in the list, and stops short of `count` because
        // the next piece contributes that corner; otherwise the loops would hold it twice.
        for (int step = 1; step < count; ++step) {
            const double angle = fromAngle + pieceSense[piece] * sweep * step / count;
            points.push_back(center + drav::Vector2d(std::cos(angle), std::sin(angle)) * radius);
        }
        return points;
    };

    const double bottom = wall.GetBaseElevation();
    const double top = bottom + wall.GetHeight();
    std::vector<drav::Vector3d> bottomLoop;
    std::vector<drav::Vector3d> topLoop;
    // Both loops get 16 + 1 + 16 + 1 = 34 points in the same order, counter-clockwise seen from
    // above.
    for (int piece = 0; piece < 4; ++piece) {
        for (const drav::Vector2d& point : piecePoints(piece, pieceIsArc[piece] ? ARC_FACE_CHORDS : 1)) {
            bottomLoop.push_back(PlanCurveUtils::AtHeight(point, bottom));
            topLoop.push_back(PlanCurveUtils::AtHeight(point, top));
        }
    }

    auto body = drav::MakeOwner<drav::GraphicsBRepBody>();
    int nextId = firstNodeId;
    body->SetId(drav::GraphicsNodeId(nextId++));
    bool made = true;
    const auto addFace = [&](const std::vector<drav::Vector3d>& loop) {
        drav::OwnerPtr<drav::IFace> face = drav::IFace::Create(loop);
        auto node = face ? drav::MakeOwner<drav::GraphicsBRepFace>(std::move(face)) : nullptr;
        if (node) {
            node->SetId(drav::GraphicsNodeId(nextId++));
        }
        // One failure makes `made` false for good, and the short circuit then keeps later nodes
        // out of the body. The result is a complete body or null.
        made = made && body->AddFace(std::move(node));
    };
    const auto addEdge = [&](drav::OwnerPtr<drav::ICurve3d> edgeCurve) {
        auto node = edgeCurve ? drav::MakeOwner<drav::GraphicsBRepEdge>(std::move(edgeCurve)) : nullptr;
        if (node) {
            node->SetId(drav::GraphicsNodeId(nextId++));
        }
        made = made && body->AddEdge(std::move(node));
    };
    // Seen from below the footprint runs clockwise, so the bottom face takes it reversed to face down.
    addFace({bottomLoop.rbegin(), bottomLoop.rend()});
    // Counter-clockwise from above already faces up, so this loop is used as it is.
    addFace(topLoop);
    // The caps. Going along the counter-clockwise footprint at the bottom and back at the top
    // makes each cap face outwards.
    for (int piece : {1, 3}) {
        const drav::Vector2d& from = corners[piece];
        const drav::Vector2d& to = corners[(piece + 1) % 4];
        addFace({PlanCurveUtils::AtHeight(from, bottom), PlanCurveUtils::AtHeight(to, bottom),
                 PlanCurveUtils::AtHeight(to, top), PlanCurveUtils::AtHeight(from, top)});
    }
    for (double height : {bottom, top}) {
        for (int piece = 0; piece < 4; ++piece) {
            const drav::Vector3d from = PlanCurveUtils::AtHeight(corners[piece], height);
            const drav::Vector3d to = PlanCurveUtils::AtHeight(corners[(piece + 1) % 4], height);
            if (pieceIsArc[piece]) {
                // Two points of the piece split its sweep in half, so element 1 is the point
                // midway along the arc. It settles which of the arcs between the two corners is
                // meant.
                addEdge(drav::IArc3d::Create(from, to,
                                             PlanCurveUtils::AtHeight(piecePoints(piece, 2)[1], height)));
            } else {
                addEdge(drav::ILine3d::Create(from, to));
            }
        }
    }
    for (int corner = 0; corner < 4; ++corner) {
        addEdge(drav::ILine3d::Create(PlanCurveUtils::AtHeight(corners[corner], bottom),
                                      PlanCurveUtils::AtHeight(corners[corner], top)));
    }
    return made ? std::move(body) : nullptr;
}

// Counts the group itself as well as everything below it, so a group with two leaves gives 3.
// AddCut uses the total as the distance between old and new ids.
int CountNodes(const drav::IGraphicsNodeGroup& group) {
    int count = 1;
    for (std::size_t index = 0; index < group.GetChildCount(); ++index) {
        const drav::IGraphicsNodeGroup* child =
            drav::QueryAs<drav::IGraphicsNodeGroup>(group.GetChild(index));
        count += child != nullptr ? CountNodes(*child) : 1;
    }
    return count;
}

}  // namespace

// The sizes are stored unchecked; Create is where they are tested.
Wall::Wall(const drav::UniIdentity& category, double thickness, double height)
    : Instance(category), m_thickness(thickness), m_height(height) {}

Wall* Wall::Create(drav::Document* document, const drav::UniIdentity& category,
                   drav::OwnerPtr<drav::ICurve2d> locationCurve, double baseElevation, double thickness,
                   double height) {
    if (document == nullptr || !PlanCurveUtils::IsLineOrArc(locationCurve.get()) || thickness <= 0.0 ||
        height <= 0.0) {
        return nullptr;
    }
    // Has to be asked here, because `locationCurve` is moved into the position below and is empty
    // afterwards.
    const bool straight = drav::QueryAs<drav::IArc2d>(locationCurve.get()) == nullptr;
    // The document takes ownership; the pointer returned to the caller does not own the wall.
    Wall* wall = document->AddElement(drav::MakeOwner<Wall>(category, thickness, height));
    wall->SetElementPosition(drav::MakeOwner<drav::ElementPosition>(
        drav::MakeOwner<drav::PositionCurve2d>(std::move(locationCurve), baseElevation)));
    // Every wall has both components; a wall without joins or face parameters has them empty.
    wall->GeometryRepresentation();
    wall->Parameters();
    // Reads the curve back from the element position, which therefore has to be set by now.
    wall->UpdateShape();
    if (straight) {
        drav::IParameterDefinitionLibrary* library =
            drav::IParameterDefinitionLibrary::Get(document, nullptr);
        const auto setFaceTag = [&](const drav::IParameterDefinition* definition, int nodeId) {
            drav::UniIdentity uid;
            definition->GetUid(uid);
            wall->Parameters().SetIntParameter(library->GetParameterDefinitionIdByUid(uid), nodeId);
        };
        // Here m_firstNodeId is still 1, so the exterior parameter gets 6 and the interior one 4.
        // The offsets depend on the footprint order in UpdateShape, where the interior side comes
        // first and the exterior side third; a change there has to be matched here.
        setFaceTag(drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter(), wall->m_firstNodeId + 5);
        setFaceTag(drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter(), wall->m_firstNodeId + 3);
    }
    return wall;
}

drav::ElementJoin* Wall::Join(Wall& first, drav::JoinPosition firstPosition, Wall& second,
                              drav::JoinPosition secondPosition) {
    drav::Document* document = first.GetOwningDocument();
    // `first` has to be joined at one of its ends, while `second` may be met in its middle. All
    // tests come before the join is added, so a refusal leaves the document untouched.
    if (&first == &second || document == nullptr || document != second.GetOwningDocument() ||
        firstPosition == drav::JoinPosition::Middle) {
        return nullptr;
    }
    drav::ElementJoin* join =
        document->AddElement(drav::MakeOwner<drav::ElementJoin>(IdOf(first), IdOf(second)));
    const auto listAt = [join](Wall& wall, drav::JoinPosition position) {
        drav::ElementJoinComponent& joins = wall.GeometryRepresentation().Joins();
        std::vector<drav::ElementId>& ids = position == drav::JoinPosition::Start ? joins.StartJoinIds()
                                            : position == drav::JoinPosition::End ? joins.EndJoinIds()
                                                                                  : joins.MiddleJoinIds();
        ids.push_back(IdOf(*join));
    };
    listAt(first, firstPosition);
    listAt(second, secondPosition);
    // Both lists are filled before either rebuild, since the corners of one wall depend on the
    // other wall and on where the join sits on it.
    first.UpdateShape();
    second.UpdateShape();
    return join;
}

// Renumbers the body by moving the first id past those in use. If the shape counts 20 nodes, the
// interior face 4 of a new straight wall is recorded as becoming 24, m_firstNodeId goes from 1 to
// 21, and the rebuilt face is 21 + 3 = 24.
drav::ElementCut* Wall::AddCut(const drav::IElement& cutting) {
    drav::Document* document = GetOwningDocument();
    if (document == nullptr || cutting.GetDocument() != document) {
        return nullptr;
    }
    drav::ElementCut* cut =
        document->AddElement(drav::MakeOwner<drav::ElementCut>(IdOf(cutting), IdOf(*this)));
    // The id listed is that of the ElementCut, not that of `cutting`.
    GeometryRepresentation().Cuts().CuttingElementIds().push_back(IdOf(*cut));

    const drav::IGraphicsElementShape* shape = GetElementShape();
    // Counted on the old shape, and the records are taken from it too, so both steps must come
    // before UpdateShape replaces it. Without a shape the shift is 0 and nothing is recorded.
    const int shift = shape != nullptr ? CountNodes(*shape) : 0;
    if (shape != nullptr) {
        shape->VisitNodes([&](const drav::IGraphicsNode& node, const drav::Matrix4d&) {
            // Faces alone get a history record; the body and the edges change their ids without
            // one.
            if (node.GetNodeType() == drav::GraphicsNodeType::BRepFace) {
                drav::GraphicsNodeId id;
                node.GetId(id);
                GeometryRepresentation().History().AddRecord(
                    {id, {drav::GraphicsNodeId(id.AsInt() + shift)}});
            }
        });
    }
    // The records hold only if the rebuilt body numbers its nodes in the same order as before,
    // each exactly `shift` higher.
    m_firstNodeId += shift;
    UpdateShape();
    return cut;
}

const drav::ICurve2d* Wall::GetLocationCurve() const {
    return ElementPositionUtils::GetPositionCurve(this, nullptr);
}

double Wall::GetBaseElevation() const {
    double elevation = 0.0;
    ElementPositionUtils::GetPositionCurve(this, &elevation);
    return elevation;
}

double Wall::GetSideOffset(WallSide side) const {
    return side == WallSide::Exterior ? m_thickness / 2.0 : -m_thickness / 2.0;
}

// For a wall from (0, 0) to (4, 0) with thickness 0.2, factor 0.5 gives (2, 0.1) on the exterior
// and (2, -0.1) on the interior side.
drav::Vector2d Wall::GetSidePointAtFactor(WallSide side, double factor) const {
    const drav::ICurve2d& curve = *GetLocationCurve();
    return PlanCurveUtils::GetPointAtFactor(curve, factor) +
           PlanCurveUtils::GetLeftNormalAtFactor(curve, factor) * GetSideOffset(side);
}

Wall::EndCorners Wall::GetEndCorners(drav::JoinPosition end) const {
    const double factor = PlanCurveUtils::GetEndFactor(end);
    // The untrimmed end, used when there is no join, when the walls run on in line, and when an
    // intersection is missing.
    const EndCorners square{GetSidePointAtFactor(WallSide::Exterior, factor),
                            GetSidePointAtFactor(WallSide::Interior, factor)};
    const std::optional<JoinedWall> joined = FindJoinedWall(*this, end);
    if (!joined) {
        return square;
    }
    const Wall& other = *joined->wall;
    const drav::Vector2d endPoint = PlanCurveUtils::GetPointAtFactor(*GetLocationCurve(), factor);
    const drav::Vector2d into = PlanCurveUtils::GetInwardTangent(*GetLocationCurve(), end);
    std::optional<drav::Vector2d> exterior;
    std::optional<drav::Vector2d> interior;
    if (joined->position == drav::JoinPosition::Middle) {
        // A T-join: this end stops at the other's face on this wall's side.
        double otherFactor = 0.0;
        // The other wall's normal turns along an arc, so its side towards this wall is judged at
        // the foot of this end, not at one of its own ends.
        PlanCurveUtils::GetFactorOfFoot(*other.GetLocationCurve(), endPoint, otherFactor);
        const SideCarrier face = GetSideCarrier(other, SideTowards(other, otherFactor, into), otherFactor);
        // Both sides are cut by the same face, so a slanting wall gets a slanting cap. If the
        // other runs along X through the origin with thickness 0.2 and this wall starts at (5, 0)
        // going up with thickness 0.3, the face is y = 0.1 and the corners are (4.85, 0.1) and
        // (5.15, 0.1).
        exterior = Intersect(GetSideCarrier(*this, WallSide::Exterior, factor), face, endPoint);
        interior = Intersect(GetSideCarrier(*this, WallSide::Interior, factor), face, endPoint);
    } else {
        // A mitre: the inner corner is where the sides facing each other meet, the outer where the others do.
        const double otherFactor = PlanCurveUtils::GetEndFactor(joined->position);
        const drav::Vector2d intoOther =
            PlanCurveUtils::GetInwardTangent(*other.GetLocationCurve(), joined->position);
        // The other wall leaves along this wall's own tangent, so neither side is the inner one
        // and the side lines would be parallel or nearly so.
        if (std::fabs(PlanCurveUtils::GetLeftNormalAtFactor(*GetLocationCurve(), factor).Dot(intoOther)) <=
            drav::Constants::DOUBLE_EPS) {
            return square;
        }
        // For a wall from (0, 0) to (4, 0) whose end meets the start of one going up to (4, 3),
        // both 0.2 thick, both inner sides are Exterior. The inner corner is (3.9, 0.1) and the
        // outer one (4.1, -0.1).
        const WallSide inner = SideTowards(*this, factor, intoOther);
        const WallSide otherInner = SideTowards(other, otherFactor, into);
        // Both walls compute the corners in the order of their ids, so that they get the same bits.
        const bool thisFirst = IdOf(*this) < IdOf(other);
        // The reference point is shared as well: it is the end of the wall with the lower id, so
        // both walls choose the same one of two circle intersections even if their end points
        // differ slightly.
        const drav::Vector2d near =
            thisFirst ? endPoint : PlanCurveUtils::GetPointAtFactor(*other.GetLocationCurve(), otherFactor);
        const auto corner = [&](WallSide side, WallSide otherSide) {
            const SideCarrier mine = GetSideCarrier(*this, side, factor);
            const SideCarrier theirs = GetSideCarrier(other, otherSide, otherFactor);
            return thisFirst ? Intersect(mine, theirs, near) : Intersect(theirs, mine, near);
        };
        const std::optional<drav::Vector2d> innerCorner = corner(inner, otherInner);
        const std::optional<drav::Vector2d> outerCorner = corner(OtherSide(inner), OtherSide(otherInner));
        exterior = inner == WallSide::Exterior ? innerCorner : outerCorner;
        interior = inner == WallSide::Exterior ? outerCorner : innerCorner;
    }
    // One missing corner discards the other too, so an end is either fully trimmed or square.
    if (!exterior || !interior) {
        return square;
    }
    return {*exterior, *interior};
}

// Rebuilds this wall alone. A joined wall whose corner depends on this one needs its own call, as
// Join makes for both; without a curve the shape is removed.
void Wall::UpdateShape() {
    const drav::ICurve2d* curve = GetLocationCurve();
    if (curve == nullptr) {
        SetElementShape(nullptr);
        return;
    }
    const EndCorners start = GetEndCorners(drav::JoinPosition::Start);
    const EndCorners end = GetEndCorners(drav::JoinPosition::End);
    // Counter-clockwise from above because the interior side is on the right of the curve: with
    // thickness 0.2, a wall from (0, 0) to (4, 0) gives (0, -0.1), (4, -0.1), (4, 0.1), (0, 0.1).
    // The arc pieces and the face ids both rest on this order.
    const drav::Vector2d corners[4] = {start.interior, end.interior, end.exterior, start.exterior};
    if (drav::QueryAs<drav::IArc2d>(curve) != nullptr) {
        SetElementShape(ElementBuildUtils::MakeBodyShape(MakeArcWallBody(*this, corners, m_firstNodeId)));
        return;
    }
    SetElementShape(ElementBuildUtils::MakeBodyShape(
        drav::GraphicsBRepBodyBuilder::MakePrism({std::begin(corners), std::end(corners)}, GetBaseElevation(),
                                                 m_height, drav::GraphicsNodeId(m_firstNodeId))));
}

}  // namespace qv
