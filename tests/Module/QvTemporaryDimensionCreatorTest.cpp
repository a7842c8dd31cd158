/*
 * Runs the temporary dimension creators on small scenes of grid lines, walls and windows and
 * checks the reference dimensions they leave behind. A test places a proxy with Move, or wraps a
 * selected element, then calls CreateReference, which picks candidates, gets the creator for the
 * object's type and runs it; the results are read from the drive object afterwards. Warnings pile
 * up in a record list whose content and order are part of the expectations, because a creator may
 * fail quietly, fail loudly or warn and still succeed. The increment snap and the reporter factory
 * are settings outside the drive object, so fixtures fix their state before a test measures.
 * Expected lengths are differences between coordinates, such as 1234 from x = 1234 to the grid
 * line at x = 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Model/Document.h"
#include "Model/IDocumentManager.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionCreatorTestScene.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionReferenceRelationshipManager.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "Snap/Snap.h"
#include "Snap/SnapSettings.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"

namespace {

using drav::Coordinate3d;
using drav::Vector3d;
using qv::DriveObjectStatus;
using qv::DriveObjectType;
using qv::TemporaryLengthDimensionTextSideType;
using qvtest::IdOf;
using qvtest::IsProxyReference;
using qvtest::Messages;
using qvtest::Warnings;

using Lengths = std::vector<qv::TemporaryLengthDimension*>;

// The values the dimensions measure, in list order.
std::vector<double> ValuesOf(const Lengths& lengths) {
    // Tests compare this list with operator==, which is exact. It suits lengths that come out as
    // whole numbers; ExpectReferenceDimensions is the one that allows a tolerance.
    std::vector<double> values;
    for (const qv::TemporaryLengthDimension* pLength : lengths) {
        values.push_back(pLength->GetValue());
    }
    return values;
}

// Installs the architecture reporters (walls report their faces and corners, openings their jambs) for
// the test's time, and the default ones again after it.
class ArchitectureReportersInstalled {
public:
    // The strategy manager is reached through a static Get(), so the factory set here also serves
    // code that knows nothing of this object. Create the guard before the call to CreateReference
    // that should use the architecture reporters.
    ArchitectureReportersInstalled() {
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceReporterFactory>());
    }
    // Puts in a new default factory rather than the one found at construction. Two guards with
    // overlapping lifetimes would therefore not nest: the first to be destroyed ends the
    // architecture reporters for both.
    ~ArchitectureReportersInstalled() {
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
    }
    // A copy would reset the factory when it was destroyed, while the original still counted on
    // the architecture reporters.
    ArchitectureReportersInstalled(const ArchitectureReportersInstalled&) = delete;
    ArchitectureReportersInstalled& operator=(const ArchitectureReportersInstalled&) = delete;
};

class CreatorFactoryTest : public qvtest::CreatorScene {};

TEST_F(CreatorFactoryTest, GivesEachDriveObjectTypeItsCreator) {
    // The owner returned by CreatorFor is a temporary that lives until the comparison is done, so
    // the raw pointer may be tested here but must not be kept.
    EXPECT_NE(dynamic_cast<qv::TemporaryDimensionPointCreator*>(CreatorFor(DriveObjectType::Point).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<qv::TemporaryDimensionLinearCreator*>(CreatorFor(DriveObjectType::Linear).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<qv::TemporaryDimensionArcCreator*>(CreatorFor(DriveObjectType::Arc).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<qv::TemporaryDimensionRectCreator*>(CreatorFor(DriveObjectType::Rect).get()),
              nullptr);
    // Undetermined is a known type without a creator: the result is null and nothing is logged.
    // The value 4 below also gives null but logs one warning, and checking the empty list in
    // between shows which of the two calls logged it.
    EXPECT_FALSE(CreatorFor(DriveObjectType::Undetermined));
    EXPECT_EQ(Warnings(), Messages());
    EXPECT_FALSE(CreatorFor(static_cast<DriveObjectType>(4)));
    EXPECT_EQ(Warnings(), Messages({L"异常类型"}));
}

TEST_F(CreatorFactoryTest, TheRectCreatorMakesNothing) {
    qv::TemporaryDimensionLinearProxyDriveObject line(
        drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    // The line has both of its points and is in the middle of being drawn, so the empty result
    // below is not due to a drive object that lacks input.
    Place(line, DriveObjectStatus::SelectingSecondPoint, {Vector3d(), {1000.0, 0.0, 0.0}});
    const drav::OwnerPtr<qv::ITemporaryDimensionCreator> opCreator = CreatorFor(DriveObjectType::Rect);
    // Making nothing counts as success for this creator: both calls return true, even with a null
    // selector, and only the empty list shows that no dimension was made.
    EXPECT_TRUE(opCreator->CreateReferenceDimension(m_pUiView, nullptr, &line));
    EXPECT_TRUE(opCreator->CreateSelfDimension(m_pUiView, nullptr, &line));
    EXPECT_TRUE(line.GetTemporaryDimensions().empty());
}

TEST_F(CreatorFactoryTest, ReferenceDimensionsNeedAViewAndADriveObject) {
    qv::TemporaryDimensionPointProxyDriveObject point(drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    for (const DriveObjectType type :
         {DriveObjectType::Point, DriveObjectType::Linear, DriveObjectType::Arc}) {
        const drav::OwnerPtr<qv::ITemporaryDimensionCreator> opCreator = CreatorFor(type);
        // Each call leaves out one argument, so each gives exactly one warning: three types times
        // two calls make the six messages below, in call order. The null selector adds no warning
        // of its own, and the point proxy is passed to the linear and arc creators as well, since
        // the view is missing before its type could matter.
        EXPECT_FALSE(opCreator->CreateReferenceDimension(nullptr, nullptr, &point));
        EXPECT_FALSE(opCreator->CreateReferenceDimension(m_pUiView, nullptr, nullptr));
    }
    EXPECT_EQ(Warnings(), Messages({L"pCurrentView为空", L"pDriveObject为空", L"pCurrentView为空",
                                    L"pDriveObject为空", L"pCurrentView为空", L"pDriveObject为空"}));
}

// Reference dimensions of drive objects, with the selector the manager would hold, its candidates picked in
// the current view. The increment snap is off unless a test turns it on (the builder restores it).
class ReferenceRoadTest : public qvtest::CreatorScene {
protected:
    // Runs before the constructors of derived fixtures, so one of them can still turn the snap on
    // for all its tests, as SelectedPointTest does. With the snap off, odd values such as 1234
    // reach the expectations unrounded.
    ReferenceRoadTest() { m_scene.GetSnapSettings().SetAllowsIncrementSnap(false); }
    // The body of a destructor runs before inherited members are destroyed, so the scene and its
    // document still exist when the event is raised.
    ~ReferenceRoadTest() override {
        // The relationship records of the scene's document go with it.
        drav::IDocumentManager::Get()->RaiseDocumentEvent(2, m_scene.GetDocument());
    }

    void TurnIncrementSnapOn() { m_scene.GetSnapSettings().SetAllowsIncrementSnap(true); }

    // Reference dimensions measure what `values` say, one way or both, for the element or for none.
    static void ExpectReferenceDimensions(const Lengths& lengths, const std::vector<double>& values,
                                          bool isSingleSide, const drav::ElementId& targetElementId) {
        // A failed ASSERT leaves only this helper, not the test that called it. The check keeps
        // the loop from indexing past the shorter list, but a test that goes on to use lengths[0]
        // has to assert the size itself first.
        ASSERT_EQ(lengths.size(), values.size());
        for (std::size_t index = 0; index < lengths.size(); ++index) {
            EXPECT_NEAR(lengths[index]->GetValue(), values[index], qvtest::kGeometryTolerance);
        }
        for (const qv::TemporaryLengthDimension* pLength : lengths) {
            EXPECT_EQ(pLength->GetIsSingleSide(), isSingleSide);
            EXPECT_EQ(pLength->GetTargetElementId(), targetElementId);
            EXPECT_EQ(pLength->GetDrivedType(), qv::TemporaryDimensionDrivedType::Reference);
            EXPECT_DOUBLE_EQ(pLength->GetViewScale(), 10.0);
        }
    }

    // A new selector is built and its candidates are picked on each call, so elements added to or
    // deleted from the scene count from the next call on. The selector ends with the call, while
    // the dimensions stay with the drive object. The result is the creator's own answer: true may
    // also mean that nothing was found.
    bool CreateReference(qv::ITemporaryDimensionDriveObject& driveObject) {
        qv::TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &driveObject);
        selector.RefreshCandidates(m_pUiView);
        return CreatorFor(driveObject.GetType())
            ->CreateReferenceDimension(m_pUiView, &selector, &driveObject);
    }
    // A point being placed at `point` with the snap (none by default), as the manager stores the cursor.
    static void Move(qv::ITemporaryDimensionProxyDriveObject& proxy, const Vector3d& point,
                     const drav::ISnap* snap = nullptr) {
        // The status marks index 0 as the point being placed, which is the point stored on the
        // next line. Calling Move again replaces the position but does not clear dimensions made
        // earlier; tests that reuse a proxy do that themselves.
        proxy.SetStatus(DriveObjectStatus::SelectingFirstPoint);
        proxy.UpdatePoint(0, point, snap);
    }

    // A vertical grid line at x and a horizontal one at y, both across the view.
    qv::GridNew* VerticalGrid(double x) { return m_scene.AddGrid({x, -3000.0}, {x, 3000.0}); }
    qv::GridNew* HorizontalGrid(double y) { return m_scene.AddGrid({-4000.0, y}, {4000.0, y}); }
};

// A point family instance being placed: no host, so it is measured both ways along both view axes.
class FreePointTest : public ReferenceRoadTest {
protected:
    // Member initialisers run before this body, so the two vertical grid lines are already in the
    // scene. Together they give X a near and a far choice, while Y has only the line at 0.
    FreePointTest() { HorizontalGrid(0.0); }

    qv::GridNew* m_pNearGrid = VerticalGrid(0.0);
    // At x = 1234 this line is 4234 away and the near one 1234, so a dimension of 4234 can only
    // come from a reference picked on purpose.
    qv::GridNew* m_pFarGrid = VerticalGrid(-3000.0);
    qv::TemporaryDimensionPointProxyDriveObject m_point{
        drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY};
};

TEST_F(FreePointTest, GetsTwoTwoSidedDimensionsAlongTheViewAxesToTheClosestGrids) {
    Move(m_point, {1234.0, 567.0, 0.0});
    ASSERT_TRUE(CreateReference(m_point));

    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_point);
    // One dimension for each view axis, X first: 1234 to the grid line at x = 0, then 567 to the
    // one at y = 0. The size is asserted here because the lines after the helper index the list.
    ASSERT_EQ(lengths.size(), 2u);
    ExpectReferenceDimensions(lengths, {1234.0, 567.0}, false, drav::ElementId::InvalidID);
    EXPECT_EQ(lengths[0]->GetTextSideType(), TemporaryLengthDimensionTextSideType::Default);
    EXPECT_TRUE(IsProxyReference(lengths[0]->GetTargetRef(),
                                 Coordinate3d({1234.0, 567.0, 0.0}, Vector3d::UnitY(), -N), 0));
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(FreePointTest, TheIncrementSnapMovesItAlongBothAxesAndRebuildsTheDimensions) {
    TurnIncrementSnapOn();  // steps of 10, 50, 100, ...; two pixels are 20 mm: steps of 50
    Move(m_point, {1234.0, 567.0, 0.0});
    ASSERT_TRUE(CreateReference(m_point));

    // With steps of 50, 1234 is 16 below 1250 and 34 above 1200, so the point moves 16 along X;
    // 567 goes down 17 to 550. Each axis takes its shift from its own dimension.
    EXPECT_TRUE(qvtest::SamePoint(m_point.GetReferencePoint(0), {1250.0, 550.0, 0.0}));
    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_point);
    // Two, not four: the dimensions measured before the move are gone, and those in the list start
    // from the moved point.
    ASSERT_EQ(m_point.GetTemporaryDimensionCount(), 2);
    EXPECT_EQ(ValuesOf(lengths), std::vector<double>({1250.0, 550.0}));
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(FreePointTest, TheFirstStrategyListThatFindsAReferenceAnswersEachDirection) {
    // Declared first, so it is destroyed last and the architecture reporters cover the whole test.
    const ArchitectureReportersInstalled architecture;
    m_scene.AddWall({-4000.0, 1000.0}, {4000.0, 1000.0});  // 200 thick: its near face at y = 900
    // The wall runs along X, so its faces can only be measured to along Y: 900 - 567 = 333, in
    // place of the 567 to the grid line at y = 0. Along X the near grid line still gives 1234.
    Move(m_point, {1234.0, 567.0, 0.0});
    ASSERT_TRUE(CreateReference(m_point));
    // Along X no wall face stands: the grid line of the second list answers.
    ExpectReferenceDimensions(Listed<qv::TemporaryLengthDimension>(m_point), {1234.0, 333.0}, false,
                              drav::ElementId::InvalidID);
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(FreePointTest, AFailedSearchFailsTheCreatorEvenWhenTheIncrementSnapApplies) {
    TurnIncrementSnapOn();
    Move(m_point, {1234.0, 567.0, 0.0});
    m_pUiView->SetModelViewAvailable(false);
    // A non-fatal check, so the view is made available again on the next line even if it fails.
    // The point has to stay at (1234, 567): a failed search gives the increment snap nothing to
    // move it by. The search warns first, then the creator reports its own failure.
    EXPECT_FALSE(CreateReference(m_point));
    m_pUiView->SetModelViewAvailable(true);
    EXPECT_TRUE(qvtest::SamePoint(m_point.GetReferencePoint(0), {1234.0, 567.0, 0.0}));
    EXPECT_EQ(Warnings(), Messages({L"pModelView为空", L"创建临时尺寸失败"}));
}

// A selected point family instance: measured from its own positioning references, never moved.
class SelectedPointTest : public FreePointTest {
protected:
    // The snap is on for all tests of this fixture, so an unrounded 1234 shows that a selected
    // instance is left where it is; a point still being placed would go to 1250.
    SelectedPointTest() { TurnIncrementSnapOn(); }

    // What the grip-point drag does: the other side of the dimension takes the picked grid line, and the
    // relationship manager is told.
    static void RePickOtherSide(qv::TemporaryLengthDimension* dimension, const drav::IElement* grid) {
        // The new reference has to be set first, because the manager is then handed whatever
        // GetOtherRef returns. In the reverse order it would record the old grid line.
        dimension->SetOtherRef(qv::TemporaryDimensionPositioningReference::Create(
            grid, qv::PositioningReferenceDirectionType::LeftNormal, 0.5));
        EXPECT_TRUE(
            qv::TemporaryDimensionReferenceRelationshipManager::Get()->AddModifiedReferenceRelationship(
                dimension->GetOtherRef(), true));
    }
    Lengths Rebuild(qv::TemporaryDimensionDriveObject& driveObject) {
        // Clears first, so the returned list holds only what this run made. Pointers from an
        // earlier list belong to the cleared dimensions; go on with the returned ones.
        driveObject.ClearTemporaryDimensions();
        EXPECT_TRUE(CreateReference(driveObject));
        return Listed<qv::TemporaryLengthDimension>(driveObject);
    }

    // Set up after the FreePointTest part, so the grid lines are in the scene before the instance
    // is.
    drav::Instance* m_pInstance = m_scene.AddPointFamilyInstance({1234.0, 567.0});
};

TEST_F(SelectedPointTest, IsMeasuredAsItStandsWithItsIdAndNoIncrementSnap) {
    qv::TemporaryDimensionDriveObject instance(m_pInstance);
    ASSERT_TRUE(CreateReference(instance));
    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(instance);
    ASSERT_EQ(lengths.size(), 2u);
    // Same lengths as for the free point, but each dimension carries the id of the instance, where
    // a proxy gives the invalid id.
    ExpectReferenceDimensions(lengths, {1234.0, 567.0}, false, IdOf(m_pInstance));
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(SelectedPointTest, ARePickedReferenceIsReusedAtEveryRebuild) {
    qv::TemporaryDimensionDriveObject instance(m_pInstance);
    ASSERT_TRUE(CreateReference(instance));
    // Only the first dimension, the one along X, is picked again. The rebuild then gives 1234 +
    // 3000 = 4234 although the line at x = 0 is nearer, and the Y value stays 567.
    RePickOtherSide(Listed<qv::TemporaryLengthDimension>(instance).front(), m_pFarGrid);

    Lengths lengths = Rebuild(instance);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_EQ(ValuesOf(lengths), std::vector<double>({4234.0, 567.0}));

    // A second drag moves the same record on.
    RePickOtherSide(lengths.front(), VerticalGrid(-5000.0));
    // The latest pick wins: 1234 + 5000 = 6234, not the 4234 of the first one.
    lengths = Rebuild(instance);
    EXPECT_EQ(ValuesOf(lengths), std::vector<double>({6234.0, 567.0}));
    EXPECT_EQ(Warnings(), Messages());
}

// A window being placed in a wall along X, 900 wide, opening towards +Y, with grid lines across the wall on
// both sides: its two jambs are measured outwards, each to the grid line on its side.
class HostedPointTest : public ReferenceRoadTest {
protected:
    HostedPointTest() {
        // The wall exists by now, since member initialisers run before this body, so its id can be
        // taken. The object direction follows the wall and places the jambs half a width to either
        // side: at x = 520 they stand at 70 and 970.
        m_window.SetIsOnHost(true);
        m_window.SetHostId(IdOf(m_pWall));
        m_window.SetWidth(900.0);
        m_window.SetObjectDir(Vector3d::UnitX());
        m_window.SetOpenDirection(Vector3d::UnitY());
    }

    qv::Wall* m_pWall = m_scene.AddWall({-5000.0, 0.0}, {5000.0, 0.0});
    qv::GridNew* m_pLeftGrid = VerticalGrid(-2000.0);
    qv::GridNew* m_pRightGrid = VerticalGrid(3000.0);
    qv::TemporaryDimensionPointProxyDriveObject m_window{drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW};
};

TEST_F(HostedPointTest, EachJambIsMeasuredOneWayToTheNearestGridWithItsTextOnItsSide) {
    Move(m_window, {520.0, 0.0, 0.0});
    ASSERT_TRUE(CreateReference(m_window));

    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_window);
    ASSERT_EQ(lengths.size(), 2u);
    // 70 + 2000 = 2070 for the start jamb and 3000 - 970 = 2030 for the end jamb. Each looks only
    // to its own side, which is why these dimensions are single-sided and the free point's are
    // not.
    ExpectReferenceDimensions(lengths, {2070.0, 2030.0}, true, drav::ElementId::InvalidID);
    // The start jamb looks towards -X, its open side across the line on the text's far side.
    EXPECT_TRUE(IsProxyReference(lengths[0]->GetTargetRef(),
                                 Coordinate3d({70.0, 0.0, 0.0}, Vector3d::UnitY(), -N), 0));
    EXPECT_EQ(lengths[0]->GetTextSideType(), TemporaryLengthDimensionTextSideType::OppositeSide);
    EXPECT_EQ(lengths[1]->GetTextSideType(), TemporaryLengthDimensionTextSideType::NormalSide);
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(HostedPointTest, TheIncrementSnapMovesItByTheFirstDimensionOnly) {
    TurnIncrementSnapOn();
    Move(m_window, {520.0, 0.0, 0.0});
    // The first length loses 20, so the whole window moves 20 towards -X. The start jamb goes from
    // 70 to 50 and the end jamb from 970 to 950, and the second length is measured afresh as 3000
    // - 950 = 2050.
    ASSERT_TRUE(CreateReference(m_window));
    // 2070 snaps to 2050; the second jamb's 2030 would pull the same way again had it counted.
    EXPECT_TRUE(qvtest::SamePoint(m_window.GetReferencePoint(0), {500.0, 0.0, 0.0}));
    EXPECT_EQ(ValuesOf(Listed<qv::TemporaryLengthDimension>(m_window)),
              std::vector<double>({2050.0, 2050.0}));
}

TEST_F(HostedPointTest, NothingFoundIsNoFailureAndNeedsNoRedo) {
    TurnIncrementSnapOn();
    std::wstring error;
    // Each id is taken while its element still exists; after these two calls the grid pointers
    // must not be used again. What remains is the host wall, which runs along the measuring
    // direction and offers nothing to measure to.
    ASSERT_TRUE(m_scene.GetDocument()->DeleteElement(IdOf(m_pLeftGrid), error));
    ASSERT_TRUE(m_scene.GetDocument()->DeleteElement(IdOf(m_pRightGrid), error));
    Move(m_window, {520.0, 0.0, 0.0});
    // An empty result is a success without a warning. With no first dimension there is no shift
    // either, so the window stays at 520 although the increment snap is on.
    EXPECT_TRUE(CreateReference(m_window));
    EXPECT_TRUE(m_window.GetTemporaryDimensions().empty());
    EXPECT_TRUE(qvtest::SamePoint(m_window.GetReferencePoint(0), {520.0, 0.0, 0.0}));
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(HostedPointTest, AHostThatIsNoElementFailsTheCreator) {
    Move(m_window, {520.0, 0.0, 0.0});
    // Set after Move, so only the host is wrong. An invalid id is turned down with a single
    // warning; the second half uses a valid-looking id that no element has, which gets further and
    // fails with a different message.
    m_window.SetHostId(drav::ElementId::InvalidID);
    EXPECT_FALSE(CreateReference(m_window));
    EXPECT_EQ(Warnings(), Messages({L"hostId无效"}));
    qvtest::ClearRecords();

    // The candidates' pick warns of the missing host too; the road's own warning comes last.
    m_window.SetHostId(drav::ElementId(987654));
    EXPECT_FALSE(CreateReference(m_window));
    // Fatal on purpose: back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(Warnings().empty());
    EXPECT_EQ(Warnings().back(), L"pHostElement为空");
    EXPECT_TRUE(m_window.GetTemporaryDimensions().empty());
}

// A point proxy measured to the target point the host set: from the point its insert type names.
class TargetPointTest : public ReferenceRoadTest {
protected:
    TargetPointTest() {
        m_point.SetIsUseTargetPointToCreateDimension(true);
        m_point.SetTargetPoint({3020.0, 0.0, 0.0});
        // Three units long, so the tests show that only the direction counts. With a width of 900
        // the start anchor of a point at 1000 is 1000 - 450 = 550; an unscaled vector would put it
        // at 1000 - 3 * 450 = -350.
        m_point.SetObjectDir({3.0, 0.0, 0.0});
        m_point.SetWidth(900.0);
        // From the start anchor at 550 this line is only 1550 away and the target point 2470, so a
        // search for the nearest reference would choose the line.
        VerticalGrid(-1000.0);  // never measured to: the target point decides
    }
    qv::TemporaryDimensionPointProxyDriveObject m_point{drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW};
};

TEST_F(TargetPointTest, EachInsertTypeAnchorsItsOwnPointAlongTheObjectDirection) {
    struct Anchor {
        qv::OnHostObjectInsertType insertType;
        double width;
        double anchorX;
    };
    // Start subtracts half the width, End adds it and Center leaves the point alone: 550, 1450 and
    // 1000 for a width of 900. A width of 2 still counts and gives 999, while a width of 0 puts
    // Start and End on the point itself.
    for (const Anchor& anchor : {Anchor{qv::OnHostObjectInsertType::Start, 900.0, 550.0},
                                 Anchor{qv::OnHostObjectInsertType::Center, 900.0, 1000.0},
                                 Anchor{qv::OnHostObjectInsertType::End, 900.0, 1450.0},
                                 Anchor{qv::OnHostObjectInsertType::Start, 2.0, 999.0},
                                 Anchor{qv::OnHostObjectInsertType::Start, 0.0, 1000.0},
                                 Anchor{qv::OnHostObjectInsertType::End, 0.0, 1000.0}}) {
        SCOPED_TRACE(static_cast<int>(anchor.insertType));
        m_point.SetOnHostObjectInsertType(anchor.insertType);
        m_point.SetWidth(anchor.width);
        Move(m_point, {1000.0, 0.0, 0.0});
        // The same proxy serves all six rounds, so the dimension of the round before has to go or
        // the count of one below could not hold.
        m_point.ClearTemporaryDimensions();
        ASSERT_TRUE(CreateReference(m_point));

        const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_point);
        ASSERT_EQ(lengths.size(), 1u);
        EXPECT_TRUE(IsProxyReference(lengths[0]->GetTargetRef(),
                                     Coordinate3d({anchor.anchorX, 0.0, 0.0}, Vector3d::UnitX()), 0));
        ASSERT_NE(drav::QueryAs<qv::TemporaryDimensionDirectionReference>(lengths[0]->GetOtherRef()),
                  nullptr);
        // The other end is a plain direction reference at the target point, tied to no grid line,
        // and its direction is the object direction at unit length.
        EXPECT_TRUE(qvtest::SameFrame(qvtest::FrameOf(lengths[0]->GetOtherRef(), m_scene.GetModelView()),
                                      Coordinate3d({3020.0, 0.0, 0.0}, Vector3d::UnitX())));
        EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), 3020.0 - anchor.anchorX);
        EXPECT_TRUE(lengths[0]->GetIsSingleSide());
        EXPECT_DOUBLE_EQ(lengths[0]->GetViewScale(), 10.0);
    }
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(TargetPointTest, TheIncrementSnapMovesThePointByTheOneDimension) {
    TurnIncrementSnapOn();
    m_point.SetOnHostObjectInsertType(qv::OnHostObjectInsertType::Start);
    Move(m_point, {1000.0, 0.0, 0.0});
    ASSERT_TRUE(CreateReference(m_point));
    // From 550 the target is 2470 away: 2450 is the nearest multiple of 50.
    EXPECT_TRUE(qvtest::SamePoint(m_point.GetReferencePoint(0), {1020.0, 0.0, 0.0}));
    EXPECT_EQ(ValuesOf(Listed<qv::TemporaryLengthDimension>(m_point)), std::vector<double>({2450.0}));
}

TEST_F(TargetPointTest, ADirectionOfNothingOrAnUnknownInsertTypeMakesNoDimension) {
    Move(m_point, {1000.0, 0.0, 0.0});
    // Here a false result means input that cannot be used. The direction is made valid again
    // before the insert type is spoiled, so each call fails for one reason and leaves one warning.
    m_point.SetObjectDir(Vector3d());
    EXPECT_FALSE(CreateReference(m_point));
    m_point.SetObjectDir(Vector3d::UnitX());
    m_point.SetOnHostObjectInsertType(static_cast<qv::OnHostObjectInsertType>(3));
    EXPECT_FALSE(CreateReference(m_point));
    EXPECT_TRUE(m_point.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages({L"objectDir无效", L"未知的插入类型"}));
}

// A wall's first point snapped onto a horizontal grid line from (0, 0) to (4000, 0).
class SnapRoadTest : public ReferenceRoadTest {
protected:
    drav::OwnerPtr<drav::ISnap> SnapOnto(const drav::IElement* element, const Vector3d& point,
                                         int snapType = drav::SnapType::Nearest) const {
        // The same point is passed twice, and nothing here requires it to lie on the element:
        // tests also use points 300 off the line.
        return m_scene.MakeSnap(snapType, point, element, point);
    }
    // The first point placed at the snapped point.
    bool PlaceAt(qv::ITemporaryDimensionProxyDriveObject& proxy, const drav::ISnap& snap) {
        // The position is read back from the snap, so the proxy's point and its snap agree.
        // Callers pass a temporary snap, which lives until their whole expression ends and so
        // through CreateReference.
        Vector3d point;
        snap.GetSnapPoint(point);
        Move(proxy, point, &snap);
        return CreateReference(proxy);
    }

    qv::GridNew* m_pLine = m_scene.AddGrid({0.0, 0.0}, {4000.0, 0.0});
    qv::TemporaryDimensionLinearProxyDriveObject m_wall{
        drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL};
};

TEST_F(SnapRoadTest, ASnapOntoALineMeasuresAlongItEitherWayButSingleSided) {
    VerticalGrid(-1000.0);
    // Three points: on the line, 300 beside it and on its start. The distance to the line does not
    // count, so the lengths to the grid line at x = -1000 are 2500, 2500 and 1000. The trace
    // prints x + y, which tells the rounds apart as 1500, 1800 and 0.
    for (const Vector3d& point : {Vector3d(1500.0, 0.0, 0.0), Vector3d(1500.0, 300.0, 0.0), Vector3d()}) {
        SCOPED_TRACE(point.X() + point.Y());
        m_wall.ClearTemporaryDimensions();
        ASSERT_TRUE(PlaceAt(m_wall, *SnapOnto(m_pLine, point)));
        const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_wall);
        ASSERT_EQ(lengths.size(), 1u);
        EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), point.X() + 1000.0);
        EXPECT_TRUE(IsProxyReference(lengths[0]->GetTargetRef(), Coordinate3d(point, Vector3d::UnitX()), 0));
        EXPECT_TRUE(lengths[0]->GetIsSingleSide());
        EXPECT_EQ(lengths[0]->GetTargetElementId(), drav::ElementId::InvalidID);
        EXPECT_DOUBLE_EQ(lengths[0]->GetViewScale(), 10.0);
    }
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(SnapRoadTest, ASnappedPointAbreastOfAnEndMeasuresAcrossTheLine) {
    VerticalGrid(-1000.0);
    // The point is level with the start of the line and 300 above it. The length is that 300 down
    // to the line, measured along Y, and not the 1000 to the vertical grid line.
    ASSERT_TRUE(PlaceAt(m_wall, *SnapOnto(m_pLine, {0.0, 300.0, 0.0}, drav::SnapType::Perpendicular)));
    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_wall);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), 300.0);
    EXPECT_TRUE(
        IsProxyReference(lengths[0]->GetTargetRef(), Coordinate3d({0.0, 300.0, 0.0}, Vector3d::UnitY()), 0));
}

TEST_F(SnapRoadTest, WithoutCandidatesTheSnappedElementItselfIsMeasuredTo) {
    // With no vertical grid line in the scene, the line's own start at x = 0 answers: 1500,
    // against 2500 to its far end. When a candidate exists it comes first, even at 2500.
    ASSERT_TRUE(PlaceAt(m_wall, *SnapOnto(m_pLine, {1500.0, 0.0, 0.0})));
    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(m_wall);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), 1500.0);
    EXPECT_EQ(lengths[0]->GetOtherRef()->GetReferencedElementId(), IdOf(m_pLine));
}

TEST_F(SnapRoadTest, OnlyASnapOntoOneStraightElementMakesADimension) {
    // Without this line an empty list would prove little: with it, a plain snap at x = 1500 gives
    // a dimension of 2500.
    VerticalGrid(-1000.0);
    qv::GridNew* pArc = m_scene.AddArcGrid({0.0, 2000.0}, {2000.0, 2000.0}, {1000.0, 2500.0});
    const drav::OwnerPtr<drav::ISnap> opOnLine = SnapOnto(m_pLine, {1500.0, 0.0, 0.0});
    // SnapOnto makes a snap from one element, so the snap with two references is put together by
    // hand from clones, whose ownership moves into it.
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> twoReferences;
    twoReferences.push_back(opOnLine->GetSnappedReferences().front()->Clone());
    twoReferences.push_back(opOnLine->GetSnappedReferences().front()->Clone());
    const drav::Snap twice(drav::SnapType::Nearest, {1500.0, 0.0, 0.0}, std::move(twoReferences), nullptr);

    // Four cases in turn: an arc, a middle point snap, a snap with two references and no snap.
    // Each returns true without a warning, since having nothing to measure is no error, and the
    // one check for an empty list afterwards covers them all.
    EXPECT_TRUE(PlaceAt(m_wall, *SnapOnto(pArc, {1000.0, 2500.0, 0.0})));
    EXPECT_TRUE(PlaceAt(m_wall, *SnapOnto(m_pLine, {1500.0, 0.0, 0.0}, drav::SnapType::MiddlePoint)));
    EXPECT_TRUE(PlaceAt(m_wall, twice));
    Move(m_wall, {1500.0, 0.0, 0.0});
    EXPECT_TRUE(CreateReference(m_wall));
    EXPECT_TRUE(m_wall.GetTemporaryDimensions().empty());
    EXPECT_EQ(Warnings(), Messages());
}

TEST_F(SnapRoadTest, TheIncrementSnapMovesTheFirstPointAlongTheSnappedLine) {
    VerticalGrid(-1000.0);
    // First pass with the increment snap off as a control: the point stays at 1520.
    ASSERT_TRUE(PlaceAt(m_wall, *SnapOnto(m_pLine, {1520.0, 0.0, 0.0})));
    EXPECT_TRUE(qvtest::SamePoint(m_wall.GetReferencePoint(0), {1520.0, 0.0, 0.0}));

    TurnIncrementSnapOn();
    m_wall.ClearTemporaryDimensions();
    // The length 1520 + 1000 = 2520 snaps to 2500, so the point moves back 20 along the line to
    // 1500. The proxy still has a snap after that move.
    ASSERT_TRUE(PlaceAt(m_wall, *SnapOnto(m_pLine, {1520.0, 0.0, 0.0})));
    EXPECT_TRUE(qvtest::SamePoint(m_wall.GetReferencePoint(0), {1500.0, 0.0, 0.0}));
    EXPECT_EQ(ValuesOf(Listed<qv::TemporaryLengthDimension>(m_wall)), std::vector<double>({2500.0}));
    EXPECT_NE(m_wall.GetSnap(), nullptr);
}

TEST_F(SnapRoadTest, AnArcsFirstPointTakesTheSnapRoadWithoutIncrementSnap) {
    TurnIncrementSnapOn();
    VerticalGrid(-1000.0);
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject arc(
        drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    // Same line, same point and the increment snap on, as in the test before, but the arc stays at
    // 1520 and keeps the full length of 2520.
    ASSERT_TRUE(PlaceAt(arc, *SnapOnto(m_pLine, {1520.0, 0.0, 0.0})));
    EXPECT_TRUE(qvtest::SamePoint(arc.GetReferencePoint(0), {1520.0, 0.0, 0.0}));
    EXPECT_EQ(ValuesOf(Listed<qv::TemporaryLengthDimension>(arc)), std::vector<double>({2520.0}));
}

// A selected line is measured from its own references to the candidates, as it stands.
TEST_F(ReferenceRoadTest, ASelectedLineTakesTheCategoryRoadWithoutIncrementSnap) {
    // On purpose, so that 1234 staying 1234 and not 1250 shows that a selected wall is not
    // rounded.
    TurnIncrementSnapOn();
    HorizontalGrid(1234.0);
    qv::Wall* pWall = m_scene.AddWall({0.0, 0.0}, {4000.0, 0.0});
    qv::TemporaryDimensionDriveObject wall(pWall);
    ASSERT_TRUE(CreateReference(wall));
    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(wall);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_DOUBLE_EQ(lengths[0]->GetValue(), 1234.0);
    // Single-sided, unlike the selected point instance, though both carry the id of the selected
    // element.
    EXPECT_TRUE(lengths[0]->GetIsSingleSide());
    EXPECT_EQ(lengths[0]->GetTargetElementId(), IdOf(pWall));
}

TEST_F(ReferenceRoadTest, FailedSearchesInsideTheLinearAndArcCreatorsStillSucceed) {
    qv::TemporaryDimensionLinearProxyDriveObject wall(
        drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    wall.SetStatus(DriveObjectStatus::SelectingSecondPoint);
    m_pUiView->SetModelViewAvailable(false);
    for (const DriveObjectType type : {DriveObjectType::Linear, DriveObjectType::Arc}) {
        // The same search failure makes the point creator return false and add a second warning.
        // Here the result is true and each creator leaves just the search's own warning, so a
        // caller cannot tell the failure from the result.
        EXPECT_TRUE(CreatorFor(type)->CreateReferenceDimension(m_pUiView, nullptr, &wall));
    }
    m_pUiView->SetModelViewAvailable(true);
    EXPECT_EQ(Warnings(), Messages({L"pModelView为空", L"pModelView为空"}));
}

}  // namespace

// A selected window in its wall: measured from its own references, among the candidates and its host, one
// way.
TEST_F(HostedPointTest, ASelectedWindowIsMeasuredOneWayFromItsOwnReferencesWithoutIncrementSnap) {
    // The snap is on, yet the length stays 2480 instead of going to 2500. It runs from the
    // window's centre: 3000 - 520 = 2480 to the right grid line, shorter than the 2520 to the left
    // one. Measuring from the jambs takes the architecture reporters, which are not installed
    // here.
    TurnIncrementSnapOn();
    qv::QvWindow* pWindow = m_scene.AddWindow(m_pWall, {520.0, 0.0});
    ASSERT_NE(pWindow, nullptr);
    qv::TemporaryDimensionDriveObject window(pWindow);
    ASSERT_TRUE(window.IsOnHost());
    ASSERT_TRUE(CreateReference(window));

    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(window);
    // Only the first dimension is checked below, so the list must not be empty, but further
    // entries are allowed.
    ASSERT_FALSE(lengths.empty());
    ExpectReferenceDimensions({lengths.front()}, {2480.0}, true, IdOf(pWindow));
    // Its reference lies on the dimension line: the text goes to the far side.
    EXPECT_EQ(lengths.front()->GetTextSideType(), TemporaryLengthDimensionTextSideType::OppositeSide);
    EXPECT_EQ(Warnings(), Messages());
}

// A selected window with the architecture reporters installed: its jambs on the open side are its own
// references, and the text of each dimension stands on the side the jamb lies off the dimension line.
class ArchitectureWindowTest : public HostedPointTest, public ::testing::WithParamInterface<int> {
    // A member of the derived class, so the reporters go in after the scene is built and come out
    // before it is torn down.
    const ArchitectureReportersInstalled m_architecture;
};

TEST_P(ArchitectureWindowTest, EachJambIsMeasuredOutwardsWithItsTextOnItsOpenSide) {
    qv::SceneOpeningSettings settings;
    settings.openSideType = GetParam();
    qv::QvWindow* pWindow = m_scene.AddWindow(m_pWall, {520.0, 0.0}, settings);
    ASSERT_NE(pWindow, nullptr);
    qv::TemporaryDimensionDriveObject window(pWindow);
    ASSERT_TRUE(CreateReference(window));

    const Lengths lengths = Listed<qv::TemporaryLengthDimension>(window);
    ASSERT_EQ(lengths.size(), 2u);
    // The same lengths as for the window being placed, from jambs at 70 and 970, now with the id
    // of the window. They do not depend on the open side; only the text sides below do.
    ExpectReferenceDimensions(lengths, {2070.0, 2030.0}, true, IdOf(pWindow));
    const bool isExterior = GetParam() < 2;
    // The jambs lie on the open face, off the dimension line: exterior on the wall's left (+Y).
    const auto* pJamb = drav::QueryAs<qv::TemporaryDimensionPositioningReference>(lengths[0]->GetTargetRef());
    ASSERT_NE(pJamb, nullptr);
    // The sign is turned for an interior window, so a positive value means in both cases that the
    // jamb lies off the wall's centre line towards the open side.
    EXPECT_GT(isExterior ? pJamb->GetRefPointOffsets().Y() : -pJamb->GetRefPointOffsets().Y(), 0.0);
    // The two jambs look in opposite directions along the wall, so one and the same open face is
    // the opposite side for the first and the normal side for the second. Changing the open side
    // swaps both.
    EXPECT_EQ(lengths[0]->GetTextSideType(), isExterior ? TemporaryLengthDimensionTextSideType::OppositeSide
                                                        : TemporaryLengthDimensionTextSideType::NormalSide);
    EXPECT_EQ(lengths[1]->GetTextSideType(), isExterior ? TemporaryLengthDimensionTextSideType::NormalSide
                                                        : TemporaryLengthDimensionTextSideType::OppositeSide);
    EXPECT_EQ(Warnings(), Messages());
}

// One value from each side of the test's own `< 2` split: 0 runs as exterior and 2 as interior.
INSTANTIATE_TEST_SUITE_P(OpenSides, ArchitectureWindowTest, ::testing::Values(0, 2));
