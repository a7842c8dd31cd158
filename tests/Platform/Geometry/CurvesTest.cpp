#include <gtest/gtest.h>

#include <cmath>

#include "drav/Foundation/Constants.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine2d.h"
#include "drav/Geometry/ILine3d.h"

namespace {

using drav::IArc2d;
using drav::IArc3d;
using drav::ICurve2d;
using drav::ICurve3d;
using drav::ILine2d;
using drav::ILine3d;
using drav::Vector2d;
using drav::Vector3d;

const double kPi = std::acos(-1.0);
const double kDegree = kPi / 180.0;

void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

void ExpectNear(const Vector2d& actual, const Vector2d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
}

Vector3d PointAt(const ICurve3d& curve, double parameter) {
    Vector3d point;
    curve.GetPoint(parameter, point);
    return point;
}

Vector3d StartOf(const ICurve3d& curve) {
    Vector3d point;
    curve.GetStartPoint(point);
    return point;
}

Vector3d EndOf(const ICurve3d& curve) {
    Vector3d point;
    curve.GetEndPoint(point);
    return point;
}

TEST(Line3d, RunsFromStartToEndWithTheDistanceAsParameter) {
    const Vector3d start(100.0, 200.0, 0.0);
    const Vector3d end(130.0, 240.0, 0.0);
    drav::OwnerPtr<ILine3d> line = ILine3d::Create(start, end);
    ASSERT_TRUE(line);

    Vector3d direction;
    Vector3d origin;
    line->GetDirection(direction);
    line->GetOrigin(origin);
    EXPECT_EQ(origin, start);
    ExpectNear(direction, Vector3d(0.6, 0.8, 0.0), 1e-15);
    EXPECT_EQ(line->GetStartParameter(), 0.0);
    EXPECT_DOUBLE_EQ(line->GetEndParameter(), 50.0);
    EXPECT_EQ(StartOf(*line), start);
    ExpectNear(EndOf(*line), end);
    ExpectNear(PointAt(*line, 10.0), Vector3d(106.0, 208.0, 0.0));
}

TEST(Line3d, SetRangeMovesTheEndsAlongTheSameLine) {
    drav::OwnerPtr<ILine3d> line = ILine3d::Create(Vector3d(0.0, 0.0, 5.0), Vector3d(10.0, 0.0, 5.0));
    ASSERT_TRUE(line);
    line->SetRange(line->GetStartParameter() - 50000.0, line->GetEndParameter() + 50000.0);
    ExpectNear(StartOf(*line), Vector3d(-50000.0, 0.0, 5.0));
    ExpectNear(EndOf(*line), Vector3d(50010.0, 0.0, 5.0));
    Vector3d origin;
    line->GetOrigin(origin);
    EXPECT_EQ(origin, Vector3d(0.0, 0.0, 5.0));
}

TEST(Line3d, CloneIsAnIndependentLine) {
    drav::OwnerPtr<ILine3d> line = ILine3d::Create(Vector3d(0.0, 0.0, 0.0), Vector3d(0.0, 10.0, 0.0));
    ASSERT_TRUE(line);
    drav::OwnerPtr<ICurve3d> copy = line->Clone();
    ASSERT_TRUE(copy);
    ASSERT_NE(drav::QueryAs<ILine3d>(copy.get()), nullptr);
    copy->SetRange(2.0, 4.0);
    ExpectNear(StartOf(*copy), Vector3d(0.0, 2.0, 0.0));
    EXPECT_EQ(line->GetStartParameter(), 0.0);
    EXPECT_DOUBLE_EQ(line->GetEndParameter(), 10.0);
}

TEST(Line3d, NoLineBetweenPointsWithinTheLengthTolerance) {
    const Vector3d p(1.0, 2.0, 3.0);
    EXPECT_FALSE(ILine3d::Create(p, p));
    EXPECT_FALSE(ILine3d::Create(p, p + Vector3d(0.0, 0.0, 0.5 * drav::Constants::LENGTH_EPS)));
    EXPECT_TRUE(ILine3d::Create(p, p + Vector3d(0.0, 0.0, 2.0 * drav::Constants::LENGTH_EPS)));
}

// Three points of a known circle, at angles taken in the arc's own sense (from `axisA` towards `axisB`).
struct ArcCase {
    const char* name;
    Vector3d center;
    double radius;
    Vector3d axisA;
    Vector3d axisB;
    double startDegrees;
    double onArcDegrees;
    double endDegrees;

    Vector3d At(double degrees) const {
        return center + (axisA * std::cos(degrees * kDegree) + axisB * std::sin(degrees * kDegree)) * radius;
    }
};

const ArcCase kArcCases[] = {
    {"half circle counter-clockwise in plan",
     {0.0, 0.0, 0.0},
     10.0,
     {1.0, 0.0, 0.0},
     {0.0, 1.0, 0.0},
     0.0,
     90.0,
     180.0},
    {"half circle clockwise in plan",
     {0.0, 0.0, 0.0},
     10.0,
     {1.0, 0.0, 0.0},
     {0.0, -1.0, 0.0},
     0.0,
     90.0,
     180.0},
    {"major arc in a tilted plane",
     {100.0, -50.0, 20.0},
     2500.0,
     {1.0, 0.0, 0.0},
     {0.0, 0.6, 0.8},
     30.0,
     200.0,
     300.0},
    {"short arc of a large circle",
     {-3000.0, 4000.0, 0.0},
     1000.0,
     {0.0, 1.0, 0.0},
     {-1.0, 0.0, 0.0},
     10.0,
     11.0,
     12.0},
    {"nearly full circle", {5.0, 5.0, 5.0}, 1.0, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, 0.0, 180.0, 359.0},
};

TEST(Arc3d, ThroughThreePointsFindsTheCircleAndRunsFromStartThroughOnArcToEnd) {
    for (const ArcCase& c : kArcCases) {
        SCOPED_TRACE(c.name);
        drav::OwnerPtr<IArc3d> arc =
            IArc3d::Create(c.At(c.startDegrees), c.At(c.endDegrees), c.At(c.onArcDegrees));
        ASSERT_TRUE(arc);

        Vector3d center;
        Vector3d normal;
        arc->GetCenter(center);
        arc->GetNormal(normal);
        ExpectNear(center, c.center, 1e-9 * c.radius);
        EXPECT_NEAR(arc->GetRadius(), c.radius, 1e-9 * c.radius);
        ExpectNear(normal, c.axisA.Cross(c.axisB), 1e-9);

        const double sweep = (c.endDegrees - c.startDegrees) * kDegree;
        EXPECT_EQ(arc->GetStartParameter(), 0.0);
        EXPECT_NEAR(arc->GetEndParameter(), sweep, 1e-9);
        ExpectNear(StartOf(*arc), c.At(c.startDegrees), 1e-9 * c.radius);
        ExpectNear(EndOf(*arc), c.At(c.endDegrees), 1e-9 * c.radius);
        ExpectNear(PointAt(*arc, (c.onArcDegrees - c.startDegrees) * kDegree), c.At(c.onArcDegrees),
                   1e-9 * c.radius);
    }
}

TEST(Arc3d, NoArcThroughCollinearOrCoincidentPoints) {
    const double tiny = 0.5 * drav::Constants::LENGTH_EPS;
    const struct {
        const char* name;
        Vector3d start;
        Vector3d end;
        Vector3d onArc;
    } cases[] = {
        {"on-arc point between the ends", {0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {5.0, 0.0, 0.0}},
        {"on-arc point beyond the end", {0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {20.0, 0.0, 0.0}},
        {"collinear within the tolerance", {0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {5.0, tiny, 0.0}},
        {"start on end", {3.0, 4.0, 5.0}, {3.0, 4.0, 5.0}, {8.0, 9.0, 5.0}},
        {"start on the on-arc point", {3.0, 4.0, 5.0}, {8.0, 9.0, 5.0}, {3.0, 4.0, 5.0}},
        {"end on the on-arc point", {3.0, 4.0, 5.0}, {8.0, 9.0, 5.0}, {8.0, 9.0, 5.0}},
        {"start within the tolerance of end", {0.0, 0.0, 0.0}, {tiny, 0.0, 0.0}, {5.0, 5.0, 0.0}},
        {"all three the same", {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IArc3d::Create(c.start, c.end, c.onArc));
    }
    // Just off the line there is an arc, of a very large radius.
    drav::OwnerPtr<IArc3d> flat = IArc3d::Create(Vector3d(0.0, 0.0, 0.0), Vector3d(10.0, 0.0, 0.0),
                                                 Vector3d(5.0, 4.0 * drav::Constants::LENGTH_EPS, 0.0));
    ASSERT_TRUE(flat);
    EXPECT_GT(flat->GetRadius(), 1e4);
}

TEST(Arc3d, CloneKeepsTheArcAndSetRangeMovesItsEnds) {
    drav::OwnerPtr<IArc3d> arc =
        IArc3d::Create(Vector3d(10.0, 0.0, 0.0), Vector3d(-10.0, 0.0, 0.0), Vector3d(0.0, 10.0, 0.0));
    ASSERT_TRUE(arc);
    drav::OwnerPtr<ICurve3d> copy = arc->Clone();
    ASSERT_TRUE(copy);
    const IArc3d* arcCopy = drav::QueryAs<IArc3d>(copy.get());
    ASSERT_NE(arcCopy, nullptr);
    EXPECT_DOUBLE_EQ(arcCopy->GetRadius(), 10.0);

    copy->SetRange(0.5 * kPi, kPi);
    ExpectNear(StartOf(*copy), Vector3d(0.0, 10.0, 0.0));
    ExpectNear(EndOf(*copy), Vector3d(-10.0, 0.0, 0.0));
    ExpectNear(StartOf(*arc), Vector3d(10.0, 0.0, 0.0));
}

TEST(Line2d, RunsFromStartToEndAndNeedsTwoDistinctPoints) {
    drav::OwnerPtr<ILine2d> line = ILine2d::Create(Vector2d(1.0, 1.0), Vector2d(4.0, -3.0));
    ASSERT_TRUE(line);
    Vector2d start;
    Vector2d end;
    Vector2d direction;
    line->GetStartPoint(start);
    line->GetEndPoint(end);
    line->GetDirection(direction);
    EXPECT_EQ(start, Vector2d(1.0, 1.0));
    ExpectNear(end, Vector2d(4.0, -3.0));
    ExpectNear(direction, Vector2d(0.6, -0.8), 1e-15);
    EXPECT_DOUBLE_EQ(line->GetEndParameter(), 5.0);

    EXPECT_FALSE(ILine2d::Create(Vector2d(1.0, 1.0), Vector2d(1.0, 1.0 + 0.5 * drav::Constants::LENGTH_EPS)));
}

TEST(Arc2d, RunsByTheSignOfItsSweepAndNeedsARadius) {
    drav::OwnerPtr<IArc2d> counterClockwise = IArc2d::Create(Vector2d(1.0, 2.0), 3.0, 0.0, 0.5 * kPi);
    ASSERT_TRUE(counterClockwise);
    Vector2d start;
    Vector2d end;
    Vector2d middle;
    counterClockwise->GetStartPoint(start);
    counterClockwise->GetEndPoint(end);
    ExpectNear(start, Vector2d(4.0, 2.0));
    ExpectNear(end, Vector2d(1.0, 5.0));

    drav::OwnerPtr<IArc2d> clockwise = IArc2d::Create(Vector2d(0.0, 0.0), 2.0, 0.0, -0.5 * kPi);
    ASSERT_TRUE(clockwise);
    clockwise->GetEndPoint(end);
    clockwise->GetPoint(-0.25 * kPi, middle);
    ExpectNear(end, Vector2d(0.0, -2.0));
    ExpectNear(middle, Vector2d(std::sqrt(2.0), -std::sqrt(2.0)));

    EXPECT_FALSE(IArc2d::Create(Vector2d(0.0, 0.0), 0.0, 0.0, kPi));
    EXPECT_FALSE(IArc2d::Create(Vector2d(0.0, 0.0), 10.0, 1.0, 1.0));
}

TEST(CurveKinds, AnswerTheirOwnKindAndTheirBaseKindOnly) {
    drav::OwnerPtr<ILine3d> line3d = ILine3d::Create(Vector3d(0.0, 0.0, 0.0), Vector3d(1.0, 0.0, 0.0));
    drav::OwnerPtr<IArc3d> arc3d =
        IArc3d::Create(Vector3d(1.0, 0.0, 0.0), Vector3d(-1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0));
    drav::OwnerPtr<ILine2d> line2d = ILine2d::Create(Vector2d(0.0, 0.0), Vector2d(1.0, 0.0));
    drav::OwnerPtr<IArc2d> arc2d = IArc2d::Create(Vector2d(0.0, 0.0), 1.0, 0.0, kPi);
    ASSERT_TRUE(line3d && arc3d && line2d && arc2d);

    const struct {
        const char* name;
        const drav::IObject* object;
        const char* ownKind;
        const char* baseKind;
    } objects[] = {
        {"line 3d", line3d.get(), ILine3d::ClassType(), ICurve3d::ClassType()},
        {"arc 3d", arc3d.get(), IArc3d::ClassType(), ICurve3d::ClassType()},
        {"line 2d", line2d.get(), ILine2d::ClassType(), ICurve2d::ClassType()},
        {"arc 2d", arc2d.get(), IArc2d::ClassType(), ICurve2d::ClassType()},
    };
    const char* allKinds[] = {ICurve3d::ClassType(), ILine3d::ClassType(), IArc3d::ClassType(),
                              ICurve2d::ClassType(), ILine2d::ClassType(), IArc2d::ClassType()};
    for (const auto& o : objects) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(o.object->ObjectKind(), o.ownKind);
        for (const char* kind : allKinds) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(o.object->QueryObject(kind) != nullptr, kind == o.ownKind || kind == o.baseKind);
        }
    }

    // The typed views are the objects themselves.
    EXPECT_EQ(drav::QueryAs<ICurve3d>(line3d.get()), static_cast<ICurve3d*>(line3d.get()));
    const ICurve3d* asCurve = arc3d.get();
    EXPECT_EQ(drav::QueryAs<IArc3d>(asCurve), arc3d.get());
    EXPECT_EQ(drav::QueryAs<ILine3d>(asCurve), nullptr);
    EXPECT_EQ(drav::QueryAs<ILine3d>(static_cast<const ICurve3d*>(nullptr)), nullptr);
}

}  // namespace
