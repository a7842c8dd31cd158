/*
 * Checks how a planar face projects onto a plane it stands upright on, and which vertex loops
 * IFace::Create accepts. This Project overload takes the plane first and returns a segment in
 * space rather than a planar curve. It gives nothing as soon as the face is not perpendicular to
 * the plane, so callers have to test the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Geometry/IFace.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/AlgorithmProject.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Math/Vector3dUtils.h"

namespace drav {
namespace {

const Intervald UNBOUNDED(Constants::MATH_NEGINFINITY, Constants::MATH_INFINITY);

// The wall side facing -Y, 1000 long, 3000 high, at y = 0.
OwnerPtr<IFace> MakeSideFace(double topY) {
    // Only the top edge moves with topY: 0 keeps the face vertical, any other value makes it lean
    // along Y.
    return IFace::Create({{0, 0, 0}, {1000, 0, 0}, {1000, topY, 3000}, {0, topY, 3000}});
}

TEST(FaceProjection, PerpendicularFaceShowsAsTheSegmentItStandsOn) {
    OwnerPtr<IPlane> plan = IPlane::Create({0, 0, 500}, {0, 0, 1}, UNBOUNDED, UNBOUNDED);
    OwnerPtr<IFace> face = MakeSideFace(0.0);
    ASSERT_TRUE(face);
    OwnerPtr<ILine3d> image = AlgorithmProject::Project(plan.get(), face.get());
    ASSERT_TRUE(image);
    Vector3d start;
    Vector3d end;
    image->GetStartPoint(start);
    image->GetEndPoint(end);
    // Along the plan's normal × the face's (0, 0, 1) × (0, -1, 0) = (1, 0, 0), in the plan's plane.
    EXPECT_TRUE(Vector3dUtils::IsEqual(start, {0, 0, 500}, Constants::LENGTH_EPS));
    EXPECT_TRUE(Vector3dUtils::IsEqual(end, {1000, 0, 500}, Constants::LENGTH_EPS));
}

TEST(FaceProjection, FaceNotPerpendicularGivesNothing) {
    OwnerPtr<IPlane> plan = IPlane::Create({0, 0, 0}, {0, 0, 1}, UNBOUNDED, UNBOUNDED);
    OwnerPtr<IFace> top = IFace::Create({{0, 0, 3000}, {1000, 0, 3000}, {1000, 200, 3000}, {0, 200, 3000}});
    // Leaning by a millimetre over its height: its image is a millimetre wide.
    OwnerPtr<IFace> leaning = MakeSideFace(1.0);
    ASSERT_TRUE(top && leaning);
    // The top face is parallel to the plan, so its image would be an area and not a segment.
    EXPECT_FALSE(AlgorithmProject::Project(plan.get(), top.get()));
    EXPECT_FALSE(AlgorithmProject::Project(plan.get(), leaning.get()));
    EXPECT_FALSE(AlgorithmProject::Project(nullptr, top.get()));
    EXPECT_FALSE(AlgorithmProject::Project(plan.get(), nullptr));
}

TEST(Face, RefusesLoopsThatBoundNoPlanarFace) {
    // The last loop has one corner lifted by 1 over sides of 10, so no single plane holds its four
    // vertices.
    const std::vector<std::vector<Vector3d>> refused = {
        {{0, 0, 0}, {1, 0, 0}},                            // two vertices
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}},      // repeated vertex
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},                 // collinear
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 1}},  // not planar
    };
    for (const std::vector<Vector3d>& loop : refused) {
        EXPECT_FALSE(IFace::Create(loop));
    }
    OwnerPtr<IFace> face = IFace::Create({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}});  // clockwise from above
    ASSERT_TRUE(face);
    // The normal follows the order of the vertices by the right-hand rule: (0, 10, 0) × (10, -10,
    // 0) = (0, 0, -100), hence (0, 0, -1).
    Vector3d normal;
    face->GetPlane()->GetNormal(normal);
    EXPECT_EQ(normal, Vector3d(0, 0, -1));
    // Three vertices give boundary curves 0 to 2, and an index past the last one yields null.
    EXPECT_EQ(face->GetBoundaryCurve(3), nullptr);
}

}  // namespace
}  // namespace drav
