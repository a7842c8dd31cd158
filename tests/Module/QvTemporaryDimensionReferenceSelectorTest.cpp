/*
 * Tests how candidate elements are collected from a viewport and how the closest reference is
 * chosen among them. A drive object, the element being placed, supplies the categories and the
 * host by which the pick filter judges; RefreshCandidates stores what passes, per reference type;
 * SelectFromCandidates and SelectFromElement then ask reporters for references and put the winner
 * into the request. Refreshing therefore comes before selecting from candidates, and selections
 * use the stored ones until the next refresh. Reporter factory, pick switch and warnings are
 * process-wide state, which the base fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DevService/DebugMessageMgr.h"
#include "ElementIds.h"
#include "Math/Coordinate3d.h"
#include "Model/Document.h"
#include "Model/Elements.h"
#include "Model/ModelView.h"
#include "Pick/IPicker.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "UiView/UiDocument.h"

namespace {

using drav::Vector3d;
using qv::TemporaryDimensionReferenceSelector;
using qvtest::IdOf;
using qvtest::Warnings;
using Type = qv::TemporaryDimensionReferenceType;
using Lists = std::vector<std::vector<Type>>;
using References = std::vector<drav::OwnerPtr<qv::TemporaryDimensionReference>>;
using Elements = std::vector<const drav::IElement*>;

const drav::UniIdentity& WindowCategory() {
    return drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW;
}
const drav::UniIdentity& WallCategory() {
    return drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
}
const drav::UniIdentity& GridCategory() {
    return drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID;
}

using Ids = std::vector<drav::ElementId>;
Ids IdsOf(std::initializer_list<const drav::IElement*> elements) {
    Ids ids;
    // The order is kept, because the candidate lists are compared in the order picked.
    for (const drav::IElement* element : elements) {
        ids.push_back(IdOf(element));
    }
    return ids;
}

// A window being placed: its strategies look for wall corners, grids and reference planes, and wall faces.
qv::TemporaryDimensionPointProxyDriveObject MakeWindow() {
    return qv::TemporaryDimensionPointProxyDriveObject(WindowCategory());
}

// A wall being placed: grids and reference planes with wall locations, then walls of its own category.
qv::TemporaryDimensionLinearProxyDriveObject MakeWall() {
    return qv::TemporaryDimensionLinearProxyDriveObject(WallCategory());
}

// A vertical grid line crossing the X axis at x, spanning y from y0 to y1.
qv::GridNew* Grid(qv::SceneBuilder& scene, double x, double y0 = -1000.0, double y1 = 1000.0) {
    // The default span is centred on the X axis. Another span keeps the line's distance along X
    // but moves its middle away from the axis, for example to y = 2000 for 1000 to 3000.
    return scene.AddGrid({x, y0}, {x, y1});
}

// A wall standing across the X axis at x.
qv::Wall* CrossWall(qv::SceneBuilder& scene, double x) {
    return scene.AddWall({x, -1000}, {x, 1000});
}

// Leaves the process as it found it: no warnings, the default reporters, picking on.
class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override { drav::DebugMessageMgr::ClearWarnings(); }
    void TearDown() override {
        // A test may have installed a factory that points at a local object of its body. That
        // object is gone by now, so the factory must go before another test asks it for a
        // reporter.
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
        drav::IPicker::SetPickAvailable(true);
        drav::DebugMessageMgr::ClearWarnings();
    }
};

class ReferenceSelectorTest : public SelectorTest {
protected:
    qv::SceneBuilder m_scene;
};

// --- The pick filter ---------------------------------------------------------------------------------------

TEST_F(ReferenceSelectorTest,
       FilterKeepsTheStrategiesCategoriesOnTheDriveObjectsHostAndWhatIsJoinedOrCutWithIt) {
    drav::Document* document = m_scene.GetDocument();
    qv::Wall* host = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* joined = m_scene.AddWall({6000, 0}, {6000, 4000});
    // They meet at (6000, 0), the end of one and the start of the other. The join is what lets
    // this wall pass, as it has the host's category and does not cut the host.
    m_scene.Join(host, drav::JoinPosition::End, joined, drav::JoinPosition::Start);
    // Both run parallel to the host; the order of the AddCut calls below decides which of them
    // passes.
    qv::Wall* firstCut = m_scene.AddWall({0, 2000}, {3000, 2000});
    qv::Wall* laterCut = m_scene.AddWall({0, 3000}, {3000, 3000});
    qv::Wall* unrelated = m_scene.AddWall({0, -3000}, {6000, -3000});
    // Of another category than the host, so the limit to joined and cutting walls does not apply
    // to it.
    qv::Wall* shearWall = m_scene.AddWall({-2000, 0}, {-2000, 3000},
                                          {200, 3000, qv::QuorvelCategoryUniIdentities::BICU_SHEAR_WALL});
    qv::GridNew* grid = Grid(m_scene, 1000);
    qv::GridNew* gridOnHost = Grid(m_scene, 2000);
    gridOnHost->SetHostElementId(IdOf(host));
    qv::GridNew* gridOnOtherHost = Grid(m_scene, 3000);
    gridOnOtherHost->SetHostElementId(IdOf(unrelated));
    qv::GridNew* excludedGrid = Grid(m_scene, 4000);
    excludedGrid->BasicInformation()->SetExcluded(true);
    // Carries the grid category without being a grid line, so the category alone must not let it
    // pass.
    drav::IElement* lineOfGridCategory = m_scene.AddLineElement(GridCategory(), {500, -500}, {500, 500});
    drav::IElement* referencePlane = m_scene.AddReferencePlane({-1000, -1000}, {-1000, 1000});
    drav::IElement* lineOfPlaneCategory = m_scene.AddLineElement(
        drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE, {-500, -500}, {-500, 500});
    drav::IElement* pointFamily = m_scene.AddPointFamilyInstance({1000, 1000});
    const drav::UniIdentity& shearWallCategory = qv::QuorvelCategoryUniIdentities::BICU_SHEAR_WALL;
    // Family and type carry the same category as the shear wall that passes, yet they are refused.
    drav::IElement* family = document->AddElement(drav::MakeOwner<drav::Family>(shearWallCategory));
    drav::IElement* instanceType =
        document->AddElement(drav::MakeOwner<drav::InstanceType>(shearWallCategory));
    host->AddCut(*firstCut);
    host->AddCut(*laterCut);
    // An entry that is no cut relation is passed over: the first cut relation decides.
    std::vector<drav::ElementId>& cutIds = host->GeometryRepresentation().Cuts().CuttingElementIds();
    // The grid now stands at the front, before the two walls. Taking the entry at index 0 as the
    // host's cut relation would lose the first cutting wall.
    cutIds.insert(cutIds.begin(), IdOf(grid));

    qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
    window.SetIsOnHost(true);
    window.SetHostId(IdOf(host));
    qv::TemporaryDimensionReferencePickFilter filter(document, &window);

    struct Case {
        const char* name;
        drav::ElementId id;
        bool allowed;
    };
    // An element has to satisfy each rule that concerns it: category, kind of element, exclusion
    // and host. gridOnHost names the drive object's host and passes, gridOnOtherHost names the
    // unrelated wall and fails, and a grid with no host set passes as well.
    const std::vector<Case> cases{
        {"the host itself", IdOf(host), true},
        {"a wall joined to the host", IdOf(joined), true},
        {"the wall of the host's first cut relation", IdOf(firstCut), true},
        {"the wall of a later cut relation", IdOf(laterCut), false},
        {"a wall of the host's category neither joined nor cut", IdOf(unrelated), false},
        {"a wall of another allowed category", IdOf(shearWall), true},
        {"a grid line", IdOf(grid), true},
        {"a grid line on the same host", IdOf(gridOnHost), true},
        {"a grid line on another host", IdOf(gridOnOtherHost), false},
        {"an excluded grid line", IdOf(excludedGrid), false},
        {"a grid-category element that is no grid line", IdOf(lineOfGridCategory), false},
        {"a reference plane", IdOf(referencePlane), true},
        {"a plane-category element that is no reference plane", IdOf(lineOfPlaneCategory), false},
        {"a category no strategy asks for", IdOf(pointFamily), false},
        {"a family of an allowed category", IdOf(family), false},
        {"an instance type of an allowed category", IdOf(instanceType), false},
        {"an id the document does not know", drav::ElementId(99999), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter.AllowElement(c.id), c.allowed) << c.name;
    }
    // The refusals above, the unknown id among them, are ordinary answers and add no warning.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceSelectorTest, FilterWithoutCategoriesAllowsNothing) {
    qv::GridNew* grid = Grid(m_scene, 1000);
    // A category for which no strategy is set up; it leaves the filter without categories, as does
    // a null drive object.
    qv::TemporaryDimensionPointProxyDriveObject noStrategies(
        drav::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION);
    qv::TemporaryDimensionReferencePickFilter withoutDriveObject(m_scene.GetDocument(), nullptr);
    qv::TemporaryDimensionReferencePickFilter withoutStrategies(m_scene.GetDocument(), &noStrategies);

    EXPECT_FALSE(withoutDriveObject.AllowElement(IdOf(grid)));
    EXPECT_FALSE(withoutStrategies.AllowElement(IdOf(grid)));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceSelectorTest, FilterRefusesWithAWarningWhatItCannotJudge) {
    qv::Wall* hostWithoutInformation = m_scene.AddWall({0, 0}, {6000, 0});
    qv::GridNew* grid = Grid(m_scene, 1000);
    qv::GridNew* gridWithoutInformation = Grid(m_scene, 2000);
    gridWithoutInformation->RemoveBasicInformation();
    qv::TemporaryDimensionPointProxyDriveObject free = MakeWindow();
    qv::TemporaryDimensionPointProxyDriveObject onMissingHost = MakeWindow();
    // The id alone makes the filter look for the host; the on-host flag is not set here.
    onMissingHost.SetHostId(drav::ElementId(99999));
    qv::TemporaryDimensionPointProxyDriveObject onHostWithoutInformation = MakeWindow();
    onHostWithoutInformation.SetHostId(IdOf(hostWithoutInformation));
    hostWithoutInformation->RemoveBasicInformation();

    struct Case {
        const char* name;
        drav::IDocument* document;
        const qv::ITemporaryDimensionDriveObject* driveObject;
        drav::ElementId id;
        std::wstring warning;
    };
    const std::vector<Case> cases{
        {"no document", nullptr, &free, IdOf(grid), L"m_pDoc为空"},
        {"no basic information", m_scene.GetDocument(), &free, IdOf(gridWithoutInformation),
         L"pBasicInfo为空"},
        {"the host is gone", m_scene.GetDocument(), &onMissingHost, IdOf(grid), L"pHost为空"},
        {"the host has no basic information", m_scene.GetDocument(), &onHostWithoutInformation, IdOf(grid),
         L"pHostBasicInfo为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drav::DebugMessageMgr::ClearWarnings();
        // Building the filter comes after the clearing, so the expected list also shows that
        // building it adds no warning, even with a null document.
        qv::TemporaryDimensionReferencePickFilter filter(c.document, c.driveObject);
        EXPECT_FALSE(filter.AllowElement(c.id));
        EXPECT_EQ(Warnings(), std::vector<std::wstring>{c.warning});
    }
}

// --- The pick over the viewport ----------------------------------------------------------------------------

TEST_F(ReferenceSelectorTest, RefreshListsEachVisibleQualifyingElementOncePerTypeInTheOrderPicked) {
    // South and east meet at (3000, -2000) and are joined, which matters only once south becomes
    // the host.
    qv::Wall* south = m_scene.AddWall({-3000, -2000}, {3000, -2000});
    qv::Wall* east = m_scene.AddWall({3000, -2000}, {3000, 2000});
    m_scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);
    qv::Wall* shearWall = m_scene.AddWall({-3000, 2000}, {0, 2000},
                                          {200, 3000, qv::QuorvelCategoryUniIdentities::BICU_SHEAR_WALL});
    qv::Wall* parallel = m_scene.AddWall({-3000, -3000}, {3000, -3000});
    qv::GridNew* grid = Grid(m_scene, 1000);
    drav::IElement* referencePlane = m_scene.AddReferencePlane({-1000, -1000}, {-1000, 1000});
    // 10 mm beyond the viewport's right edge, within the view's pick aperture.
    qv::GridNew* edgeGrid = Grid(m_scene, 5010);
    qv::GridNew* hiddenGrid = Grid(m_scene, 2000);
    // Lies within the viewport but is hidden in the view, so it must be absent from the lists.
    m_scene.GetModelView()->SetElementHidden(IdOf(hiddenGrid), true);
    // Out of reach until the view is centred on it further down.
    qv::GridNew* farGrid = Grid(m_scene, 20000);
    m_scene.AddDoor(south, {0, -2000});
    m_scene.AddPointFamilyInstance({500, 500});

    qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &window);
    selector.RefreshCandidates(m_scene.GetUiView());

    // Walls serve both wall kinds of the window's list; the door and the point family serve none.
    const Ids walls = IdsOf({south, east, shearWall, parallel});
    // The ids stand in the order in which the elements were added, walls and grids alike. Each
    // wall appears under two types, but once within each.
    const qv::TemporaryDimensionCandidateMap expected{
        {Type::GridOrReferencePlane, IdsOf({grid, referencePlane, edgeGrid})},
        {Type::WallFace, walls},
        {Type::WallCorner, walls}};
    EXPECT_EQ(selector.GetCandidates(), expected);

    // Each refresh takes the drive object's host as it is now: of the host's category only the walls joined
    // to it, and again every wall once it has none.
    window.SetIsOnHost(true);
    // South is now the host. East is joined to it and stays, the shear wall stays for its other
    // category, and the parallel wall drops out.
    window.SetHostId(IdOf(south));
    selector.RefreshCandidates(m_scene.GetUiView());
    const Ids hostJoinedAndOtherCategory = IdsOf({south, east, shearWall});
    EXPECT_EQ(selector.GetCandidates().at(Type::WallCorner), hostJoinedAndOtherCategory);
    // Only the id is withdrawn; the on-host flag stays set, so an invalid host id is enough to
    // lift the limit.
    window.SetHostId(drav::ElementId::InvalidID);
    selector.RefreshCandidates(m_scene.GetUiView());
    EXPECT_EQ(selector.GetCandidates(), expected);

    // And it replaces what the last one found.
    m_scene.GetUiView()->SetCentre({20000, 0, 0});
    selector.RefreshCandidates(m_scene.GetUiView());
    // The wall types are gone from the map altogether: a type without elements has no entry, not
    // an empty list.
    const qv::TemporaryDimensionCandidateMap onlyFarGrid{{Type::GridOrReferencePlane, {IdOf(farGrid)}}};
    EXPECT_EQ(selector.GetCandidates(), onlyFarGrid);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceSelectorTest, RefreshThatCannotPickWarnsAndLeavesNoCandidates) {
    // Gives the first refresh of a row something to find, so that the failing one has candidates
    // to drop.
    Grid(m_scene, 1000);
    drav::UiView* view = m_scene.GetUiView();
    drav::UiDocument* uiDocument = m_scene.GetUiDocument();
    qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
    struct Case {
        const char* name;
        qv::ITemporaryDimensionDriveObject* driveObject;
        drav::IUiView* view;
        // Switches one part of the environment off with false and back on with true; it does
        // nothing where a null argument is the fault itself.
        std::function<void(bool)> knob;
        std::wstring warning;
    };
    // Each row breaks a single link on the way from the view to the pick result, and the warning
    // names that link.
    const std::vector<Case> cases{
        {"no view", &window, nullptr, [](bool) {}, L"pCurrentView为空"},
        {"no drive object", nullptr, view, [](bool) {}, L"m_pDriveObject为空"},
        {"no UI document", &window, view, [view](bool on) { view->SetUiDocumentAvailable(on); },
         L"pUiDoc为空"},
        {"no database document", &window, view,
         [uiDocument](bool on) { uiDocument->SetDbDocumentAvailable(on); }, L"pDbDoc为空"},
        {"no canvas", &window, view, [view](bool on) { view->SetCanvasAvailable(on); }, L"pCanvas为空"},
        {"no camera", &window, view, [view](bool on) { view->SetCameraAvailable(on); }, L"pCamera为空"},
        {"no viewer context", &window, view, [view](bool on) { view->SetViewerContextAvailable(on); },
         L"pCurrentViewerContext为空"},
        {"no ray", &window, view, [view](bool on) { view->SetWorldRayAvailable(on); }, L"ray为空"},
        {"no pick result", &window, view, [](bool on) { drav::IPicker::SetPickAvailable(on); },
         L"pickResults为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), c.driveObject);
        // Without a drive object the first refresh would fail too, so it is left out and the map
        // starts empty.
        if (c.driveObject != nullptr) {
            selector.RefreshCandidates(view);
            ASSERT_FALSE(selector.GetCandidates().empty());
        }
        drav::DebugMessageMgr::ClearWarnings();
        c.knob(false);
        selector.RefreshCandidates(c.view);
        // Scene, view and picker are shared by the rows, so the part must work again before the
        // next row fills its selector.
        c.knob(true);
        // A failed refresh drops the earlier candidates instead of keeping stale ones.
        EXPECT_TRUE(selector.GetCandidates().empty());
        EXPECT_EQ(Warnings(), std::vector<std::wstring>{c.warning});
    }
}

TEST_F(ReferenceSelectorTest, RefreshThatFindsNothingIsNoFault) {
    // One element is in view but of no wanted category, the other is of a wanted category but out
    // of view. The pick itself succeeds, unlike the "no pick result" case above.
    m_scene.AddPointFamilyInstance({500, 500});
    Grid(m_scene, 20000);
    qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &window);
    selector.RefreshCandidates(m_scene.GetUiView());
    EXPECT_TRUE(selector.GetCandidates().empty());
    EXPECT_TRUE(Warnings().empty());
}

// --- The closest reference ---------------------------------------------------------------------------------

// A request from the origin along +X in the scene's view.
qv::ReferenceSelectionRequest MakeRequest(const qv::SceneBuilder& scene, const Lists& lists,
                                          bool forwardOnly) {
    // The result is not filled here, so tests that expect nothing check for null unless they put a
    // reference in first.
    qv::ReferenceSelectionRequest request;
    request.pModelView = scene.GetModelView();
    request.point = Vector3d::Zero();
    request.direction = Vector3d::UnitX();
    request.forwardOnly = forwardOnly;
    // Each inner list is one round whose types compete together; the outer order ranks the rounds.
    request.referenceStrategies = lists;
    return request;
}

// What a request held before the search: it stays when nothing is found.
drav::OwnerPtr<qv::TemporaryDimensionReference> Earlier() {
    return qv::TemporaryDimensionDirectionReference::Create(drav::Coordinate3d({7, 7, 7}, Vector3d::UnitZ()));
}

struct SelectionCase {
    const char* name;
    // Builds the scene; answers the element whose reference must be chosen, null for none.
    std::function<const drav::IElement*(qv::SceneBuilder&)> arrange;
    Lists lists;
    bool forwardOnly;
};

// Each case in a scene of its own, searched for a wall being placed.
TEST_F(SelectorTest, TheNearestFacingReferenceOfTheFirstListThatHasOneAnswers) {
    const Lists grids{{Type::GridOrReferencePlane}};
    using Scene = qv::SceneBuilder;
    const std::vector<SelectionCase> cases{
        {"behind competes on its distance",
         [](Scene& s) {
             // Distance counts without sign: 100 behind beats 500 ahead.
             Grid(s, 500);
             return Grid(s, -100);
         },
         grids, false},
        {"forward only skips what is behind",
         [](Scene& s) {
             // The same two lines, but the one at -100 is now out, so 500 wins.
             Grid(s, -100);
             return Grid(s, 500);
         },
         grids, true},
        {"a reference through the start point never answers",
         [](Scene& s) {
             // At distance 0 it would be the nearest, so it has to be excluded rather than
             // compared; 2000 answers.
             Grid(s, 0);
             return Grid(s, 2000);
         },
         grids, false},
        {"nothing but a line through the start point",
         [](Scene& s) -> const drav::IElement* {
             Grid(s, 0);
             return nullptr;
         },
         grids, false},
        {"a reference not facing the direction never competes",
         [](Scene& s) {
             // Crosses the X axis at x = 300, well before 2000, but its normal is about 5.7
             // degrees off the direction (200 across over 2000 along), so it is no match.
             s.AddGrid({200, -1000}, {400, 1000});
             return Grid(s, 2000);
         },
         grids, false},
        {"on equal distances the one nearer within the plane",
         [](Scene& s) {
             // Both lie 1000 along the direction. Their middles are (1000, 2000) and (1000, 0), so
             // the second is nearer within the plane although it was added later.
             Grid(s, 1000, 1000, 3000);
             return Grid(s, 1000, -1000, 1000);
         },
         grids, false},
        {"on a full tie the earlier one",
         [](Scene& s) {
             // The middles (1000, 2000) and (1000, -2000) are equally far from the origin in both
             // measures, so a later reference must be strictly nearer to replace an earlier one.
             qv::GridNew* first = Grid(s, 1000, 1000, 3000);
             Grid(s, 1000, -3000, -1000);
             return first;
         },
         grids, false},
        {"types do not rank within a list",
         [](Scene& s) {
             // The wall comes first both in the scene and in the list of types, yet the grid line
             // at 1000 beats it at 3000.
             CrossWall(s, 3000);
             return Grid(s, 1000);
         },
         {{Type::WallLocation, Type::GridOrReferencePlane}},
         false},
        {"the first list that yields wins over a nearer reference of a later one",
         [](Scene& s) {
             // The second list would offer 1000, but that does not count once the first list has
             // yielded 3000.
             CrossWall(s, 1000);
             return Grid(s, 3000);
         },
         {{Type::GridOrReferencePlane}, {Type::WallLocation}},
         false},
        {"the second list answers when the first finds nothing",
         [](Scene& s) {
             // The wall runs along X, so its normal points along Y and the first list has a
             // candidate but no facing reference.
             s.AddWall({-1000, 500}, {1000, 500});
             return Grid(s, 3000);
         },
         {{Type::WallLocation}, {Type::GridOrReferencePlane}},
         false},
        {"no list finds anything",
         [](Scene& s) -> const drav::IElement* {
             // The same wall and no grid line: the first list has nothing facing, the second no
             // candidate.
             s.AddWall({-1000, 500}, {1000, 500});
             return nullptr;
         },
         {{Type::WallLocation}, {Type::GridOrReferencePlane}},
         false},
        {"no lists",
         [](Scene& s) -> const drav::IElement* {
             Grid(s, 1000);
             return nullptr;
         },
         {},
         false},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        qv::SceneBuilder scene;
        const drav::IElement* expected = c.arrange(scene);
        // A wall's strategies cover both grid lines and wall locations, so one refresh fills the
        // types that the rows use.
        qv::TemporaryDimensionLinearProxyDriveObject wall = MakeWall();
        TemporaryDimensionReferenceSelector selector(scene.GetDocument(), &wall);
        selector.RefreshCandidates(scene.GetUiView());
        qv::ReferenceSelectionRequest request = MakeRequest(scene, c.lists, c.forwardOnly);
        // Filled beforehand so that an untouched result differs from one reset to null.
        request.opResult = Earlier();
        const qv::TemporaryDimensionReference* earlier = request.opResult.get();

        selector.SelectFromCandidates(request);

        ASSERT_TRUE(request.opResult);
        if (expected == nullptr) {
            EXPECT_EQ(request.opResult.get(), earlier);
        } else {
            EXPECT_EQ(request.opResult->GetReferencedElementId(), IdOf(expected));
        }
        EXPECT_TRUE(Warnings().empty());
    }
}

// Reports for each element the frames given for it, as direction references, and records what it was asked.
// It answers false, so that what it appended is seen to count all the same.
struct ScriptedReports {
    // Frames per element; the reference type asked for makes no difference to them.
    std::map<const drav::IElement*, std::vector<drav::Coordinate3d>> frames;
    std::vector<qv::IReferenceReportContext> asked;
};

class ScriptedReporter : public qv::ITemporaryDimensionReferenceReporter {
public:
    explicit ScriptedReporter(ScriptedReports* reports) : m_reports(reports) {}
    bool Report(const qv::IReferenceReportContext& context, References& references) const override {
        m_reports->asked.push_back(context);
        // Subscripting inserts an empty list for an element without frames, so nothing is appended
        // for it. The map is changed through the pointer, which a const method allows.
        for (const drav::Coordinate3d& frame : m_reports->frames[context.pElement]) {
            references.push_back(qv::TemporaryDimensionDirectionReference::Create(frame));
        }
        return false;
    }

private:
    ScriptedReports* m_reports;
};

class ScriptedReporterFactory : public qv::ITemporaryDimensionReferenceReporterFactory {
public:
    explicit ScriptedReporterFactory(ScriptedReports* reports) : m_reports(reports) {}
    // The category is ignored, so an element gets the scripted answers whatever its category.
    drav::OwnerPtr<qv::ITemporaryDimensionReferenceReporter> CreateReporter(
        const drav::UniIdentity&) const override {
        return drav::MakeOwner<ScriptedReporter>(m_reports);
    }

private:
    ScriptedReports* m_reports;
};

TEST_F(ReferenceSelectorTest, EachCandidateIsReportedForEachTypeOfTheListInOrder) {
    ScriptedReports reports;
    // Replaces the factory of the shared manager for the rest of this test; TearDown puts the
    // default one back.
    qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
        drav::MakeOwner<ScriptedReporterFactory>(&reports));
    qv::Wall* first = CrossWall(m_scene, 3000);
    qv::Wall* second = CrossWall(m_scene, -2000);
    qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &window);
    selector.RefreshCandidates(m_scene.GetUiView());
    const drav::Coordinate3d facing({2500, 0, 0}, Vector3d::UnitX());
    // Only the second wall gets a frame, so a search that stopped at the first candidate's empty
    // report would find nothing.
    reports.frames[second] = {facing};
    qv::ReferenceSelectionRequest request = MakeRequest(m_scene, {{Type::WallFace, Type::WallCorner}}, false);
    // A point off the origin shows that the request's own point reaches the reporter.
    request.point = {10, 20, 0};

    selector.SelectFromCandidates(request);

    // Two types times two walls. The types form the outer loop and the candidates the inner one,
    // in the order they were added.
    ASSERT_EQ(reports.asked.size(), 4u);
    const std::vector<std::pair<const drav::IElement*, Type>> expectedOrder{{first, Type::WallFace},
                                                                            {second, Type::WallFace},
                                                                            {first, Type::WallCorner},
                                                                            {second, Type::WallCorner}};
    for (std::size_t i = 0; i < reports.asked.size(); ++i) {
        const qv::IReferenceReportContext& asked = reports.asked[i];
        EXPECT_EQ(asked.pElement, expectedOrder[i].first) << i;
        EXPECT_EQ(asked.referenceType, expectedOrder[i].second) << i;
        EXPECT_EQ(asked.pModelView, m_scene.GetModelView()) << i;
        EXPECT_EQ(asked.point, request.point) << i;
        EXPECT_EQ(asked.direction, request.direction) << i;
    }
    // The reporter's failure does not hide what it appended.
    ASSERT_TRUE(request.opResult);
    drav::Coordinate3d chosen;
    request.opResult->GetReferenceCoordinate(chosen, m_scene.GetModelView());
    EXPECT_EQ(chosen, facing);
}

TEST_F(ReferenceSelectorTest, AStartPointThatCannotBeProjectedVoidsEveryList) {
    ScriptedReports reports;
    qv::TemporaryDimensionReferenceStrategyManager::Get()->SetReferenceReporterFactory(
        drav::MakeOwner<ScriptedReporterFactory>(&reports));
    qv::GridNew* grid = Grid(m_scene, 1000);
    // A frame that faces the direction, so only the failed projection can keep it from being
    // chosen.
    reports.frames[grid] = {drav::Coordinate3d({1000, 0, 0}, Vector3d::UnitX())};
    qv::TemporaryDimensionLinearProxyDriveObject wall = MakeWall();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &wall);
    selector.RefreshCandidates(m_scene.GetUiView());
    // A view whose axes are parallel has a work plane without normal, onto which nothing projects.
    const drav::ModelView edgeOn(drav::ModelViewType::Plan, Vector3d::Zero(), -Vector3d::UnitZ(),
                                 Vector3d::UnitZ(), drav::ModelView::PLAN_DEPTH_RANGE);
    // The same list twice, so that the warnings show whether the second is still tried.
    qv::ReferenceSelectionRequest request =
        MakeRequest(m_scene, {{Type::GridOrReferencePlane}, {Type::GridOrReferencePlane}}, false);
    request.pModelView = &edgeOn;

    selector.SelectFromCandidates(request);

    EXPECT_FALSE(request.opResult);
    // One warning per list: the failure ends the round but not the search through the lists.
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"投影失败", L"投影失败"}));
}

TEST_F(ReferenceSelectorTest, AViewWithoutWorkPlaneFindsNothingAndACandidateWithoutInformationIsSkipped) {
    qv::GridNew* lost = Grid(m_scene, 500);
    qv::GridNew* grid = Grid(m_scene, 1000);
    qv::TemporaryDimensionLinearProxyDriveObject wall = MakeWall();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &wall);
    selector.RefreshCandidates(m_scene.GetUiView());
    // Removed after the refresh, so the element is still a candidate when the selection meets it.
    lost->RemoveBasicInformation();

    qv::ReferenceSelectionRequest request = MakeRequest(m_scene, {{Type::GridOrReferencePlane}}, false);
    selector.SelectFromCandidates(request);
    ASSERT_TRUE(request.opResult);
    // The lost line at 500 would be nearer; it is passed over and 1000 answers.
    EXPECT_EQ(request.opResult->GetReferencedElementId(), IdOf(grid));
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"pBasicInfo为空"});

    drav::DebugMessageMgr::ClearWarnings();
    m_scene.GetModelView()->SetWorkPlaneAvailable(false);
    qv::ReferenceSelectionRequest withoutPlane = MakeRequest(m_scene, {{Type::GridOrReferencePlane}}, false);
    selector.SelectFromCandidates(withoutPlane);
    EXPECT_FALSE(withoutPlane.opResult);
    // The order tells that the candidates are gone through before the work plane is found missing.
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"pBasicInfo为空", L"opPlane为空"}));
}

TEST_F(ReferenceSelectorTest, AnElementWithoutCandidatesIsReportedForEveryTypeOfTheList) {
    // Ahead of the start point along X but beyond the viewport in Y, so the refresh does not list
    // it.
    qv::GridNew* outOfView = Grid(m_scene, 2000, 6000, 8000);
    qv::TemporaryDimensionLinearProxyDriveObject wall = MakeWall();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &wall);
    selector.RefreshCandidates(m_scene.GetUiView());

    // Wall corners are no kind a grid line serves, nor one the wall's strategies ask for.
    qv::ReferenceSelectionRequest request = MakeRequest(m_scene, {{Type::WallCorner}}, false);
    // With false the element is reported for the type asked, whatever its category serves.
    selector.SelectFromElement(request, outOfView, false);
    ASSERT_TRUE(request.opResult);
    EXPECT_EQ(request.opResult->GetReferencedElementId(), IdOf(outOfView));

    qv::ReferenceSelectionRequest withCandidates = MakeRequest(m_scene, {{Type::WallCorner}}, false);
    // With true the element counts only under types it qualifies for, and no corner candidate
    // exists, so nothing is found.
    selector.SelectFromElement(withCandidates, outOfView, true);
    EXPECT_FALSE(withCandidates.opResult);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceSelectorTest, AnElementWithCandidatesCompetesWithThemAndLeavesThemAsTheyWere) {
    qv::GridNew* candidate = Grid(m_scene, 3000);
    // This line and the next start at y = 6000, outside the viewport, so they come in only as the
    // element passed.
    qv::GridNew* nearer = Grid(m_scene, 1000, 6000, 8000);
    qv::GridNew* farther = Grid(m_scene, 4000, 6000, 8000);
    qv::TemporaryDimensionLinearProxyDriveObject wall = MakeWall();
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &wall);
    selector.RefreshCandidates(m_scene.GetUiView());
    // A copy, so that a change left behind by the selections would show in the comparison at the
    // end.
    const qv::TemporaryDimensionCandidateMap before = selector.GetCandidates();

    qv::ReferenceSelectionRequest request = MakeRequest(m_scene, {{Type::GridOrReferencePlane}}, false);
    selector.SelectFromElement(request, nearer, true);
    ASSERT_TRUE(request.opResult);
    // 1000 beats the candidate at 3000; below, 4000 loses to it.
    EXPECT_EQ(request.opResult->GetReferencedElementId(), IdOf(nearer));

    qv::ReferenceSelectionRequest against = MakeRequest(m_scene, {{Type::GridOrReferencePlane}}, false);
    selector.SelectFromElement(against, farther, true);
    ASSERT_TRUE(against.opResult);
    EXPECT_EQ(against.opResult->GetReferencedElementId(), IdOf(candidate));

    EXPECT_EQ(selector.GetCandidates(), before);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceSelectorTest, AnElementTheViewDoesNotShowOrNoneFindsNothingSilently) {
    qv::GridNew* hidden = Grid(m_scene, 1000);
    m_scene.GetModelView()->SetElementHidden(IdOf(hidden), true);
    qv::TemporaryDimensionLinearProxyDriveObject wall = MakeWall();
    // No refresh is needed: with false the candidates play no part.
    TemporaryDimensionReferenceSelector selector(m_scene.GetDocument(), &wall);

    for (const drav::IElement* element : Elements{hidden, nullptr}) {
        qv::ReferenceSelectionRequest request = MakeRequest(m_scene, {{Type::GridOrReferencePlane}}, false);
        selector.SelectFromElement(request, element, false);
        EXPECT_FALSE(request.opResult);
    }
    EXPECT_TRUE(Warnings().empty());

    // A missing view is reported, while a hidden or null element is an ordinary miss.
    qv::ReferenceSelectionRequest withoutView = MakeRequest(m_scene, {{Type::GridOrReferencePlane}}, false);
    withoutView.pModelView = nullptr;
    selector.SelectFromElement(withoutView, hidden, false);
    EXPECT_FALSE(withoutView.opResult);
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"pModelView为空"});
}

}  // namespace
