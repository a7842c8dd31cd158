/*
 * Exercises the dragging of a temporary length dimension's grips: which elements and graphics
 * nodes a pick filter lets through, which curve a picked node yields, and what an update changes
 * in the dimension and in the shared relationship records. A simulated drag goes from a grip
 * element to its filter, from the filter to a rectangle pick, and from the single node picked to
 * the update. The first two fixtures call the interaction utilities directly on a dimension made
 * by hand, while the last one selects elements so that the manager builds the dimensions and
 * rebuilds them from the records. Refusals are checked together with the warnings they leave, so
 * warnings have to be cleared after the preparation and before the step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "Geometry/ILine3d.h"
#include "GeometryMatchers.h"
#include "GraphicsNode/GraphicsCurve3d.h"
#include "GraphicsNode/GraphicsElementShape.h"
#include "GraphicsNode/IGraphicsCurve3d.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Math/Matrix4d.h"
#include "Math/Vector3dUtils.h"
#include "Model/Document.h"
#include "Model/IDocumentManager.h"
#include "Model/ModelView.h"
#include "Pick/IPickTarget.h"
#include "Pick/IPicker.h"
#include "Pick/IRectPickContext.h"
#include "QvTemporaryDimensionHostTest.h"
#include "QvTemporaryDimensionInteractionUtils.h"
#include "QvTemporaryDimensionReferenceRelationshipManager.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionGripPoint.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/UiDocument.h"
#include "UiView/UiDocumentViewManager.h"
#include "UiView/UiViewUtility.h"
#include "WallFaceReference.h"

namespace {

using drav::ElementId;
using drav::OwnerPtr;
using drav::Vector3d;
using qv::TemporaryDimensionInteractionUtils;
using qv::TemporaryLengthDimension;
using qvtest::Messages;
using qvtest::SamePoint;
using qvtest::Warnings;
using NodeReferences = std::vector<OwnerPtr<drav::IGraphicsNodeReference>>;

// The element is dereferenced without a check, so a failed lookup must be caught before its result
// is passed in here.
ElementId Id(const drav::IElement* element) {
    ElementId id;
    element->GetElementId(id);
    return id;
}

// Names a node by element id and node id without looking it up, which lets the tests build
// references to nodes that do not exist, such as node 99 of a grid line.
OwnerPtr<drav::IGraphicsNodeReference> NodeReference(const drav::IElement* element, int nodeId) {
    return drav::IGraphicsNodeReference::Create(Id(element), drav::GraphicsNodeId(nodeId),
                                                drav::GraphicsNodeReferenceType::Node);
}

// The element of a grip point made by hand.
drav::IElement* ElementOf(drav::Document* document, const qv::TemporaryDimensionGripPoint* gripPoint) {
    // Stays null when no element of the document carries this grip point.
    drav::IElement* found = nullptr;
    // Create hands back the grip point and not its element, so the element is found by casting
    // each one and comparing pointers. The callback sees const elements, hence the second lookup
    // by id to get one that can be changed.
    document->ForEachElement([&](const drav::IElement* element) {
        if (qv::TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(element) == gripPoint) {
            found = document->GetElement(Id(element));
        }
    });
    return found;
}

// The grip-point element of a side of the dimension, as the host finds it to start a drag: 0 the target
// side, 1 the other side.
drav::IElement* GripOf(const drav::IDocument* document, const TemporaryLengthDimension* dimension, int side) {
    // Both entries start as null, so a lookup that finds nothing yields null after the failed
    // expectation. The expectation does not stop the test, and side must be 0 or 1 because it
    // indexes this array directly.
    drav::IElement* grips[2] = {nullptr, nullptr};
    EXPECT_TRUE(qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(
        document, dimension->GetDimensionId(), grips[0], grips[1]));
    return grips[side];
}

// What the host's grip action picks where the user drops a grip: the nodes the filter keeps within 5 mm of
// the point.
NodeReferences PickAt(const qv::SceneBuilder& scene, const drav::Vector2d& at, drav::IPickFilter* filter) {
    const Vector3d point(at.X(), at.Y(), 0.0);
    // Half the size of the pick rectangle: a drop at (2000, 1000) covers x from 1995 to 2005 and y
    // from 995 to 1005.
    const Vector3d corner(5.0, 5.0, 0.0);
    OwnerPtr<drav::IRectPickContext> context = drav::IRectPickContext::Create();
    context->SetDocument(scene.GetDocument());
    OwnerPtr<drav::ILine3d> ray = drav::UiViewUtility::WorldPositionToWorldRay(scene.GetUiView(), point);
    // The ray is lengthened by 50000 at both ends, so that the depth of a node along the view
    // direction does not decide whether it is met.
    ray->SetRange(ray->GetStartParameter() - 50000.0, ray->GetEndParameter() + 50000.0);
    context->SetPickRay(ray.get());
    context->SetRectangle(point - corner, point + corner,
                          drav::Coordinate3d(point, Vector3d::UnitX(), Vector3d::UnitY()));
    context->SetPickCrossing(true);
    // The filter may be null, in which case the pick is not narrowed; one test picks a grid line
    // that way.
    context->SetPickFilter(filter);
    NodeReferences picked;
    OwnerPtr<drav::IPickResult> result = drav::IPicker::PickByRectangle(context.get());
    // A missing result and an empty one both lead to an empty list, and this check also guards the
    // call to front() below.
    if (result && !result->IsEmpty()) {
        for (const OwnerPtr<drav::IGraphicsNodeReference>& reference :
             result->GetAllPicks().front()->GetGraphicsNodeReferences()) {
            // The references belong to the pick result, which goes at the end of this function, so
            // the caller gets clones.
            picked.push_back(reference->Clone());
        }
    }
    return picked;
}

// What the host's grip action does when the user drops a grip of the dimension: the one node the grip filter
// keeps at the drop point is handed to the update.
bool Drag(const qv::SceneBuilder& scene, const TemporaryLengthDimension* dimension, int side,
          const drav::Vector2d& dropAt) {
    // The grip's id is read right below, so the dimension must still have its grip points when a
    // drag starts.
    drav::IElement* grip = GripOf(scene.GetDocument(), dimension, side);
    const OwnerPtr<drav::IPickFilter> filter =
        TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(scene.GetDocument(),
                                                                                     Id(grip));
    const NodeReferences picked = PickAt(scene, dropAt, filter.get());
    // Zero nodes or several make the drag fail before the update is called, so a drop that is
    // ambiguous leaves the dimension as it was. The short circuit also keeps picked[0] from being
    // read on an empty list.
    return picked.size() == 1 &&
           TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(grip, picked[0].get());
}

// Erases the reference relationship records of the document, as closing it does.
void ForgetRecords(drav::IDocument* document) {
    drav::IDocumentManager::Get()->RaiseDocumentEvent(2, document);
}

// Node ids: the curve that draws a grid line or a reference plane; a straight wall's body, its top face and
// the face over its end.
constexpr int kLineNodeId = 1;
// Node ids count within one element's shape, which is why a line and a wall body can both be 1.
constexpr int kWallBodyNodeId = 1;
constexpr int kWallTopFaceNodeId = 3;
// For a wall along +Y this face lies across the wall, so in plan it appears as a line along X,
// parallel to the dimension and not across it.
constexpr int kWallEndFaceNodeId = 5;

// A plan view at level 0. The wall being dimensioned runs along +Y at x = 0 (its exterior face at x = -100,
// its interior face at x = 100); beside it stand a grid line at x = 2000, another wall along +Y at x = 3000
// (exterior face at 2900, interior at 3100) and a grid line at x = -1500. The dimension of the wall's right
// side runs from its location at (0, 2000) to the grid at x = 2000 along (1, 0, 0): its target-side grip
// point lies at (0, 2000), its other-side one at (2000, 2000).
class GripPointTest : public qvtest::RecordsClearedTest {
protected:
    // The switch for creating pick targets is static and would outlast the test that turns it off.
    // Setting it back here works even when an assertion ends that test early.
    void TearDown() override {
        drav::IPickTarget::SetCreateAvailable(true);
        qvtest::RecordsClearedTest::TearDown();
    }

    // The 0.5 places the reference halfway along the element: on a wall from y = 0 to y = 4000 it
    // sits at y = 2000.
    OwnerPtr<qv::TemporaryDimensionReference> RightSide(const drav::IElement* element) const {
        return qv::TemporaryDimensionPositioningReference::Create(
            element, qv::PositioningReferenceDirectionType::RightNormal, 0.5);
    }
    // The target is used twice, as the first reference and as the element being dimensioned; the
    // filter later compares against the latter. A single-sided dimension accepts new places for
    // its far end on one side only, a two-sided one on both.
    TemporaryLengthDimension* MakeDimension(const drav::IElement* target, const drav::IElement* other,
                                            bool isSingleSide = true) {
        TemporaryLengthDimension* dimension = TemporaryLengthDimension::Create(
            m_pView, RightSide(target), RightSide(other), qv::TemporaryDimensionDrivedType::Reference,
            Id(target), isSingleSide);
        // An expectation and not an assertion, because gtest's fatal assertions cannot be used in
        // a function that returns a value.
        EXPECT_NE(dimension, nullptr);
        return dimension;
    }
    drav::IElement* Grip(const TemporaryLengthDimension* dimension, int side) const {
        return GripOf(m_pDocument, dimension, side);
    }
    // The filter is made from the document and an id, and it looks at the dimension when it is
    // asked, not when it is made. Tests rely on this by deleting an element between making the
    // filter and using it.
    OwnerPtr<drav::IPickFilter> FilterFor(const TemporaryLengthDimension* dimension, int side) const {
        return TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(
            m_pDocument, Id(Grip(dimension, side)));
    }
    OwnerPtr<drav::IGraphicsNodeReference> Face(const qv::Wall* wall, bool exterior) const {
        return qvtest::WallFaceReference(m_pDocument, *wall, exterior);
    }

    // The members below are initialised in the order they are declared: the scene first, then what
    // is taken from it, then the elements, and last the dimension that needs the wall and the
    // grid. The order of the elements also settles their ids, which the test with a second
    // document repeats, so new elements belong after the existing ones.
    qv::SceneBuilder m_scene;
    drav::Document* m_pDocument = m_scene.GetDocument();
    drav::ModelView* m_pView = m_scene.GetModelView();
    qv::Wall* m_pWall = m_scene.AddWall({0.0, 0.0}, {0.0, 4000.0});
    qv::GridNew* m_pGrid = m_scene.AddGrid({2000.0, 0.0}, {2000.0, 4000.0});
    qv::Wall* m_pFarWall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 4000.0});
    qv::GridNew* m_pLeftGrid = m_scene.AddGrid({-1500.0, 0.0}, {-1500.0, 4000.0});
    // Measures from x = 0 to x = 2000, so its value is 2000 before a drag.
    TemporaryLengthDimension* m_pDimension = MakeDimension(m_pWall, m_pGrid);
};

TEST_F(GripPointTest, PickTargetTakesCurvesAndFacesOnly) {
    OwnerPtr<drav::IPickTarget> target =
        TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickTarget();
    ASSERT_TRUE(target);
    // Whatever the platform's target enabled before, the filter narrows it the same way.
    OwnerPtr<drav::IPickTarget> handed = drav::IPickTarget::Create();
    // Everything is enabled first, so that the filter has to switch kinds off as well as leave
    // curves and faces on.
    handed->EnableAll();
    OwnerPtr<drav::IPickFilter> filter = FilterFor(m_pDimension, 1);
    EXPECT_TRUE(filter->SetPickTargetOption(handed.get()));
    // A null target is answered with true and without a warning.
    EXPECT_TRUE(filter->SetPickTargetOption(nullptr));
    // The target made by the utility and the one narrowed by the filter must agree, or the host
    // would pick by different rules depending on which it uses.
    for (const drav::IPickTarget* narrowed : {target.get(), handed.get()}) {
        EXPECT_TRUE(narrowed->IsNodeTypeEnabled(drav::GraphicsNodeType::Curve));
        EXPECT_TRUE(narrowed->IsNodeTypeEnabled(drav::GraphicsNodeType::BRepFace));
        for (int other : {drav::GraphicsNodeType::Group, drav::GraphicsNodeType::ElementShape,
                          drav::GraphicsNodeType::BRepBody, drav::GraphicsNodeType::BRepEdge,
                          drav::GraphicsNodeType::Plane}) {
            EXPECT_FALSE(narrowed->IsNodeTypeEnabled(other)) << other;
        }
    }
    EXPECT_TRUE(Warnings().empty());

    // With creation switched off the utility returns an empty pointer and one warning; TearDown
    // switches creation on again.
    drav::IPickTarget::SetCreateAvailable(false);
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickTarget());
    EXPECT_EQ(Warnings(), Messages{L"opPickTarget为空"});
}

// The target side is tied to the element being dimensioned. Its filter therefore refuses even
// elements that the other side accepts, such as the grid line and the far wall.
TEST_F(GripPointTest, TargetSideGripGoesOnlyOntoTheDimensionedElement) {
    OwnerPtr<drav::IPickFilter> filter = FilterFor(m_pDimension, 0);
    EXPECT_TRUE(filter->AllowElement(Id(m_pWall)));
    const std::vector<const drav::IElement*> others{m_pGrid, m_pFarWall, m_pDimension->GetOwnerElement(),
                                                    Grip(m_pDimension, 1)};
    for (const drav::IElement* other : others) {
        EXPECT_FALSE(filter->AllowElement(Id(other)));
    }
    // An id without an element is refused here in silence, while the filter of the other side
    // warns about the same id.
    EXPECT_FALSE(filter->AllowElement(ElementId(987654)));
    EXPECT_TRUE(Warnings().empty());
}

// The other side works by exclusion: what is not named as excluded gets through, as the view does
// in the second group of cases. The dimensioned element itself is excluded too, since a dimension
// from it to itself would measure nothing.
TEST_F(GripPointTest, OtherSideGripGoesOntoAnyOtherElementButDimensionsGripPointsAndElevations) {
    const drav::Instance* elevation = m_scene.AddLineElement(
        drav::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, {5000.0, 0.0}, {5000.0, 1000.0});
    OwnerPtr<drav::IPickFilter> filter = FilterFor(m_pDimension, 1);
    struct Case {
        const char* name;
        const drav::IElement* element;
        bool allowed;
    };
    // The refusals in this table are ordinary answers and leave no warning, unlike those for
    // elements that the filter cannot judge.
    const Case cases[] = {
        {"the grid measured to", m_pGrid, true},
        {"another wall", m_pFarWall, true},
        {"the view", m_pView, true},
        {"the dimensioned element", m_pWall, false},
        {"a temporary dimension", m_pDimension->GetOwnerElement(), false},
        {"a grip point", Grip(m_pDimension, 0), false},
        {"an elevation", elevation, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filter->AllowElement(Id(c.element)), c.allowed);
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GripPointTest, FilterRefusesWithAWarningWhatItCannotJudge) {
    drav::Instance* withoutInformation = m_scene.AddLineElement(
        drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID, {5000.0, 0.0}, {5000.0, 1000.0});
    // The grid would be accepted as it was made; without its basic information the filter has no
    // category to check and refuses it with a warning.
    withoutInformation->RemoveBasicInformation();
    // The cast gives a kind that is neither the target side nor the other side, to reach the
    // branch for unknown kinds.
    const qv::TemporaryDimensionGripPoint* thirdKind = qv::TemporaryDimensionGripPoint::Create(
        m_pDocument, m_pDimension->GetDimensionId(), static_cast<qv::TemporaryDimensionGripPointType>(2));
    // Asserted, because a null grip point would match the first element that is not a grip point
    // in the search below.
    ASSERT_NE(thirdKind, nullptr);
    const ElementId thirdKindId = Id(ElementOf(m_pDocument, thirdKind));

    struct Case {
        const char* name;
        drav::IDocument* document;
        ElementId gripPointId;
        ElementId elementId;
        std::wstring warning;
    };
    const ElementId otherGripId = Id(Grip(m_pDimension, 1));
    const Case cases[] = {
        {"no document", nullptr, otherGripId, Id(m_pGrid), L"pGripPt为空"},
        {"no grip point", m_pDocument, Id(m_pWall), Id(m_pGrid), L"pGripPt为空"},
        {"an element that is not there", m_pDocument, otherGripId, ElementId(987654), L"pElement为空"},
        {"an element without information", m_pDocument, otherGripId, Id(withoutInformation),
         L"pBasicInfo为空"},
        {"a grip point of a third kind", m_pDocument, thirdKindId, Id(m_pWall), L"未知的夹点类型"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one warning, so those of the case before have to go first.
        qvtest::ClearRecords();
        OwnerPtr<drav::IPickFilter> filter =
            TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(c.document,
                                                                                         c.gripPointId);
        // The filter is made even when the document or the grip point is missing; the failure
        // shows when it is asked.
        EXPECT_FALSE(filter->AllowElement(c.elementId));
        EXPECT_EQ(Warnings(), Messages{c.warning});
    }

    qvtest::ClearRecords();
    OwnerPtr<drav::IPickFilter> withoutDocument =
        TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(nullptr, otherGripId);
    // For a node the missing document is noticed before the grip point is looked up, so the
    // warning differs from the one that an element gets from the same filter.
    EXPECT_FALSE(withoutDocument->AllowGraphicsNode(*NodeReference(m_pGrid, kLineNodeId)));
    EXPECT_EQ(Warnings(), Messages{L"m_pDoc为空"});
}

// A grid line whose curve node is kept but hidden.
void HideLine(qv::GridNew* grid) {
    const auto* line = drav::QueryAs<drav::IGraphicsCurve3d>(
        grid->GetElementShape()->FindNode(drav::GraphicsNodeId(kLineNodeId)));
    // The curve is cloned because the grid's old shape, which holds it, is replaced at the end.
    auto node = drav::MakeOwner<drav::GraphicsCurve3d>(line->GetGeometryCurve()->Clone());
    // The new node keeps the old id, so a reference still finds it. The filter's refusal then
    // comes from the node being hidden and not from its being absent.
    node->SetId(drav::GraphicsNodeId(kLineNodeId));
    node->SetVisible(false);
    auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
    shape->AddChild(std::move(node), drav::Matrix4d());
    grid->SetElementShape(std::move(shape));
}

// The dimension runs along (1, 0, 0), so a line along Y is across it and allowed, and a line from
// (4000, 0) to (5000, 1000) is not. On the other side of a single-sided dimension the place must
// also lie ahead of the target-side grip at x = 0: 2900 passes, while -500 and exactly 0 are
// refused.
TEST_F(GripPointTest, OnlyVisibleStraightGeometryAcrossTheDimensionIsOffered) {
    qv::GridNew* aslant = m_scene.AddGrid({4000.0, 0.0}, {5000.0, 1000.0});
    qv::GridNew* hidden = m_scene.AddGrid({2500.0, 0.0}, {2500.0, 4000.0});
    HideLine(hidden);
    qv::GridNew* behind = m_scene.AddGrid({-500.0, 0.0}, {-500.0, 4000.0});
    // A line at x = 0, level with the target-side grip point along the dimension.
    drav::ReferencePlane* level = m_scene.AddReferencePlane({0.0, 5000.0}, {0.0, 6000.0});
    // Drops what building the scene may have left, because the test ends by expecting no warning
    // at all.
    drav::DebugMessageMgr::ClearWarnings();

    struct Case {
        const char* name;
        // A function, so that the reference is made when its case runs and not while the table is
        // built.
        std::function<OwnerPtr<drav::IGraphicsNodeReference>()> node;
        bool otherSide;
        bool twoSided;
        bool allowed;
    };
    const Case cases[] = {
        {"a grid line across the dimension", [&] { return NodeReference(m_pGrid, kLineNodeId); }, true, false,
         true},
        {"a wall face seen edge-on", [&] { return Face(m_pFarWall, true); }, true, false, true},
        {"the far face of that wall", [&] { return Face(m_pFarWall, false); }, true, false, true},
        {"a wall's end face, along the dimension",
         [&] { return NodeReference(m_pFarWall, kWallEndFaceNodeId); }, true, false, false},
        {"a wall's top face, not seen edge-on", [&] { return NodeReference(m_pFarWall, kWallTopFaceNodeId); },
         true, false, false},
        {"a line at 45 degrees", [&] { return NodeReference(aslant, kLineNodeId); }, true, false, false},
        {"a hidden line", [&] { return NodeReference(hidden, kLineNodeId); }, true, false, false},
        {"the wall's body", [&] { return NodeReference(m_pFarWall, kWallBodyNodeId); }, true, false, false},
        {"a node that is not there", [&] { return NodeReference(m_pGrid, 99); }, true, false, false},
        {"behind the first grip point", [&] { return NodeReference(behind, kLineNodeId); }, true, false,
         false},
        {"level with the first grip point", [&] { return NodeReference(level, kLineNodeId); }, true, false,
         false},
        {"behind it, two-sided", [&] { return NodeReference(behind, kLineNodeId); }, true, true, true},
        {"behind it, target side", [&] { return NodeReference(behind, kLineNodeId); }, false, false, true},
        {"the element's own face, target side", [&] { return Face(m_pWall, true); }, false, false, true},
    };
    // Measures between the same two elements as the fixture's dimension and differs in the last
    // argument alone, so the changed answer for the line at x = -500 comes from being two-sided.
    TemporaryLengthDimension* twoSided = MakeDimension(m_pWall, m_pGrid, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnerPtr<drav::IPickFilter> filter =
            FilterFor(c.twoSided ? twoSided : m_pDimension, c.otherSide ? 1 : 0);
        EXPECT_EQ(filter->AllowGraphicsNode(*c.node()), c.allowed);
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GripPointTest, ADimensionWithoutDirectionOffersNothing) {
    // The dimension's target has no place once its element is gone: its direction is zero, and every line
    // would be across it.
    drav::ReferencePlane* gone = m_scene.AddReferencePlane({500.0, 0.0}, {500.0, 4000.0});
    TemporaryLengthDimension* dimension = MakeDimension(gone, m_pGrid);
    // Made while the dimension is still whole; the element is deleted afterwards, so the filter
    // meets the loss when it is asked.
    OwnerPtr<drav::IPickFilter> filter = FilterFor(dimension, 1);
    std::wstring error;
    ASSERT_TRUE(m_pDocument->DeleteElement(Id(gone), error));
    // Deleting may leave warnings of its own, and the refusals below are expected to add none.
    drav::DebugMessageMgr::ClearWarnings();

    // One candidate lies ahead at x = 2900 and the other behind at x = -1500, so the refusal does
    // not depend on the side.
    EXPECT_FALSE(filter->AllowGraphicsNode(*Face(m_pFarWall, true)));
    EXPECT_FALSE(filter->AllowGraphicsNode(*NodeReference(m_pLeftGrid, kLineNodeId)));
    EXPECT_TRUE(Warnings().empty());

    // With its direction but without the far end, a single-sided dimension cannot tell the sides apart.
    filter = FilterFor(m_pDimension, 1);
    // The direction survives the loss of the grid, so the filter gets past that check and fails on
    // the grip positions, this time with a warning.
    ASSERT_TRUE(m_pDocument->DeleteElement(Id(m_pGrid), error));
    EXPECT_FALSE(filter->AllowGraphicsNode(*Face(m_pFarWall, true)));
    EXPECT_EQ(Warnings(), Messages{L"获取夹点位置失败"});
}

// The segment's ends, in either order.
::testing::AssertionResult IsSegment(const drav::ICurve3d* curve, const Vector3d& a, const Vector3d& b) {
    const auto* line = drav::QueryAs<drav::ILine3d>(curve);
    if (line == nullptr) {
        return ::testing::AssertionFailure() << "no line";
    }
    Vector3d start;
    Vector3d end;
    line->GetStartPoint(start);
    line->GetEndPoint(end);
    // Both ends must match in one and the same pairing. A segment that starts and ends at a fails,
    // although each of its ends equals one of the expected points.
    if ((SamePoint(start, a) && SamePoint(end, b)) || (SamePoint(start, b) && SamePoint(end, a))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << qvtest::Text(start) << " - " << qvtest::Text(end);
}

TEST_F(GripPointTest, PickedCurveIsTheLineAndAFaceSeenEdgeOnGivesTheLineOnTheWorkPlane) {
    // The drop point lies on the grid line but at y = 1000, away from the dimension at y = 2000
    // and its grip at (2000, 2000), so a pick without a filter meets a single node.
    NodeReferences picked = PickAt(m_scene, {2000.0, 1000.0}, nullptr);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(IsSegment(
        TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(m_pDocument, picked[0].get()).get(),
        {2000.0, 0.0, 0.0}, {2000.0, 4000.0, 0.0}));
    // The exterior face stands upright at x = 2900 and meets the work plane at level 0 in a line
    // as long as the wall.
    EXPECT_TRUE(IsSegment(TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(
                              m_pDocument, Face(m_pFarWall, true).get())
                              .get(),
                          {2900.0, 0.0, 0.0}, {2900.0, 4000.0, 0.0}));

    // The placement the pick met the node in moves the curve; without the node it moves the node the
    // reference designates.
    const drav::IGraphicsNode* line = m_pGrid->GetElementShape()->FindNode(drav::GraphicsNodeId(kLineNodeId));
    // Lifting by 500 shows up in z alone, so the expected ends keep their x and y and go from z =
    // 0 to z = 500.
    const drav::Matrix4d up = drav::Matrix4d::Translation({0.0, 0.0, 500.0});
    // The cast is needed because the elements of a braced list in a range-based for must share one
    // type, and a bare nullptr has its own.
    for (const drav::IGraphicsNode* met : {line, static_cast<const drav::IGraphicsNode*>(nullptr)}) {
        OwnerPtr<drav::IGraphicsNodeReference> reference = NodeReference(m_pGrid, kLineNodeId);
        reference->SetNodeAndTransform(Vector3d::Zero(), met, up, 0, {}, nullptr);
        EXPECT_TRUE(IsSegment(
            TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(m_pDocument, reference.get())
                .get(),
            {2000.0, 0.0, 500.0}, {2000.0, 4000.0, 500.0}));
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GripPointTest, CurveOfAPickedNodeFailsWithTheReason) {
    drav::UiView* uiView = m_scene.GetUiView();
    struct Case {
        const char* name;
        bool withDocument;
        std::function<OwnerPtr<drav::IGraphicsNodeReference>()> node;
        // Runs before the reference is made and switches off one thing that the conversion needs;
        // the loop switches it on again.
        std::function<void()> spoil;
        Messages warnings;
    };
    const Case cases[] = {
        {"no document", false, [&] { return NodeReference(m_pGrid, kLineNodeId); }, [] {}, {L"pDoc为空"}},
        {"no reference",
         true,
         [] { return OwnerPtr<drav::IGraphicsNodeReference>(); },
         [] {},
         {L"pickNodeReference为空"}},
        {"a node that is not there",
         true,
         [&] { return NodeReference(m_pGrid, 99); },
         [] {},
         {L"pickNode为空"}},
        {"neither curve nor face",
         true,
         [&] { return NodeReference(m_pFarWall, kWallBodyNodeId); },
         [] {},
         {L"opGCurve3d为空"}},
        {"a transform that collapses the curve",
         true,
         [&] {
             // The node is left null, so the one that the reference designates is used and found.
             // The case thus gets as far as transforming the curve, where a frame made from a zero
             // vector leaves no usable line.
             OwnerPtr<drav::IGraphicsNodeReference> reference = NodeReference(m_pGrid, kLineNodeId);
             reference->SetNodeAndTransform(
                 Vector3d::Zero(), nullptr,
                 drav::Matrix4d::FromFrame(drav::Coordinate3d(Vector3d::Zero(), Vector3d::Zero())), 0, {},
                 nullptr);
             return reference;
         },
         [] {},
         {L"pCurve3d为空"}},
        {"a face not seen edge-on",
         true,
         [&] { return NodeReference(m_pFarWall, kWallTopFaceNodeId); },
         [] {},
         {}},
        {"a face without current view",
         true,
         [&] { return Face(m_pFarWall, true); },
         [] { drav::UiDocumentViewManager::Instance()->SetCurrentUiView(nullptr); },
         {L"空指针pUiView"}},
        {"a face in a view without model view",
         true,
         [&] { return Face(m_pFarWall, true); },
         [&] { uiView->SetModelViewAvailable(false); },
         {L"空指针modelView"}},
        {"a face in a view without work plane",
         true,
         [&] { return Face(m_pFarWall, true); },
         [&] { m_pView->SetWorkPlaneAvailable(false); },
         {L"opPlane为空"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: clear the warnings, spoil the view, make the reference, convert it.
        // Clearing later would lose the warning under test.
        qvtest::ClearRecords();
        c.spoil();
        OwnerPtr<drav::IGraphicsNodeReference> reference = c.node();
        EXPECT_FALSE(TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(
            c.withDocument ? m_pDocument : nullptr, reference.get()));
        // The top face gives no curve and no warning: not being seen edge-on is a normal answer,
        // while a missing view, model view or work plane is reported.
        EXPECT_EQ(Warnings(), c.warnings);
        // Everything that a case may have spoiled is put back after each one, whichever it was.
        // The checks above are expectations, so a failing case still gets here and does not spoil
        // the next.
        drav::UiDocumentViewManager::Instance()->SetCurrentUiView(uiView);
        uiView->SetModelViewAvailable(true);
        m_pView->SetWorkPlaneAvailable(true);
    }

    // Such a face is no line to drop a grip on.
    m_pView->SetWorkPlaneAvailable(false);
    qvtest::ClearRecords();
    EXPECT_FALSE(FilterFor(m_pDimension, 1)->AllowGraphicsNode(*Face(m_pFarWall, true)));
    // The filter gets its line through the same conversion, so the reason that reaches the log is
    // the conversion's own.
    EXPECT_EQ(Warnings(), Messages{L"opPlane为空"});
}

// The same check is reached from several operations, so its message alone does not tell where it
// failed. The test also compares the function name stored with the warning, which must be that of
// the operation called.
TEST_F(GripPointTest, SharedChecksWarnUnderTheOperationThatMadeThem) {
    // The far end of this dimension goes, its direction stays: the sides cannot be told apart.
    qv::GridNew* gone = m_scene.AddGrid({2500.0, 0.0}, {2500.0, 4000.0});
    // The far end is at x = 2500 on a grid line of its own, so deleting it leaves the fixture's
    // dimension whole for the other cases.
    OwnerPtr<drav::IPickFilter> farEndGone = FilterFor(MakeDimension(m_pWall, gone), 1);
    std::wstring error;
    ASSERT_TRUE(m_pDocument->DeleteElement(Id(gone), error));
    // The wall's id stands where a grip point's id is expected, so the lookup finds an element
    // that is no grip point.
    OwnerPtr<drav::IPickFilter> ofNoGripPoint =
        TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(m_pDocument,
                                                                                     Id(m_pWall));

    struct Case {
        const char* name;
        std::function<void()> run;
        std::wstring warning;
        std::string function;
    };
    const std::string filter = "qv::TemporaryDimensionGripPointPickFilter::";
    const Case cases[] = {
        {"an element that is not there", [&] { FilterFor(m_pDimension, 1)->AllowElement(ElementId(987654)); },
         L"pElement为空", filter + "AllowElement"},
        {"no grip point, for an element", [&] { ofNoGripPoint->AllowElement(Id(m_pGrid)); }, L"pGripPt为空",
         filter + "AllowElement"},
        {"no grip point, for a node",
         [&] { ofNoGripPoint->AllowGraphicsNode(*NodeReference(m_pGrid, kLineNodeId)); }, L"pGripPt为空",
         filter + "AllowGraphicsNode"},
        {"no grip point positions", [&] { farEndGone->AllowGraphicsNode(*Face(m_pFarWall, true)); },
         L"获取夹点位置失败", filter + "AllowGraphicsNode"},
        {"a face in a view without work plane",
         [&] {
             m_pView->SetWorkPlaneAvailable(false);
             TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(m_pDocument,
                                                                            Face(m_pFarWall, true).get());
             // Put back inside the case, since this loop does no restoring of its own.
             m_pView->SetWorkPlaneAvailable(true);
         },
         L"opPlane为空", "qv::TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qvtest::ClearRecords();
        c.run();
        const std::vector<drav::DebugWarning>& warnings = drav::DebugMessageMgr::GetWarnings();
        // Asserted, because the next lines read the first warning by index.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message, c.warning);
        EXPECT_EQ(warnings[0].function, c.function);
    }
}

using Manager = qv::TemporaryDimensionReferenceRelationshipManager;

// Adds the relationship records to the plan. A dimension's references are first stored as built,
// an update may then store a re-picked side, and a later build asks for the pair again.
class GripPointUpdateTest : public GripPointTest {
protected:
    // As a creator leaves a dimension it built: its references recorded as built.
    void RecordAsBuilt(const TemporaryLengthDimension* dimension) {
        // The records are kept by a process-wide manager and outlive a dimension, so those of an
        // earlier case are erased before new ones are stored.
        ForgetRecords(m_pDocument);
        // Clones are handed over, so the dimension keeps its own references and can be compared by
        // pointer later.
        Manager::Get()->AddOriginReferenceRelationship(dimension->GetTargetRef()->Clone(),
                                                       dimension->GetOtherRef()->Clone());
    }
    // The references a creator gets back for the dimension it would build again, when a record has them.
    bool LookUpRecord(ElementId& targetElementId, ElementId& otherElementId) {
        // Starts from fresh references to the fixture's wall and grid, as a new build would, so it
        // finds records for dimensions between these two alone.
        OwnerPtr<qv::TemporaryDimensionReference> target = RightSide(m_pWall);
        OwnerPtr<qv::TemporaryDimensionReference> other = RightSide(m_pGrid);
        // Both owners are passed by reference and the manager may replace them, which is why the
        // ids are read after the call. They are filled in even when nothing is found, so the
        // result has to be checked as well.
        const bool found = Manager::Get()->GetModifiedRlationship(target, other, true);
        targetElementId = target->GetReferencedElementId();
        otherElementId = other->GetReferencedElementId();
        return found;
    }
};

TEST_F(GripPointUpdateTest, UpdateReattachesTheDraggedSideAndRecordsItWithoutRedrawOrCommit) {
    qv::GridNew* nearGrid = m_scene.AddGrid({2500.0, 0.0}, {2500.0, 4000.0});
    struct Case {
        const char* name;
        int side;
        std::function<OwnerPtr<drav::IGraphicsNodeReference>()> picked;
        const drav::IElement* pickedElement;
        double value;
    };
    const Case cases[] = {
        {"the other side onto a wall face", 1, [&] { return Face(m_pFarWall, true); }, m_pFarWall, 2900.0},
        {"the other side onto a grid line", 1, [&] { return NodeReference(nearGrid, kLineNodeId); }, nearGrid,
         2500.0},
        {"the target side onto the element's own face", 0, [&] { return Face(m_pWall, false); }, m_pWall,
         1900.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dimension for each case, because an update changes the one it is given and the
        // values expected here start from 2000.
        TemporaryLengthDimension* dimension = MakeDimension(m_pWall, m_pGrid);
        RecordAsBuilt(dimension);
        // The side that is not dragged, remembered by pointer to show later that the update leaves
        // that very object in place.
        const qv::TemporaryDimensionReference* kept =
            c.side == 0 ? dimension->GetOtherRef() : dimension->GetTargetRef();
        qvtest::ClearRecords();

        EXPECT_TRUE(TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(
            Grip(dimension, c.side), c.picked().get()));

        // Read after the update, because the dragged side gets a new reference object and a
        // pointer taken earlier would be stale.
        const qv::TemporaryDimensionReference* moved =
            c.side == 0 ? dimension->GetTargetRef() : dimension->GetOtherRef();
        ASSERT_NE(drav::QueryAs<qv::TemporaryDimensionGraphicsNodeReference>(moved), nullptr);
        EXPECT_EQ(moved->GetReferencedElementId(), Id(c.pickedElement));
        // The new reference must carry the id of its dimension, as the one it replaces belonged to
        // that dimension.
        EXPECT_EQ(moved->GetTemporaryDimensionId(), dimension->GetDimensionId());
        EXPECT_EQ(c.side == 0 ? dimension->GetOtherRef() : dimension->GetTargetRef(), kept);
        // The far wall's exterior face at x = 2900 gives 2900 - 0, and the near grid gives 2500 -
        // 0. Moving the target side to the interior face at x = 100 gives 2000 - 100 = 1900.
        EXPECT_DOUBLE_EQ(dimension->GetValue(), c.value);

        // The next build of the same dimension gets the re-picked side, and the other as first built.
        ElementId targetElementId;
        ElementId otherElementId;
        EXPECT_TRUE(LookUpRecord(targetElementId, otherElementId));
        EXPECT_EQ(c.side == 0 ? targetElementId : otherElementId, Id(c.pickedElement));
        EXPECT_EQ(c.side == 0 ? otherElementId : targetElementId, c.side == 0 ? Id(m_pGrid) : Id(m_pWall));
        EXPECT_TRUE(Warnings().empty());
    }
    // Checked once after the loop, so it covers the three updates together. Redrawing and
    // committing are left to the caller of the update.
    EXPECT_EQ(m_scene.GetUiDocument()->GetUpdateViewCount(false), 0);
    EXPECT_EQ(m_scene.GetUiDocument()->GetUpdateViewCount(true), 0);
    EXPECT_TRUE(m_pDocument->GetCommittedTransactions().empty());
}

TEST_F(GripPointUpdateTest, UpdateThatFailsChangesNeitherTheDimensionNorTheRecords) {
    // The pair is stored as built, so that a failing update would have a record to change.
    RecordAsBuilt(m_pDimension);
    // Has the category of a grip point but no document, so the update stops at the missing
    // document.
    drav::GenericElement outsideDocument(
        drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION_GRIP_POINT, nullptr);
    // The grip point is given the wall's id as its dimension, so the grip itself is found and the
    // failure comes when its dimension's reference is sought.
    drav::IElement* ofNoDimension =
        ElementOf(m_pDocument, qv::TemporaryDimensionGripPoint::Create(
                                   m_pDocument, Id(m_pWall), qv::TemporaryDimensionGripPointType::OtherSide));
    drav::IElement* thirdKind = ElementOf(
        m_pDocument,
        qv::TemporaryDimensionGripPoint::Create(m_pDocument, m_pDimension->GetDimensionId(),
                                                static_cast<qv::TemporaryDimensionGripPointType>(2)));
    drav::IElement* otherGrip = Grip(m_pDimension, 1);
    struct Case {
        const char* name;
        drav::IElement* gripPoint;
        // Each case owns its reference, and null stands for a drop that picked nothing.
        OwnerPtr<drav::IGraphicsNodeReference> picked;
        Messages warnings;
    };
    const Case cases[] = {
        {"no grip point", nullptr, Face(m_pFarWall, true), {L"pGripPt为空"}},
        {"nothing picked", otherGrip, nullptr, {L"pickNodeReference为空"}},
        {"an element outside any document", &outsideDocument, Face(m_pFarWall, true), {L"pDoc为空"}},
        {"an element that is no grip point", m_pWall, Face(m_pFarWall, true), {L"pOrginalGripPt为空"}},
        {"a grip point of no dimension", ofNoDimension, Face(m_pFarWall, true), {L"pOriginalRef为空"}},
        {"a node that is neither curve nor face",
         otherGrip,
         NodeReference(m_pFarWall, kWallBodyNodeId),
         {L"opNewRef is null"}},
        {"a node that is not there",
         otherGrip,
         NodeReference(m_pFarWall, 99),
         {L"pGraphicsNode为空", L"opNewRef is null"}},
        {"a grip point of a third kind", thirdKind, Face(m_pFarWall, true), {L"未知的临时尺寸夹点类型"}},
    };
    // Pointers and not values are compared after each case, so even a replacement by an equal
    // reference would be noticed.
    const qv::TemporaryDimensionReference* target = m_pDimension->GetTargetRef();
    const qv::TemporaryDimensionReference* other = m_pDimension->GetOtherRef();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qvtest::ClearRecords();
        EXPECT_FALSE(TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(c.gripPoint,
                                                                                           c.picked.get()));
        // Compares the whole list in order: for the node that is not there, the warning about the
        // node comes before the one about the reference that could not be made from it.
        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_EQ(m_pDimension->GetTargetRef(), target);
        EXPECT_EQ(m_pDimension->GetOtherRef(), other);
    }
    ElementId targetElementId;
    ElementId otherElementId;
    // The pair stored as built does not count as a find. A true result here would mean that one of
    // the failed updates had stored its re-picked side.
    EXPECT_FALSE(LookUpRecord(targetElementId, otherElementId));
}

TEST_F(GripPointUpdateTest, ResetAnswersForGripPointsOnly) {
    EXPECT_TRUE(TemporaryDimensionInteractionUtils::ResetTemporaryDimensionGripPoint(Grip(m_pDimension, 1)));
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::ResetTemporaryDimensionGripPoint(m_pWall));
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::ResetTemporaryDimensionGripPoint(nullptr));
    // Fetched before the grid is deleted, while the dimension still has both ends.
    drav::IElement* grip = Grip(m_pDimension, 0);
    std::wstring error;
    ASSERT_TRUE(m_pDocument->DeleteElement(Id(m_pGrid), error));
    // A dimension that lost an end has no place to put its grip back.
    EXPECT_FALSE(TemporaryDimensionInteractionUtils::ResetTemporaryDimensionGripPoint(grip));
    // The refusals of the wall, of null and of the incomplete dimension are plain false results
    // without a warning.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GripPointUpdateTest, ARePickedReferenceHasNoPlaceInAViewOfAnotherDocument) {
    // Asserted, since the rest of the test needs a reference that came out of an update.
    ASSERT_TRUE(TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(
        Grip(m_pDimension, 1), Face(m_pFarWall, true).get()));
    // A clone, so that the test has its own copy to ask; it must keep to the document just as the
    // dimension's reference does.
    const OwnerPtr<qv::TemporaryDimensionReference> kept = m_pDimension->GetOtherRef()->Clone();
    drav::Coordinate3d frame;
    {
        // Built in the same order, so its far wall has the same id, two metres further away.
        qv::SceneBuilder other;
        // Wall, grid and far wall are added in the order of the fixture's members. The left grid
        // can be left out, because it comes after the far wall and does not affect its id.
        other.AddWall({0.0, 0.0}, {0.0, 4000.0});
        other.AddGrid({2000.0, 0.0}, {2000.0, 4000.0});
        const qv::Wall* otherFarWall = other.AddWall({5000.0, 0.0}, {5000.0, 4000.0});
        // The test proves something only if the ids agree: the reference then has to be refused
        // because of the document and not because its element is missing.
        ASSERT_EQ(Id(otherFarWall), Id(m_pFarWall));

        EXPECT_FALSE(kept->GetReferenceCoordinate(frame, other.GetModelView()));
        // A reference of no document would answer there for the other document's wall.
        EXPECT_TRUE(qv::TemporaryDimensionGraphicsNodeReference::Create(Face(m_pFarWall, true))
                        ->GetReferenceCoordinate(frame, other.GetModelView()));
        // The other far wall is at x = 5000 and its exterior face 100 before it, at 4900; y = 2000
        // is the middle of the wall.
        EXPECT_TRUE(SamePoint(frame.GetOrigin(), {4900.0, 2000.0, 0.0}));
    }
    // Asked again after the second scene is gone: in its own document the same reference still
    // finds the face at 3000 - 100 = 2900.
    EXPECT_TRUE(kept->GetReferenceCoordinate(frame, m_pView));
    EXPECT_TRUE(SamePoint(frame.GetOrigin(), {2900.0, 2000.0, 0.0}));
}

// The host's road of a grip drag on the plan above: the manager subscribed to the platform's events, with
// the architecture strategies installed.
class GripPointHostTest : public qvtest::ArchitectureHostTest {
protected:
    // The length dimension the manager shows along the direction; null when there is none.
    TemporaryLengthDimension* ShownAlong(const Vector3d& direction) const {
        // Goes through the dimensions in the order the manager lists them and returns the first
        // that matches. Dimensions of other kinds are passed over, and the direction to look for
        // must have length one.
        for (qv::TemporaryDimensionBase* shown : Shown()) {
            auto* dimension = drav::QueryAs<TemporaryLengthDimension>(shown);
            if (dimension != nullptr &&
                drav::Vector3dUtils::IsEqual(qv::TemporaryDimensionUtils::GetLengthDimensionDirection(
                                                 m_scene.GetDocument(), dimension->GetDimensionId()),
                                             direction, 1e-9)) {
                return dimension;
            }
        }
        return nullptr;
    }

    // These are added after the base fixture's scene and manager exist but before SetUp subscribes
    // the manager to events. No dimension is made by hand; the manager builds them when an element
    // is selected.
    qv::Wall* m_pWall = m_scene.AddWall({0.0, 0.0}, {0.0, 4000.0});
    qv::GridNew* m_pGrid = m_scene.AddGrid({2000.0, 0.0}, {2000.0, 4000.0});
    qv::Wall* m_pFarWall = m_scene.AddWall({3000.0, 0.0}, {3000.0, 4000.0});
    qv::GridNew* m_pLeftGrid = m_scene.AddGrid({-1500.0, 0.0}, {-1500.0, 4000.0});
};

TEST_F(GripPointHostTest, ARePickedOtherSideIsKeptWhenTheElementIsSelectedAgain) {
    // Lies beyond the grid at x = 2000, so the wall's dimension still finds that one first and
    // starts at 2000.
    qv::GridNew* nearGrid = m_scene.AddGrid({2500.0, 0.0}, {2500.0, 4000.0});
    struct Case {
        const char* name;
        drav::Vector2d dropAt;
        const drav::IElement* pickedElement;
        double value;
    };
    const Case cases[] = {
        {"dropped on a wall face", {2900.0, 3000.0}, m_pFarWall, 2900.0},
        {"dropped on a grid line", {2500.0, 3000.0}, nearGrid, 2500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would begin with the re-picked side of the first, at 2900
        // and not at 2000.
        ForgetRecords(m_scene.GetDocument());
        m_scene.Select({m_pWall});
        TemporaryLengthDimension* dimension = ShownAlong(Vector3d::UnitX());
        ASSERT_NE(dimension, nullptr);
        EXPECT_DOUBLE_EQ(dimension->GetValue(), 2000.0);
        // The drop is at y = 3000, away from the dimension at y = 2000, so its own parts are not
        // in the pick rectangle.
        ASSERT_TRUE(Drag(m_scene, dimension, 1, c.dropAt));
        EXPECT_DOUBLE_EQ(dimension->GetValue(), c.value);
        // The id is taken now, because the next selection removes the dimension and its pointer
        // must not be used after that.
        const ElementId draggedId = dimension->GetDimensionId();

        m_scene.Select({m_pGrid});
        // Shows that the old dimension is really gone, so what is found after the wall is selected
        // again has been built anew.
        EXPECT_FALSE(InDocument(draggedId));
        m_scene.Select({m_pWall});

        const TemporaryLengthDimension* rebuilt = ShownAlong(Vector3d::UnitX());
        ASSERT_NE(rebuilt, nullptr);
        // A build without the record would give 2000 again, so this value comes from the re-picked
        // side.
        EXPECT_DOUBLE_EQ(rebuilt->GetValue(), c.value);
        EXPECT_NE(drav::QueryAs<qv::TemporaryDimensionGraphicsNodeReference>(rebuilt->GetOtherRef()),
                  nullptr);
        EXPECT_EQ(rebuilt->GetOtherRef()->GetReferencedElementId(), Id(c.pickedElement));
        EXPECT_EQ(rebuilt->GetTargetRef()->GetReferencedElementId(), Id(m_pWall));
        // The other side of the wall keeps what it found.
        const TemporaryLengthDimension* left = ShownAlong(-Vector3d::UnitX());
        ASSERT_NE(left, nullptr);
        EXPECT_DOUBLE_EQ(left->GetValue(), 1500.0);
        EXPECT_EQ(left->GetOtherRef()->GetReferencedElementId(), Id(m_pLeftGrid));
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(GripPointHostTest, TheSideNotRePickedComesFromTheRecordWhenTheElementIsSelectedAgain) {
    m_scene.Select({m_pWall});
    TemporaryLengthDimension* dimension = ShownAlong(Vector3d::UnitX());
    ASSERT_NE(dimension, nullptr);
    // The target side onto the wall's own interior face.
    ASSERT_TRUE(Drag(m_scene, dimension, 0, {100.0, 3000.0}));
    // The target side moved from the wall's axis to its interior face at x = 100, which leaves
    // 2000 - 100 = 1900.
    EXPECT_DOUBLE_EQ(dimension->GetValue(), 1900.0);

    // A grid line that the wall's dimension would find first now.
    m_scene.AddGrid({1000.0, 0.0}, {1000.0, 4000.0});
    // Selecting another element and then the wall again makes the manager drop its dimensions and
    // build new ones, now with the nearer grid line in place.
    m_scene.Select({m_pGrid});
    m_scene.Select({m_pWall});

    const TemporaryLengthDimension* rebuilt = ShownAlong(Vector3d::UnitX());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(drav::QueryAs<qv::TemporaryDimensionGraphicsNodeReference>(rebuilt->GetTargetRef()), nullptr);
    EXPECT_EQ(rebuilt->GetTargetRef()->GetReferencedElementId(), Id(m_pWall));
    // The grid at x = 2000 is kept although the one at x = 1000 is nearer. Searching again would
    // give 1000 - 100 = 900 and not 1900, so a record covers both sides even when one was dragged.
    EXPECT_EQ(rebuilt->GetOtherRef()->GetReferencedElementId(), Id(m_pGrid));
    EXPECT_DOUBLE_EQ(rebuilt->GetValue(), 1900.0);
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
