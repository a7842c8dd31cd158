/*
 * Tests the drive objects that own a list of temporary dimensions: the one built on an element and
 * the four proxies built on picked points. Listed dimensions are elements of the scene's document,
 * and a drive object deletes them when it is cleared, assigned to or destroyed; the tests follow
 * this by id and by comparing the recorded warnings in order. The element kind classifies its
 * element on construction and answers from it. The proxy kinds keep a point list whose length
 * follows the status, and the arc kinds derive further points from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "DevService/DebugMessageMgr.h"
#include "Math/Vector3dUtils.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "Snap/Snap.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"
#include "UiView/UiDocumentViewManager.h"

namespace {

using drav::BuiltInCategoryUniIdentities;
using drav::Vector3d;
using qvtest::Messages;
using qvtest::Warnings;

// Dimensions belong to the document, so a raw pointer to one dies with its deletion. Tests
// therefore read the id while the dimension still exists and ask for that id afterwards.
class DriveObjectTest : public qvtest::RecordsClearedTest {
protected:
    // A length dimension between two fixed planes, 1000 apart along X.
    qv::TemporaryLengthDimension* AddDimension() {
        return qv::TemporaryLengthDimension::Create(
            m_scene.GetModelView(), qv::TemporaryDimensionProxyReference::Create(Frame({0, 0, 0}), 0),
            qv::TemporaryDimensionProxyReference::Create(Frame({1000, 0, 0}), 1),
            qv::TemporaryDimensionDrivedType::Reference, drav::ElementId::InvalidID, true);
    }
    // A dimension that measures to a grid, so that deleting the grid makes it invalid.
    qv::TemporaryLengthDimension* AddDimensionToGrid(const drav::IElement* grid) {
        // The first side is a fixed plane; only the second depends on the grid element, so the
        // dimension's validity ends with the grid.
        return qv::TemporaryLengthDimension::Create(
            m_scene.GetModelView(), qv::TemporaryDimensionProxyReference::Create(Frame({0, 500, 0}), 0),
            qv::TemporaryDimensionPositioningReference::Create(
                grid, qv::PositioningReferenceDirectionType::LeftNormal, 0.5),
            qv::TemporaryDimensionDrivedType::Reference, drav::ElementId::InvalidID, true);
    }
    static drav::Coordinate3d Frame(const Vector3d& origin) {
        return drav::Coordinate3d(origin, Vector3d::UnitX());
    }
    static drav::ElementId IdOf(const qv::TemporaryDimensionBase* dimension) {
        return dimension->GetDimensionId();
    }
    bool Exists(const drav::ElementId& id) const { return m_scene.GetDocument()->GetElement(id) != nullptr; }

    // A fixture member, so it outlives the drive objects declared in the test bodies. Their
    // destructors delete dimensions from this document, which must still be there.
    qv::SceneBuilder m_scene;
};

TEST_F(DriveObjectTest, ClearingDeletesEveryListedDimensionAndForgetsTheEdit) {
    qv::TemporaryDimensionDriveObject driveObject(m_scene.AddGrid({-5000, 0}, {5000, 0}));
    qv::TemporaryLengthDimension* first = AddDimension();
    qv::TemporaryLengthDimension* second = AddDimension();
    const drav::ElementId firstId = IdOf(first);
    const drav::ElementId secondId = IdOf(second);
    driveObject.AddTemporaryDimension(first);
    // A null between the two dimensions: clearing has to reach the second one all the same, and
    // without a warning.
    driveObject.AddTemporaryDimension(nullptr);
    driveObject.AddTemporaryDimension(second);
    // Makes the second dimension the one being edited, with 12.5 as its value. Clearing has to
    // reset both to the invalid id and 0.0, or the edit would name a deleted element.
    driveObject.Update(m_scene.GetModelView(), secondId, 12.5);
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionId(), secondId);
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionById(secondId), second);

    driveObject.ClearTemporaryDimensions();

    EXPECT_FALSE(Exists(firstId));
    EXPECT_FALSE(Exists(secondId));
    EXPECT_TRUE(driveObject.GetTemporaryDimensions().empty());
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionValue(), 0.0);
    EXPECT_TRUE(Warnings().empty());
}

// Removing puts null in the entry instead of closing the gap, so the other indexes keep their
// meaning: the list stays at 3 entries while the count of live dimensions drops to 2.
TEST_F(DriveObjectTest, RemovedDimensionLeavesANullEntryAndIsNotDeletedTwice) {
    qv::TemporaryDimensionDriveObject driveObject(m_scene.AddGrid({-5000, 0}, {5000, 0}));
    qv::TemporaryLengthDimension* dimensions[] = {AddDimension(), AddDimension(), AddDimension()};
    for (qv::TemporaryLengthDimension* dimension : dimensions) {
        driveObject.AddTemporaryDimension(dimension);
    }
    const drav::ElementId middleId = IdOf(dimensions[1]);
    const drav::ElementId lastId = IdOf(dimensions[2]);

    EXPECT_TRUE(driveObject.RemoveTemporaryDimension(dimensions[1]));

    EXPECT_FALSE(Exists(middleId));
    const std::vector<qv::TemporaryDimensionBase*> listed = driveObject.GetTemporaryDimensions();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[1], nullptr);
    EXPECT_EQ(driveObject.GetTemporaryDimensionCount(), 2);
    // The removed id counts as unlisted, so the update is refused with one warning and no edit is
    // recorded.
    driveObject.Update(m_scene.GetModelView(), middleId, 1.0);
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);
    EXPECT_EQ(Warnings(), Messages{L"dimensionId无效"});

    // Clearing passes the null entry silently: the remaining dimensions go, and the warning list
    // is the same as before.
    driveObject.ClearTemporaryDimensions();
    EXPECT_FALSE(Exists(lastId));
    EXPECT_EQ(Warnings(), Messages{L"dimensionId无效"});
}

// Both calls report success, since there is nothing to remove. The unlisted dimension must
// survive, as a drive object may delete only what it lists.
TEST_F(DriveObjectTest, RemovingNothingOrAnUnlistedDimensionChangesNothing) {
    qv::TemporaryDimensionLinearProxyDriveObject proxy(BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    qv::TemporaryLengthDimension* unlisted = AddDimension();
    EXPECT_TRUE(proxy.RemoveTemporaryDimension(nullptr));
    EXPECT_TRUE(proxy.RemoveTemporaryDimension(unlisted));
    EXPECT_TRUE(Exists(IdOf(unlisted)));
}

// A removal that the document refuses still empties the slot, so the dimension is given up and not
// tried again. The warnings show it: the first comes from the removal, the second from clearing
// the other locked dimension, and a retry of the first would add a third.
TEST_F(DriveObjectTest, RefusedDeletionsWarnWithTheDocumentsReasonAndAreNotRetried) {
    qv::TemporaryDimensionLinearProxyDriveObject proxy(BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    qv::TemporaryLengthDimension* locked = AddDimension();
    qv::TemporaryLengthDimension* alsoLocked = AddDimension();
    qv::TemporaryLengthDimension* free = AddDimension();
    m_scene.GetDocument()->RefuseDeletion(IdOf(locked), L"已锁定");
    m_scene.GetDocument()->RefuseDeletion(IdOf(alsoLocked), L"也锁定");
    proxy.AddTemporaryDimension(locked);
    proxy.AddTemporaryDimension(alsoLocked);
    // Listed after the refused ones, so its deletion shows that clearing carries on past a
    // refusal.
    proxy.AddTemporaryDimension(free);

    const drav::ElementId freeId = IdOf(free);

    EXPECT_FALSE(proxy.RemoveTemporaryDimension(locked));
    EXPECT_EQ(proxy.GetTemporaryDimensions()[0], nullptr);
    proxy.ClearTemporaryDimensions();

    EXPECT_EQ(Warnings(), (Messages{L"已锁定", L"也锁定"}));
    EXPECT_FALSE(Exists(freeId));
    EXPECT_TRUE(proxy.GetTemporaryDimensions().empty());
}

// The first pDoc warning comes from the removal, the second from clearing withoutDocument and the
// last from clearing withoutOwner. The removed entry is null by then and adds none. The skipped
// dimensions leave the list although they remain in the document.
TEST_F(DriveObjectTest, DimensionsWithoutDocumentOrOwnerAreSkippedAndUnlisted) {
    qv::TemporaryDimensionDriveObject driveObject(m_scene.AddGrid({-5000, 0}, {5000, 0}));
    qv::TemporaryLengthDimension* withoutDocument = AddDimension();
    qv::TemporaryLengthDimension* withoutOwner = AddDimension();
    qv::TemporaryLengthDimension* removedWithoutDocument = AddDimension();
    withoutDocument->SetReportsNoDocument(true);
    withoutOwner->SetReportsNoOwnerElement(true);
    removedWithoutDocument->SetReportsNoDocument(true);
    for (qv::TemporaryLengthDimension* dimension : {withoutDocument, withoutOwner, removedWithoutDocument}) {
        driveObject.AddTemporaryDimension(dimension);
    }

    EXPECT_FALSE(driveObject.RemoveTemporaryDimension(removedWithoutDocument));
    EXPECT_EQ(driveObject.GetTemporaryDimensions()[2], nullptr);
    driveObject.ClearTemporaryDimensions();

    EXPECT_EQ(Warnings(), (Messages{L"pDoc为空", L"pDoc为空", L"pElement为空"}));
    EXPECT_TRUE(driveObject.GetTemporaryDimensions().empty());
    EXPECT_TRUE(Exists(IdOf(withoutDocument)));
    EXPECT_TRUE(Exists(IdOf(withoutOwner)));
}

// The host applies what the element drive object accepts, so it refuses what it could not record and any
// value that is no number.
TEST_F(DriveObjectTest, UpdateOfAnUnlistedIdOrOfNoNumberIsRefusedAndKeepsThePreviousEdit) {
    qv::TemporaryDimensionDriveObject driveObject(m_scene.AddGrid({-5000, 0}, {5000, 0}));
    qv::TemporaryLengthDimension* dimension = AddDimension();
    driveObject.AddTemporaryDimension(dimension);
    // Recording an edit works without a view. This call sets the values that the three refused
    // ones below must not disturb.
    EXPECT_TRUE(driveObject.Update(nullptr, IdOf(dimension), 300.0));

    EXPECT_FALSE(driveObject.Update(nullptr, drav::ElementId(987654), 7.0));
    EXPECT_FALSE(driveObject.Update(nullptr, IdOf(dimension), std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(driveObject.Update(nullptr, IdOf(dimension), -std::numeric_limits<double>::infinity()));

    // The refused calls have to check before they record, otherwise the id would now be 987654 or
    // the value something other than 300.0.
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionId(), IdOf(dimension));
    EXPECT_EQ(driveObject.GetEditingTemporaryDimensionValue(), 300.0);
    ASSERT_EQ(drav::DebugMessageMgr::GetWarnings().size(), 3u);
    EXPECT_EQ(drav::DebugMessageMgr::GetWarnings()[0].message, L"dimensionId无效");
    // The function names tell the two checks apart: the unlisted id is refused in the base class,
    // the bad number in the element class's own override.
    EXPECT_EQ(drav::DebugMessageMgr::GetWarnings()[0].function, "qv::ITemporaryDimensionDriveObject::Update");
    EXPECT_EQ(Warnings(), (Messages{L"dimensionId无效", L"value无效", L"value无效"}));
    EXPECT_EQ(drav::DebugMessageMgr::GetWarnings()[1].function, "qv::TemporaryDimensionDriveObject::Update");
}

TEST_F(DriveObjectTest, InvalidDimensionsAreRemovedAndValidOnesStay) {
    qv::GridNew* grid = m_scene.AddGrid({-5000, 0}, {5000, 0});
    qv::TemporaryDimensionLinearProxyDriveObject proxy(BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    qv::TemporaryLengthDimension* toGrid = AddDimensionToGrid(grid);
    qv::TemporaryLengthDimension* fixed = AddDimension();
    proxy.AddTemporaryDimension(toGrid);
    proxy.AddTemporaryDimension(fixed);
    const drav::ElementId toGridId = IdOf(toGrid);
    // Guards the premise of the test: the dimension has to be valid first, so that deleting the
    // grid is what makes it invalid.
    ASSERT_TRUE(toGrid->IsValid());
    std::wstring error;
    drav::ElementId gridId;
    grid->GetElementId(gridId);
    ASSERT_TRUE(m_scene.GetDocument()->DeleteElement(gridId, error));

    // The invalid dimension is already left out here while it is still listed. The removal that
    // follows also deletes it from the document.
    EXPECT_EQ(proxy.GetEditableTemporaryDimensions(), std::vector<qv::TemporaryDimensionBase*>{fixed});
    EXPECT_TRUE(proxy.RemoveInvalidTemporaryDimension());

    EXPECT_FALSE(Exists(toGridId));
    EXPECT_EQ(proxy.GetTemporaryDimensionCount(), 1);
    EXPECT_TRUE(Exists(IdOf(fixed)));
}

// Every kind of drive object, owned as the manager owns it.
drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> MakeDriveObject(int kind, drav::IElement* element) {
    const drav::UniIdentity& wall = BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
    // Kinds 1 to 4 are proxies of the wall category and ignore the element, so a null one will do
    // for them. Numbers outside 0 to 3 give the last kind.
    switch (kind) {
        case 0:
            return drav::MakeOwner<qv::TemporaryDimensionDriveObject>(element);
        case 1:
            return drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(wall);
        case 2:
            return drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(wall);
        case 3:
            return drav::MakeOwner<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(wall);
        default:
            return drav::MakeOwner<qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject>(wall);
    }
}

TEST_F(DriveObjectTest, DestroyingAnyDriveObjectThroughItsOwnerDeletesItsDimensionsOnce) {
    qv::GridNew* grid = m_scene.AddGrid({-5000, 0}, {5000, 0});
    for (int kind = 0; kind < 5; ++kind) {
        drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> driveObject = MakeDriveObject(kind, grid);
        qv::TemporaryLengthDimension* first = AddDimension();
        qv::TemporaryLengthDimension* second = AddDimension();
        const drav::ElementId ids[] = {IdOf(first), IdOf(second)};
        driveObject->AddTemporaryDimension(first);
        driveObject->AddTemporaryDimension(second);
        // Counted once both dimensions and their grips are there, so the difference after the
        // reset is the destructor's work alone: 2 dimensions of 3 elements each make 6. It would
        // also show a deleted grid, which the later rounds still need.
        const std::size_t elementsBefore = m_scene.GetDocument()->GetElementCount();

        driveObject.reset();

        for (const drav::ElementId& id : ids) {
            EXPECT_FALSE(Exists(id)) << "kind " << kind;
        }
        // Each dimension goes with its two grip points.
        EXPECT_EQ(m_scene.GetDocument()->GetElementCount(), elementsBefore - 6) << "kind " << kind;
    }
    // Covers all five rounds, since nothing in the loop clears the warnings.
    EXPECT_TRUE(Warnings().empty());
}

// A drive object deletes its listed dimensions when it is destroyed, so two of them must not list
// the same one. A copy therefore takes over the element, type and setting but starts with an empty
// list.
TEST_F(DriveObjectTest, CopiesListNoDimensionsAndAssignmentDeletesTheTargetsOwn) {
    qv::GridNew* grid = m_scene.AddGrid({-5000, 0}, {5000, 0});
    qv::TemporaryDimensionDriveObject original(grid);
    qv::TemporaryLengthDimension* kept = AddDimension();
    original.AddTemporaryDimension(kept);
    original.SetAutoUpdateWhenSwitchDimension(false);
    {
        // The inner scope destroys copy and other while original lives on. If either had taken
        // over kept, it would be gone from the document afterwards.
        qv::TemporaryDimensionDriveObject copy(original);
        EXPECT_TRUE(copy.GetTemporaryDimensions().empty());
        EXPECT_FALSE(copy.GetAutoUpdateWhenSwitchDimension());
        EXPECT_EQ(copy.GetTargetElement(), grid);
        EXPECT_EQ(copy.GetType(), qv::DriveObjectType::Linear);

        qv::TemporaryDimensionDriveObject other(nullptr);
        qv::TemporaryLengthDimension* targetsOwn = AddDimension();
        const drav::ElementId targetsOwnId = IdOf(targetsOwn);
        other.AddTemporaryDimension(targetsOwn);
        // Assignment empties the target's list, so its own dimension has to be deleted at this
        // point, or it would stay in the document with no drive object listing it.
        other = original;
        EXPECT_FALSE(Exists(targetsOwnId));
        EXPECT_TRUE(other.GetTemporaryDimensions().empty());
        EXPECT_EQ(other.GetTargetElement(), grid);
    }
    EXPECT_TRUE(Exists(IdOf(kept)));
    EXPECT_EQ(original.GetTemporaryDimensionCount(), 1);
}

// Kinds are compared as pointers, so ClassType has to return the same address on each call. Only
// the last check compares the text, which carries no namespace.
TEST_F(DriveObjectTest, ClassKinds) {
    qv::GridNew* grid = m_scene.AddGrid({-5000, 0}, {5000, 0});
    const char* base = qv::ITemporaryDimensionDriveObject::ClassType();
    const char* proxy = qv::ITemporaryDimensionProxyDriveObject::ClassType();
    const char* ownKinds[] = {qv::TemporaryDimensionDriveObject::ClassType(),
                              qv::TemporaryDimensionPointProxyDriveObject::ClassType(),
                              qv::TemporaryDimensionLinearProxyDriveObject::ClassType(),
                              qv::TemporaryDimensionArcBy3PtsProxyDriveObject::ClassType(),
                              qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject::ClassType()};
    for (int kind = 0; kind < 5; ++kind) {
        drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> driveObject = MakeDriveObject(kind, grid);
        EXPECT_EQ(driveObject->ObjectKind(), ownKinds[kind]);
        // Of the five concrete kinds, an object answers to its own alone.
        for (int other = 0; other < 5; ++other) {
            EXPECT_EQ(driveObject->QueryObject(ownKinds[other]) != nullptr, kind == other)
                << kind << " " << other;
        }
        EXPECT_EQ(driveObject->QueryObject(base), driveObject.get());
        // Kind 0 is the element drive object, the only one of the five outside the proxy branch.
        EXPECT_EQ(driveObject->QueryObject(proxy) != nullptr, kind != 0);
        EXPECT_EQ(driveObject->QueryObject(nullptr), nullptr);
    }
    EXPECT_STREQ(qv::TemporaryDimensionArcBy3PtsProxyDriveObject::ClassType(),
                 "TemporaryDimensionArcBy3PtsProxyDriveObject");
}

// Adds nothing to the fixture; it gives the tests of the element-backed kind a group of their own.
class ElementDriveObjectTest : public DriveObjectTest {};

TEST_F(ElementDriveObjectTest, ClassifiesTheElementByItsPosition) {
    // The first of several plain instances that each lack something needed to find a type. It has
    // the grid category but no geometry, and its warning differs from that of the point-family
    // instance without a position, so grids take a route of their own.
    drav::Instance* gridWithoutGeometry = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(BuiltInCategoryUniIdentities::BICU_NEW_GRID));
    drav::Instance* withoutPosition = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY));
    drav::Instance* withoutGeometry = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY));
    // A position object that holds no geometry, to tell this case from the instance above, which
    // has no position at all.
    withoutGeometry->SetElementPosition(drav::MakeOwner<drav::ElementPosition>(nullptr));
    drav::Instance* withoutBasicInformation = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(BuiltInCategoryUniIdentities::BICU_NEW_GRID));
    // Without basic information this instance fails earlier than gridWithoutGeometry, although
    // both were made with the grid category: it draws the pBasicInfo warning and not the one about
    // the grid.
    withoutBasicInformation->RemoveBasicInformation();
    qv::Wall* host = m_scene.AddWall({0, -3000}, {6000, -3000});
    struct Case {
        const char* name;
        drav::IElement* element;
        qv::DriveObjectType type;
        Messages warnings;
    };
    using Type = qv::DriveObjectType;
    // The door and the free instance both count as points, so a host makes no difference to the
    // type. Straight and arc versions of grids and walls are told apart by their geometry.
    const Case cases[] = {
        {"grid line", m_scene.AddGrid({0, 0}, {0, 5000}), Type::Linear, {}},
        {"arc grid", m_scene.AddArcGrid({0, 0}, {4000, 0}, {2000, 2000}), Type::Arc, {}},
        {"grid without geometry", gridWithoutGeometry, Type::Undetermined, {L"非法的轴线类型"}},
        {"reference plane", m_scene.AddReferencePlane({0, 0}, {5000, 5000}), Type::Linear, {}},
        {"point family", m_scene.AddPointFamilyInstance({100, 100}), Type::Point, {}},
        {"door on a wall", m_scene.AddDoor(host, {3000, -3000}), Type::Point, {}},
        {"straight wall", m_scene.AddWall({0, 2000}, {4000, 2000}), Type::Linear, {}},
        {"arc wall", m_scene.AddArcWall({0, 5000}, {4000, 5000}, {2000, 7000}), Type::Arc, {}},
        {"no position", withoutPosition, Type::Undetermined, {L"pPosition为空"}},
        {"no position geometry", withoutGeometry, Type::Undetermined, {L"pPositionGeometry为空"}},
        {"no basic information", withoutBasicInformation, Type::Undetermined, {L"pBasicInfo为空"}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.element, nullptr) << c.name;
        // Cleared right before the construction, because classifying in the constructor is what
        // writes the warnings.
        drav::DebugMessageMgr::ClearWarnings();
        qv::TemporaryDimensionDriveObject driveObject(c.element);
        EXPECT_EQ(driveObject.GetType(), c.type) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(ElementDriveObjectTest, WithoutAViewItStaysUndeterminedButTakesItsStrategies) {
    qv::GridNew* grid = m_scene.AddGrid({0, 0}, {0, 5000});
    // Has to precede the construction, which reads the current view while classifying. The one
    // missing view gives two warnings, for the UI view first and then for the model view.
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(nullptr);

    qv::TemporaryDimensionDriveObject driveObject(grid);

    EXPECT_EQ(driveObject.GetType(), qv::DriveObjectType::Undetermined);
    EXPECT_EQ(Warnings(), (Messages{L"pUiView为空", L"pModleView为空"}));
    // Valid nonetheless, as the strategies are found without a view.
    EXPECT_TRUE(driveObject.IsValid());
}

TEST_F(ElementDriveObjectTest, AnswersFromTheElement) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    qv::QvDoor* door = m_scene.AddDoor(wall, {2000, 0});
    qv::TemporaryDimensionDriveObject wallObject(wall);
    qv::TemporaryDimensionDriveObject doorObject(door);

    EXPECT_EQ(wallObject.GetReferencePointCount(), 2);
    // A wall answers with its two ends, start first, so index 1 is the end at x = 6000. The door
    // has a single point.
    EXPECT_EQ(wallObject.GetReferencePoint(1), Vector3d(6000, 0, 0));
    EXPECT_TRUE(wallObject.GetCategoryUid().HasSameValue(BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL));
    EXPECT_FALSE(wallObject.IsOnHost());
    drav::ElementId wallId;
    wall->GetElementId(wallId);
    EXPECT_TRUE(doorObject.IsOnHost());
    EXPECT_EQ(doorObject.GetHostId(), wallId);
    EXPECT_EQ(doorObject.GetReferencePointCount(), 1);

    // Preset to a value that is no point of this wall. GetCenterPoint returns true and leaves the
    // argument alone, so for a straight wall a true result does not mean that a point was written.
    Vector3d point(1, 2, 3);
    EXPECT_TRUE(wallObject.GetCenterPoint(point));
    EXPECT_EQ(point, Vector3d(1, 2, 3));
    EXPECT_TRUE(wallObject.IsValid());
    EXPECT_TRUE(Warnings().empty());

    // A category without strategies gives a group of two empty lists.
    drav::Instance* uncategorised = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(drav::UniIdentity::Create("c0ffee00-0000-4000-8000-000000000002")));
    // Validity here depends on strategies being found, so an element with an unknown category is
    // not valid even though it exists in the document.
    EXPECT_FALSE(qv::TemporaryDimensionDriveObject(uncategorised).IsValid());
}

// A wall has indexes 0 and 1, so both -1 and 2 are refused. The warnings follow the calls: the
// third index warning comes from GetOnArcPoint, which also overwrites the preset (1, 2, 3) with
// zero, then come the refused setter and the unlisted id.
TEST_F(ElementDriveObjectTest, RefusesWhatAnElementCannotDo) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    qv::TemporaryDimensionDriveObject wallObject(wall);
    Vector3d point(1, 2, 3);

    EXPECT_EQ(wallObject.GetReferencePoint(-1), Vector3d::Zero());
    EXPECT_EQ(wallObject.GetReferencePoint(2), Vector3d::Zero());
    EXPECT_TRUE(wallObject.GetOnArcPoint(point));
    EXPECT_EQ(point, Vector3d::Zero());
    wallObject.SetReferencePoint(0, Vector3d(5, 5, 5));
    EXPECT_FALSE(wallObject.Update(m_scene.GetModelView(), drav::ElementId(424242), 1.0));

    EXPECT_EQ(Warnings(),
              (Messages{L"index非法", L"index非法", L"index非法", L"不应调用这里", L"dimensionId无效"}));
}

TEST_F(ElementDriveObjectTest, MissingReferencePointsAreReportedByTheOperationAsked) {
    drav::Instance* withoutPosition = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY));
    const qv::TemporaryDimensionDriveObject driveObject(withoutPosition);
    // The constructor has already warned about the missing position; only the two calls below are
    // to be counted.
    drav::DebugMessageMgr::ClearWarnings();

    EXPECT_EQ(driveObject.GetReferencePointCount(), 0);
    EXPECT_EQ(driveObject.GetReferencePoint(0), Vector3d::Zero());

    const std::vector<drav::DebugWarning> warnings = drav::DebugMessageMgr::GetWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].message, L"获取定位失败");
    // The message is the same for both calls, but the function name is that of the operation the
    // caller used. Any step they share has to pass that name on instead of reporting its own.
    EXPECT_EQ(warnings[0].function, "qv::TemporaryDimensionDriveObject::GetReferencePointCount");
    EXPECT_EQ(warnings[1].message, L"获取定位失败");
    EXPECT_EQ(warnings[1].function, "qv::TemporaryDimensionDriveObject::GetReferencePoint");
}

TEST_F(ElementDriveObjectTest, HostIdZeroCountsAsHostedAndNoElementGivesTheFallbacks) {
    drav::Instance* hosted = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(BuiltInCategoryUniIdentities::BICU_NEW_DOOR));
    // Id 0 counts as a host, so a check for a positive id would wrongly call this door free.
    hosted->SetHostElementId(drav::ElementId(0));
    EXPECT_TRUE(qv::TemporaryDimensionDriveObject(hosted).IsOnHost());

    drav::DebugMessageMgr::ClearWarnings();
    const qv::TemporaryDimensionDriveObject none(nullptr);
    EXPECT_EQ(none.GetType(), qv::DriveObjectType::Undetermined);
    EXPECT_TRUE(none.GetCategoryUid().HasSameValue(drav::UniIdentity::InvalidUid));
    // The fallback direction is +X and not zero, unlike a line proxy with a single point.
    EXPECT_EQ(none.GetObjectDir(m_scene.GetModelView()), Vector3d::UnitX());
    EXPECT_FALSE(none.IsOnHost());
    EXPECT_EQ(none.GetHostId(), drav::ElementId::InvalidID);
    // Four warnings for one construction and five queries, so at least two of these steps stay
    // silent.
    EXPECT_EQ(Warnings(), Messages(4, L"m_pElement为空"));
}

class ProxyDriveObjectTest : public DriveObjectTest {
protected:
    // The point count doubles as the status, for instance 3 for three points. Setting it first
    // resizes the list to that length, so the updates replace entries and do not append. An empty
    // vector gives status 0 and leaves no points.
    static void SetPoints(qv::ITemporaryDimensionProxyDriveObject& proxy,
                          const std::vector<Vector3d>& points) {
        proxy.SetStatus(static_cast<qv::DriveObjectStatus>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            proxy.UpdatePoint(static_cast<int>(i), points[i], nullptr);
        }
    }
    drav::OwnerPtr<drav::ISnap> SnapAt(const Vector3d& cursor) const {
        return m_scene.MakeSnap(drav::SnapType::EndPoint, cursor, nullptr, cursor);
    }
    const drav::UniIdentity& m_wall = BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
};

// Walks one proxy up and down through the statuses. The single warning at the end belongs to the
// read from the empty list; the later read at index 2 finds an entry, as growing fills new ones
// with zero.
TEST_F(ProxyDriveObjectTest, PointsFollowTheStatus) {
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(m_wall);
    EXPECT_EQ(proxy.GetReferencePointCount(), 0);
    EXPECT_EQ(proxy.GetReferencePoint(0), Vector3d::Zero());

    proxy.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    EXPECT_EQ(proxy.GetReferencePointCount(), 1);
    proxy.UpdatePoint(0, Vector3d(1, 1, 0), nullptr);
    proxy.SetStatus(qv::DriveObjectStatus::SelectingSecondPoint);
    // Growing from 1 point to 3 keeps the entry at index 0 and puts zeros behind it.
    proxy.SetStatus(qv::DriveObjectStatus::SelectingThirdPoint);
    EXPECT_EQ(proxy.GetReferencePointCount(), 3);
    EXPECT_EQ(proxy.GetReferencePoint(0), Vector3d(1, 1, 0));
    EXPECT_EQ(proxy.GetReferencePoint(2), Vector3d::Zero());

    // Going back cuts the list to one point but keeps its value.
    proxy.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    EXPECT_EQ(proxy.GetReferencePointCount(), 1);
    EXPECT_EQ(proxy.GetReferencePoint(0), Vector3d(1, 1, 0));
    // The same status again reshapes again: the appended point goes.
    proxy.UpdatePoint(1, Vector3d(2, 2, 0), nullptr);
    proxy.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    EXPECT_EQ(proxy.GetReferencePointCount(), 1);
    // This status holds no points, so the list is emptied.
    proxy.SetStatus(qv::DriveObjectStatus::Selected);
    EXPECT_EQ(proxy.GetReferencePointCount(), 0);
    EXPECT_EQ(Warnings(), Messages{L"index无效"});
}

TEST_F(ProxyDriveObjectTest, UpdatePointTakesTheSnapFirstAndRefusesFarIndexes) {
    qv::TemporaryDimensionLinearProxyDriveObject proxy(m_wall);
    proxy.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    drav::OwnerPtr<drav::ISnap> snap = SnapAt(Vector3d(5, 0, 0));

    // Index 2 is refused, as the list has one point and the next free index is 1. The snap is
    // taken over before this check, so it is stored although the point is not.
    proxy.UpdatePoint(2, Vector3d(9, 9, 9), snap.get());
    ASSERT_NE(proxy.GetSnap(), nullptr);
    // The proxy holds an object of its own, which must survive the reset of the caller's snap
    // below.
    EXPECT_NE(proxy.GetSnap(), snap.get());
    const drav::ISnap* held = proxy.GetSnap();
    snap.reset();
    // Hands the proxy the snap it already holds. It has to stay in place, since replacing it would
    // free the object the argument points to. Index 1 equals the list length, so the point is
    // appended.
    proxy.UpdatePoint(1, Vector3d(1, 0, 0), proxy.GetSnap());
    EXPECT_EQ(proxy.GetSnap(), held);
    EXPECT_EQ(proxy.GetReferencePointCount(), 2);
    // The index is refused again, but the null snap still counts and drops the one held.
    proxy.UpdatePoint(-1, Vector3d(9, 9, 9), nullptr);
    EXPECT_EQ(proxy.GetSnap(), nullptr);

    EXPECT_EQ(proxy.GetReferencePointCount(), 2);
    EXPECT_EQ(Warnings(), (Messages{L"index异常", L"index异常"}));
}

TEST_F(ProxyDriveObjectTest, SetReferencePointSetsOrAppendsOnly) {
    qv::TemporaryDimensionLinearProxyDriveObject proxy(m_wall);
    // On the empty list index 0 equals the length, so the first call appends and the second
    // replaces. Index 2 would leave a gap behind the one point and is refused, as is -1.
    proxy.SetReferencePoint(0, Vector3d(1, 0, 0));
    proxy.SetReferencePoint(0, Vector3d(2, 0, 0));
    proxy.SetReferencePoint(2, Vector3d(3, 0, 0));
    proxy.SetReferencePoint(-1, Vector3d(3, 0, 0));
    EXPECT_EQ(proxy.GetReferencePointCount(), 1);
    EXPECT_EQ(proxy.GetReferencePoint(0), Vector3d(2, 0, 0));
    EXPECT_EQ(Warnings(), (Messages{L"index无效", L"index无效"}));
}

TEST_F(ProxyDriveObjectTest, ObjectDirectionAndTargetPoint) {
    qv::TemporaryDimensionLinearProxyDriveObject line(m_wall);
    SetPoints(line, {Vector3d(0, 0, 0)});
    EXPECT_EQ(line.GetObjectDir(nullptr), Vector3d::Zero());
    SetPoints(line, {Vector3d(0, 0, 0), Vector3d(0, 300, 0)});
    // The vector (0, 300, 0) between the points comes out with length 1, whereas the point proxy
    // below returns the direction it was given, length 2 included.
    EXPECT_EQ(line.GetObjectDir(nullptr), Vector3d::UnitY());

    qv::TemporaryDimensionPointProxyDriveObject point(m_wall);
    EXPECT_EQ(point.GetWidth(), 0.0);
    point.SetObjectDir(Vector3d(0, 2, 0));
    EXPECT_EQ(point.GetObjectDir(nullptr), Vector3d(0, 2, 0));

    // The target point is stored at once but can be read only with the flag set; until then a read
    // gives zero and a warning. That is why (7, 7, 0) appears later without being set again.
    line.SetTargetPoint(Vector3d(7, 7, 0));
    EXPECT_EQ(line.GetTargetPoint(), Vector3d::Zero());
    EXPECT_EQ(Warnings(), Messages{L"状态异常"});
    line.SetIsUseTargetPointToCreateDimension(true);
    EXPECT_EQ(line.GetTargetPoint(), Vector3d(7, 7, 0));
}

TEST_F(ProxyDriveObjectTest, PointQueriesByKind) {
    const Vector3d a(0, 0, 0);
    const Vector3d b(100, 0, 0);
    const Vector3d c(50, 50, 0);
    using Get = bool (*)(const qv::ITemporaryDimensionDriveObject&, Vector3d&);
    // A plain function pointer is enough, as the lambdas capture nothing. The order of this table
    // is also the order of the answers in each case.
    struct Query {
        Get get;
        const char* name;
    };
    const Query queries[] = {
        {[](const qv::ITemporaryDimensionDriveObject& o, Vector3d& p) { return o.GetStartPoint(p); },
         "start"},
        {[](const qv::ITemporaryDimensionDriveObject& o, Vector3d& p) { return o.GetEndPoint(p); }, "end"},
        {[](const qv::ITemporaryDimensionDriveObject& o, Vector3d& p) { return o.GetOnArcPoint(p); },
         "on arc"},
        {[](const qv::ITemporaryDimensionDriveObject& o, Vector3d& p) { return o.GetCenterPoint(p); },
         "centre"}};
    struct Case {
        int kind;
        std::vector<Vector3d> points;
        // Per query: the point, or the warning of the refusal.
        std::vector<std::pair<Vector3d, const wchar_t*>> answers;
    };
    // Stands for an untouched output: the point has this value before each query, and a refusal
    // must leave it so.
    const Vector3d none(-1, -1, -1);
    // Refusal as unsupported depends on the kind, refusal for the count on the points picked. For
    // kind 3 the circle through (0, 0), (100, 0) and (50, 50) has its centre at (50, 0) and radius
    // 50. With two points its start and end are known, but the other two queries need the third.
    const Case cases[] = {
        {1, {a}, {{a, nullptr}, {none, L"该类型不支持"}, {none, L"该类型不支持"}, {none, L"该类型不支持"}}},
        {1,
         {},
         {{none, L"m_points个数异常"},
          {none, L"该类型不支持"},
          {none, L"该类型不支持"},
          {none, L"该类型不支持"}}},
        {2, {a, b}, {{a, nullptr}, {b, nullptr}, {none, L"该类型不支持"}, {none, L"该类型不支持"}}},
        {2,
         {a},
         {{a, nullptr}, {none, L"m_points个数异常"}, {none, L"该类型不支持"}, {none, L"该类型不支持"}}},
        {3, {a, b, c}, {{a, nullptr}, {b, nullptr}, {c, nullptr}, {Vector3d(50, 0, 0), nullptr}}},
        {3, {a, b}, {{a, nullptr}, {b, nullptr}, {none, L"m_points个数异常"}, {none, L"m_points个数异常"}}},
        {4,
         {},
         {{none, L"m_points个数异常"},
          {none, L"m_points个数异常"},
          {none, L"m_points个数异常"},
          {none, L"m_points个数异常"}}},
    };
    // No case has kind 0, the only one that would use the element.
    qv::GridNew* unused = nullptr;
    for (const Case& test : cases) {
        drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> driveObject = MakeDriveObject(test.kind, unused);
        auto* proxy = drav::QueryAs<qv::ITemporaryDimensionProxyDriveObject>(driveObject.get());
        SetPoints(*proxy, test.points);
        for (std::size_t q = 0; q < 4; ++q) {
            // Cleared for each query, so that an answer is matched with its own warning alone.
            drav::DebugMessageMgr::ClearWarnings();
            Vector3d point = none;
            const bool answered = queries[q].get(*proxy, point);
            const auto& expected = test.answers[q];
            EXPECT_EQ(answered, expected.second == nullptr) << test.kind << " " << queries[q].name;
            EXPECT_TRUE(drav::Vector3dUtils::IsEqual(point, expected.first, 1e-9))
                << test.kind << " " << queries[q].name;
            EXPECT_EQ(Warnings(), expected.second ? Messages{expected.second} : Messages{})
                << test.kind << " " << queries[q].name;
        }
    }
}

TEST_F(ProxyDriveObjectTest, ArcByThreeCollinearPointsHasNoCentre) {
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject proxy(m_wall);
    // The three points lie on the X axis, so no circle passes through them. Their number is right,
    // hence the warning names the arc and not the count.
    SetPoints(proxy, {Vector3d(0, 0, 0), Vector3d(100, 0, 0), Vector3d(50, 0, 0)});
    Vector3d centre;
    EXPECT_FALSE(proxy.GetCenterPoint(centre));
    EXPECT_EQ(Warnings(), Messages{L"opArc为空"});
}

TEST_F(ProxyDriveObjectTest, ArcByCentreEndAndMiddlePoints) {
    const Vector3d c(100, 200, 0);
    // Sine and cosine of 45 degrees, about 0.7071.
    const double h = std::sqrt(2.0) / 2.0;
    qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject proxy(m_wall);
    // The start point sets the radius of 1, and the third point gives only a direction: 5 along +Y
    // is pulled in to 1. The middle point then lies at 45 degrees, (h, h, 0) from the centre. As
    // the centre is not the origin, directions have to be taken relative to it.
    SetPoints(proxy, {c, c + Vector3d(1, 0, 0), c + Vector3d(0, 5, 0)});
    Vector3d point;
    ASSERT_TRUE(proxy.GetEndPoint(point));
    EXPECT_TRUE(drav::Vector3dUtils::IsEqual(point, c + Vector3d(0, 1, 0), 1e-9));
    ASSERT_TRUE(proxy.GetOnArcPoint(point));
    EXPECT_TRUE(drav::Vector3dUtils::IsEqual(point, c + Vector3d(h, h, 0), 1e-9));
    ASSERT_TRUE(proxy.GetStartPoint(point));
    EXPECT_EQ(point, c + Vector3d(1, 0, 0));
    ASSERT_TRUE(proxy.GetCenterPoint(point));
    EXPECT_EQ(point, c);
}

TEST_F(ProxyDriveObjectTest, HalfCircleTakesTheCursorsSideOrAQuarterTurnAboutTheViewNormal) {
    const Vector3d c(100, 200, 0);
    const double h = std::sqrt(2.0) / 2.0;
    qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject proxy(m_wall);
    // On the radius of 1 the end moves from -3 to -1 and lies opposite the start. The two
    // directions cancel each other out, so their sum gives no middle point and another rule has to
    // choose the side.
    SetPoints(proxy, {c, c + Vector3d(1, 0, 0), c + Vector3d(-3, 0, 0)});
    Vector3d point;
    ASSERT_TRUE(proxy.GetOnArcPoint(point));
    // The plan view's normal is +Z: a quarter turn of +X about it is +Y.
    EXPECT_TRUE(drav::Vector3dUtils::IsEqual(point, c + Vector3d(0, 1, 0), 1e-9));

    // Two below the centre and 500 off the plane. The height drops out and leaves the side -Y; the
    // expected point lies halfway between the start at +X and that side, at (h, -h, 0).
    drav::OwnerPtr<drav::ISnap> snap = SnapAt(c + Vector3d(0, -2, 500));
    // The end point is the same as before; the call serves to hand over the snap.
    proxy.UpdatePoint(2, c + Vector3d(-3, 0, 0), snap.get());
    ASSERT_TRUE(proxy.GetOnArcPoint(point));
    EXPECT_TRUE(drav::Vector3dUtils::IsEqual(point, c + Vector3d(h, -h, 0), 1e-9));
    EXPECT_TRUE(Warnings().empty());

    // The work plane is needed even while a snap is held. Once the view is gone as well, only the
    // missing view is reported, so it is looked up before the work plane.
    m_scene.GetModelView()->SetWorkPlaneAvailable(false);
    EXPECT_FALSE(proxy.GetOnArcPoint(point));
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(nullptr);
    EXPECT_FALSE(proxy.GetOnArcPoint(point));
    EXPECT_EQ(Warnings(), (Messages{L"opWorkPlane为空", L"pUiView为空"}));
}

TEST_F(ProxyDriveObjectTest, ArcKindsOfferOnlyTheirEditableDimension) {
    const drav::IModelView* view = m_scene.GetModelView();
    auto at = [](const Vector3d& point, int index) {
        return qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d(point, Vector3d::UnitX()),
                                                            index);
    };
    qv::TemporaryDimensionArcBy3PtsProxyDriveObject byThreePoints(m_wall);
    qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject byCentre(m_wall);
    // Each lists a three-point arc dimension and a radius dimension of its own.
    std::vector<qv::TemporaryDimensionBase*> listed;
    // Goes through the base type so that one loop serves both proxies. After each round the arc
    // dimension is next to last in the list and the radius dimension last.
    for (qv::ITemporaryDimensionDriveObject* proxy :
         std::initializer_list<qv::ITemporaryDimensionDriveObject*>{&byThreePoints, &byCentre}) {
        listed.push_back(qv::TemporaryArc3PtsDimension::Create(
            view, at(Vector3d(0, 0, 0), 0), at(Vector3d(200, 0, 0), 1), at(Vector3d(100, 100, 0), 2)));
        listed.push_back(qv::TemporaryRadiuDimension::Create(view, at(Vector3d(100, 0, 0), 0),
                                                             at(Vector3d(100, 100, 0), 1)));
        proxy->AddTemporaryDimension(listed[listed.size() - 2]);
        proxy->AddTemporaryDimension(listed.back());
    }
    // Makes sure that each creation succeeded before the entries serve as the expected pointers.
    ASSERT_EQ(std::count(listed.begin(), listed.end(), nullptr), 0);

    // Entries 0 and 1 went to byThreePoints, 2 and 3 to byCentre, each time the arc dimension
    // before the radius one. So the first proxy offers its radius dimension, the second its
    // three-point arc dimension.
    EXPECT_EQ(byThreePoints.GetEditableTemporaryDimensions(),
              std::vector<qv::TemporaryDimensionBase*>{listed[1]});
    EXPECT_EQ(byCentre.GetEditableTemporaryDimensions(), std::vector<qv::TemporaryDimensionBase*>{listed[2]});
}

TEST_F(ProxyDriveObjectTest, SnapDrivesTheFirstPointOnlyForLinesAndArcs) {
    qv::TemporaryDimensionPointProxyDriveObject point(m_wall);
    qv::TemporaryDimensionLinearProxyDriveObject line(m_wall);
    qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject arc(m_wall);
    // Covers the status values 0 to 4. Of these only 1, the status with one point, lets the line
    // and the arc use the snap; the point proxy does so at none of them.
    for (int status = 0; status <= 4; ++status) {
        const auto value = static_cast<qv::DriveObjectStatus>(status);
        point.SetStatus(value);
        line.SetStatus(value);
        arc.SetStatus(value);
        EXPECT_FALSE(point.IsUseSnapCreateDimension());
        EXPECT_EQ(line.IsUseSnapCreateDimension(), status == 1);
        EXPECT_EQ(arc.IsUseSnapCreateDimension(), status == 1);
    }
}

}  // namespace
