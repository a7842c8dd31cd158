/*
 * Runs rectangle picks over a small scene and compares the element and node pairs they return. A
 * helper turns the view's camera, viewport, tolerance and hidden ids into a pick context, the
 * picker runs on it, and a second helper flattens the result into a list that can be compared in
 * order. The recording filter sits in between: it notes which elements it is offered, refuses some
 * on request and sets which kinds of node may be picked. Because a context is a snapshot of the
 * view, the fixture builds a new one for each viewport pick, after the scene or view has been
 * changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../UiView/ViewTestScene.h"
#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Math/Matrix4d.h"
#include "Pick/ElementBoxIndex.h"
#include "Pick/IPickFilter.h"
#include "Pick/IPickTarget.h"
#include "Pick/IPicker.h"
#include "Pick/IRectPickContext.h"
#include "UiView/UiViewUtility.h"

namespace {

using drav::ElementId;
using drav::Vector3d;
using viewtest::ViewScene;

// One picked node, named by its element and its id within that element. Equality covers both, so
// comparing two lists checks order and duplicates as well as content.
struct Taken {
    ElementId element;
    int node;
    bool operator<(const Taken& other) const {
        return element != other.element ? element < other.element : node < other.node;
    }
    bool operator==(const Taken& other) const { return element == other.element && node == other.node; }
};

// Refuses what a test lists and remembers what it was asked. With empty lists and no configuration
// function it lets everything through and leaves the pick target as it came.
class RecordingFilter final : public drav::IPickFilter {
    DRAV_OBJECT_KIND(RecordingFilter, drav::IPickFilter)
public:
    bool AllowElement(const ElementId& elementId) override {
        // The id is recorded before the refusal is decided, so refused elements appear in the list
        // as well.
        offered.push_back(elementId);
        return refusedElements.count(elementId) == 0;
    }
    bool AllowGraphicsNode(const drav::IGraphicsNodeReference& nodeReference) override {
        drav::GraphicsNodeId nodeId;
        nodeReference.GetGraphicsNodeId(nodeId);
        // Nodes are refused by id alone, whatever element they belong to.
        return refusedNodes.count(nodeId.AsInt()) == 0;
    }
    bool SetPickTargetOption(drav::IPickTarget* pickTarget) override {
        ++targetOptionCalls;
        // An empty function, which is what assigning nullptr gives, leaves the target with its
        // default options.
        if (pickTarget != nullptr && configureTarget) {
            configureTarget(*pickTarget);
        }
        return true;
    }

    std::set<ElementId> refusedElements;
    std::set<int> refusedNodes;
    std::function<void(drav::IPickTarget&)> configureTarget;
    std::vector<ElementId> offered;
    int targetOptionCalls = 0;
};

// The rectangle pick over the whole viewport, as the candidate search makes it.
drav::OwnerPtr<drav::IRectPickContext> ViewportContext(const drav::UiView* view, drav::IPickFilter* filter,
                                                       bool crossing = true) {
    drav::ICamera* camera = view->GetCanvas()->GetCamera();
    Vector3d direction;
    Vector3d up;
    camera->GetDirection(direction);
    camera->GetUpDirection(up);
    // For the plan view this is (0, 0, -1) x (0, 1, 0) = (1, 0, 0), the direction that runs to the
    // right on the screen.
    const Vector3d xAxis = direction.Cross(up).GetNormalized();
    // The two corners are opposite in depth as well as on the screen: top left at the far end,
    // bottom right at the near end. For the default plan view they are (-4000, 3000, -1000) and
    // (4000, -3000, 3000), so their midpoint (0, 0, 1000) is the middle of the visible volume.
    const Vector3d p0 = drav::UiViewUtility::ScreenPositionToWorldPosition(view, 0, 0, 1.0f);
    const Vector3d p1 = drav::UiViewUtility::ScreenPositionToWorldPosition(view, view->GetViewportWidth(),
                                                                           view->GetViewportHeight(), 0.0f);
    const Vector3d centre = (p0 + p1) / 2.0;

    drav::OwnerPtr<drav::IRectPickContext> context = drav::IRectPickContext::Create();
    context->SetDocument(view->GetUiDocument()->GetDbDocument());
    context->SetPickTolerance(view->GetCurrentViewerContext()->GetPickTolerance());
    context->SetHiddenElementIds(view->GetHiddenElementIds());
    drav::OwnerPtr<drav::ILine3d> ray = drav::UiViewUtility::WorldPositionToWorldRay(view, centre);
    // The ray runs along the view direction through the depth range, so widening both ends lets
    // the pick reach past it. In the plan view z from 3000 down to -1000 becomes 53000 down to
    // -51000.
    ray->SetRange(ray->GetStartParameter() - 50000.0, ray->GetEndParameter() + 50000.0);
    context->SetPickRay(ray.get());
    // The rectangle's axes are those of the screen and its origin is the midpoint, so the corners
    // lie symmetrically about it.
    context->SetRectangle(p1, p0, drav::Coordinate3d(centre, xAxis, up));
    context->SetPickCrossing(crossing);
    // The filter stays owned by the caller and has to outlive the pick: one that is destroyed
    // earlier makes the pick return null.
    context->SetPickFilter(filter);
    return context;
}

// Flattens a pick into element and node pairs, in the order the references come back. A null
// result is a test failure here, whereas an empty one is a valid answer and gives an empty list.
// EXPECT is used throughout because ASSERT needs a function returning void.
std::vector<Taken> TakenBy(const drav::IRectPickContext* context) {
    drav::OwnerPtr<drav::IPickResult> result = drav::IPicker::PickByRectangle(context);
    EXPECT_TRUE(result);
    std::vector<Taken> taken;
    if (!result || result->IsEmpty()) {
        // The null test comes first so that a missing result, already reported above, is not
        // dereferenced.
        EXPECT_TRUE(!result || result->GetAllPicks().empty());
        return taken;
    }
    // Everything the rectangle takes is gathered in one pick, with one reference for each node,
    // instead of one pick per element.
    EXPECT_EQ(result->GetAllPicks().size(), 1u);
    for (const drav::OwnerPtr<drav::IGraphicsNodeReference>& reference :
         result->GetAllPicks().front()->GetGraphicsNodeReferences()) {
        ElementId element;
        drav::GraphicsNodeId node;
        reference->GetElementId(element);
        reference->GetGraphicsNodeId(node);
        taken.push_back({element, node.AsInt()});
    }
    return taken;
}

// Googletest builds a new fixture for each test, so scene elements, hidden ids and filter settings
// do not carry over from one test to the next.
class RectPickTest : public ::testing::Test {
protected:
    ElementId Segment(const Vector3d& start, const Vector3d& end) {
        return qvtest::IdOf(m_scene.AddSegment(start, end));
    }
    std::vector<Taken> PickViewport(bool crossing = true) {
        // The temporary context lives until the end of the full expression, so the raw pointer
        // stays valid for the whole pick.
        return TakenBy(ViewportContext(m_scene.m_pUiView, &m_filter, crossing).get());
    }
    // Node 1 of each element, in id order.
    static std::vector<Taken> Nodes(std::vector<ElementId> ids) {
        // The pick is expected to report elements by ascending id, so the expected list is sorted
        // the same way.
        std::sort(ids.begin(), ids.end());
        std::vector<Taken> taken;
        for (const ElementId& id : ids) {
            taken.push_back({id, 1});
        }
        return taken;
    }

    ViewScene m_scene;
    RecordingFilter m_filter;
};

// The viewport shows x in [-4000, 4000] and y in [-3000, 3000]; the pick reaches two pixels (20 mm)
// further, and 50 m beyond the plan's depth range (z in [-1000, 3000]) either way.
TEST_F(RectPickTest, ViewportPickTakesExactlyTheElementsInIt) {
    // With the tolerance the x border lies at 4000 + 20 = 4020, so the segment starting at 4010 is
    // in and the one starting at 4030 is out. In y the border lies at 3020, which the segment
    // ending at 3015 meets and the one starting at 3030 misses.
    const std::vector<ElementId> inside = {
        Segment({-1000.0, -1000.0, 0.0}, {1000.0, 1000.0, 0.0}),
        Segment({-3990.0, 2990.0, 0.0}, {-3900.0, 2900.0, 0.0}),
        Segment({3000.0, -2000.0, 2900.0}, {3000.0, -1000.0, 2900.0}),
        // Across the border: part of it is in the viewport.
        Segment({3500.0, 0.0, 0.0}, {4500.0, 0.0, 0.0}),
        // Within the aperture.
        Segment({4010.0, -500.0, 0.0}, {4015.0, 500.0, 0.0}),
        Segment({-4015.0, 3010.0, 0.0}, {-4010.0, 3015.0, 0.0}),
        // Beyond the depth range, within the widening.
        Segment({0.0, 0.0, 40000.0}, {100.0, 0.0, 40000.0}),
        Segment({0.0, 0.0, -40000.0}, {100.0, 0.0, -40000.0}),
    };
    // Beyond the aperture, or the widened depth.
    Segment({4030.0, 0.0, 0.0}, {5000.0, 0.0, 0.0});
    Segment({-6000.0, 0.0, 0.0}, {-4030.0, 0.0, 0.0});
    Segment({0.0, 3030.0, 0.0}, {0.0, 9000.0, 0.0});
    Segment({0.0, -9000.0, 0.0}, {0.0, -3030.0, 0.0});
    // The widened depth ends at 53000 and -51000, so these two miss it by 1000 each.
    Segment({0.0, 0.0, 54000.0}, {100.0, 0.0, 54000.0});
    Segment({0.0, 0.0, -52000.0}, {100.0, 0.0, -52000.0});
    Segment({100000.0, 100000.0, 0.0}, {100100.0, 100000.0, 0.0});

    EXPECT_EQ(PickViewport(), Nodes(inside));
    // The filter sees each taken element once, in creation order, and none of those outside. The
    // braced list is evaluated left to right, so its order is the order of creation.
    EXPECT_EQ(m_filter.offered, std::vector<ElementId>(inside.begin(), inside.end()));
    // The target is configured once for the whole pick, not once for each element.
    EXPECT_EQ(m_filter.targetOptionCalls, 1);

    // Panned onto the far element.
    m_scene.m_pUiView->SetCentre({100000.0, 100000.0, 0.0});
    // The viewport now covers x from 96000 to 104000, which leaves just the last segment. The
    // context is built anew here and so follows the pan.
    ASSERT_EQ(PickViewport().size(), 1u);
}

TEST_F(RectPickTest, FilterRefusalsOfElementsAndNodesAreHonoured) {
    const ElementId refused = Segment({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0});
    const ElementId kept = Segment({0.0, 100.0, 0.0}, {100.0, 100.0, 0.0});
    drav::Instance* twoNodes =
        m_scene.m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(viewtest::kCategory));
    auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
    for (int node = 1; node <= 3; ++node) {
        auto curve = drav::MakeOwner<drav::GraphicsCurve3d>(
            drav::ILine3d::Create({0.0, 200.0 * node, 0.0}, {100.0, 200.0 * node, 0.0}));
        // The id has to be set before the move below, because the owner pointer gives up the curve
        // there.
        curve->SetId(drav::GraphicsNodeId(node));
        shape->AddChild(std::move(curve), drav::Matrix4d());
    }
    twoNodes->SetElementShape(std::move(shape));
    const ElementId partly = qvtest::IdOf(twoNodes);

    // The refusals act at both levels: the first element drops out whole, while the three-node
    // element loses only its middle curve. The other elements have just node 1, so refusing node 2
    // does not affect them.
    m_filter.refusedElements = {refused};
    m_filter.refusedNodes = {2};
    EXPECT_EQ(PickViewport(), (std::vector<Taken>{{kept, 1}, {partly, 1}, {partly, 3}}));
    // The refused element was still offered, and the element with three nodes was offered once,
    // not once per node.
    EXPECT_EQ(m_filter.offered, (std::vector<ElementId>{refused, kept, partly}));

    // A filter that lets everything pass, and no filter at all, take everything.
    m_filter.refusedElements.clear();
    m_filter.refusedNodes.clear();
    const std::vector<Taken> all = {{refused, 1}, {kept, 1}, {partly, 1}, {partly, 2}, {partly, 3}};
    EXPECT_EQ(PickViewport(), all);
    // A null filter must not make the context incomplete; it means that nothing is refused.
    EXPECT_EQ(TakenBy(ViewportContext(m_scene.m_pUiView, nullptr).get()), all);
}

TEST_F(RectPickTest, PickFollowsElementsAddedMovedAndDeletedAfterTheFirstPick) {
    const ElementId first = Segment({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0});
    ASSERT_EQ(PickViewport(), Nodes({first}));
    // After the first pick the document has this index as an observer. Its address is kept so that
    // the end of the test can tell whether the later picks still use it.
    const drav::ElementBoxIndex* index = m_scene.m_pDocument->FindObserver<drav::ElementBoxIndex>();
    ASSERT_NE(index, nullptr);

    // This element arrives after the index was set up, so the pick can find it only if the index
    // follows changes to the document.
    drav::Instance* moving = m_scene.AddSegment({500.0, 500.0, 0.0}, {600.0, 500.0, 0.0});
    const ElementId movingId = qvtest::IdOf(moving);
    EXPECT_EQ(PickViewport(), Nodes({first, movingId}));

    // Replacing the shape moves the box far outside, and an entry left at the old place would
    // still be picked.
    moving->SetElementShape(ViewScene::SegmentShape({50000.0, 0.0, 0.0}, {50100.0, 0.0, 0.0}));
    EXPECT_EQ(PickViewport(), Nodes({first}));
    // Moved back by its placement alone.
    moving->SetElementShape(ViewScene::SegmentShape({50000.0, 0.0, 0.0}, {50100.0, 0.0, 0.0}, 1,
                                                    drav::Matrix4d::Translation({-50000.0, 1000.0, 0.0})));
    // The curve itself still starts at x = 50000; the translation brings it to 50000 - 50000 = 0
    // and y = 1000. A box taken without the placement would miss it.
    EXPECT_EQ(PickViewport(), Nodes({first, movingId}));

    std::wstring error;
    ASSERT_TRUE(m_scene.m_pDocument->DeleteElement(first, error));
    EXPECT_EQ(PickViewport(), Nodes({movingId}));
    // Still the one index.
    EXPECT_EQ(m_scene.m_pDocument->FindObserver<drav::ElementBoxIndex>(), index);
}

TEST_F(RectPickTest, ReferencesCarryTheNodeAndItsPlacementInTheWorld) {
    // The curve's own x of 90000 to 90100 becomes 0 to 100 in the world, so the element is picked
    // by where it stands and not by its own coordinates.
    const drav::Matrix4d placement = drav::Matrix4d::Translation({-90000.0, 0.0, 0.0});
    drav::Instance* element =
        m_scene.m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(viewtest::kCategory));
    element->SetElementShape(ViewScene::SegmentShape({90000.0, 0.0, 0.0}, {90100.0, 0.0, 0.0}, 7, placement));
    // Its own coordinates lie in the viewport, its place in the world does not.
    drav::Instance* outside =
        m_scene.m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(viewtest::kCategory));
    outside->SetElementShape(ViewScene::SegmentShape({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, 1,
                                                     drav::Matrix4d::Translation({90000.0, 0.0, 0.0})));

    drav::OwnerPtr<drav::IRectPickContext> context = ViewportContext(m_scene.m_pUiView, &m_filter);
    drav::OwnerPtr<drav::IPickResult> result = drav::IPicker::PickByRectangle(context.get());
    ASSERT_TRUE(result);
    ASSERT_FALSE(result->IsEmpty());
    // This refers into the result, so the result has to stay alive for the rest of the test.
    const auto& references = result->GetAllPicks().front()->GetGraphicsNodeReferences();
    ASSERT_EQ(references.size(), 1u);
    // The same context is picked with a second time, so a pick must leave it usable.
    EXPECT_EQ(TakenBy(context.get()), (std::vector<Taken>{{qvtest::IdOf(element), 7}}));
    const drav::GraphicsNodeAndTransform* picked = references.front()->GetGraphicsNodeAndTransform();
    ASSERT_NE(picked, nullptr);
    // The reference must lead to the very node the document holds, not to an equal copy, and the
    // transform below must be the placement it was added with.
    EXPECT_EQ(picked->GetNode(), references.front()->GetGraphicsNode(m_scene.m_pDocument));
    EXPECT_EQ(picked->GetTransform(), placement);
}

TEST_F(RectPickTest, WindowPickTakesOnlyElementsWhollyInside) {
    const ElementId inside = Segment({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0});
    Segment({3500.0, 0.0, 0.0}, {4500.0, 0.0, 0.0});
    // Without crossing, the segment from 3500 to 4500 is dropped because it passes the border,
    // although the crossing pick in the first test takes the same one.
    EXPECT_EQ(PickViewport(false), Nodes({inside}));
}

TEST_F(RectPickTest, TargetAndVisibilityDecideWhichNodesAreTaken) {
    drav::Instance* box =
        m_scene.m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(viewtest::kCategory));
    auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
    auto axis =
        drav::MakeOwner<drav::GraphicsCurve3d>(drav::ILine3d::Create({0.0, 0.0, 0.0}, {0.0, 0.0, 100.0}));
    axis->SetId(drav::GraphicsNodeId(1));
    // Ownership moves into the shape on the next line, so this raw pointer is the test's way back
    // to the node. It is valid as long as the element keeps this shape.
    drav::GraphicsCurve3d* axisNode = axis.get();
    shape->AddChild(std::move(axis), drav::Matrix4d());
    // A prism of 4 corners: the body takes id 10, its 6 faces 11 to 16, its 12 edges 17 to 28.
    shape->AddChild(
        drav::GraphicsBRepBodyBuilder::MakePrism({{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}},
                                                 0.0, 100.0, drav::GraphicsNodeId(10)),
        drav::Matrix4d());
    box->SetElementShape(std::move(shape));
    const ElementId id = qvtest::IdOf(box);

    // Picks with the given target options and returns the node ids alone. The options stay in the
    // filter until the next call replaces them.
    auto nodeIds = [&](const std::function<void(drav::IPickTarget&)>& configure) {
        m_filter.configureTarget = configure;
        std::vector<int> ids;
        for (const Taken& taken : PickViewport()) {
            EXPECT_EQ(taken.element, id);
            ids.push_back(taken.node);
        }
        return ids;
    };
    // Id 10 is left out on purpose: the body is reported through its 6 faces and 12 edges, 11 to
    // 28, and not as a node of its own.
    std::vector<int> everything = {1};
    for (int node = 11; node <= 28; ++node) {
        everything.push_back(node);
    }
    EXPECT_EQ(nodeIds(nullptr), everything);
    EXPECT_EQ(nodeIds([](drav::IPickTarget& target) {
                  target.DisableAll();
                  target.EnableAll();
              }),
              everything);
    // Body edges do not count as curves for the target, so just the free-standing axis is left.
    EXPECT_EQ(nodeIds([](drav::IPickTarget& target) {
                  target.DisableAll();
                  target.EnableCurve();
              }),
              std::vector<int>{1});
    EXPECT_EQ(nodeIds([](drav::IPickTarget& target) {
                  target.DisableAll();
                  target.EnableFace();
              }),
              (std::vector<int>{11, 12, 13, 14, 15, 16}));

    // A hidden node is not taken; an element with nothing left to take is not offered.
    axisNode->SetVisible(false);
    // The earlier picks have filled this list, so it is emptied before checking that the next one
    // offers nothing.
    m_filter.offered.clear();
    EXPECT_TRUE(nodeIds([](drav::IPickTarget& target) {
                    target.DisableAll();
                    target.EnableCurve();
                }).empty());
    EXPECT_TRUE(m_filter.offered.empty());
    // Nor is an element the view hides.
    axisNode->SetVisible(true);
    m_scene.m_pPlanView->SetElementHidden(id, true);
    // The helper reads the hidden ids again for this pick, which is how the change made in the
    // plan view reaches the context.
    EXPECT_TRUE(nodeIds(nullptr).empty());
    EXPECT_TRUE(m_filter.offered.empty());
}

TEST_F(RectPickTest, IncompleteContextOrUnavailablePickGivesNoResult) {
    Segment({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0});
    const drav::UiView* view = m_scene.m_pUiView;
    // Each case starts from a complete context and takes away one part, so a null result can be
    // traced to that part.
    const std::pair<const char*, std::function<void(drav::IRectPickContext&)>> cases[] = {
        {"no document", [](drav::IRectPickContext& context) { context.SetDocument(nullptr); }},
        {"no ray", [](drav::IRectPickContext& context) { context.SetPickRay(nullptr); }},
    };
    for (const auto& [name, spoil] : cases) {
        drav::OwnerPtr<drav::IRectPickContext> context = ViewportContext(view, &m_filter);
        spoil(*context);
        EXPECT_EQ(drav::IPicker::PickByRectangle(context.get()), nullptr) << name;
    }
    // This context is built by hand with a document and a ray, leaving the rectangle as the one
    // required part not set.
    drav::OwnerPtr<drav::IRectPickContext> withoutRectangle = drav::IRectPickContext::Create();
    withoutRectangle->SetDocument(m_scene.m_pDocument);
    drav::OwnerPtr<drav::ILine3d> ray = drav::UiViewUtility::WorldPositionToWorldRay(view, Vector3d::Zero());
    withoutRectangle->SetPickRay(ray.get());
    EXPECT_EQ(drav::IPicker::PickByRectangle(withoutRectangle.get()), nullptr);
    EXPECT_EQ(drav::IPicker::PickByRectangle(nullptr), nullptr);

    auto gone = drav::MakeOwner<RecordingFilter>();
    drav::OwnerPtr<drav::IRectPickContext> context = ViewportContext(view, gone.get());
    // The context still refers to the filter when it is destroyed. The pick has to notice this and
    // return null instead of calling it or going on unfiltered.
    gone.reset();
    EXPECT_EQ(drav::IPicker::PickByRectangle(context.get()), nullptr);

    // This switch is static and would affect later tests, so it is turned on again straight after.
    // The check in between is an EXPECT, which does not return early and skip that.
    drav::IPicker::SetPickAvailable(false);
    EXPECT_EQ(drav::IPicker::PickByRectangle(ViewportContext(view, &m_filter).get()), nullptr);
    drav::IPicker::SetPickAvailable(true);

    // A pick that meets nothing is empty, not missing.
    m_scene.m_pUiView->SetCentre({1.0e6, 0.0, 0.0});
    drav::OwnerPtr<drav::IPickResult> empty =
        drav::IPicker::PickByRectangle(ViewportContext(view, &m_filter).get());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_TRUE(empty->GetAllPicks().empty());
}

}  // namespace
