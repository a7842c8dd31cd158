/*
 * Runs a temporary dimension manager against a small drawn scene and checks what it shows, warns
 * about and hands back. Selection tests change the document's selection, and the manager reacts by
 * binding a drive object and building dimensions for it. Placement tests bind a proxy through Init
 * or Place, set the status that says which point is being picked, and then send mouse moves that
 * store a point and rebuild the dimensions. Warnings pile up in a shared record until ClearRecords
 * empties it, so an expected list covers everything since the last clearing. Dimensions die on
 * almost any change, which is why the tests remember ids and look them up afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "../Support/GeometryMatchers.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "Pick/Selection.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionHostTest.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"
#include "UiView/UiDocumentViewManager.h"

namespace {

using drav::BuiltInCategoryUniIdentities;
using drav::Vector3d;
using qv::DriveObjectStatus;
using qv::TemporaryDimensionDrivedType;
using qvtest::Messages;
using qvtest::SamePoint;
using qvtest::SamePoints;
using qvtest::Warnings;

// Rounds to three decimals so that exact vector comparison survives floating-point noise:
// 2999.9999996 becomes 2999999.9996, rounds to 3000000 and comes back as 3000.0. The order of the
// input is kept, so a test can also check which dimension comes first. Entries are dereferenced
// unchecked and must not be null.
std::vector<double> ValuesOf(const std::vector<qv::TemporaryDimensionBase*>& dimensions) {
    std::vector<double> values;
    for (const qv::TemporaryDimensionBase* pDimension : dimensions) {
        values.push_back(std::round(pDimension->GetValue() * 1000.0) / 1000.0);
    }
    return values;
}

// Copies the points picked so far, in picking order. A proxy that has not taken a point yet has a
// count of zero and gives an empty vector.
std::vector<Vector3d> PointsOf(const qv::ITemporaryDimensionDriveObject& driveObject) {
    std::vector<Vector3d> points;
    for (int index = 0; index < driveObject.GetReferencePointCount(); ++index) {
        points.push_back(driveObject.GetReferencePoint(index));
    }
    return points;
}

// A grid line and a reference plane 3000 apart across the plan, which the default strategies dimension
// when selected, and a wall, which they do not.
class ManagerSelectionTest : public qvtest::HostTest {
protected:
    // These initialisers run before SetUp and rely on m_scene, which belongs to a base class and
    // is therefore already built. Their coordinates fix the expected values below: the plane runs
    // from y -4000 to 4000, hence 8000 long, and stands at x 3000 from the grid at x 0.
    qv::GridNew* m_pWestGrid = m_scene.AddGrid({0, -4000}, {0, 4000});
    drav::ReferencePlane* m_pEastPlane = m_scene.AddReferencePlane({3000, -4000}, {3000, 4000});
    qv::Wall* m_pWall = m_scene.AddWall({-2000, 6000}, {5000, 6000});
};

TEST_F(ManagerSelectionTest, OneSelectedElementShowsItsSelfDimensionsThenItsReferenceDimensions) {
    // The manager is not called here: the change of selection is what makes it bind the plane and
    // build the dimensions.
    m_scene.Select({m_pEastPlane});

    auto* pDriveObject = drav::QueryAs<qv::TemporaryDimensionDriveObject>(m_manager.GetDriveObject());
    // A fatal check, since the pointer is dereferenced on the next lines. QueryAs gives null if
    // the bound object is of another type.
    ASSERT_NE(pDriveObject, nullptr);
    EXPECT_EQ(pDriveObject->GetTargetElement(), m_pEastPlane);
    EXPECT_EQ(pDriveObject->GetStatus(), DriveObjectStatus::Selected);
    EXPECT_FALSE(pDriveObject->GetAutoUpdateWhenSwitchDimension());
    // The plane's own length, then the distance to the grid.
    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetDrivedType(), TemporaryDimensionDrivedType::Self);
    EXPECT_EQ(shown[1]->GetDrivedType(), TemporaryDimensionDrivedType::Reference);
    // The order is part of the check, because ValuesOf does not sort: 8000 is the plane's length
    // from y -4000 to 4000, 3000 its distance from x 3000 to the grid at x 0.
    EXPECT_EQ(ValuesOf(shown), (std::vector<double>{8000.0, 3000.0}));
    drav::ElementId planeId;
    m_pEastPlane->GetElementId(planeId);
    EXPECT_EQ(shown[1]->GetTargetElementId(), planeId);
    // The editor works in the current view.
    ASSERT_NE(Editor(), nullptr);
    // Checked before the view id is read through it; a non-fatal check would let a null input
    // crash the run.
    ASSERT_NE(Editor()->GetInput(), nullptr);
    EXPECT_EQ(Editor()->GetInput()->uiViewId, m_scene.GetUiView()->GetId());
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerSelectionTest, SelectingTheSameElementAgainBuildsNewDimensionsOnANewDriveObject) {
    m_scene.Select({m_pEastPlane});
    // Ids are kept and not pointers, because the second selection deletes these dimensions and
    // would leave the pointers dangling.
    const std::vector<drav::ElementId> first = IdsOf(Shown());

    m_scene.Select({m_pEastPlane});

    ASSERT_EQ(Shown().size(), first.size());
    for (const drav::ElementId& id : first) {
        EXPECT_FALSE(InDocument(id));
    }
    EXPECT_EQ(ValuesOf(Shown()), (std::vector<double>{8000.0, 3000.0}));
    // Every binding asks the creator for a new editor, so two selections of one element make two.
    // The count shows that the second selection was not skipped as unchanged.
    EXPECT_EQ(m_pEditorCreator->GetCreatedEditorCount(), 2u);
}

TEST_F(ManagerSelectionTest, NoneOrTwoSelectedElementsDeleteTheDimensionsAndKeepTheDriveObject) {
    // Both members of the pair can be dimensioned on their own, so it is the number of selected
    // elements, and not their kind, that empties the display.
    const std::vector<std::vector<const drav::IElement*>> selections = {{}, {m_pWestGrid, m_pEastPlane}};
    for (const std::vector<const drav::IElement*>& selection : selections) {
        SCOPED_TRACE(selection.size());
        // Selecting the plane anew in each round matters, as the round before ended with no
        // dimensions and there would be nothing to delete.
        m_scene.Select({m_pEastPlane});
        const qv::ITemporaryDimensionDriveObject* pDriveObject = m_manager.GetDriveObject();
        const std::vector<drav::ElementId> shown = IdsOf(Shown());
        ASSERT_FALSE(shown.empty());
        const int redrawsBefore = Redraws();

        m_scene.Select(selection);

        // The drive object is compared by address: it outlives its dimensions here, unlike after
        // Clear, which drops it too.
        EXPECT_EQ(m_manager.GetDriveObject(), pDriveObject);
        EXPECT_TRUE(Shown().empty());
        for (const drav::ElementId& id : shown) {
            EXPECT_FALSE(InDocument(id));
        }
        // One redraw for the whole deletion, not one per dimension: two dimensions go, yet the
        // count rises by one.
        EXPECT_EQ(Redraws(), redrawsBefore + 1);
    }
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerSelectionTest, ARejectedElementOrAnEntryThatIsNoElementLeavesTheDimensions) {
    m_scene.Select({m_pEastPlane});
    const qv::ITemporaryDimensionDriveObject* pDriveObject = m_manager.GetDriveObject();
    const std::vector<drav::ElementId> shown = IdsOf(Shown());

    // The default strategies give a selected wall no dimensions.
    m_scene.Select({m_pWall});
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> noElement;
    // The id belongs to no element of the scene. The selection thus holds exactly one entry, as
    // for a normal single selection, but looking up its element finds nothing.
    noElement.push_back(drav::IGraphicsNodeReference::Create(drav::ElementId(987654), drav::GraphicsNodeId(1),
                                                             drav::GraphicsNodeReferenceType::Node));
    drav::Selection::Instance()->SetGraphicsNodeReferences(std::move(noElement));

    EXPECT_EQ(m_manager.GetDriveObject(), pDriveObject);
    // Equal ids show that the dimensions were left alone and not rebuilt with the same values; new
    // ones would have new ids.
    EXPECT_EQ(IdsOf(Shown()), shown);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerSelectionTest, DeletingTheSelectedElementDeletesItsDimensions) {
    m_scene.Select({m_pEastPlane});
    const std::vector<drav::ElementId> shown = IdsOf(Shown());
    drav::ElementId planeId;
    // The id must be read before the deletion, since the plane's pointer cannot be used after it.
    m_pEastPlane->GetElementId(planeId);

    std::wstring error;
    ASSERT_TRUE(m_scene.GetDocument()->DeleteElement(planeId, error));

    // Deleting an element also takes it out of the selection, which is how the manager learns of
    // it without being called.
    EXPECT_TRUE(drav::ISelection::Get()->GetGraphicsNodeReferences().empty());
    EXPECT_TRUE(Shown().empty());
    for (const drav::ElementId& id : shown) {
        EXPECT_FALSE(InDocument(id));
    }
}

// Clearing deletes the selected dimension, which leaves the selection: the manager then shows the plane,
// the one element still selected, while the first clearing is still under way.
TEST_F(ManagerSelectionTest, ASelectedDimensionLeavingTheSelectionWhileClearedShowsWhatStaysSelected) {
    m_scene.Select({m_pWestGrid});
    const std::vector<qv::TemporaryDimensionBase*> gridDimensions = Shown();
    ASSERT_FALSE(gridDimensions.empty());
    // The pointers in gridDimensions stop being valid during the next selection, so the ids needed
    // for the final check are taken now.
    const std::vector<drav::ElementId> gridIds = IdsOf(gridDimensions);

    // Two entries go in, a dimension of the grid and the plane. Two entries mean clearing;
    // clearing deletes the dimension and leaves one entry, and that nested change binds the plane.
    // The outer clearing must then not wipe out what the nested one has built.
    m_scene.Select({gridDimensions.front()->GetOwnerElement(), m_pEastPlane});

    ASSERT_EQ(drav::ISelection::Get()->GetGraphicsNodeReferences().size(), 1u);
    auto* pDriveObject = drav::QueryAs<qv::TemporaryDimensionDriveObject>(m_manager.GetDriveObject());
    ASSERT_NE(pDriveObject, nullptr);
    EXPECT_EQ(pDriveObject->GetTargetElement(), m_pEastPlane);
    EXPECT_EQ(ValuesOf(Shown()), (std::vector<double>{8000.0, 3000.0}));
    for (const drav::ElementId& id : gridIds) {
        EXPECT_FALSE(InDocument(id));
    }
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerSelectionTest, ASelectionWithoutDocumentViewOrBasicInformationIsReportedAndChangesNothing) {
    m_scene.Select({m_pEastPlane});
    const std::vector<drav::ElementId> shown = IdsOf(Shown());
    // Drops what the setup may have recorded, so that the four warnings expected at the end come
    // from the four failing selections alone.
    qvtest::ClearRecords();
    drav::UiDocumentViewManager* pViews = drav::UiDocumentViewManager::Instance();

    // The selections below get one check further each time: no current document, then a document
    // without a view, then a view whose database document is unavailable, then an element without
    // basic information. The order of the expected warnings follows from that.
    pViews->SetCurrentUiView(nullptr);
    m_scene.Select({m_pWestGrid});
    // Sets the document but leaves the current view null, so the next selection passes the first
    // check and stops at the second.
    pViews->SetCurrentUiDocument(m_scene.GetUiDocument());
    m_scene.Select({m_pWestGrid});
    pViews->SetCurrentUiView(m_scene.GetUiView());
    m_scene.GetUiDocument()->SetDbDocumentAvailable(false);
    m_scene.Select({m_pWestGrid});
    // Has to be restored before the last selection, which would otherwise stop at the missing
    // document again and never reach the element.
    m_scene.GetUiDocument()->SetDbDocumentAvailable(true);
    qv::GridNew* pBare = m_scene.AddGrid({-3000, -4000}, {-3000, 4000});
    pBare->RemoveBasicInformation();
    m_scene.Select({pBare});

    EXPECT_EQ(Warnings(), (Messages{L"pUiDoc为空", L"pUiView为空", L"pDoc为空", L"pBasicInfo为空"}));
    // After four failures the plane's dimensions still carry their old ids, so a failed selection
    // neither clears nor rebuilds anything.
    EXPECT_EQ(IdsOf(Shown()), shown);
}

// Only a placement has points to pick: a selected element forced into a selecting status refuses, its
// dimensions cleared first for the first point and kept for the others.
TEST_F(ManagerSelectionTest, ASelectedElementInASelectingStatusRefusesTheMouseMove) {
    struct Case {
        DriveObjectStatus status;
        bool dimensionsKept;
    };
    const Case cases[] = {{DriveObjectStatus::SelectingFirstPoint, false},
                          {DriveObjectStatus::SelectingSecondPoint, true},
                          {DriveObjectStatus::SelectingThirdPoint, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Selecting again sets the status back to Selected and rebuilds the dimensions that the
        // first case cleared. Without it the later cases would compare two empty lists and prove
        // nothing.
        m_scene.Select({m_pEastPlane});
        const std::vector<drav::ElementId> shown = IdsOf(Shown());
        m_manager.UpdateDriveObjectStatus(c.status);
        qvtest::ClearRecords();

        EXPECT_FALSE(m_manager.ProcessMouseMove(m_scene.GetUiView(), {1000, 1000, 0}, nullptr, nullptr));

        // Both warnings come from the one mouse move: the bound object is no placement proxy, and
        // because of that the status update fails.
        EXPECT_EQ(Warnings(), (Messages{L"proxyDriveObject为空", L"状态更新失败"}));
        EXPECT_EQ(IdsOf(Shown()), c.dimensionsKept ? shown : std::vector<drav::ElementId>{});
    }
}

TEST_F(ManagerSelectionTest, AnElementOfNoKnownShapeGetsADriveObjectAndNoDimensions) {
    // Without a current view at construction, the drive object cannot tell the element's shape.
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(nullptr);
    auto opDriveObject = drav::MakeOwner<qv::TemporaryDimensionDriveObject>(m_pEastPlane);
    // The view is back before Init, so Init gets past its own view checks and fails just for want
    // of a dimension creator. The object looked for its shape during construction and stays
    // Undetermined.
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(m_scene.GetUiView());
    qvtest::ClearRecords();

    // False does not mean that nothing happened: the drive object is bound all the same, as the
    // checks below show, and it replaces whatever was bound before.
    EXPECT_FALSE(m_manager.Init(m_scene.GetUiView(), std::move(opDriveObject)));

    EXPECT_EQ(Warnings(), Messages{L"m_opTemporaryDimensionCreator为空"});
    ASSERT_NE(m_manager.GetDriveObject(), nullptr);
    EXPECT_EQ(m_manager.GetDriveObject()->GetType(), qv::DriveObjectType::Undetermined);
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    EXPECT_FALSE(m_manager.ProcessMouseMove(m_scene.GetUiView(), Vector3d(1, 2, 0), nullptr, nullptr));
    // The first entry is still the one from Init, since the record was not cleared in between; the
    // other two were added after it.
    EXPECT_EQ(Warnings(), (Messages{L"m_opTemporaryDimensionCreator为空",
                                    L"m_opTemporaryDimensionCreator为空", L"状态更新失败"}));
    EXPECT_TRUE(Shown().empty());
}

// Grid lines along both plan axes through the origin, for placements; with the default snap settings two
// pixels are 20 mm, so the increment step is 50.
class ManagerPlacementTest : public qvtest::HostTest {
protected:
    drav::UiView* View() const { return m_scene.GetUiView(); }
    // A point-family instance being placed, after one move: dimensioned to both grids at (1250, 2350).
    qv::TemporaryDimensionPointProxyDriveObject* PlaceFreePoint() {
        // Place leaves the proxy ready for its first point, so the move below can follow without a
        // status update.
        auto* pProxy = Place<qv::TemporaryDimensionPointProxyDriveObject>(
            BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
        // Distances to the grids go to the nearest multiple of 50: 1234 / 50 is 24.68, rounded to
        // 25, giving 1250; 2345 / 50 is 46.9, rounded to 47, giving 2350. The check is non-fatal
        // because gtest's ASSERT macros return without a value and do not compile in a function
        // that returns one.
        EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));
        return pProxy;
    }

    qv::GridNew* m_pNorthSouthGrid = m_scene.AddGrid({0, -8000}, {0, 8000});
    qv::GridNew* m_pEastWestGrid = m_scene.AddGrid({-8000, 0}, {8000, 0});
};

TEST_F(ManagerPlacementTest, AFreePointIsDimensionedToBothGridsAndSnappedOnEveryMove) {
    auto* pProxy =
        Place<qv::TemporaryDimensionPointProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);

    Vector3d out;
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, &out));
    EXPECT_TRUE(SamePoint(out, {1250, 2350, 0}));
    EXPECT_TRUE(SamePoints(PointsOf(*pProxy), {out}));
    std::vector<double> values = ValuesOf(Shown());
    // Sorted so that the check does not depend on which of the two grids is measured first.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<double>{1250.0, 2350.0}));
    const std::vector<drav::ElementId> first = IdsOf(Shown());

    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {-1010, 1990, 0}, nullptr, &out));
    // Left of the north-south grid the distance is rounded and the side is kept: 1010 becomes
    // 1000, so x goes from -1010 to -1000, and y goes from 1990 to 2000.
    EXPECT_TRUE(SamePoint(out, {-1000, 2000, 0}));
    for (const drav::ElementId& id : first) {
        EXPECT_FALSE(InDocument(id));
    }
    values = ValuesOf(Shown());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<double>{1000.0, 2000.0}));

    // Without a place to hand the point back, the dimensions are still built.
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {3010, 990, 0}, nullptr, nullptr));
    EXPECT_TRUE(SamePoints(PointsOf(*pProxy), {{3000, 1000, 0}}));
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerPlacementTest, ALineIsDimensionedFromItsSnapThenByItsOwnLength) {
    auto* pProxy = Place<qv::TemporaryDimensionLinearProxyDriveObject>(
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    // The cursor snapped onto the north-south grid: the first point is dimensioned along it to the other
    // grid, and moved to the increment.
    const Vector3d cursor(0, 1234, 0);
    // The snap names the grid under the cursor, which gives the first point a direction to be
    // measured in. Along that grid the cursor is 1234 from the other grid at y 0, and 1234 rounds
    // to 1250.
    drav::OwnerPtr<drav::ISnap> opSnap = m_scene.MakeSnap(4, cursor, m_pNorthSouthGrid, cursor);
    Vector3d out;
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), cursor, opSnap.get(), &out));
    EXPECT_TRUE(SamePoint(out, {0, 1250, 0}));
    EXPECT_EQ(ValuesOf(Shown()), std::vector<double>{1250.0});

    // A mouse move does not advance the status by itself. Without this update the next move would
    // replace the first point instead of adding a second.
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingSecondPoint);
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {3000, 5250, 0}, nullptr, &out));

    // The second point is measured from the corrected first point, not from the raw cursor: from
    // (0, 1250) to (3000, 5250) is 3000 across and 4000 up, so the length is 5000.
    EXPECT_TRUE(SamePoints(PointsOf(*pProxy), {{0, 1250, 0}, {3000, 5250, 0}}));
    // The second move leaves the host's point alone.
    EXPECT_TRUE(SamePoint(out, {0, 1250, 0}));
    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(drav::QueryAs<qv::TemporaryLengthDimension>(shown[0]), nullptr);
    EXPECT_NEAR(shown[0]->GetValue(), 5000.0, 1e-6);
    EXPECT_NE(drav::QueryAs<qv::TemporaryArcDimension>(shown[1]), nullptr);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerPlacementTest, AnArcIsDimensionedByItsChordThenByItsArcAndRadius) {
    auto* pProxy = Place<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    // No snap: no reference dimension, and an arc's first point is never moved.
    Vector3d out;
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {-1010, 0, 0}, nullptr, &out));
    // A free point would have been moved to -1000; the arc's first point keeps the odd 10.
    EXPECT_TRUE(SamePoint(out, {-1010, 0, 0}));
    EXPECT_TRUE(Shown().empty());

    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingSecondPoint);
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {990, 0, 0}, nullptr, nullptr));
    ASSERT_FALSE(Shown().empty());
    // The chord runs from x -1010 to 990 and is 2000 long.
    EXPECT_NEAR(Shown()[0]->GetValue(), 2000.0, 1e-6);

    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingThirdPoint);
    // The third point lies 1000 above (-10, 0), the middle of the 2000 chord. All three points are
    // thus 1000 from that middle, which makes it the centre and 1000 the radius.
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {-10, 1000, 0}, nullptr, nullptr));

    EXPECT_TRUE(SamePoints(PointsOf(*pProxy), {{-1010, 0, 0}, {990, 0, 0}, {-10, 1000, 0}}));
    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(drav::QueryAs<qv::TemporaryArc3PtsDimension>(shown[0]), nullptr);
    ASSERT_NE(drav::QueryAs<qv::TemporaryRadiuDimension>(shown[1]), nullptr);
    EXPECT_NEAR(shown[1]->GetValue(), 1000.0, 1e-6);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerPlacementTest, StatusesWithoutAPointToPickBuildNothing) {
    struct Case {
        // Kept as a plain number and cast to the status where it is used, so that the table can
        // list values such as -1 directly.
        int status;
        Messages warnings;
    };
    const Case cases[] = {
        {0, {}}, {4, {L"异常状态"}}, {5, {}}, {6, {}}, {7, {L"异常状态"}}, {-1, {L"异常状态"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A fresh proxy for each case, so that neither a status nor a point is carried over from
        // the case before.
        auto* pProxy = Place<qv::TemporaryDimensionLinearProxyDriveObject>(
            BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
        m_manager.UpdateDriveObjectStatus(static_cast<DriveObjectStatus>(c.status));
        // Cleared after the status update, so that the expected warnings are those of the move
        // alone.
        qvtest::ClearRecords();
        // A value that no correct result here would produce: finding it unchanged proves that the
        // output point was never written.
        Vector3d out(7, 7, 7);

        // True even for a status that is warned about. The caller therefore cannot tell from the
        // result whether a point was taken.
        EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, &out));

        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_EQ(pProxy->GetReferencePointCount(), 0);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(out, Vector3d(7, 7, 7));
    }
}

TEST_F(ManagerPlacementTest, ACursorAtNoPlaceIsRefusedAndChangesNothing) {
    auto* pProxy = PlaceFreePoint();
    const std::vector<drav::ElementId> shown = IdsOf(Shown());
    qvtest::ClearRecords();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();

    // One bad coordinate at a time, on a different axis each, so a check that looked at x and y
    // alone would let the third position through.
    for (const Vector3d& position :
         {Vector3d(nan, 0, 0), Vector3d(0, infinity, 0), Vector3d(0, 0, -infinity)}) {
        Vector3d out(7, 7, 7);
        EXPECT_FALSE(m_manager.ProcessMouseMove(View(), position, nullptr, &out));
        EXPECT_EQ(out, Vector3d(7, 7, 7));
    }

    EXPECT_EQ(Warnings(), (Messages{L"position无效", L"position无效", L"position无效"}));
    // The point and the dimensions of the last good move remain, so the refusal comes before
    // anything is cleared.
    EXPECT_TRUE(SamePoints(PointsOf(*pProxy), {{1250, 2350, 0}}));
    EXPECT_EQ(IdsOf(Shown()), shown);
}

// A door measured along its direction to the host's target point, the cursor so far out that the
// whole-step correction would take the point past the largest number: that correction is not made, and the
// point stays where the cursor put it.
TEST_F(ManagerPlacementTest, ACursorAtTheEdgeOfTheNumbersKeepsAFinitePendingPoint) {
    auto* pProxy =
        Place<qv::TemporaryDimensionPointProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_NEW_DOOR);
    // Not a unit vector: its length is 5. The far cursor must still give a finite point with such
    // a direction.
    pProxy->SetObjectDir({3, 4, 0});
    pProxy->SetIsUseTargetPointToCreateDimension(true);
    pProxy->SetTargetPoint({0, 0, 0});
    // With y already at the largest double, a correction that raises y overflows to infinity. The
    // x value is tiny beside it but keeps the point off the y axis.
    const Vector3d farOut(-1e300, std::numeric_limits<double>::max(), 0);

    Vector3d out;
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), farOut, nullptr, &out));

    // Compared exactly, since the point must be the cursor's own value. Near the largest double,
    // neighbouring numbers are about 2e292 apart, so a small tolerance would mean nothing.
    EXPECT_EQ(out, farOut);
    EXPECT_EQ(PointsOf(*pProxy), std::vector<Vector3d>{farOut});
    // A single dimension, to the target point, takes the place of the two to the grids.
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ManagerPlacementTest, InitRefusesWhatItCannotBindAndLeavesTheManagerAsItWas) {
    auto* pProxy = PlaceFreePoint();
    const std::vector<drav::ElementId> shown = IdsOf(Shown());
    qvtest::ClearRecords();

    EXPECT_FALSE(m_manager.Init(nullptr, drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(
                                             BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL)));
    EXPECT_FALSE(m_manager.Init(View(), nullptr));
    // The view itself is there but has no document to give, which is a separate refusal from a
    // null view.
    View()->SetUiDocumentAvailable(false);
    EXPECT_FALSE(m_manager.Init(View(), drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(
                                            BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL)));
    View()->SetUiDocumentAvailable(true);

    EXPECT_EQ(Warnings(), (Messages{L"pCurrentView为空", L"pDriveObject为空", L"pUiDoc为空"}));
    // Same proxy by address and same dimension ids: the arguments are checked before the old
    // binding is touched, so a failed Init costs nothing.
    EXPECT_EQ(m_manager.GetDriveObject(), pProxy);
    EXPECT_EQ(IdsOf(Shown()), shown);
}

TEST_F(ManagerPlacementTest, WithoutAnEditorTheBindingStandsAndAnEarlierEditorStaysInUse) {
    Place<qv::TemporaryDimensionPointProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    qv::RecordingTemporaryDimensionEditor* pFirstEditor = Editor();
    ASSERT_NE(pFirstEditor, nullptr);

    // A creator that makes no editor: the old one is gone, and the binding stands without one.
    m_pEditorCreator->SetCreatesEditors(false);
    EXPECT_FALSE(m_manager.Init(View(), drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                                            BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)));
    EXPECT_EQ(Warnings(), Messages{L"m_dimensionEditor为空"});
    EXPECT_EQ(Editor(), nullptr);
    // Init alone does not choose a point to pick, so after calling it directly the status has to
    // be set before a move can take one.
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));
    EXPECT_EQ(Shown().size(), 2u);
    // Moves work without an editor, but a key has nowhere to go and is refused.
    EXPECT_FALSE(m_manager.ProcessKeyEvent(View(), 0x31));

    // No editor creator at all: Init succeeds and keeps the editor it has.
    m_pEditorCreator->SetCreatesEditors(true);
    // Binds once more with a working creator, so that there is an editor to be kept when the
    // creator is removed.
    Place<qv::TemporaryDimensionPointProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    qv::RecordingTemporaryDimensionEditor* pEditor = Editor();
    Strategies()->SetEditorCreator(nullptr);
    // Nulled along with the removal, so that nothing reaches for a creator that is no longer
    // installed.
    m_pEditorCreator = nullptr;
    qvtest::ClearRecords();
    EXPECT_TRUE(m_manager.Init(View(), drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                                           BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)));
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    ASSERT_TRUE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));
    EXPECT_TRUE(m_manager.ProcessKeyEvent(View(), 0x31));
    ASSERT_EQ(pEditor->GetEdits().size(), 1u);
    // The kept editor is given the ids shown now, from the newest binding, and not those from the
    // binding it was made for.
    EXPECT_EQ(pEditor->GetEdits()[0], IdsOf(Shown()));
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerPlacementTest, ResetKeepsTheViewAndTheEditorAndNeedsALiveViewForItsSelector) {
    PlaceFreePoint();
    qv::RecordingTemporaryDimensionEditor* pEditor = Editor();
    const std::vector<drav::ElementId> shown = IdsOf(Shown());

    auto opLine = drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    // Taken before the move, which leaves opLine null; the address is needed for the comparison
    // below.
    qv::ITemporaryDimensionDriveObject* pLine = opLine.get();
    m_manager.Reset(std::move(opLine));
    // A null reset is ignored: the line bound just before stays, and no warning or clearing
    // replaces it.
    m_manager.Reset(nullptr);

    EXPECT_EQ(m_manager.GetDriveObject(), pLine);
    for (const drav::ElementId& id : shown) {
        EXPECT_FALSE(InDocument(id));
    }
    EXPECT_EQ(Editor(), pEditor);
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    // Succeeds without another Init, so Reset has rebuilt what a move needs from the view that
    // Init was given.
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));

    // Once the view is closed, a reset builds no selector, and mouse moves fail.
    drav::UiView* pOther = m_scene.GetUiDocument()->CreateUiView(m_scene.GetModelView(), 800, 600, 10.0);
    ASSERT_TRUE(m_manager.Init(pOther, drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                                           BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)));
    // Unsubscribing first keeps the manager from hearing of the closing, so it is the reset that
    // runs into the missing view.
    m_manager.RemoveFromUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
    m_scene.GetUiDocument()->CloseUiView(pOther);
    qvtest::ClearRecords();
    m_manager.Reset(drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
        BuiltInCategoryUniIdentities::BICU_POINT_FAMILY));
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    // Passing a live view does not help: the reset looked for the view bound by Init, which is
    // closed, and so had no selector to build.
    EXPECT_FALSE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));
    EXPECT_EQ(Warnings(), (Messages{L"m_uiView为空", L"m_opTemporaryDimensionReferenceSelector为空"}));
}

TEST_F(ManagerPlacementTest, ClearLetsGoOfThePlacementAndUpdatesWithoutADriveObjectDoNothing) {
    PlaceFreePoint();
    const std::vector<drav::ElementId> shown = IdsOf(Shown());

    m_manager.Clear();
    // Without a drive object the status update returns silently; the single warning expected below
    // is from the mouse move.
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingSecondPoint);

    EXPECT_EQ(m_manager.GetDriveObject(), nullptr);
    for (const drav::ElementId& id : shown) {
        EXPECT_FALSE(InDocument(id));
    }
    EXPECT_FALSE(m_manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));
    EXPECT_EQ(Warnings(), Messages{L"m_opDriveObject为空"});
}

// The host selected the first dimension and then deleted the grid it measures to. Removing it once an entry
// is finished empties the selection, which clears the other dimension while the removal is under way.
TEST_F(ManagerPlacementTest, AnInvalidSelectedDimensionRemovedAfterAnEntryClearsTheOthersOnce) {
    PlaceFreePoint();
    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // Read now, because the entry below ends with this dimension deleted and its pointer invalid.
    const drav::ElementId typedInto = shown[1]->GetDimensionId();
    m_scene.Select({shown[0]->GetOwnerElement()});
    // Selecting one of the shown dimensions keeps them all, unlike selecting an element without
    // dimensions to show, since the user is about to work with them.
    ASSERT_EQ(IdsOf(Shown()), IdsOf(shown));
    const auto* pFirst = drav::QueryAs<qv::TemporaryLengthDimension>(shown[0]);
    ASSERT_NE(pFirst, nullptr);
    std::wstring errorText;
    // The other reference is the grid this dimension measures to. Deleting that grid makes the
    // dimension invalid without deleting it, while the second dimension measures to the other grid
    // and stays valid.
    ASSERT_TRUE(
        m_scene.GetDocument()->DeleteElement(pFirst->GetOtherRef()->GetReferencedElementId(), errorText));
    ASSERT_FALSE(shown[0]->IsValid());
    ASSERT_TRUE(shown[1]->IsValid());
    qvtest::ClearRecords();

    // The value goes into the valid dimension. Finishing the entry is what makes the manager look
    // for invalid ones, so both removals happen inside this call and must not delete the same
    // dimension twice.
    Editor()->TypeValue(typedInto, 3000.0, 1);

    EXPECT_TRUE(drav::ISelection::Get()->GetGraphicsNodeReferences().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(InDocument(typedInto));
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerPlacementTest, DestroyingTheManagerDeletesItsDimensionsWithoutARedraw) {
    std::vector<drav::ElementId> shown;
    int redraws = 0;
    {
        // A manager of its own in an inner block, so that its destructor runs at the closing brace
        // while the scene is still there to be checked.
        qv::TemporaryDimensionManager manager;
        ASSERT_TRUE(manager.Init(View(), drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                                             BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)));
        manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
        ASSERT_TRUE(manager.ProcessMouseMove(View(), {1234, 2345, 0}, nullptr, nullptr));
        // Read from this manager's drive object, as Shown() follows the fixture's manager. The ids
        // have to be copied out before the block ends.
        for (const qv::TemporaryDimensionBase* pDimension :
             manager.GetDriveObject()->GetTemporaryDimensions()) {
            shown.push_back(pDimension->GetDimensionId());
        }
        // The last statement of the block: a redraw counted after it can come from nothing but the
        // destructor.
        redraws = Redraws();
    }
    ASSERT_EQ(shown.size(), 2u);
    for (const drav::ElementId& id : shown) {
        EXPECT_FALSE(InDocument(id));
    }
    EXPECT_EQ(Redraws(), redraws);
}

TEST_F(ManagerPlacementTest, SubscriptionsRefuseNullEventsAndHostHandlersAreListedOnce) {
    qv::TemporaryDimensionManager manager;
    // Adding to and removing from a null event give the same warning, so each pair appears twice
    // in the expected list.
    manager.AddToSelectionChangeEvent(nullptr);
    manager.RemoveFromSelectionChangeEvent(nullptr);
    manager.AddToUiViewEvent(nullptr);
    manager.RemoveFromUiViewEvent(nullptr);
    manager.AddToInputEvent(nullptr);
    manager.RemoveFromInputEvent(nullptr);
    manager.AddDimensionEventHandler(nullptr);
    EXPECT_EQ(Warnings(),
              (Messages{L"pSelectionEvent为空", L"pSelectionEvent为空", L"pUiViewEvent为空",
                        L"pUiViewEvent为空", L"pInputEvent为空", L"pInputEvent为空", L"pHandler为空"}));

    // The fixture's manager already lists both handlers: adding one again changes nothing.
    m_manager.AddDimensionEventHandler(&m_firstHandler);
    PlaceFreePoint();
    Editor()->TypeValue(Shown()[0]->GetDimensionId(), 1000.0, 1);
    // Two calls and not three, so the handler added twice is told once. It also keeps its place
    // before the second one, which means that adding it again does not move it to the end.
    ASSERT_EQ(m_hostCalls.size(), 2u);
    EXPECT_EQ(m_hostCalls[0].handler, "first");
    EXPECT_EQ(m_hostCalls[1].handler, "second");
}

// The host's architecture strategies over two joined walls, a door in the south one, and two grid lines:
// one west of the walls, one north of the south wall.
class ManagerArchitectureTest : public qvtest::ArchitectureHostTest {
protected:
    void SetUp() override {
        // The base fixture is set up first. The door comes after the join and needs the south wall
        // it is cut into.
        ArchitectureHostTest::SetUp();
        m_scene.Join(m_pSouthWall, drav::JoinPosition::End, m_pEastWall, drav::JoinPosition::Start);
        m_pDoor = m_scene.AddDoor(m_pSouthWall, {3000, 0});
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // m_pDoor unchecked.
        ASSERT_NE(m_pDoor, nullptr);
    }
    drav::UiView* View() const { return m_scene.GetUiView(); }

    // The south wall runs along x from 0 to 6000 and the east wall goes up from its end, so they
    // meet at a right angle at (6000, 0). The north grid is parallel to the south wall, 3000 away.
    qv::Wall* m_pSouthWall = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* m_pEastWall = m_scene.AddWall({6000, 0}, {6000, 4000});
    qv::GridNew* m_pWestGrid = m_scene.AddGrid({-1000, -3000}, {-1000, 6000});
    qv::GridNew* m_pNorthGrid = m_scene.AddGrid({-3000, 3000}, {9000, 3000});
    qv::QvDoor* m_pDoor = nullptr;
};

TEST_F(ManagerArchitectureTest, ASelectedWallShowsItsLengthAndAngleThenItsReferenceDimension) {
    m_scene.Select({m_pSouthWall});

    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(drav::QueryAs<qv::TemporaryLengthDimension>(shown[0]), nullptr);
    EXPECT_EQ(shown[0]->GetDrivedType(), TemporaryDimensionDrivedType::Self);
    // The angle to the joined wall counts among the reference dimensions.
    EXPECT_NE(drav::QueryAs<qv::TemporaryArcDimension>(shown[1]), nullptr);
    EXPECT_EQ(shown[2]->GetDrivedType(), TemporaryDimensionDrivedType::Reference);
    // 6000 is the wall's length, 90 the angle in degrees to the east wall, and 3000 the distance
    // to the parallel north grid. The west grid is perpendicular to this wall and gives no
    // dimension.
    EXPECT_EQ(ValuesOf(shown), (std::vector<double>{6000.0, 90.0, 3000.0}));
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerArchitectureTest, ASelectedDoorIsDimensionedToTheCornersOfItsWall) {
    m_scene.Select({m_pDoor});

    // From its edges, 450 either side of its centre, to the wall's end and to the inner corner of the join.
    EXPECT_EQ(ValuesOf(Shown()), (std::vector<double>{2550.0, 2450.0}));
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerArchitectureTest, ADoorPlacedInAWallSnapsItsFirstDimensionAndTakesATypedValue) {
    auto opDoor = drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
        BuiltInCategoryUniIdentities::BICU_NEW_DOOR);
    // Kept for the later checks, since opDoor is null once Init has taken it.
    qv::TemporaryDimensionPointProxyDriveObject* pDoor = opDoor.get();
    drav::ElementId wallId;
    m_pSouthWall->GetElementId(wallId);
    // The host, direction and width are set before Init and the first move, because the dimensions
    // run from the door's edges along the wall and cannot be placed without them.
    pDoor->SetIsOnHost(true);
    pDoor->SetHostId(wallId);
    pDoor->SetObjectDir(Vector3d::UnitX());
    pDoor->SetWidth(900.0);
    pDoor->SetOpenDirection(Vector3d::UnitY());
    ASSERT_TRUE(m_manager.Init(View(), std::move(opDoor)));
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);

    // On the wall's exterior face: only the first dimension, from the door's west edge, is snapped.
    Vector3d out;
    // The west edge is at 2012 - 450 = 1562, which rounds to 1550, so the point moves back by 12
    // to 2000. The east edge is then at 2450, and 3450 remains to the inner corner at 5900.
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), {2012, 100, 0}, nullptr, &out));
    EXPECT_TRUE(SamePoint(out, {2000, 100, 0}));
    EXPECT_EQ(ValuesOf(Shown()), (std::vector<double>{1550.0, 3450.0}));

    Editor()->TypeValue(Shown()[0]->GetDimensionId(), 1000.0, 1);

    // The door's west edge, 450 behind its point, stands 1000 from the wall's end.
    EXPECT_TRUE(SamePoints(PointsOf(*pDoor), {{1450, 100, 0}}));
    // One call for each of the two handlers, both given the proxy being placed.
    ASSERT_EQ(m_hostCalls.size(), 2u);
    EXPECT_EQ(m_hostCalls[0].pDriveObject, pDoor);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ManagerArchitectureTest, AWallPlacedFromAnotherWallIsDimensionedAlongIt) {
    Place<qv::TemporaryDimensionLinearProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    const Vector3d cursor(6000, 1234, 0);
    // The snap refers to the east wall, so the new wall's first point is measured along that wall.
    drav::OwnerPtr<drav::ISnap> opSnap = m_scene.MakeSnap(4, cursor, m_pEastWall, cursor);

    Vector3d out;
    EXPECT_TRUE(m_manager.ProcessMouseMove(View(), cursor, opSnap.get(), &out));

    // Along the east wall the cursor is 1234 from y 0, where that wall starts. This rounds to 1250
    // and moves y alone; x stays on the wall at 6000.
    EXPECT_TRUE(SamePoint(out, {6000, 1250, 0}));
    EXPECT_EQ(ValuesOf(Shown()), std::vector<double>{1250.0});
    EXPECT_EQ(Warnings(), Messages{});
}

}  // namespace
