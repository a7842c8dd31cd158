/*
 * Checks which coordinate frame each kind of temporary dimension reference gives in a view, and
 * when it gives none. Positioning and graphics node references depend on an element and work their
 * frame out at each request, so moves, cuts, deletions and the height of the view all show in it.
 * Proxy and direction references carry a fixed frame and need neither element nor view. FrameOf
 * puts the request to the fixture's view and checks the returned success; a reference without a
 * place must leave the default frame behind.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "Model/ModelView.h"
#include "ModelBase/ElementBuildUtils.h"
#include "TemporaryDimensionTestScene.h"
#include "drav/Geometry/ILine2d.h"
#include "qv/TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionProxyReference.h"

namespace {

using drav::Coordinate3d;
using drav::Vector3d;
using qv::PositioningReferenceDirectionType;
using qvtest::SameFrame;
using qvtest::SamePoint;

class TemporaryDimensionReferenceTest : public qvtest::TemporaryDimensionScene {
protected:
    // The frame starts with values no test expects, so a call that fails without resetting it is
    // caught when the result is compared with Coordinate3d(). Pass false for expectPlace when the
    // reference should have no place.
    Coordinate3d FrameOf(const qv::TemporaryDimensionReference& reference, bool expectPlace = true) {
        Coordinate3d frame(Vector3d(1.0, 2.0, 3.0), Vector3d::UnitX());
        EXPECT_EQ(reference.GetReferenceCoordinate(frame, m_pView), expectPlace);
        return frame;
    }
};

TEST_F(TemporaryDimensionReferenceTest, PositioningReferenceOnACurveTakesItsFrameAtTheFactor) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {1000.0, 0.0});
    // The factor runs along the curve from its start: on this grid of length 1000, 0.25 gives x =
    // 250 and 1.0 the end at x = 1000.
    struct Case {
        PositioningReferenceDirectionType type;
        double factor;
        Coordinate3d expected;
    };
    // With three arguments a frame is given by origin, X axis and Y axis, and Z is X × Y; with
    // two, by origin and Z. For the left normal, (1, 0, 0) × (0, 0, -1) = (0, 1, 0), the left of a
    // grid running along +X. The right normal reverses X and so gets Z = (0, -1, 0).
    const Case cases[] = {
        {PositioningReferenceDirectionType::LeftNormal, 0.25,
         Coordinate3d({250.0, 0.0, 0.0}, Vector3d::UnitX(), -Vector3d::UnitZ())},
        {PositioningReferenceDirectionType::RightNormal, 0.25,
         Coordinate3d({250.0, 0.0, 0.0}, -Vector3d::UnitX(), -Vector3d::UnitZ())},
        {PositioningReferenceDirectionType::Tangent, 1.0,
         Coordinate3d({1000.0, 0.0, 0.0}, Vector3d::UnitX())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto reference = qv::TemporaryDimensionPositioningReference::Create(grid, c.type, c.factor);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(SameFrame(FrameOf(*reference), c.expected));
        EXPECT_EQ(reference->GetReferencedElementId(), Id(*grid));
        // A reference placed by a factor has no offsets of its own and reports zero.
        EXPECT_EQ(reference->GetRefPointOffsets(), Vector3d::Zero());
    }
    // Left normal n × T and right normal T × n.
    EXPECT_TRUE(SamePoint(FrameOf(*qv::TemporaryDimensionPositioningReference::Create(
                                      grid, PositioningReferenceDirectionType::LeftNormal, 0.5))
                              .GetZ(),
                          Vector3d::UnitY()));
}

TEST_F(TemporaryDimensionReferenceTest, ConstantDirectionReferenceHasNoPlaceUntilItsDirectionIsSet) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {1000.0, 0.0});
    // The curve cannot supply this direction, so creation succeeds but the reference stays without
    // a place until one is set.
    auto reference = qv::TemporaryDimensionPositioningReference::Create(
        grid, PositioningReferenceDirectionType::ConstantDirection, 0.5);
    EXPECT_EQ(FrameOf(*reference, false), Coordinate3d());

    // The length 2 does not show in the frame: X becomes the unit vector (0, 1, 0), and Z = n × X
    // = (-1, 0, 0).
    reference->SetConstReferenceDirection({0.0, 2.0, 0.0});
    EXPECT_TRUE(SameFrame(FrameOf(*reference),
                          Coordinate3d({500.0, 0.0, 0.0}, Vector3d::UnitY(), -Vector3d::UnitZ())));

    // The factor can change after creation, and the next request already uses it: the origin goes
    // from x = 500 to x = 1000.
    reference->SetReferenceFactor(1.0);
    EXPECT_TRUE(SamePoint(FrameOf(*reference).GetOrigin(), {1000.0, 0.0, 0.0}));
}

TEST_F(TemporaryDimensionReferenceTest, PointReferenceNormalTakesTheSenseOfItsOffset) {
    const drav::Instance* column = m_scene.AddColumn({100.0, 200.0});
    struct Case {
        PositioningReferenceDirectionType type;
        // Added to the column's point. The sign of the component along the chosen axis decides
        // which way the normal points, and zero counts as positive.
        Vector3d offsets;
        Coordinate3d expected;
    };
    // For example, (-200, 0, 0) moves the origin from (100, 200, 0) to (-100, 200, 0) and turns
    // the LocalX normal to -X. With (200, 50, 0) the origin is (300, 250, 0); the 50 shifts it but
    // has no say in the normal.
    const Case cases[] = {
        {PositioningReferenceDirectionType::LocalX, Vector3d::Zero(),
         Coordinate3d({100.0, 200.0, 0.0}, Vector3d::UnitX())},
        {PositioningReferenceDirectionType::LocalX,
         {-200.0, 0.0, 0.0},
         Coordinate3d({-100.0, 200.0, 0.0}, -Vector3d::UnitX())},
        {PositioningReferenceDirectionType::LocalX,
         {200.0, 50.0, 0.0},
         Coordinate3d({300.0, 250.0, 0.0}, Vector3d::UnitX())},
        {PositioningReferenceDirectionType::LocalY, Vector3d::Zero(),
         Coordinate3d({100.0, 200.0, 0.0}, Vector3d::UnitY())},
        {PositioningReferenceDirectionType::LocalY,
         {0.0, -200.0, 0.0},
         Coordinate3d({100.0, 0.0, 0.0}, -Vector3d::UnitY())},
        // Offsets across the view plane keep the origin at the view's height.
        {PositioningReferenceDirectionType::LocalY,
         {0.0, 0.0, 900.0},
         Coordinate3d({100.0, 200.0, 0.0}, Vector3d::UnitY())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto reference = qv::TemporaryDimensionPositioningReference::Create(column, c.type, c.offsets);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(SameFrame(FrameOf(*reference), c.expected));
        // The offsets are reported as they were given, including the 900 across the view plane
        // that the origin ignores.
        EXPECT_EQ(reference->GetRefPointOffsets(), c.offsets);
    }
}

TEST_F(TemporaryDimensionReferenceTest, PositioningReferenceFollowsItsElementAsItMovesAndTheViewsHeight) {
    qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {1000.0, 0.0});
    const auto reference = qv::TemporaryDimensionPositioningReference::Create(
        grid, PositioningReferenceDirectionType::Tangent, 0.5);
    EXPECT_TRUE(SameFrame(FrameOf(*reference), Coordinate3d({500.0, 0.0, 0.0}, Vector3d::UnitX())));

    // The same reference is asked again after the grid moves. The new middle is y = 1000 + 0.5 ×
    // 2000 = 2000, and the tangent turns from +X to +Y.
    qv::ElementBuildUtils::PlaceOnCurve(*grid, drav::ILine2d::Create({0.0, 1000.0}, {0.0, 3000.0}), 0.0);
    EXPECT_TRUE(SameFrame(FrameOf(*reference), Coordinate3d({0.0, 2000.0, 0.0}, Vector3d::UnitY())));

    const drav::ModelView* upper = drav::ModelView::CreatePlanView(m_pDocument, 3000.0);
    Coordinate3d frame;
    ASSERT_TRUE(reference->GetReferenceCoordinate(frame, upper));
    EXPECT_TRUE(SameFrame(frame, Coordinate3d({0.0, 2000.0, 3000.0}, Vector3d::UnitY())));
    // Going back to the first view must give height 0 again, so nothing of the upper view may
    // stick to the reference.
    EXPECT_TRUE(SameFrame(FrameOf(*reference), Coordinate3d({0.0, 2000.0, 0.0}, Vector3d::UnitY())));
}

TEST_F(TemporaryDimensionReferenceTest, PositioningReferenceLosesItsPlaceWithItsElementOrView) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {1000.0, 0.0});
    const auto reference = qv::TemporaryDimensionPositioningReference::Create(
        grid, PositioningReferenceDirectionType::LeftNormal, 0.5);
    Coordinate3d frame;
    // Without a view there is no plane to put the frame in, so even a reference with a living
    // element fails.
    EXPECT_FALSE(reference->GetReferenceCoordinate(frame, nullptr));
    EXPECT_EQ(frame, Coordinate3d());

    // Taken while the grid still exists, because the pointer must not be used after Delete.
    const drav::ElementId gridId = Id(*grid);
    Delete(*grid);
    EXPECT_EQ(FrameOf(*reference, false), Coordinate3d());
    // The id stays, so that whoever recorded it can tell the element is gone.
    EXPECT_EQ(reference->GetReferencedElementId(), gridId);
}

TEST_F(TemporaryDimensionReferenceTest, PositioningReferenceOutlivesItsDocument) {
    // Declared outside the block, so that it outlives the scene whose grid it refers to.
    drav::OwnerPtr<qv::TemporaryDimensionReference> reference;
    {
        // This scene and its document end with the block.
        qv::SceneBuilder other;
        reference = qv::TemporaryDimensionPositioningReference::Create(
            other.AddGrid({0.0, 0.0}, {1000.0, 0.0}), PositioningReferenceDirectionType::LeftNormal, 0.5);
        ASSERT_TRUE(reference);
    }
    // Its document is closed: the reference has no place anywhere, and asking is safe.
    EXPECT_EQ(FrameOf(*reference, false), Coordinate3d());
}

TEST_F(TemporaryDimensionReferenceTest, PositioningReferenceNeedsAnElementOfADocumentAndAKnownType) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {1000.0, 0.0});
    EXPECT_FALSE(qv::TemporaryDimensionPositioningReference::Create(
        nullptr, PositioningReferenceDirectionType::Tangent, 0.0));
    // Values outside the enumeration, above and below, are refused by both forms of Create, the
    // one with a factor and the one with offsets.
    EXPECT_FALSE(qv::TemporaryDimensionPositioningReference::Create(
        grid, static_cast<PositioningReferenceDirectionType>(6), 0.0));
    EXPECT_FALSE(qv::TemporaryDimensionPositioningReference::Create(
        grid, static_cast<PositioningReferenceDirectionType>(-1), Vector3d::Zero()));
    // A grid constructed directly belongs to no document, so there is nothing to find it in again
    // later.
    const qv::GridNew loose;
    EXPECT_FALSE(qv::TemporaryDimensionPositioningReference::Create(
        &loose, PositioningReferenceDirectionType::Tangent, 0.0));
}

TEST_F(TemporaryDimensionReferenceTest, GraphicsNodeReferenceSeesAFaceEdgeOnAndACurveAcross) {
    const qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});

    // The exterior side lies left of the wall's direction, at x = 2900, and faces -X.
    const auto exterior = qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true));
    // The origin is at half the wall's length, 5000 / 2 = 2500, and at the view's height 0, not at
    // the middle of the face's height.
    EXPECT_TRUE(SameFrame(FrameOf(*exterior), Coordinate3d({2900.0, 2500.0, 0.0}, -Vector3d::UnitX())));
    EXPECT_EQ(exterior->GetReferencedElementId(), Id(*wall));
    const auto interior = qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, false));
    EXPECT_TRUE(SameFrame(FrameOf(*interior), Coordinate3d({3100.0, 2500.0, 0.0}, Vector3d::UnitX())));

    // A curve node: Z = n × its direction.
    const auto curve =
        qv::TemporaryDimensionGraphicsNodeReference::Create(drav::IGraphicsNodeReference::Create(
            Id(*grid), drav::GraphicsNodeId(1), drav::GraphicsNodeReferenceType::Node));
    // The grid runs along +Y, so Z = (0, 0, 1) × (0, 1, 0) = (-1, 0, 0), and half of its length
    // 10000 puts the origin at y = 5000.
    EXPECT_TRUE(SameFrame(FrameOf(*curve), Coordinate3d({0.0, 5000.0, 0.0}, -Vector3d::UnitX())));
}

TEST_F(TemporaryDimensionReferenceTest, GraphicsNodeReferenceFollowsItsElementAsItMovesAndTheViewsHeight) {
    qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});
    const auto curve =
        qv::TemporaryDimensionGraphicsNodeReference::Create(drav::IGraphicsNodeReference::Create(
            Id(*grid), drav::GraphicsNodeId(1), drav::GraphicsNodeReferenceType::Node));
    EXPECT_TRUE(SameFrame(FrameOf(*curve), Coordinate3d({0.0, 5000.0, 0.0}, -Vector3d::UnitX())));

    // The reference still finds node 1 after the move. The new middle is (1000, 2000), and since
    // the grid still runs along +Y, Z stays -X.
    qv::ElementBuildUtils::PlaceOnCurve(*grid, drav::ILine2d::Create({1000.0, 0.0}, {1000.0, 4000.0}), 0.0);
    EXPECT_TRUE(SameFrame(FrameOf(*curve), Coordinate3d({1000.0, 2000.0, 0.0}, -Vector3d::UnitX())));

    const drav::ModelView* upper = drav::ModelView::CreatePlanView(m_pDocument, 3000.0);
    Coordinate3d frame;
    ASSERT_TRUE(curve->GetReferenceCoordinate(frame, upper));
    EXPECT_TRUE(SameFrame(frame, Coordinate3d({1000.0, 2000.0, 3000.0}, -Vector3d::UnitX())));
}

TEST_F(TemporaryDimensionReferenceTest, GraphicsNodeReferenceFollowsItsNodeWhenTheElementGetsNewNodeIds) {
    qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});
    const auto exterior = qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true));
    // Taken before the first cut as the yardstick for both later comparisons.
    const Coordinate3d before = FrameOf(*exterior);

    // Each cut gives every node of the wall a new id; the face itself stays where it was.
    ASSERT_NE(wall->AddCut(*m_scene.AddDoor(wall, {3000.0, 1000.0})), nullptr);
    EXPECT_TRUE(SameFrame(FrameOf(*exterior), before));
    // After a second cut the recorded id is two renumberings old, so following a single step of
    // the history would not be enough.
    ASSERT_NE(wall->AddCut(*m_scene.AddWindow(wall, {3000.0, 4000.0})), nullptr);
    EXPECT_TRUE(SameFrame(FrameOf(*exterior), before));
}

TEST_F(TemporaryDimensionReferenceTest, GraphicsNodeReferenceMadeForADocumentBelongsToItBeforeItIsPlaced) {
    const qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});
    const auto bound =
        qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true), m_pDocument);
    // Cloned before the original was ever asked for a frame, so the clone can know its document
    // only from the one given at creation.
    const drav::OwnerPtr<qv::TemporaryDimensionReference> clone = bound->Clone();
    const auto unbound = qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true));
    // An explicit null document is refused; it does not mean the same as the form without a
    // document argument.
    EXPECT_FALSE(qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true), nullptr));
    EXPECT_FALSE(qv::TemporaryDimensionGraphicsNodeReference::Create(nullptr, m_pDocument));

    // First asked in a view of another document, whose wall has the same id elsewhere: a reference made for
    // this document has no place there, one made for none takes that document for its own.
    qv::SceneBuilder other;
    // The equal ids are what gives the checks below their force: with different ids the bound
    // references would fail merely because no such wall exists in the other document.
    ASSERT_EQ(Id(*other.AddWall({6000.0, 0.0}, {6000.0, 5000.0})), Id(*wall));
    Coordinate3d frame;
    EXPECT_FALSE(bound->GetReferenceCoordinate(frame, other.GetModelView()));
    EXPECT_FALSE(clone->GetReferenceCoordinate(frame, other.GetModelView()));
    // This request ties the reference to the other document. The order matters: asked first in the
    // fixture's view, it would have taken that document instead.
    EXPECT_TRUE(unbound->GetReferenceCoordinate(frame, other.GetModelView()));

    // The wall's own place, x = 3000 - 100 = 2900. The refused requests above must not have
    // changed the references.
    const Coordinate3d placed({2900.0, 2500.0, 0.0}, -Vector3d::UnitX());
    EXPECT_TRUE(SameFrame(FrameOf(*bound), placed));
    EXPECT_TRUE(SameFrame(FrameOf(*clone), placed));
    // Already tied to the other document, it now has no place at home, though a wall with its id
    // exists here.
    EXPECT_EQ(FrameOf(*unbound, false), Coordinate3d());
}

// Only Create makes one, and it refuses an empty node reference.
static_assert(!std::is_constructible_v<qv::TemporaryDimensionGraphicsNodeReference,
                                       drav::OwnerPtr<drav::IGraphicsNodeReference>>);

TEST_F(TemporaryDimensionReferenceTest, GraphicsNodeReferenceWithoutAStraightNodeInTheViewHasNoPlace) {
    const qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});
    // A quarter of a circle of radius 1000 about the origin, through a point near its middle.
    const qv::GridNew* arc = m_scene.AddArcGrid({1000.0, 0.0}, {0.0, 1000.0}, {707.1, 707.1});
    // Creation does not check that the node exists or is usable: even id 99 yields a reference,
    // and only the request for its frame fails.
    const auto node = [&](const drav::IElement& element, int nodeId) {
        return qv::TemporaryDimensionGraphicsNodeReference::Create(drav::IGraphicsNodeReference::Create(
            Id(element), drav::GraphicsNodeId(nodeId), drav::GraphicsNodeReferenceType::Node));
    };
    // The top face lies in the view plane, the body is no straight piece, an arc is not straight, and there
    // is no node 99.
    EXPECT_EQ(FrameOf(*node(*wall, 3), false), Coordinate3d());
    EXPECT_EQ(FrameOf(*node(*wall, 1), false), Coordinate3d());
    EXPECT_EQ(FrameOf(*node(*arc, 1), false), Coordinate3d());
    EXPECT_EQ(FrameOf(*node(*wall, 99), false), Coordinate3d());
    EXPECT_FALSE(qv::TemporaryDimensionGraphicsNodeReference::Create(nullptr));

    const auto face = qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true));
    // The same face has a place while the view has its work plane, so this shows that the plane
    // alone can take it away.
    m_pView->SetWorkPlaneAvailable(false);
    EXPECT_EQ(FrameOf(*face, false), Coordinate3d());
    // Switched back on so that the last check fails on account of the deleted wall and not of the
    // missing work plane.
    m_pView->SetWorkPlaneAvailable(true);
    Delete(*wall);
    EXPECT_EQ(FrameOf(*face, false), Coordinate3d());
}

TEST_F(TemporaryDimensionReferenceTest, FixedReferencesKeepTheirFrameInAnyViewAndReferToNoElement) {
    const Coordinate3d frame({5.0, 6.0, 0.0}, Vector3d::UnitY());
    // Not const, unlike the direction reference, because its frame is replaced at the end of the
    // test.
    auto proxy = qv::TemporaryDimensionProxyReference::Create(frame, 2);
    const auto direction = qv::TemporaryDimensionDirectionReference::Create(frame);
    for (const qv::TemporaryDimensionReference* reference :
         std::vector<const qv::TemporaryDimensionReference*>{proxy.get(), direction.get()}) {
        Coordinate3d seen;
        // A null view is accepted here, whereas references that depend on an element fail without
        // one.
        EXPECT_TRUE(reference->GetReferenceCoordinate(seen, nullptr));
        EXPECT_EQ(seen, frame);
        EXPECT_EQ(FrameOf(*reference), frame);
        EXPECT_EQ(reference->GetReferencedElementId(), drav::ElementId::InvalidID);
        // A reference belongs to no dimension until an id is set on it.
        EXPECT_EQ(reference->GetTemporaryDimensionId(), drav::ElementId::InvalidID);
    }
    EXPECT_EQ(proxy->GetPointIndex(), 2);
    // Differs from the first frame in origin and axes, so the comparison shows that the whole
    // frame is replaced.
    const Coordinate3d moved({7.0, 8.0, 0.0}, Vector3d::UnitX(), -Vector3d::UnitZ());
    proxy->SetReferenceCoordinate(moved);
    EXPECT_EQ(FrameOf(*proxy), moved);
}

TEST_F(TemporaryDimensionReferenceTest, ClonesAreIndependentCopiesOfTheSameKind) {
    const qv::GridNew* grid = m_scene.AddGrid({0.0, 0.0}, {1000.0, 0.0});
    const qv::Wall* wall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 5000.0});

    auto proxy =
        qv::TemporaryDimensionProxyReference::Create(Coordinate3d({1.0, 0.0, 0.0}, Vector3d::UnitX()), 1);
    // Set before cloning, since the copy is expected to carry the id along.
    proxy->SetTemporaryDimensionId(drav::ElementId(77));
    const auto proxyClone = proxy->Clone();
    // Changing the original after cloning shows the copy's independence: its origin must stay at x
    // = 1, not follow to x = 9.
    proxy->SetReferenceCoordinate(Coordinate3d({9.0, 0.0, 0.0}, Vector3d::UnitX()));
    // Clone returns the base type, so the cast checks that the concrete kind was kept. The result
    // points into proxyClone and is valid only as long as that lives.
    const auto* proxyCopy = drav::QueryAs<qv::TemporaryDimensionProxyReference>(proxyClone.get());
    ASSERT_NE(proxyCopy, nullptr);
    EXPECT_EQ(proxyCopy->GetPointIndex(), 1);
    EXPECT_EQ(proxyCopy->GetTemporaryDimensionId(), drav::ElementId(77));
    EXPECT_EQ(FrameOf(*proxyCopy).GetOrigin(), Vector3d(1.0, 0.0, 0.0));

    auto positioning = qv::TemporaryDimensionPositioningReference::Create(
        grid, PositioningReferenceDirectionType::ConstantDirection, 0.5);
    positioning->SetConstReferenceDirection(Vector3d::UnitY());
    const auto positioningClone = positioning->Clone();
    // Both settings of the original change after cloning; the copy must still report 0.5 and +Y.
    positioning->SetReferenceFactor(0.0);
    positioning->SetConstReferenceDirection(Vector3d::UnitX());
    const auto* positioningCopy =
        drav::QueryAs<qv::TemporaryDimensionPositioningReference>(positioningClone.get());
    ASSERT_NE(positioningCopy, nullptr);
    EXPECT_EQ(positioningCopy->GetDirectionType(), PositioningReferenceDirectionType::ConstantDirection);
    EXPECT_EQ(positioningCopy->GetReferenceFactor(), 0.5);
    EXPECT_EQ(positioningCopy->GetConstReferenceDirection(), Vector3d::UnitY());
    EXPECT_EQ(positioningCopy->GetReferencedElementId(), Id(*grid));

    drav::OwnerPtr<qv::TemporaryDimensionReference> face =
        qv::TemporaryDimensionGraphicsNodeReference::Create(WallFace(*wall, true));
    const auto faceClone = face->Clone();
    const Coordinate3d faceFrame = FrameOf(*face);
    // Destroying the original first shows that the clone needs nothing the original owned.
    face.reset();
    ASSERT_NE(drav::QueryAs<qv::TemporaryDimensionGraphicsNodeReference>(faceClone.get()), nullptr);
    EXPECT_EQ(FrameOf(*faceClone), faceFrame);
    EXPECT_EQ(faceClone->GetReferencedElementId(), Id(*wall));

    // The original is a temporary that ends with this statement, while the clone lives on in the
    // owner returned.
    const auto direction = qv::TemporaryDimensionDirectionReference::Create(faceFrame)->Clone();
    EXPECT_NE(drav::QueryAs<qv::TemporaryDimensionDirectionReference>(direction.get()), nullptr);
    // Both kinds hold a fixed frame, but they are separate types, and one does not pass for the
    // other in a cast.
    EXPECT_EQ(drav::QueryAs<qv::TemporaryDimensionProxyReference>(direction.get()), nullptr);
}

}  // namespace
