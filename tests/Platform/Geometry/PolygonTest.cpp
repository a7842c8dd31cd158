#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "drav/Foundation/Constants.h"
#include "drav/Geometry/AlgorithmPositionJudge.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/ILine2d.h"
#include "drav/Geometry/IPolyCurve.h"
#include "drav/Geometry/IPolygon.h"

namespace {

using drav::AlgorithmPositionJudge;
using drav::ICurve2d;
using drav::IPolyCurve;
using drav::IPolygon;
using drav::OwnerPtr;
using drav::PointPolygonPositionTypes;
using drav::Vector2d;

const double kPi = std::acos(-1.0);
const double kTolerance = drav::Constants::DISTANCE_ITERATION_EPS;

const PointPolygonPositionTypes kOutside = PointPolygonPositionTypes::Outside;
const PointPolygonPositionTypes kInside = PointPolygonPositionTypes::Inside;
const PointPolygonPositionTypes kBorder = PointPolygonPositionTypes::OnBorder;

// Builds poly curves and polygons in a line or two per shape.
class Shape {
public:
    Shape& Line(const Vector2d& start, const Vector2d& end) {
        m_curves.push_back(drav::ILine2d::Create(start, end));
        return *this;
    }
    Shape& Arc(const Vector2d& center, double radius, double startAngle, double endAngle) {
        m_curves.push_back(drav::IArc2d::Create(center, radius, startAngle, endAngle));
        return *this;
    }
    // Straight edges through the corners, closing back to the first.
    Shape& Closed(const std::vector<Vector2d>& corners) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Line(corners[i], corners[(i + 1) % corners.size()]);
        }
        return *this;
    }
    OwnerPtr<IPolyCurve> PolyCurve() { return IPolyCurve::Create(std::move(m_curves)); }

private:
    std::vector<OwnerPtr<ICurve2d>> m_curves;
};

OwnerPtr<IPolygon> PolygonOf(std::vector<OwnerPtr<IPolyCurve>> loops) {
    OwnerPtr<IPolygon> polygon = IPolygon::Create();
    for (OwnerPtr<IPolyCurve>& loop : loops) {
        EXPECT_TRUE(polygon->AddPolyCurve(std::move(loop)));
    }
    return polygon;
}

OwnerPtr<IPolygon> PolygonOf(OwnerPtr<IPolyCurve> loop) {
    std::vector<OwnerPtr<IPolyCurve>> loops;
    loops.push_back(std::move(loop));
    return PolygonOf(std::move(loops));
}

struct PositionCase {
    Vector2d point;
    PointPolygonPositionTypes expected;
};

void ExpectPositions(const IPolygon* polygon, const std::vector<PositionCase>& cases) {
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.X() << ", " << c.point.Y() << ")");
        EXPECT_EQ(AlgorithmPositionJudge::GetPosition(c.point, polygon, kTolerance), c.expected);
    }
}

TEST(PositionJudge, PointsAgainstASquare) {
    OwnerPtr<IPolygon> square =
        PolygonOf(Shape().Closed({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}).PolyCurve());
    ExpectPositions(square.get(), {
                                      {{5.0, 5.0}, kInside},
                                      {{15.0, 5.0}, kOutside},
                                      {{-5.0, 5.0}, kOutside},  // its ray crosses both sides
                                      {{5.0, -1.0}, kOutside},
                                      {{10.0, 5.0}, kBorder},
                                      {{10.0 + 0.5e-6, 5.0}, kBorder},  // within the tolerance
                                      {{10.0 + 2e-6, 5.0}, kOutside},
                                      {{10.0 - 2e-6, 5.0}, kInside},
                                      {{0.0, 0.0}, kBorder},
                                      {{5.0, 10.0}, kBorder},
                                      {{-5.0, 0.0}, kOutside},   // its ray runs along the bottom side
                                      {{-5.0, 10.0}, kOutside},  // and along the top side
                                      {{5.0, 0.0 + 2e-6}, kInside},
                                  });
}

TEST(PositionJudge, RaysThroughCornersCountOnce) {
    OwnerPtr<IPolygon> diamond =
        PolygonOf(Shape().Closed({{0.0, -10.0}, {10.0, 0.0}, {0.0, 10.0}, {-10.0, 0.0}}).PolyCurve());
    ExpectPositions(diamond.get(), {
                                       {{0.0, 0.0}, kInside},     // its ray leaves through the right corner
                                       {{-20.0, 0.0}, kOutside},  // its ray touches both side corners
                                       {{-5.0, 0.0}, kInside},
                                       {{20.0, 0.0}, kOutside},
                                       {{-20.0, 10.0}, kOutside},  // its ray touches the top corner only
                                       {{0.0, 10.0}, kBorder},
                                   });
}

TEST(PositionJudge, AnArcSideCountsAsAnArcInEitherSense) {
    // Half discs of radius 10 above the X axis, the arc run counter-clockwise and then clockwise.
    std::vector<OwnerPtr<IPolyCurve>> halfDiscs;
    halfDiscs.push_back(Shape().Line({-10.0, 0.0}, {10.0, 0.0}).Arc({0.0, 0.0}, 10.0, 0.0, kPi).PolyCurve());
    halfDiscs.push_back(Shape().Arc({0.0, 0.0}, 10.0, kPi, 0.0).Line({10.0, 0.0}, {-10.0, 0.0}).PolyCurve());
    for (OwnerPtr<IPolyCurve>& halfDisc : halfDiscs) {
        SCOPED_TRACE(&halfDisc == &halfDiscs[0] ? "counter-clockwise arc" : "clockwise arc");
        OwnerPtr<IPolygon> polygon = PolygonOf(std::move(halfDisc));
        ExpectPositions(polygon.get(), {
                                           {{0.0, 5.0}, kInside},
                                           {{0.0, -5.0}, kOutside},
                                           {{0.0, -10.0}, kOutside},   // on the circle, off the arc
                                           {{9.0, 4.0}, kInside},      // inside the circle, near the arc
                                           {{9.0, 5.0}, kOutside},     // just outside the circle
                                           {{-15.0, 5.0}, kOutside},   // its ray crosses the arc twice
                                           {{-15.0, 10.0}, kOutside},  // its ray touches the arc's top
                                           {{0.0, 10.0 - 2e-6}, kInside},
                                           {{0.0, 10.0}, kBorder},
                                           {{10.0 * std::cos(1.0), 10.0 * std::sin(1.0)}, kBorder},
                                           {{0.0, 0.0}, kBorder},
                                           {{-10.0, 0.0}, kBorder},
                                           {{-10.0 - 1.0, 0.0}, kOutside},
                                       });
    }
}

TEST(PositionJudge, ALoopInsideAnotherIsAHole) {
    std::vector<OwnerPtr<IPolyCurve>> loops;
    loops.push_back(Shape().Closed({{0.0, 0.0}, {30.0, 0.0}, {30.0, 30.0}, {0.0, 30.0}}).PolyCurve());
    loops.push_back(Shape().Closed({{10.0, 10.0}, {20.0, 10.0}, {20.0, 20.0}, {10.0, 20.0}}).PolyCurve());
    OwnerPtr<IPolygon> frame = PolygonOf(std::move(loops));
    ExpectPositions(frame.get(), {
                                     {{5.0, 15.0}, kInside},
                                     {{15.0, 15.0}, kOutside},
                                     {{25.0, 15.0}, kInside},
                                     {{10.0, 15.0}, kBorder},
                                     {{35.0, 15.0}, kOutside},
                                 });
}

TEST(PositionJudge, AGapAtAJointWithinTheJoinToleranceStillClosesTheLoop) {
    // The top side starts a little above the right side's end.
    const double gap = 0.5 * drav::Constants::LENGTH_EPS;
    OwnerPtr<IPolygon> square = PolygonOf(Shape()
                                              .Line({0.0, 0.0}, {10.0, 0.0})
                                              .Line({10.0, 0.0}, {10.0, 10.0})
                                              .Line({10.0, 10.0 + gap}, {0.0, 10.0 + gap})
                                              .Line({0.0, 10.0 + gap}, {0.0, 0.0})
                                              .PolyCurve());
    ExpectPositions(square.get(), {
                                      {{-5.0, 10.0 + 0.5 * gap}, kOutside},
                                      {{5.0, 10.0 + 0.5 * gap}, kInside},
                                      {{5.0, 5.0}, kInside},
                                  });
}

TEST(PositionJudge, NoPolygonOrNoLoopsHasEveryPointOutside) {
    EXPECT_EQ(AlgorithmPositionJudge::GetPosition({0.0, 0.0}, nullptr, kTolerance), kOutside);
    OwnerPtr<IPolygon> empty = IPolygon::Create();
    EXPECT_EQ(AlgorithmPositionJudge::GetPosition({0.0, 0.0}, empty.get(), kTolerance), kOutside);
}

TEST(PolyCurve, NeedsAnUnbrokenChainOfCurves) {
    EXPECT_FALSE(Shape().PolyCurve());
    EXPECT_FALSE(Shape().Line({0.0, 0.0}, {10.0, 0.0}).Line({10.0, 1.0}, {0.0, 1.0}).PolyCurve());
    // A degenerate segment makes no curve, and the chain refuses the gap it leaves.
    EXPECT_FALSE(Shape().Line({0.0, 0.0}, {10.0, 0.0}).Line({10.0, 0.0}, {10.0, 0.0}).PolyCurve());

    OwnerPtr<IPolyCurve> chain =
        Shape().Line({0.0, 0.0}, {10.0, 0.0}).Arc({10.0, 5.0}, 5.0, -0.5 * kPi, 0.5 * kPi).PolyCurve();
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->GetCurveCount(), 2u);
    EXPECT_NE(drav::QueryAs<drav::IArc2d>(chain->GetCurve(1)), nullptr);
    EXPECT_EQ(chain->GetCurve(2), nullptr);
}

TEST(Polygon, TakesOnlyClosedLoops) {
    OwnerPtr<IPolygon> polygon = IPolygon::Create();
    EXPECT_FALSE(polygon->AddPolyCurve(nullptr));
    EXPECT_FALSE(polygon->AddPolyCurve(
        Shape().Line({0.0, 0.0}, {10.0, 0.0}).Line({10.0, 0.0}, {10.0, 10.0}).PolyCurve()));
    EXPECT_EQ(polygon->GetPolyCurveCount(), 0u);
    EXPECT_TRUE(polygon->AddPolyCurve(Shape().Closed({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}}).PolyCurve()));
    EXPECT_EQ(polygon->GetPolyCurveCount(), 1u);
    EXPECT_NE(polygon->GetPolyCurve(0), nullptr);
    EXPECT_EQ(polygon->GetPolyCurve(1), nullptr);
}

}  // namespace
