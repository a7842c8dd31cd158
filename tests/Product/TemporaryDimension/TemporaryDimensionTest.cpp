/*
 * Checks the length, angle, three-point arc and radius dimensions that are drawn over a model in a
 * view: their value, text frame, grip points, validity and life in the document. Tests build
 * references, either proxies with a hand-written frame or ones that follow a grid, wall or face,
 * and move them into a Create call, which returns a raw pointer to a dimension kept by the
 * document. Values are read back from that pointer and compared with geometry worked out by hand.
 * The fixture's document, view and scene are shared by the helpers and the test body, so element
 * counts have to be taken before the dimension is created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Model/Elements.h"
#include "TemporaryDimension/TemporaryDimensionKnobs.h"
#include "TemporaryDimensionTestScene.h"
#include "qv/DBInteraction/TemporaryDimensionUtils.h"
#include "qv/TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "qv/TemporaryDimension/TemporaryArcDimension.h"
#include "qv/TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionGripPoint.h"
#include "qv/TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "qv/TemporaryDimension/TemporaryLengthDimension.h"
#include "qv/TemporaryDimension/TemporaryRadiuDimension.h"

namespace {

using drav::Coordinate3d;
using drav::OwnerPtr;
using drav::Vector3d;
using qv::PositioningReferenceDirectionType;
using qv::TemporaryDimensionReference;
using qvtest::SameFrame;
using qvtest::SamePoint;

constexpr double PI = 3.14159265358979323846;
// Normal of the plane the test geometry lies in. Counter-clockwise angles and the expected text
// frames are worked out with respect to it.
const Vector3d n = Vector3d::UnitZ();

// The frame is given by origin and Z axis only. A length dimension measures along that Z, so the
// length tests with checked values pass UnitX here to measure distances in x.
OwnerPtr<TemporaryDimensionReference> Proxy(const Vector3d& origin, const Vector3d& z, int index) {
    return qv::TemporaryDimensionProxyReference::Create(Coordinate3d(origin, z), index);
}
// A proxy whose X axis points `degrees` from the view's X axis, as the angle dimensions' references do.
OwnerPtr<TemporaryDimensionReference> ProxyAt(const Vector3d& origin, double degrees, int index) {
    const double radians = degrees * PI / 180.0;
    // The second axis given is Y, so Y is -n and Z = X × -n stays in the drawing plane. At 0
    // degrees X is (1, 0, 0) and Z is (0, 1, 0), the left normal of the direction.
    return qv::TemporaryDimensionProxyReference::Create(
        Coordinate3d(origin, {std::cos(radians), std::sin(radians), 0.0}, -n), index);
}
OwnerPtr<TemporaryDimensionReference> Positioning(const drav::IElement* element,
                                                  PositioningReferenceDirectionType type, double factor) {
    // The factor places the reference along the element as a fraction of its length: 0.5 on a grid
    // from (0, 0) to (0, 10000) gives (0, 5000), and 0.25 on a quarter arc gives the point at
    // 22.5°.
    return qv::TemporaryDimensionPositioningReference::Create(element, type, factor);
}

class TemporaryDimensionTest : public qvtest::TemporaryDimensionScene {
protected:
    // Fills in the arguments most length tests don't care about. Both references are given up to
    // the dimension, and the returned pointer is not for the caller to delete, as the dimension
    // belongs to the document.
    qv::TemporaryLengthDimension* Length(OwnerPtr<TemporaryDimensionReference> target,
                                         OwnerPtr<TemporaryDimensionReference> other) {
        return qv::TemporaryLengthDimension::Create(m_pView, std::move(target), std::move(other),
                                                    qv::TemporaryDimensionDrivedType::Reference,
                                                    drav::ElementId::InvalidID, false);
    }
    Coordinate3d CoordinateOf(const qv::TemporaryDimensionBase& dimension) {
        // Starts from a frame that matches no expected result. An invalid dimension has to reset
        // it to the default Coordinate3d, so a GetCoordinate that left its argument untouched
        // would fail the comparison instead of passing by luck.
        Coordinate3d coordinate(Vector3d(1.0, 2.0, 3.0), Vector3d::UnitX());
        dimension.GetCoordinate(coordinate);
        return coordinate;
    }
    // Grip points are elements of their own that carry the id of their dimension, so they are
    // found by walking the whole document and comparing ids. Grip points of other dimensions are
    // skipped.
    std::vector<const qv::TemporaryDimensionGripPoint*> GripPointsOf(
        const qv::TemporaryDimensionBase& dimension) {
        std::vector<const qv::TemporaryDimensionGripPoint*> gripPoints;
        m_pDocument->ForEachElement([&](const drav::IElement* element) {
            const auto* gripPoint = qv::TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(element);
            if (gripPoint != nullptr && gripPoint->GetTemporaryDimensionId() == dimension.GetDimensionId()) {
                gripPoints.push_back(gripPoint);
            }
        });
        return gripPoints;
    }
};

TEST_F(TemporaryDimensionTest, LengthBetweenAGridAndAParallelWallIsTheirDistanceAlongTheNormal) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});
    const qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});
    struct Case {
        const char* name;
        OwnerPtr<TemporaryDimensionReference> other;
        double distance;
    };
    // The wall's location line is at x = 3000 and its faces lie 100 to either side, the exterior
    // one nearer the grid at x = 0. The factor 0.2 puts the first reference at y = 1000, which
    // must not affect the result because only the wall's plane counts.
    Case cases[] = {
        {"location", Positioning(wall, PositioningReferenceDirectionType::RightNormal, 0.2), 3000.0},
        {"exterior face", qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true)), 2900.0},
        {"interior face", qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, false)),
         3100.0},
    };
    // Taken by non-const reference because the loop moves the reference out of the case, so a case
    // can be used only once.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid's left normal points -X, away from the wall: the value does not depend on the sense.
        qv::TemporaryLengthDimension* dimension =
            Length(Positioning(grid, PositioningReferenceDirectionType::LeftNormal, 0.5), std::move(c.other));
        ASSERT_NE(dimension, nullptr);
        EXPECT_TRUE(dimension->IsValid());
        EXPECT_NEAR(dimension->GetValue(), c.distance, 1e-6);

        // The line runs from the grid's point across to the wall's plane; the text stands at its middle.
        Vector3d first;
        Vector3d second;
        ASSERT_TRUE(dimension->GetGripPoints(first, second));
        // The target's factor of 0.5 on the 10000 long grid fixes y = 5000. The second point keeps
        // that y, although the wall reference itself sits elsewhere, since it is the first point
        // projected onto the other plane.
        EXPECT_TRUE(SamePoint(first, {0.0, 5000.0, 0.0}));
        EXPECT_TRUE(SamePoint(second, {c.distance, 5000.0, 0.0}));
        // X is the target's normal -X, and Y is n × X = -Y. For the location case the origin is
        // (1500, 5000, 0), halfway between the two grip points.
        EXPECT_TRUE(
            SameFrame(CoordinateOf(*dimension),
                      Coordinate3d({c.distance / 2.0, 5000.0, 0.0}, -Vector3d::UnitX(), -Vector3d::UnitY())));
        EXPECT_TRUE(SamePoint(qv::TemporaryDimensionUtils::GetLengthDimensionDirection(
                                  m_pDocument, dimension->GetDimensionId()),
                              -Vector3d::UnitX()));
    }
}

TEST_F(TemporaryDimensionTest, LengthFollowsItsProxyReferencesAtEveryCall) {
    qv::TemporaryLengthDimension* dimension = Length(Proxy({1000.0, 0.0, 0.0}, Vector3d::UnitX(), 1),
                                                     Proxy(Vector3d::Zero(), Vector3d::UnitX(), 0));
    ASSERT_NE(dimension, nullptr);
    EXPECT_DOUBLE_EQ(dimension->GetValue(), 1000.0);

    // This is the very reference the dimension holds, not a copy. Moving it below changes the
    // dimension without any call on the dimension itself, which shows that the value is not cached
    // at creation.
    auto* target = drav::QueryAs<qv::TemporaryDimensionProxyReference>(dimension->GetTargetRef());
    ASSERT_NE(target, nullptr);
    target->SetReferenceCoordinate(Coordinate3d({-1500.0, 300.0, 0.0}, Vector3d::UnitX()));
    // The target now lies on the negative side of the other plane, at x = -1500. The value is the
    // absolute distance, so it is 1500 and not -1500.
    EXPECT_DOUBLE_EQ(dimension->GetValue(), 1500.0);
    Vector3d first;
    Vector3d second;
    ASSERT_TRUE(dimension->GetGripPoints(first, second));
    EXPECT_TRUE(SamePoint(first, {-1500.0, 300.0, 0.0}));
    EXPECT_TRUE(SamePoint(second, {0.0, 300.0, 0.0}));

    // A zero length still has a text frame: X stays the normal.
    target->SetReferenceCoordinate(Coordinate3d({0.0, 300.0, 0.0}, Vector3d::UnitX()));
    // Both planes now pass through x = 0 and the two grip points coincide, so no direction could
    // be derived from them.
    EXPECT_DOUBLE_EQ(dimension->GetValue(), 0.0);
    EXPECT_TRUE(SameFrame(CoordinateOf(*dimension),
                          Coordinate3d({0.0, 300.0, 0.0}, Vector3d::UnitX(), Vector3d::UnitY())));
}

TEST_F(TemporaryDimensionTest, TextSideTurnsTheTextFrameAcrossTheLine) {
    qv::TemporaryLengthDimension* dimension = Length(Proxy({1000.0, 0.0, 0.0}, Vector3d::UnitX(), 1),
                                                     Proxy(Vector3d::Zero(), Vector3d::UnitX(), 0));
    EXPECT_EQ(dimension->GetTextSideType(), qv::TemporaryLengthDimensionTextSideType::Default);
    // Side 1 (and the default) on the n × Zt side, side 2 on the other.
    const struct {
        int side;
        Vector3d y;
    } cases[] = {{0, Vector3d::UnitY()}, {1, Vector3d::UnitY()}, {2, -Vector3d::UnitY()}};
    // Only Y changes with the side; origin and X stay put. With Zt = X the product n × Zt is +Y,
    // so side 2 gives -Y. Default and side 1 share a frame but must still be told apart by the
    // getter.
    for (const auto& c : cases) {
        dimension->SetTextSideType(static_cast<qv::TemporaryLengthDimensionTextSideType>(c.side));
        EXPECT_EQ(static_cast<int>(dimension->GetTextSideType()), c.side);
        EXPECT_TRUE(
            SameFrame(CoordinateOf(*dimension), Coordinate3d({500.0, 0.0, 0.0}, Vector3d::UnitX(), c.y)));
    }
}

TEST_F(TemporaryDimensionTest, CreateMakesAnElementOfTheDocumentWithItsGripPoints) {
    const std::size_t before = m_pDocument->GetElementCount();
    // Passes its own driven type, element id and single-side flag instead of using the helper, so
    // that the getters below are checked against values that differ from the helper's.
    qv::TemporaryLengthDimension* dimension = qv::TemporaryLengthDimension::Create(
        m_pView, Proxy({1000.0, 0.0, 0.0}, Vector3d::UnitX(), 1),
        Proxy(Vector3d::Zero(), Vector3d::UnitX(), 0), qv::TemporaryDimensionDrivedType::Self,
        drav::ElementId(12), true);
    ASSERT_NE(dimension, nullptr);

    drav::IElement* element = dimension->GetOwnerElement();
    ASSERT_NE(element, nullptr);
    // The dimension and its element are separate objects joined by one id. The id leads from the
    // document to the element, and IsTemporaryDimension leads from the element back to the
    // dimension, returning a pointer despite its name.
    EXPECT_EQ(Id(*element), dimension->GetDimensionId());
    EXPECT_EQ(m_pDocument->GetElement(dimension->GetDimensionId()), element);
    drav::UniIdentity category;
    element->GetBasicInformation()->GetCategoryUid(category);
    EXPECT_EQ(category, drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION);
    EXPECT_EQ(qv::TemporaryDimensionUtils::IsTemporaryDimension(element), dimension);
    EXPECT_EQ(dimension->GetDocument(), m_pDocument);
    EXPECT_EQ(dimension->GetModelView(), m_pView);
    // Proxies are made without knowing their dimension. Create stamps its id on both references,
    // which is possible only once the element has one.
    EXPECT_EQ(dimension->GetTargetRef()->GetTemporaryDimensionId(), dimension->GetDimensionId());
    EXPECT_EQ(dimension->GetOtherRef()->GetTemporaryDimensionId(), dimension->GetDimensionId());
    EXPECT_EQ(dimension->GetDrivedType(), qv::TemporaryDimensionDrivedType::Self);
    EXPECT_EQ(dimension->GetTargetElementId(), drav::ElementId(12));
    EXPECT_TRUE(dimension->GetIsSingleSide());
    // The scale stays 0 until somebody sets it; Create does not take it from the view.
    EXPECT_EQ(dimension->GetViewScale(), 0.0);
    dimension->SetViewScale(10.0);
    EXPECT_EQ(dimension->GetViewScale(), 10.0);

    const auto gripPoints = GripPointsOf(*dimension);
    ASSERT_EQ(gripPoints.size(), 2u);
    // One element for the dimension plus two for its grip points. The references are not elements
    // and add nothing.
    EXPECT_EQ(m_pDocument->GetElementCount(), before + 3);
}

TEST_F(TemporaryDimensionTest, CreateNeedsAViewOfADocumentAndEveryReference) {
    // Compared again at the end of the test: a refused Create must return null and also leave no
    // element or grip point behind.
    const std::size_t before = m_pDocument->GetElementCount();
    // Each call breaks one requirement and keeps the other arguments usable, so the null result
    // can be put down to that one argument.
    EXPECT_EQ(qv::TemporaryLengthDimension::Create(
                  nullptr, Proxy(Vector3d::Zero(), n, 0), Proxy(Vector3d::Zero(), n, 1),
                  qv::TemporaryDimensionDrivedType::Self, drav::ElementId::InvalidID, true),
              nullptr);
    EXPECT_EQ(Length(nullptr, Proxy(Vector3d::Zero(), n, 1)), nullptr);
    EXPECT_EQ(qv::TemporaryArcDimension::Create(m_pView, ProxyAt(Vector3d::Zero(), 0.0, 0), nullptr),
              nullptr);
    EXPECT_EQ(qv::TemporaryArc3PtsDimension::Create(m_pView, Proxy(Vector3d::Zero(), n, 0), nullptr,
                                                    Proxy(Vector3d::Zero(), n, 2)),
              nullptr);
    EXPECT_EQ(qv::TemporaryRadiuDimension::Create(m_pView, nullptr, Proxy(Vector3d::Zero(), n, 1)), nullptr);
    // A view outside any document.
    drav::ModelView loose(drav::ModelViewType::Plan, Vector3d::Zero(), -Vector3d::UnitZ(), Vector3d::UnitY(),
                          drav::ModelView::PLAN_DEPTH_RANGE);
    // The view pointer is not null here, but the view was built on the stack and never added to a
    // document, so there is nowhere to put the dimension.
    EXPECT_EQ(qv::TemporaryRadiuDimension::Create(&loose, Proxy(Vector3d::Zero(), n, 0),
                                                  Proxy(Vector3d::Zero(), n, 1)),
              nullptr);
    EXPECT_EQ(m_pDocument->GetElementCount(), before);
}

TEST_F(TemporaryDimensionTest, AngleIsCountedCounterClockwiseFromTheOtherXAxisToTheTargets) {
    // Covers the edges of the range: 0 and 180 have parallel axes, -30 has to wrap around, and
    // 359.5 must not be folded to the smaller angle of 0.5.
    for (const double degrees : {30.0, 0.0, 180.0, -30.0, 359.5}) {
        SCOPED_TRACE(degrees);
        qv::TemporaryArcDimension* dimension = qv::TemporaryArcDimension::Create(
            m_pView,
            ProxyAt({1000.0 * std::cos(degrees * PI / 180.0), 1000.0 * std::sin(degrees * PI / 180.0), 0.0},
                    degrees, 1),
            ProxyAt(Vector3d::Zero(), 0.0, 0));
        ASSERT_NE(dimension, nullptr);
        // Results lie in [0, 360), so a target turned by -30 degrees reads 330.
        EXPECT_NEAR(dimension->GetValue(), degrees < 0.0 ? degrees + 360.0 : degrees, 1e-9);
    }
}

TEST_F(TemporaryDimensionTest, AngleTextStandsOnTheBisectorAwayFromTheVertex) {
    // The line from (0, 0) at 30°: its vertex is the first point, whatever the target's origin along it.
    qv::TemporaryArcDimension* dimension = qv::TemporaryArcDimension::Create(
        m_pView, ProxyAt({1000.0 * std::cos(PI / 6.0), 1000.0 * std::sin(PI / 6.0), 0.0}, 30.0, 1),
        ProxyAt(Vector3d::Zero(), 0.0, 0));
    // The bisector of 0° and 30° is at 15°, which is PI / 12.
    const Vector3d bisector(std::cos(PI / 12.0), std::sin(PI / 12.0), 0.0);
    // The text stands at half the distance between the two reference origins, here 500 of 1000,
    // measured from the vertex. Its Y points away from the vertex and X = n × Y runs across the
    // bisector, so Z comes out as -n, as the next check confirms.
    EXPECT_TRUE(
        SameFrame(CoordinateOf(*dimension), Coordinate3d(bisector * 500.0, n.Cross(bisector), bisector)));
    EXPECT_TRUE(SamePoint(CoordinateOf(*dimension).GetZ(), -n));

    // An element's angle: the other reference sits at the middle, the target at the end of the line.
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {300.0, 400.0});
    auto other = qv::TemporaryDimensionPositioningReference::Create(
        grid, PositioningReferenceDirectionType::ConstantDirection, 0.5);
    // A constant-direction reference takes its axis from this call, not from the grid. It has to
    // be set before the reference is moved into Create, after which `other` is empty.
    other->SetConstReferenceDirection(Vector3d::UnitX());
    qv::TemporaryArcDimension* ofElement = qv::TemporaryArcDimension::Create(
        m_pView, Positioning(grid, PositioningReferenceDirectionType::LeftNormal, 1.0), std::move(other));
    ASSERT_NE(ofElement, nullptr);
    EXPECT_NEAR(ofElement->GetValue(), std::atan2(4.0, 3.0) * 180.0 / PI, 1e-9);
    const double half = std::atan2(4.0, 3.0) / 2.0;
    // The grid is 500 long, so its middle (150, 200) is the vertex and the target at its end is
    // 250 away. Half of that gives the 125, laid off along the bisector at about 26.6°.
    EXPECT_TRUE(
        SamePoint(CoordinateOf(*ofElement).GetOrigin(),
                  Vector3d(150.0, 200.0, 0.0) + Vector3d(std::cos(half), std::sin(half), 0.0) * 125.0));
}

TEST_F(TemporaryDimensionTest, RadiusIsTheDistanceFromThePointOnTheArcToTheCentre) {
    // A quarter circle of radius 2000 around the origin, from 0° to 90°; the third point, at 45°,
    // picks which way the arc runs.
    const qv::GridNew* arc = m_scene.AddArcGrid({2000.0, 0.0}, {0.0, 2000.0},
                                                {2000.0 * std::cos(PI / 4.0), 2000.0 * std::sin(PI / 4.0)});
    qv::TemporaryRadiuDimension* dimension = qv::TemporaryRadiuDimension::Create(
        m_pView, Positioning(arc, PositioningReferenceDirectionType::Tangent, 0.25),
        qv::TemporaryDimensionDirectionReference::Create(Coordinate3d(Vector3d::Zero(), n)));
    ASSERT_NE(dimension, nullptr);
    EXPECT_NEAR(dimension->GetValue(), 2000.0, 1e-6);
    // The factor 0.25 of a 90° arc is 22.5°, or PI / 8. The text stands halfway along the radius,
    // at 1000 from the centre, with X pointing outwards.
    const Vector3d along(std::cos(PI / 8.0), std::sin(PI / 8.0), 0.0);
    EXPECT_TRUE(SameFrame(CoordinateOf(*dimension), Coordinate3d(along * 1000.0, along, n.Cross(along))));
    // A radius has two references, at indices 0 and 1. An index past them gives null.
    EXPECT_EQ(dimension->GetRef(2), nullptr);
}

TEST_F(TemporaryDimensionTest, ThreePointArcReadsTheAngleItSweeps) {
    const qv::GridNew* quarter = m_scene.AddArcGrid(
        {2000.0, 0.0}, {0.0, 2000.0}, {2000.0 * std::cos(PI / 4.0), 2000.0 * std::sin(PI / 4.0)});
    // The order is start, end, then a point on the arc between them, hence the factors 0, 1 and
    // 0.5. The third point decides which of the two possible arcs is measured.
    qv::TemporaryArc3PtsDimension* ofElement = qv::TemporaryArc3PtsDimension::Create(
        m_pView, Positioning(quarter, PositioningReferenceDirectionType::LeftNormal, 0.0),
        Positioning(quarter, PositioningReferenceDirectionType::LeftNormal, 1.0),
        Positioning(quarter, PositioningReferenceDirectionType::LeftNormal, 0.5));
    ASSERT_NE(ofElement, nullptr);
    EXPECT_NEAR(ofElement->GetValue(), 90.0, 1e-9);
    const Vector3d outwards(std::cos(PI / 4.0), std::sin(PI / 4.0), 0.0);
    // The text sits on the arc itself, at its middle, 2000 from the centre at 45°. Y points
    // outwards and X = Y × n runs along the tangent.
    EXPECT_TRUE(
        SameFrame(CoordinateOf(*ofElement), Coordinate3d(outwards * 2000.0, outwards.Cross(n), outwards)));

    // Drawn clockwise, the long way round.
    qv::TemporaryArc3PtsDimension* proxies = qv::TemporaryArc3PtsDimension::Create(
        m_pView, Proxy({1000.0, 0.0, 0.0}, n, 0), Proxy({0.0, 1000.0, 0.0}, n, 1),
        Proxy({0.0, -1000.0, 0.0}, n, 2));
    // Start is at 0° and end at 90°, but the third point is at -90°, so the arc sweeps the other
    // 360 - 90 = 270 degrees.
    EXPECT_NEAR(proxies->GetValue(), 270.0, 1e-9);
    EXPECT_EQ(drav::QueryAs<qv::TemporaryDimensionProxyReference>(proxies->GetRef(2))->GetPointIndex(), 2);

    // Three points on a line make no arc.
    qv::TemporaryArc3PtsDimension* straight = qv::TemporaryArc3PtsDimension::Create(
        m_pView, Proxy({1000.0, 0.0, 0.0}, n, 0), Proxy({0.0, 1000.0, 0.0}, n, 1),
        Proxy({500.0, 500.0, 0.0}, n, 2));
    // All three points satisfy x + y = 1000, so no circle passes through them. The references
    // themselves still resolve, so the dimension remains valid and just reports 0 and the default
    // frame. Validity alone therefore doesn't promise a usable value.
    EXPECT_TRUE(straight->IsValid());
    EXPECT_EQ(straight->GetValue(), 0.0);
    EXPECT_EQ(CoordinateOf(*straight), Coordinate3d());
}

TEST_F(TemporaryDimensionTest, EachKindAnswersOnlyToItselfAndTheBase) {
    // Only the types matter here, so the proxies merely have to be good enough for Create to
    // succeed. The order must match `kinds` below, since the test expects matches on the diagonal.
    qv::TemporaryDimensionBase* dimensions[] = {
        Length(Proxy({1.0, 0.0, 0.0}, n, 1), Proxy(Vector3d::Zero(), n, 0)),
        qv::TemporaryArcDimension::Create(m_pView, ProxyAt({1.0, 0.0, 0.0}, 0.0, 1),
                                          ProxyAt(Vector3d::Zero(), 0.0, 0)),
        qv::TemporaryArc3PtsDimension::Create(m_pView, Proxy({1.0, 0.0, 0.0}, n, 0),
                                              Proxy({0.0, 1.0, 0.0}, n, 1), Proxy({0.7, 0.7, 0.0}, n, 2)),
        qv::TemporaryRadiuDimension::Create(m_pView, Proxy({1.0, 0.0, 0.0}, n, 0),
                                            Proxy(Vector3d::Zero(), n, 1)),
    };
    const char* kinds[] = {qv::TemporaryLengthDimension::ClassType(), qv::TemporaryArcDimension::ClassType(),
                           qv::TemporaryArc3PtsDimension::ClassType(),
                           qv::TemporaryRadiuDimension::ClassType()};
    for (std::size_t row = 0; row < 4; ++row) {
        ASSERT_NE(dimensions[row], nullptr);
        EXPECT_EQ(drav::QueryAs<qv::TemporaryDimensionBase>(dimensions[row]), dimensions[row]);
        for (std::size_t column = 0; column < 4; ++column) {
            // Off the diagonal the answer must be null, so that a cast to a sibling kind fails
            // instead of giving a wrongly typed pointer. Row and column are printed to name the
            // pair that failed.
            EXPECT_EQ(dimensions[row]->QueryObject(kinds[column]) != nullptr, row == column)
                << row << ", " << column;
        }
    }
}

TEST_F(TemporaryDimensionTest, DeletingAReferencedElementLeavesTheDimensionInvalidInTheDocument) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});
    const qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});
    qv::TemporaryLengthDimension* dimension =
        Length(Positioning(grid, PositioningReferenceDirectionType::LeftNormal, 0.5),
               qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true)));
    // Makes sure the dimension was valid to begin with, so that the later failures come from the
    // deletion.
    ASSERT_TRUE(dimension->IsValid());

    Delete(*wall);
    EXPECT_FALSE(dimension->IsValid());
    EXPECT_EQ(dimension->GetValue(), 0.0);
    EXPECT_EQ(CoordinateOf(*dimension), Coordinate3d());
    Vector3d first;
    Vector3d second;
    EXPECT_FALSE(dimension->GetGripPoints(first, second));
    // The direction is taken from the target reference alone. The grid still exists, so its left
    // normal -X is returned even though the dimension is invalid for want of the wall.
    EXPECT_EQ(
        qv::TemporaryDimensionUtils::GetLengthDimensionDirection(m_pDocument, dimension->GetDimensionId()),
        -Vector3d::UnitX());
    // Still there, with its grip points, until it is deleted.
    EXPECT_EQ(qv::TemporaryDimensionUtils::IsTemporaryDimension(
                  m_pDocument->GetElement(dimension->GetDimensionId())),
              dimension);
    EXPECT_EQ(GripPointsOf(*dimension).size(), 2u);

    Delete(*grid);
    // With the target's grid gone too there is no normal left to read, and the zero vector stands
    // for no direction.
    EXPECT_EQ(
        qv::TemporaryDimensionUtils::GetLengthDimensionDirection(m_pDocument, dimension->GetDimensionId()),
        Vector3d::Zero());
}

TEST_F(TemporaryDimensionTest, DeletingTheDimensionElementTakesItsGripPointsAlong) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});
    // Counted after the grid was added, so returning to this number means that exactly the
    // dimension and its grip points have gone.
    const std::size_t before = m_pDocument->GetElementCount();
    qv::TemporaryLengthDimension* dimension =
        Length(Positioning(grid, PositioningReferenceDirectionType::LeftNormal, 0.5),
               Proxy({100.0, 0.0, 0.0}, n, 0));
    // Kept in a local because the dimension goes away with its element and must not be asked for
    // its id afterwards.
    const drav::ElementId id = dimension->GetDimensionId();

    std::wstring error;
    ASSERT_TRUE(m_pDocument->DeleteElement(id, error));
    EXPECT_EQ(m_pDocument->GetElement(id), nullptr);
    EXPECT_EQ(m_pDocument->GetElementCount(), before);
    // Deletion doesn't reach the referenced elements: a dimension points at the grid but doesn't
    // own it.
    EXPECT_NE(m_pDocument->GetElement(Id(*grid)), nullptr);
}

TEST_F(TemporaryDimensionTest, ReplacedOrEmptiedReferencesAreStampedOrLeaveTheDimensionInvalid) {
    qv::TemporaryLengthDimension* dimension = Length(Proxy({1000.0, 0.0, 0.0}, Vector3d::UnitX(), 1),
                                                     Proxy(Vector3d::Zero(), Vector3d::UnitX(), 0));
    // A reference swapped in later has to get the dimension's id just as those passed to Create
    // do. The distance becomes 1000 - (-200) = 1200.
    dimension->SetOtherRef(Proxy({-200.0, 0.0, 0.0}, Vector3d::UnitX(), 0));
    EXPECT_EQ(dimension->GetOtherRef()->GetTemporaryDimensionId(), dimension->GetDimensionId());
    EXPECT_DOUBLE_EQ(dimension->GetValue(), 1200.0);

    // Create refuses a null reference, but the setter accepts one. From then on the getters have
    // to cope with a missing target: the value falls back to 0 and the direction to the zero
    // vector.
    dimension->SetTargetRef(nullptr);
    EXPECT_EQ(dimension->GetTargetRef(), nullptr);
    EXPECT_FALSE(dimension->IsValid());
    EXPECT_EQ(dimension->GetValue(), 0.0);
    EXPECT_EQ(
        qv::TemporaryDimensionUtils::GetLengthDimensionDirection(m_pDocument, dimension->GetDimensionId()),
        Vector3d::Zero());
}

TEST_F(TemporaryDimensionTest, FaultKnobsHideTheDocumentOrTheOwnerElementButNotTheValidity) {
    qv::TemporaryLengthDimension* dimension = Length(Proxy({1000.0, 0.0, 0.0}, Vector3d::UnitX(), 1),
                                                     Proxy(Vector3d::Zero(), Vector3d::UnitX(), 0));
    qv::TemporaryDimensionKnobs::SetReportsNoDocument(*dimension, true);
    qv::TemporaryDimensionKnobs::SetReportsNoOwnerElement(*dimension, true);
    // The switches change only what these two getters report. Validity and value don't depend on
    // them, so code that receives a valid dimension can still be handed a null document or owner
    // element.
    EXPECT_EQ(dimension->GetDocument(), nullptr);
    EXPECT_EQ(dimension->GetOwnerElement(), nullptr);
    EXPECT_TRUE(dimension->IsValid());
    EXPECT_DOUBLE_EQ(dimension->GetValue(), 1000.0);
    qv::TemporaryDimensionKnobs::SetReportsNoDocument(*dimension, false);
    qv::TemporaryDimensionKnobs::SetReportsNoOwnerElement(*dimension, false);
    // Nothing was really detached, so switching the knobs off brings back the same document.
    EXPECT_EQ(dimension->GetDocument(), m_pDocument);
    EXPECT_NE(dimension->GetOwnerElement(), nullptr);
}

TEST_F(TemporaryDimensionTest, DimensionWhoseViewIsDeletedIsInvalid) {
    // Uses a view of its own, since deleting the fixture's m_pView would take away the view the
    // rest of the scene relies on.
    drav::ModelView* elevation =
        drav::ModelView::CreateElevationView(m_pDocument, Vector3d(0.0, -5000.0, 0.0), Vector3d::UnitY());
    qv::TemporaryRadiuDimension* dimension = qv::TemporaryRadiuDimension::Create(
        elevation, Proxy({1000.0, 0.0, 0.0}, n, 0), Proxy(Vector3d::Zero(), n, 1));
    ASSERT_TRUE(dimension->IsValid());
    Delete(*elevation);
    // Both proxies are intact, so the lost view alone makes the dimension invalid. GetModelView
    // has to answer null here and not hand out a pointer to the deleted view.
    EXPECT_EQ(dimension->GetModelView(), nullptr);
    EXPECT_FALSE(dimension->IsValid());
}

}  // namespace
