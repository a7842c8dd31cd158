/*
 * Checks the references that the architecture reporters make for walls, doors, windows and wall
 * holes, and what the selector finds once their factory is installed. The tests build a small plan
 * in the scene of the base fixture, run a reporter on one element and compare the references with
 * expected frames or positioning values. Warnings gather in a shared record that is compared as an
 * exact list, so tests that provoke several clear it in between. The last fixture changes the
 * factory of the shared strategy manager and has to put the default one back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GeometryMatchers.h"
#include "Math/Coordinate3d.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "QvArchitectureWallTestScene.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "ReferenceMatchers.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "UiView/UiDocument.h"

namespace {

using drav::Coordinate3d;
using drav::Vector3d;
using qvtest::IdOf;
using Direction = qv::PositioningReferenceDirectionType;
using Type = qv::TemporaryDimensionReferenceType;
using References = std::vector<drav::OwnerPtr<qv::TemporaryDimensionReference>>;

// A positioning reference as a reporter should make it: by a factor, or by offsets with a zero factor.
struct Positioning {
    Direction direction;
    // Compared with a tolerance of 1e-9, while the direction must match exactly.
    double factor;
    // Measured from the element's position point. For an opening at (3000, 0), the offsets (-450,
    // 100, 0) mean the corner at (2550, 100).
    Vector3d offsets;
};

::testing::AssertionResult ArePositioning(const References& references,
                                          const std::vector<Positioning>& expected) {
    // Sizes come first because the loop uses one index for both lists. The order of the references
    // counts too.
    if (references.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << references.size() << " references; expected " << expected.size();
    }
    for (std::size_t index = 0; index < references.size(); ++index) {
        // A reference of another type ends the comparison with a message instead of being read
        // through a null pointer.
        const auto* made = drav::QueryAs<qv::TemporaryDimensionPositioningReference>(references[index].get());
        if (made == nullptr) {
            return ::testing::AssertionFailure() << "reference " << index << " is no positioning reference";
        }
        const Positioning& wanted = expected[index];
        if (made->GetDirectionType() != wanted.direction ||
            std::fabs(made->GetReferenceFactor() - wanted.factor) > 1e-9) {
            return ::testing::AssertionFailure()
                   << "reference " << index << ": direction " << static_cast<int>(made->GetDirectionType())
                   << " factor " << made->GetReferenceFactor() << "; expected "
                   << static_cast<int>(wanted.direction) << " and " << wanted.factor;
        }
        // Kept as a result, not a bool, so that its message can be passed on with the index of the
        // reference.
        const ::testing::AssertionResult sameOffsets =
            qvtest::SamePoint(made->GetRefPointOffsets(), wanted.offsets);
        if (!sameOffsets) {
            return ::testing::AssertionFailure()
                   << "reference " << index << " offsets " << sameOffsets.message();
        }
    }
    return ::testing::AssertionSuccess();
}

// The kinds to loop over where the answer must be the same for each of them: for openings, and for
// elements the wall reporter refuses.
const Type ALL_KINDS[] = {Type::GridOrReferencePlane, Type::WallLocation, Type::WallFace,
                          Type::WallCorner,           Type::SameKind,     Type::PositionPointFactor};

// Holds one reporter of each sort and runs it on elements of the scene, which the base fixture
// supplies along with the cache switches.
class ArchitectureReporterTest : public qvtest::WallScene {
protected:
    // Result and references are kept apart because neither follows from the other: a search
    // without corners succeeds with an empty list, and a failed face lookup can leave a reference
    // behind.
    struct Report {
        bool result = false;
        References references;
    };
    // What the reporter appends for the element, after a reference that was there before and must stay.
    Report Run(const qv::ITemporaryDimensionReferenceReporter& reporter, const drav::IElement* element,
               Type kind, const Vector3d& point = Vector3d::Zero(),
               const Vector3d& direction = Vector3d::Zero()) const {
        // The zero defaults for point and direction serve the kinds tested without a search line;
        // the tests pass real values only for wall corners in a successful search or a miss.
        qv::IReferenceReportContext context;
        context.pElement = element;
        context.referenceType = kind;
        context.pModelView = m_scene.GetModelView();
        context.point = point;
        context.direction = direction;
        Report report;
        report.references.push_back(qv::TemporaryDimensionDirectionReference::Create(
            Coordinate3d(Vector3d::Zero(), Vector3d::UnitX())));
        // The address of the reference itself, not of its slot in the vector: the slot may move
        // when the vector grows, the object it owns does not.
        const qv::TemporaryDimensionReference* before = report.references.front().get();
        report.result = reporter.Report(context, report.references);
        EXPECT_EQ(report.references.front().get(), before);
        // Takes the earlier reference out again, so the lists expected by the tests start at index
        // 0.
        report.references.erase(report.references.begin());
        return report;
    }

    const qv::ArchitectureTemporaryDimensionWallReferenceReporter m_wallReporter{};
    const qv::ArchitectureTemporaryDimensionWindowDoorHoleReferenceReporter m_openingReporter{};
};

TEST_F(ArchitectureReporterTest, FactoryChoosesTheReporterByCategory) {
    const qv::ArchitectureTemporaryDimensionReferenceReporterFactory factory;
    using drav::BuiltInCategoryUniIdentities;
    using qv::QuorvelCategoryUniIdentities;
    // Checked through the type of the reporter made, so a category that fell through to the
    // generic reporter would fail here.
    for (const drav::UniIdentity& category :
         {BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, QuorvelCategoryUniIdentities::BICU_SHEAR_WALL,
          QuorvelCategoryUniIdentities::BICU_MASONRY_WALL,
          QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY}) {
        const auto reporter = factory.CreateReporter(category);
        EXPECT_NE(
            dynamic_cast<const qv::ArchitectureTemporaryDimensionWallReferenceReporter*>(reporter.get()),
            nullptr);
    }
    for (const drav::UniIdentity& category :
         {BuiltInCategoryUniIdentities::BICU_NEW_DOOR, BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
          BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE}) {
        const auto reporter = factory.CreateReporter(category);
        EXPECT_NE(dynamic_cast<const qv::ArchitectureTemporaryDimensionWindowDoorHoleReferenceReporter*>(
                      reporter.get()),
                  nullptr);
    }
    // Other categories, even the invalid one, still get a reporter and not null.
    for (const drav::UniIdentity& category :
         {BuiltInCategoryUniIdentities::BICU_NEW_GRID, BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE,
          BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN, drav::UniIdentity::InvalidUid}) {
        const auto reporter = factory.CreateReporter(category);
        EXPECT_NE(dynamic_cast<const qv::TemporaryDimensionReferenceReporter*>(reporter.get()), nullptr);
    }
}

// A straight wall has two reference points, one at each end, and the factors expected below follow
// from that.
TEST_F(ArchitectureReporterTest, WallReportsItsLocationAndFactorsByItsReferencePoints) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    for (const Type kind : {Type::GridOrReferencePlane, Type::WallLocation}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Both kinds must give the same answer: one reference for each side of the wall, each at
        // factor 0.5.
        const Report report = Run(m_wallReporter, wall, kind);
        EXPECT_TRUE(report.result);
        EXPECT_TRUE(ArePositioning(report.references,
                                   {{Direction::LeftNormal, 0.5, {}}, {Direction::RightNormal, 0.5, {}}}));
    }
    // One tangent reference for each end of the wall: factor 0 for the first point and 1 for the
    // second.
    const Report factors = Run(m_wallReporter, wall, Type::PositionPointFactor);
    EXPECT_TRUE(factors.result);
    EXPECT_TRUE(
        ArePositioning(factors.references, {{Direction::Tangent, 0.0, {}}, {Direction::Tangent, 1.0, {}}}));
    // Walls are not measured to walls of their kind, nor by a kind the tables do not know.
    for (const Type kind : {Type::SameKind, static_cast<Type>(6)}) {
        const Report report = Run(m_wallReporter, wall, kind);
        // Refusing a kind means false with nothing appended. It raises no warning either, which
        // the check at the end of the test covers.
        EXPECT_FALSE(report.result);
        EXPECT_TRUE(report.references.empty());
    }
    // An arc wall has three reference points: no location, unlike what the generic reporter gives.
    const qv::Wall* arc = m_scene.AddArcWall({0, 5000}, {4000, 5000}, {2000, 6000});
    const Report arcLocation = Run(m_wallReporter, arc, Type::WallLocation);
    EXPECT_FALSE(arcLocation.result);
    EXPECT_TRUE(arcLocation.references.empty());
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(ArchitectureReporterTest, WallReportsItsCornersAsDirectionsTowardsTheStart) {
    qv::Wall* south = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* east = m_scene.AddWall({6000, 0}, {6000, 4000});
    // The join gives the two walls a common inner corner. Both are 200 thick, so the face of the
    // east wall at x = 6000 - 100 meets the face of the south wall at y = 100 in (5900, 100).
    m_scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);

    // The search starts on the wall's face at y = 100 and runs both ways along X. Forwards it
    // meets the inner corner 2900 away, backwards the wall's free end at (0, 100), 3000 away. Each
    // frame has the corner as its origin and points back to where the search began, hence (-1, 0,
    // 0) for the first and (1, 0, 0) for the second.
    const Report report = Run(m_wallReporter, south, Type::WallCorner, {3000, 100, 0}, {1, 0, 0});
    EXPECT_TRUE(report.result);
    ASSERT_EQ(report.references.size(), 2u);
    EXPECT_NE(drav::QueryAs<qv::TemporaryDimensionDirectionReference>(report.references[0].get()), nullptr);
    EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(report.references[0].get(), m_scene.GetModelView()),
                                  Coordinate3d({5900, 100, 0}, {-1, 0, 0})));
    EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(report.references[1].get(), m_scene.GetModelView()),
                                  Coordinate3d({0, 100, 0}, {1, 0, 0})));

    // No corner at all is still a report.
    const Report none = Run(m_wallReporter, south, Type::WallCorner, {3000, 500, 0}, {1, 0, 0});
    // The line y = 500 passes 400 outside the wall's face and meets no corner. Finding none is an
    // answer and not a failure, so the result stays true.
    EXPECT_TRUE(none.result);
    EXPECT_TRUE(none.references.empty());
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(ArchitectureReporterTest, WallReportsItsSideFacesAsGraphicsNodeReferences) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "side faces cached" : "side faces not cached");
        // Only the second switch, for side faces, changes between the rounds; the first stays off.
        EnableCache(false, cached);
        // With caching on, the second pass can be answered from what the first one stored. Both
        // passes must give the same frames in the same order.
        for (int pass = 0; pass < 2; ++pass) {
            const Report report = Run(m_wallReporter, wall, Type::WallFace);
            EXPECT_TRUE(report.result);
            ASSERT_EQ(report.references.size(), 2u);
            EXPECT_NE(drav::QueryAs<qv::TemporaryDimensionGraphicsNodeReference>(report.references[0].get()),
                      nullptr);
            // The reference must lead back to the wall itself, whether its face was looked up or
            // came from the cache.
            EXPECT_EQ(report.references[0]->GetReferencedElementId(), IdOf(wall));
            // The exterior face first, then the interior one, each seen edge-on in the plan view.
            EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(report.references[0].get(), m_scene.GetModelView()),
                                          Coordinate3d({3000, 100, 0}, {0, 1, 0})));
            // The origin lies halfway along the 6000 of the wall and 100 from its axis, half the
            // thickness. The direction points out of the wall, so the two faces have opposite
            // signs.
            EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(report.references[1].get(), m_scene.GetModelView()),
                                          Coordinate3d({3000, -100, 0}, {0, -1, 0})));
        }
    }
    // An arc wall has no side faces: nothing, though the report runs to its end.
    const qv::Wall* arc = m_scene.AddArcWall({0, 5000}, {4000, 5000}, {2000, 6000});
    const Report arcFaces = Run(m_wallReporter, arc, Type::WallFace);
    EXPECT_TRUE(arcFaces.result);
    EXPECT_TRUE(arcFaces.references.empty());
    // The record was not cleared in this test, so the exact list also shows that the straight wall
    // raised no warning in its four runs.
    EXPECT_EQ(qvtest::Warnings(), qvtest::Messages{L"没有外墙面参数"});
}

TEST_F(ArchitectureReporterTest, WallFacesCachedWithoutTheirNodesAreLookedUpInTheWallsShape) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* cut = m_scene.AddWall({0, 3000}, {6000, 3000});
    // The cut wall is here to supply faces. The first of them serves below as a face that the
    // plain wall's own shape does not contain.
    ASSERT_NE(cut->AddCut(*m_scene.AddColumn({3000, 3000})), nullptr);
    std::vector<const drav::IGraphicsBRepFace*> cutFaces;
    qv::GraphicsNodeTransforms cutTransforms;
    ASSERT_TRUE(qv::ArchitectureTemporaryDimensionUtils::GetWallSideFaces(cut, cutFaces, cutTransforms));
    // Side face caching goes on only after the cut wall was queried. From here the stored entry
    // decides which faces the reporter sees for the plain wall.
    EnableCache(false, true);
    // What a host may store: faces without the nodes that reach them, a null face among them.
    const auto store = [wall](const std::vector<const drav::IGraphicsBRepFace*>& faces) {
        // The node transforms stay empty, which makes the reporter look for each face's node in
        // the wall's shape.
        qv::WallSideFace sideFace;
        sideFace.sideFaces = faces;
        Cache()->CacheWallSideFaces(wall, sideFace);
    };

    // The null face is passed over with a warning and the loop goes on: two entries give one
    // reference, the interior face at y = -100, and the result is still true.
    store({nullptr, FaceOf(*wall, INTERIOR_FACE)});
    Report report = Run(m_wallReporter, wall, Type::WallFace);
    EXPECT_TRUE(report.result);
    ASSERT_EQ(report.references.size(), 1u);
    EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(report.references[0].get(), m_scene.GetModelView()),
                                  Coordinate3d({3000, -100, 0}, {0, -1, 0})));
    EXPECT_EQ(qvtest::Warnings(), qvtest::Messages{L"face为空"});

    // A face whose id the wall's shape lacks ends the report; what came before stays.
    qvtest::ClearRecords();
    // The good face comes first on purpose. It yields its reference before the unknown face stops
    // the loop, so the result is false with one reference in the list.
    store({FaceOf(*wall, EXTERIOR_FACE), cutFaces[0]});
    report = Run(m_wallReporter, wall, Type::WallFace);
    EXPECT_FALSE(report.result);
    EXPECT_EQ(report.references.size(), 1u);
    EXPECT_EQ(qvtest::Warnings(), qvtest::Messages{L"查找节点失败"});

    qvtest::ClearRecords();
    // This face belongs to the cut wall, so taking the shape from the plain wall in the next step
    // does not touch it.
    store({cutFaces[0]});
    wall->SetElementShape(nullptr);
    report = Run(m_wallReporter, wall, Type::WallFace);
    EXPECT_FALSE(report.result);
    EXPECT_TRUE(report.references.empty());
    // The missing shape is noticed before the search for the node, so this warning appears in
    // place of the one for a failed lookup.
    EXPECT_EQ(qvtest::Warnings(), qvtest::Messages{L"pShape为空"});
}

TEST_F(ArchitectureReporterTest, WallReporterRefusesWhatIsNoWallOfThisDocument) {
    drav::Document* document = m_scene.GetDocument();
    // Carries the category of a wall but is a proxy for a linked element, so the category alone
    // must not be enough for the wall reporter.
    const drav::IElement* link = document->AddElement(
        drav::MakeOwner<drav::LinkElementProxy>(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL));
    const drav::IElement* plane = m_scene.AddReferencePlane({0, 0}, {0, 5000});
    for (const Type kind : ALL_KINDS) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Cleared for each kind, since the list compared at the end of the round must hold only
        // that round's warnings.
        qvtest::ClearRecords();
        EXPECT_FALSE(Run(m_wallReporter, link, kind).result);
        // The link is refused silently. This has to be checked before the next two calls, which do
        // warn.
        EXPECT_TRUE(qvtest::Warnings().empty());
        EXPECT_FALSE(Run(m_wallReporter, plane, kind).result);
        EXPECT_FALSE(Run(m_wallReporter, nullptr, kind).result);
        // One warning from each of the last two calls, in their order: first the plane, which is
        // no wall, then the null element.
        EXPECT_EQ(qvtest::Warnings(), (qvtest::Messages{L"pWallInstance为空", L"pElement为空"}));
    }
}

TEST_F(ArchitectureReporterTest, OpeningsReportTheCornersOfTheirOpenSide) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    // Pair 0 lies on the wall's exterior face (y = 100), pair 1 on its interior face; the jambs are 450 from
    // the opening's point (3000, 0) along the wall.
    const Vector3d exterior[] = {{-450, 100, 0}, {450, 100, 0}};
    // Same jambs as the exterior pair, with y mirrored to the other face of the wall, which is 200
    // thick.
    const Vector3d interior[] = {{-450, -100, 0}, {450, -100, 0}};
    struct Case {
        const char* name;
        const drav::IElement* opening;
        // Points to the first of exactly two corners, one of the arrays above, which outlive the
        // table.
        const Vector3d* corners;
    };
    // Types 0 and 1 must give the exterior corners, 2 and 3 the interior ones. The value 7 is none
    // of these and must fall back to the exterior pair.
    const auto door = [&](int openSideType) {
        qv::SceneOpeningSettings settings;
        settings.openSideType = openSideType;
        return m_scene.AddDoor(wall, {3000, 0}, settings);
    };
    // For windows, 1 must give the exterior corners and 2 the interior ones. A wall hole takes no
    // such setting and is expected to give the exterior pair.
    const auto window = [&](int openSideType) {
        qv::SceneOpeningSettings settings;
        settings.openSideType = openSideType;
        return m_scene.AddWindow(wall, {3000, 0}, settings);
    };
    const Case cases[] = {
        {"a door opening to the exterior", door(0), exterior},
        {"a door opening to the exterior, other hand", door(1), exterior},
        {"a door opening to the interior", door(2), interior},
        {"a door opening to the interior, other hand", door(3), interior},
        {"a door of an unknown opening", door(7), exterior},
        {"a window opening to the exterior", window(1), exterior},
        {"a window opening to the interior", window(2), interior},
        {"a wall hole", m_scene.AddWallHole(wall, {3000, 0}), exterior},
    };
    for (const Case& c : cases) {
        // An opening answers each kind with the same two corners, so the kind must not influence
        // the report.
        for (const Type kind : ALL_KINDS) {
            SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(static_cast<int>(kind)));
            ASSERT_NE(c.opening, nullptr);
            const Report report = Run(m_openingReporter, c.opening, kind);
            EXPECT_TRUE(report.result);
            // The factor is 0 and the offsets alone place the corners. A door of type 2 at (3000,
            // 0) gives (2550, -100) and (3450, -100), which are 900 apart.
            EXPECT_TRUE(ArePositioning(report.references, {{Direction::LocalX, 0.0, c.corners[0]},
                                                           {Direction::LocalX, 0.0, c.corners[1]}}));
        }
    }
    // The unknown opening type is covered as well: falling back to the exterior side raises no
    // warning.
    EXPECT_TRUE(qvtest::Warnings().empty());
}

TEST_F(ArchitectureReporterTest, OpeningReporterReportsWhatKeepsItFromTheCorners) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    const drav::IElement* plane = m_scene.AddReferencePlane({0, 0}, {0, 5000});
    // Adds a new door for each case and then damages it, so a change made for one case cannot
    // affect another.
    const auto door = [&](const std::function<void(qv::QvDoor&)>& change) {
        qv::QvDoor* added = m_scene.AddDoor(wall, {3000, 0});
        change(*added);
        return added;
    };
    struct Case {
        const char* name;
        const drav::IElement* element;
        bool result;
        // The complete list in the order raised. Some cases expect two entries, as the failed
        // corner query warns first and its empty result is then reported as well.
        qvtest::Messages warnings;
    };
    const Case cases[] = {
        {"no element", nullptr, false, {L"pElement为空"}},
        {"no instance", plane, false, {L"pInstance为空"}},
        {"no host",
         door([](qv::QvDoor& d) { d.SetHostElementId(drav::ElementId::InvalidID); }),
         false,
         {L"pWall为空"}},
        {"a host that is no instance",
         door([&](qv::QvDoor& d) { d.SetHostElementId(IdOf(plane)); }),
         false,
         {L"pWall为空"}},
        {"no position",
         door([](qv::QvDoor& d) { d.SetElementPosition(nullptr); }),
         false,
         {L"posBehavior为空"}},
        // Without a position point there is nothing to measure from, and nothing is wrong.
        {"no position point", door([](qv::QvDoor& d) { d.SetPositionPointComponent(nullptr); }), true, {}},
        {"no basic information",
         door([](qv::QvDoor& d) { d.RemoveBasicInformation(); }),
         false,
         {L"pBasicInfo为空", L"cornerPoints[openSide]为空"}},
        {"a category without corners",
         door([](qv::QvDoor& d) {
             // Changed after the door was placed: the object is still a door, but its category is
             // one the corner query does not handle.
             d.BasicInformation()->SetCategoryUid(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN);
         }),
         false,
         {L"异常状态", L"cornerPoints[openSide]为空"}},
        // A wall hole of the door category is no door: the door's corner query gives no pairs.
        {"a wall hole taken for a door",
         [&] {
             // The reverse of the case before: the category now claims a door while the object
             // remains a wall hole.
             qv::StructureWallHole* hole = m_scene.AddWallHole(wall, {1000, 0});
             hole->BasicInformation()->SetCategoryUid(drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR);
             return hole;
         }(),
         false,
         {L"cornerPoints[openSide]为空"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table was built in full before this loop, so whatever was recorded while the
        // elements were made and damaged is dropped here too.
        qvtest::ClearRecords();
        const Report report = Run(m_openingReporter, c.element, Type::WallCorner);
        EXPECT_EQ(report.result, c.result);
        // Holds for the case that succeeds as well: without a position point the report is true
        // but empty.
        EXPECT_TRUE(report.references.empty());
        EXPECT_EQ(qvtest::Warnings(), c.warnings);
    }
    // Without a view, or a view of a document, there is no document to find the host in.
    const drav::ModelView orphanView(drav::ModelViewType::Plan, Vector3d::Zero(), {0, 0, -1}, {0, 1, 0},
                                     drav::ModelView::PLAN_DEPTH_RANGE);
    // An undamaged door, so the view is the only thing that can stop the report.
    const qv::QvDoor* placed = m_scene.AddDoor(wall, {3000, 0});
    for (const drav::IModelView* view :
         {static_cast<const drav::IModelView*>(nullptr), static_cast<const drav::IModelView*>(&orphanView)}) {
        qvtest::ClearRecords();
        // Filled in by hand because Run puts the scene's own view into the context.
        qv::IReferenceReportContext context;
        context.pElement = placed;
        context.pModelView = view;
        References references;
        EXPECT_FALSE(m_openingReporter.Report(context, references));
        EXPECT_TRUE(references.empty());
        // The two failures must be told apart by their warning: no view at all, or a view that
        // leads to no document.
        EXPECT_EQ(qvtest::Warnings(), qvtest::Messages{view == nullptr ? L"pModelView为空" : L"pDoc为空"});
    }
}

// The host installs the factory; the selector then measures a window being placed to wall faces and corners.
class InstalledArchitectureFactoryTest : public qvtest::WallScene {
protected:
    // The strategy manager is shared and outlives the test, so without this step later tests would
    // measure with the architecture reporters. The base class is torn down last, as usual for a
    // derived fixture.
    void TearDown() override {
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
        qvtest::WallScene::TearDown();
    }
    // The origin of the closest reference from `point` along +X, of the kind asked; the request's earlier
    // value when none is found.
    Vector3d Closest(const Vector3d& point, Type kind) {
        qv::TemporaryDimensionPointProxyDriveObject window(
            drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW);
        qv::TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &window);
        // Gathers the candidates from the view and must come before the selection, which chooses
        // among them.
        selector.RefreshCandidates(m_scene.GetUiView());
        qv::ReferenceSelectionRequest request;
        request.pModelView = m_scene.GetModelView();
        request.point = point;
        request.direction = Vector3d::UnitX();
        // A single group with a single kind, so a reference of another kind cannot answer in its
        // place.
        request.referenceStrategies = {{kind}};
        // A marker far from the results expected below: if nothing is found, the origin (7, 7, 7)
        // comes back and the comparison fails visibly.
        request.opResult =
            qv::TemporaryDimensionDirectionReference::Create(Coordinate3d({7, 7, 7}, {0, 0, 1}));
        selector.SelectFromCandidates(request);
        Coordinate3d frame;
        request.opResult->GetReferenceCoordinate(frame, m_scene.GetModelView());
        return frame.GetOrigin();
    }
};

TEST_F(InstalledArchitectureFactoryTest, WallsAreMeasuredToTheirFacesAndCornersOnlyWithTheFactoryInstalled) {
    // A wall across the X axis, its faces at x = 2900 and x = 3100, its corners at y = -1000 and y = 1000.
    m_scene.AddWall({3000, -1000}, {3000, 1000});
    // The default reporters answer every kind of a wall by its location.
    EXPECT_TRUE(qvtest::SamePoint(Closest(Vector3d::Zero(), Type::WallFace), {3000, 0, 0}));
    // The search starts at y = 1000, yet the default reporter answers with the wall's location at
    // (3000, 0) and not with a corner.
    EXPECT_TRUE(qvtest::SamePoint(Closest({0, 1000, 0}, Type::WallCorner), {3000, 0, 0}));

    // Each call of Closest makes a new selector, so the calls below start afresh with this factory
    // in place.
    qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
        drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceReporterFactory>());
    // From x = 0 along +X the face at 3000 - 100 = 2900 is nearer than the one at 3100.
    EXPECT_TRUE(qvtest::SamePoint(Closest(Vector3d::Zero(), Type::WallFace), {2900, 0, 0}));
    // The line y = 1000 runs through two corners of the wall, at x = 2900 and x = 3100, and the
    // nearer one wins.
    EXPECT_TRUE(qvtest::SamePoint(Closest({0, 1000, 0}, Type::WallCorner), {2900, 1000, 0}));
    EXPECT_TRUE(qvtest::Warnings().empty());
}

}  // namespace
