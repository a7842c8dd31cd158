/*
 * Checks, row by row, what the default and the architecture dispatcher answer to the same three
 * questions: which reference strategy lists a category gets, which categories belong to a
 * reference type, and whether an element in a given view needs a temporary dimension. The first
 * two tests need nothing but the shared const dispatchers; the later ones use a fixture that opens
 * a document with a plan and an elevation view. Each row holds the expectations for both
 * dispatchers side by side, so their differences can be read from the table. Failed checks are
 * observed through the process-wide warning list, which the fixture clears before and after each
 * of its tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "Model/Document.h"
#include "Model/DocumentManager.h"
#include "Model/Elements.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "drav/DevService/DebugMessageMgr.h"
#include "drav/Model/IDocumentManager.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace {

using drav::BuiltInCategoryUniIdentities;
using qv::QuorvelCategoryUniIdentities;
using Type = qv::TemporaryDimensionReferenceType;
using Lists = std::vector<std::vector<Type>>;
using Categories = std::vector<drav::UniIdentity>;

// Stands for a category that the tables below don't otherwise list, so it exercises the fallback
// answers of both dispatchers.
const drav::UniIdentity kOther = drav::UniIdentity::Create("c0ffee00-0000-4000-8000-000000000001");

// Built on the first call, which comes from a test body and not from static initialisation. The
// one const instance is then shared, so a result must not depend on which test ran before.
const qv::TemporaryDimensionReferenceStrategyDispatcher& Default() {
    static const qv::TemporaryDimensionReferenceStrategyDispatcher dispatcher;
    return dispatcher;
}

const qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher& Architecture() {
    static const qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher dispatcher;
    return dispatcher;
}

// The comparison covers nested vectors, so the number of lists, the order of the lists and the
// order of types inside each list are all part of the expectation.
TEST(StrategyDispatchers, StrategyGroupsByCategory) {
    const Lists linear{{Type::GridOrReferencePlane, Type::WallLocation}, {Type::SameKind}};
    // Two empty lists, which is not equal to zero lists: a category without strategies still gets
    // a group with both positions present.
    const Lists none{{}, {}};
    const Lists pointFamily{{Type::WallFace}, {Type::SameKind, Type::GridOrReferencePlane}};
    const Lists windowLike{{Type::WallCorner, Type::GridOrReferencePlane, Type::WallFace}, {}};
    const Lists door{{Type::WallCorner, Type::WallFace}, {}};
    struct Case {
        const char* name;
        drav::UniIdentity category;
        Lists byDefault;
        Lists byArchitecture;
    };
    // The dispatchers differ in three rows. Beam and column have the linear lists by default but
    // none for architecture, while a wall hole has none by default and is handled like a window
    // for architecture.
    const Case cases[] = {
        {"structure wall", BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, linear, linear},
        {"shear wall", QuorvelCategoryUniIdentities::BICU_SHEAR_WALL, linear, linear},
        {"masonry wall", QuorvelCategoryUniIdentities::BICU_MASONRY_WALL, linear, linear},
        {"uncategorised wall", QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY, linear, linear},
        {"grid", BuiltInCategoryUniIdentities::BICU_NEW_GRID, linear, linear},
        {"reference plane", BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE, linear, linear},
        {"beam", BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM, linear, none},
        {"column", BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN, linear, none},
        {"point family", BuiltInCategoryUniIdentities::BICU_POINT_FAMILY, pointFamily, pointFamily},
        {"window", BuiltInCategoryUniIdentities::BICU_NEW_WINDOW, windowLike, windowLike},
        {"wall hole", BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE, none, windowLike},
        {"door", BuiltInCategoryUniIdentities::BICU_NEW_DOOR, door, door},
        {"other", kOther, none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Default().GetStrategyGroup(c.category).GetReferenceStrategies(), c.byDefault) << c.name;
        EXPECT_EQ(Architecture().GetStrategyGroup(c.category).GetReferenceStrategies(), c.byArchitecture)
            << c.name;
    }
    // The group for an unlisted category holds {{}, {}}, and lists without any entry don't make it
    // valid.
    EXPECT_FALSE(Default().GetStrategyGroup(kOther).Valid());
}

// Order matters in the returned categories too: a window asks for its own kind and still gets door
// before window.
TEST(StrategyDispatchers, CandidateCategoriesByReferenceType) {
    const drav::UniIdentity& door = BuiltInCategoryUniIdentities::BICU_NEW_DOOR;
    const drav::UniIdentity& window = BuiltInCategoryUniIdentities::BICU_NEW_WINDOW;
    const drav::UniIdentity& hole = BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE;
    const Categories gridOrPlane{BuiltInCategoryUniIdentities::BICU_NEW_GRID,
                                 BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE};
    const Categories walls{
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, QuorvelCategoryUniIdentities::BICU_SHEAR_WALL,
        QuorvelCategoryUniIdentities::BICU_MASONRY_WALL, QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY};
    struct Case {
        const char* name;
        Type type;
        drav::UniIdentity elementCategory;
        Categories byDefault;
        Categories byArchitecture;
    };
    // The element's category makes the difference for SameKind. A wall hole gives {hole} by
    // default, but {door, window, hole} for architecture, where the three openings form one kind;
    // an unlisted category gives just itself. A type without candidates, or a value outside the
    // named types such as -1, must give an empty list.
    const Case cases[] = {
        {"grid or plane", Type::GridOrReferencePlane, kOther, gridOrPlane, gridOrPlane},
        {"wall location", Type::WallLocation, kOther, walls, walls},
        {"wall face", Type::WallFace, kOther, walls, walls},
        {"wall corner", Type::WallCorner, kOther, walls, walls},
        {"same kind of a door", Type::SameKind, door, {door, window}, {door, window, hole}},
        {"same kind of a window", Type::SameKind, window, {door, window}, {door, window, hole}},
        {"same kind of a wall hole", Type::SameKind, hole, {hole}, {door, window, hole}},
        {"same kind of anything else", Type::SameKind, kOther, {kOther}, {kOther}},
        {"position point factor", Type::PositionPointFactor, door, {}, {}},
        {"unknown type", static_cast<Type>(-1), door, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Default().GetReferenceCategoryByType(c.type, c.elementCategory), c.byDefault) << c.name;
        EXPECT_EQ(Architecture().GetReferenceCategoryByType(c.type, c.elementCategory), c.byArchitecture)
            << c.name;
    }
}

// Gives each test a fresh document with one view that can qualify and one that can't. The raw
// pointers are never deleted here; the document is closed through its manager, and none of them
// may be used after that.
class NeedToCreateTemporaryDimensionTest : public ::testing::Test {
protected:
    // Warnings are cleared last, so anything reported while the document and views are being
    // created doesn't count against the test.
    void SetUp() override {
        m_pDocument = drav::DocumentManager::Get()->CreateDocument();
        m_pPlanView = drav::ModelView::CreatePlanView(m_pDocument, 0.0);
        m_pElevationView = drav::ModelView::CreateElevationView(m_pDocument, drav::Vector3d::Zero(),
                                                                drav::Vector3d::UnitY());
        drav::DebugMessageMgr::ClearWarnings();
    }
    // Closing goes by runtime id, which has to be read from the document while it is still open.
    void TearDown() override {
        drav::RuntimeId id;
        m_pDocument->GetRuntimeId(id);
        drav::DocumentManager::Get()->CloseDocument(id);
        drav::DebugMessageMgr::ClearWarnings();
    }
    // The document takes over the new instance from the owner pointer; the returned pointer is
    // only for access and must not be deleted.
    drav::Instance* Add(const drav::UniIdentity& category) {
        return m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(category));
    }

    drav::Document* m_pDocument = nullptr;
    drav::ModelView* m_pPlanView = nullptr;
    drav::ModelView* m_pElevationView = nullptr;
};

TEST_F(NeedToCreateTemporaryDimensionTest, OnlyPlanViewsAndTheTablesCategories) {
    struct Case {
        const char* name;
        drav::UniIdentity category;
        bool byDefault;
        bool byArchitecture;
    };
    // Having strategy lists is not enough to need a dimension: a beam has linear lists by default
    // yet is refused by both dispatchers, and a point family has the same lists in both but is
    // accepted only by the default one.
    const Case cases[] = {
        {"grid", BuiltInCategoryUniIdentities::BICU_NEW_GRID, true, true},
        {"reference plane", BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE, true, true},
        {"point family", BuiltInCategoryUniIdentities::BICU_POINT_FAMILY, true, false},
        {"structure wall", BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, false, true},
        {"masonry wall", QuorvelCategoryUniIdentities::BICU_MASONRY_WALL, false, true},
        {"door", BuiltInCategoryUniIdentities::BICU_NEW_DOOR, false, true},
        {"window", BuiltInCategoryUniIdentities::BICU_NEW_WINDOW, false, true},
        {"wall hole", BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE, false, true},
        {"beam", BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM, false, false},
        {"other", kOther, false, false},
    };
    for (const Case& c : cases) {
        const drav::IElement* element = Add(c.category);
        EXPECT_EQ(Default().NeedToCreateTemporaryDimension(m_pPlanView, element), c.byDefault) << c.name;
        EXPECT_EQ(Architecture().NeedToCreateTemporaryDimension(m_pPlanView, element), c.byArchitecture)
            << c.name;
        // The elevation view must give false even for rows that are true in the plan view, such as
        // the grid.
        EXPECT_FALSE(Default().NeedToCreateTemporaryDimension(m_pElevationView, element)) << c.name;
        EXPECT_FALSE(Architecture().NeedToCreateTemporaryDimension(m_pElevationView, element)) << c.name;
    }
    // A refusal because of category or view kind is a normal answer and must stay silent, unlike
    // the failed checks in the next test.
    EXPECT_TRUE(drav::DebugMessageMgr::GetWarnings().empty());
}

TEST_F(NeedToCreateTemporaryDimensionTest, FailedChecksWarnAndAnswerFalse) {
    // Has an accepted category, so the missing basic information is the only reason left for a
    // refusal.
    drav::Instance* withoutBasicInformation = Add(BuiltInCategoryUniIdentities::BICU_NEW_GRID);
    withoutBasicInformation->RemoveBasicInformation();
    const drav::IElement* grid = Add(BuiltInCategoryUniIdentities::BICU_NEW_GRID);
    const qv::ITemporaryDimensionReferenceStrategyDispatcher* dispatchers[] = {&Default(), &Architecture()};
    for (const qv::ITemporaryDimensionReferenceStrategyDispatcher* dispatcher : dispatchers) {
        // Without this reset the second dispatcher's messages would be added to the first one's
        // three, and the exact comparison would fail.
        drav::DebugMessageMgr::ClearWarnings();
        // Each call breaks one precondition and leaves the other arguments usable. The order of
        // the calls fixes the order of the expected messages: view, element, basic information.
        EXPECT_FALSE(dispatcher->NeedToCreateTemporaryDimension(nullptr, grid));
        EXPECT_FALSE(dispatcher->NeedToCreateTemporaryDimension(m_pPlanView, nullptr));
        EXPECT_FALSE(dispatcher->NeedToCreateTemporaryDimension(m_pPlanView, withoutBasicInformation));
        EXPECT_EQ(drav::DebugMessageMgr::GetWarningMessages(),
                  (std::vector<std::wstring>{L"pModelView为空", L"pElement为空", L"pBasicInfo为空"}));
    }
    // The list was last cleared for the second array entry, so its first warning is the
    // architecture dispatcher's null-view one. Reordering the array would change the function name
    // found here.
    EXPECT_EQ(
        drav::DebugMessageMgr::GetWarnings().front().function,
        "qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher::NeedToCreateTemporaryDimension");
}

}  // namespace
