#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ElementIds.h"
#include "Geometry/IArc3d.h"
#include "Geometry/ILine3d.h"
#include "Math/Coordinate3d.h"
#include "Model/Document.h"
#include "Model/IDocumentManager.h"
#include "Model/ModelView.h"
#include "Pick/IPickFilter.h"
#include "Pick/IPickTarget.h"
#include "Pick/IPicker.h"
#include "Pick/IRectPickContext.h"
#include "Pick/ISelection.h"
#include "SceneBuilder/SceneBuilder.h"
#include "Snap/SnapSettings.h"
#include "TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/UiDocument.h"
#include "UiView/UiViewUtility.h"

namespace {

using drav::Vector3d;
using qv::OxaTemporaryDimensionCommonUtils;
using qvtest::IdOf;

enum class Geometry { None, Line, Arc };

struct Expected {
    const char* kind;
    const drav::IElement* element;
    std::vector<drav::Vector2d> points;  // in plan
    Geometry geometry;
};

// One element of every kind the builder makes, with the reference points and position geometry each must
// report: start, end and arc midpoint for curve elements, the position point for point elements.
std::vector<Expected> AddOneOfEachKind(qv::SceneBuilder& scene) {
    qv::Wall* wall = scene.AddWall({0, 0}, {6000, 0});
    return {
        {"wall", wall, {{0, 0}, {6000, 0}}, Geometry::Line},
        {"arc wall",
         scene.AddArcWall({10000, 0}, {16000, 0}, {13000, 3000}),
         {{10000, 0}, {16000, 0}, {13000, 3000}},
         Geometry::Arc},
        {"shear wall",
         scene.AddWall({0, 2000}, {0, 4000}, {200, 3000, qv::QuorvelCategoryUniIdentities::BICU_SHEAR_WALL}),
         {{0, 2000}, {0, 4000}},
         Geometry::Line},
        {"grid", scene.AddGrid({0, 5000}, {6000, 5000}), {{0, 5000}, {6000, 5000}}, Geometry::Line},
        {"arc grid",
         scene.AddArcGrid({0, 8000}, {6000, 8000}, {3000, 9000}),
         {{0, 8000}, {6000, 8000}, {3000, 9000}},
         Geometry::Arc},
        {"reference plane",
         scene.AddReferencePlane({0, -3000}, {6000, -3000}),
         {{0, -3000}, {6000, -3000}},
         Geometry::Line},
        {"beam", scene.AddBeam({0, -6000}, {6000, -6000}), {{0, -6000}, {6000, -6000}}, Geometry::Line},
        {"door", scene.AddDoor(wall, {1500, 0}), {{1500, 0}}, Geometry::None},
        {"window", scene.AddWindow(wall, {3000, 0}), {{3000, 0}}, Geometry::None},
        {"wall hole", scene.AddWallHole(wall, {4500, 0}), {{4500, 0}}, Geometry::None},
        {"column", scene.AddColumn({8000, -3000}), {{8000, -3000}}, Geometry::None},
        {"point family", scene.AddPointFamilyInstance({8000, -6000}), {{8000, -6000}}, Geometry::None},
    };
}

void ExpectNear(const Vector3d& actual, const Vector3d& expected, const char* kind) {
    EXPECT_LT((actual - expected).Length(), 1e-6)
        << kind << ": (" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ")";
}

TEST(SceneBuilder, EveryElementKindReportsItsReferencePointsAndPositionGeometryAtTheViewsHeight) {
    qv::SceneBuilder scene;
    const std::vector<Expected> table = AddOneOfEachKind(scene);
    // Another level's view: the points take its height, not the elements' own.
    const drav::ModelView* view = drav::ModelView::CreatePlanView(scene.GetDocument(), 500.0);

    for (const Expected& row : table) {
        ASSERT_NE(row.element, nullptr) << row.kind;
        std::vector<Vector3d> points;
        EXPECT_TRUE(OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(row.element, points, view))
            << row.kind;
        ASSERT_EQ(points.size(), row.points.size()) << row.kind;
        for (std::size_t index = 0; index < points.size(); ++index) {
            ExpectNear(points[index], {row.points[index].X(), row.points[index].Y(), 500.0}, row.kind);
        }

        const drav::OwnerPtr<drav::ICurve3d> geometry =
            OxaTemporaryDimensionCommonUtils::GetElementPositionGeometry(row.element, view);
        EXPECT_EQ(drav::QueryAs<drav::ILine3d>(geometry.get()) != nullptr, row.geometry == Geometry::Line)
            << row.kind;
        EXPECT_EQ(drav::QueryAs<drav::IArc3d>(geometry.get()) != nullptr, row.geometry == Geometry::Arc)
            << row.kind;
        if (geometry) {
            Vector3d start;
            Vector3d end;
            geometry->GetStartPoint(start);
            geometry->GetEndPoint(end);
            ExpectNear(start, points[0], row.kind);
            ExpectNear(end, points[1], row.kind);
        }
    }

    std::vector<Vector3d> points{Vector3d::UnitX()};
    EXPECT_FALSE(OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(nullptr, points, view));
    EXPECT_FALSE(
        OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(table.front().element, points, nullptr));
    EXPECT_FALSE(OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(view, points, view));
    EXPECT_EQ(points.size(), 1u);
    EXPECT_FALSE(
        OxaTemporaryDimensionCommonUtils::GetElementPositionGeometry(table.front().element, nullptr));
}

TEST(SceneBuilder, LineElementsOfTheDatumCategoriesAreNoDatums) {
    qv::SceneBuilder scene;
    const drav::ReferencePlane* plane = scene.AddReferencePlane({0, 0}, {0, 5000});
    const drav::Instance* notAPlane = scene.AddLineElement(
        drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE, {1000, 0}, {1000, 5000});
    EXPECT_NE(drav::QueryAs<drav::IReferencePlane>(plane), nullptr);
    EXPECT_EQ(drav::QueryAs<drav::IReferencePlane>(notAPlane), nullptr);
    drav::UniIdentity category;
    notAPlane->GetBasicInformation()->GetCategoryUid(category);
    EXPECT_EQ(category, drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE);
}

TEST(SceneBuilder, ColumnsOfASizeThatIsNotPositiveAreRefused) {
    qv::SceneBuilder scene;
    EXPECT_EQ(scene.AddColumn({0, 0}, 0.0), nullptr);
    // Negative along both axes: a box that would still run counter-clockwise.
    EXPECT_EQ(scene.AddColumn({0, 0}, -400.0), nullptr);
}

class KeepCurvesAndFaces final : public drav::IPickFilter {
    DRAV_OBJECT_KIND(KeepCurvesAndFaces, IPickFilter)
public:
    bool AllowElement(const drav::ElementId&) override { return true; }
    bool AllowGraphicsNode(const drav::IGraphicsNodeReference&) override { return true; }
    bool SetPickTargetOption(drav::IPickTarget* target) override {
        target->DisableAll();
        target->EnableCurve();
        target->EnableFace();
        return true;
    }
};

TEST(SceneBuilder, RectanglePickOverTheViewportFindsEveryElementByItsCurvesOrFaces) {
    qv::SceneViewSettings settings;
    settings.worldWidthOfPixel = 40.0;
    settings.centre = {5000, 0};
    qv::SceneBuilder scene(settings);
    const std::vector<Expected> table = AddOneOfEachKind(scene);
    const drav::IUiView* view = scene.GetUiView();

    KeepCurvesAndFaces filter;
    drav::OwnerPtr<drav::IRectPickContext> context = drav::IRectPickContext::Create();
    context->SetDocument(scene.GetDocument());
    const drav::OwnerPtr<drav::ILine3d> ray = drav::UiViewUtility::WorldPositionToWorldRay(
        view, drav::UiViewUtility::ScreenPositionToWorldPosition(view, view->GetViewportWidth() / 2,
                                                                 view->GetViewportHeight() / 2, 0.0f));
    context->SetPickRay(ray.get());
    context->SetRectangle(drav::UiViewUtility::ScreenPositionToWorldPosition(view, 0, 0, 0.0f),
                          drav::UiViewUtility::ScreenPositionToWorldPosition(view, view->GetViewportWidth(),
                                                                             view->GetViewportHeight(), 0.0f),
                          drav::Coordinate3d(Vector3d::Zero(), Vector3d::UnitX(), Vector3d::UnitY()));
    context->SetPickCrossing(true);
    context->SetPickFilter(&filter);
    const drav::OwnerPtr<drav::IPickResult> result = drav::IPicker::PickByRectangle(context.get());
    ASSERT_TRUE(result);
    ASSERT_FALSE(result->IsEmpty());

    std::set<drav::ElementId> picked;
    for (const drav::OwnerPtr<drav::IPick>& pick : result->GetAllPicks()) {
        for (const drav::OwnerPtr<drav::IGraphicsNodeReference>& reference :
             pick->GetGraphicsNodeReferences()) {
            drav::ElementId id;
            reference->GetElementId(id);
            picked.insert(id);
        }
    }
    for (const Expected& row : table) {
        EXPECT_EQ(picked.count(IdOf(row.element)), 1u) << row.kind;
    }
}

TEST(SceneBuilder, OwnsItsViewSelectionAndSnapSettingsOnlyWhileItLives) {
    drav::RuntimeId runtimeId = drav::InvalidRuntimeId;
    {
        qv::SceneViewSettings settings;
        settings.levelElevation = 1200.0;
        settings.viewportWidth = 640;
        settings.viewportHeight = 480;
        settings.worldWidthOfPixel = 5.0;
        settings.centre = {100, 200};
        qv::SceneBuilder scene(settings);
        scene.GetDocument()->GetRuntimeId(runtimeId);

        drav::IUiDocumentViewManager* manager = drav::IUiDocumentViewManager::Get();
        ASSERT_NE(scene.GetUiView(), nullptr);
        EXPECT_EQ(manager->GetCurrentUiView(), scene.GetUiView());
        EXPECT_EQ(manager->GetCurrentUiDocument(), scene.GetUiDocument());
        EXPECT_EQ(scene.GetUiView()->GetModelView(), scene.GetModelView());
        EXPECT_EQ(scene.GetUiView()->GetViewportWidth(), 640);
        EXPECT_EQ(scene.GetUiView()->GetViewportHeight(), 480);
        EXPECT_EQ(drav::UiViewUtility::ComputeWorldWidthFromPixel(scene.GetUiView(), 1), 5.0);
        EXPECT_EQ(scene.GetUiView()->GetCentre(), Vector3d(100, 200, 1200));
        Vector3d origin;
        scene.GetModelView()->GetOrigin(origin);
        EXPECT_EQ(origin.Z(), 1200.0);

        const qv::Wall* wall = scene.AddWall({0, 0}, {6000, 0});
        EXPECT_EQ(wall->GetBaseElevation(), 1200.0);
        scene.Select({wall});
        const drav::GraphicsNodeReferenceSet& selection =
            drav::ISelection::Get()->GetGraphicsNodeReferences();
        ASSERT_EQ(selection.size(), 1u);
        drav::ElementId selected;
        (*selection.begin())->GetElementId(selected);
        EXPECT_EQ(selected, IdOf(wall));

        const drav::OwnerPtr<drav::ISnap> snap =
            scene.MakeSnap(drav::SnapType::Nearest, {3000, 0, 1200}, wall, {3000, 40, 1200});
        ASSERT_EQ(snap->GetSnappedReferences().size(), 1u);
        drav::ElementId snapped;
        snap->GetSnappedReferences().front()->GetElementId(snapped);
        EXPECT_EQ(snapped, IdOf(wall));

        scene.GetSnapSettings().SetAllowsIncrementSnap(false);
    }
    EXPECT_EQ(drav::IUiDocumentViewManager::Get()->GetCurrentUiView(), nullptr);
    EXPECT_TRUE(drav::ISelection::Get()->GetGraphicsNodeReferences().empty());
    EXPECT_TRUE(drav::ISnapSettings::GetGlobalSnapSettings()->AllowsIncrementSnap());
    EXPECT_EQ(drav::IDocumentManager::Get()->GetDocumentByRuntimeId(runtimeId), nullptr);
}

}  // namespace
