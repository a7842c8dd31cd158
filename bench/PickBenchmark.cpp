// The rectangle pick over the whole viewport, as the candidate search makes it on every mouse move: the
// same 1,000 elements in view, in documents of 1,000 and of 100,000 elements.

#include <benchmark/benchmark.h>

#include <map>
#include <tuple>
#include <utility>

#include "GraphicsNode/GraphicsCurve3d.h"
#include "GraphicsNode/GraphicsElementShape.h"
#include "Model/Document.h"
#include "Model/DocumentManager.h"
#include "Model/Elements.h"
#include "Model/ModelView.h"
#include "UiView/UiDocument.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Model/IDocumentManager.h"
#include "drav/Pick/IPickFilter.h"
#include "drav/Pick/IPicker.h"
#include "drav/Pick/IRectPickContext.h"
#include "drav/UiView/UiViewUtility.h"

namespace {

// Times one rectangle pick over the whole viewport, on a plan that just fills it and on one a
// hundred times larger. A Scene holds the document and its view and lays out the segments; its
// Pick sets up a new context from the camera and the view and returns how many node references
// were found. SceneOf keeps one Scene per size, and the benchmark makes a first pick outside the
// timed loop to check that count.
const drav::UniIdentity kCategory = drav::UniIdentity::Create("7c1e2d3f-4a5b-4c6d-8e9f-0a1b2c3d4e5f");

class AllowAllFilter final : public drav::IPickFilter {
    DRAV_OBJECT_KIND(AllowAllFilter, drav::IPickFilter)
public:
    bool AllowElement(const drav::ElementId&) override { return true; }
    bool AllowGraphicsNode(const drav::IGraphicsNodeReference&) override { return true; }
    bool SetPickTargetOption(drav::IPickTarget*) override { return true; }
};

// A floor plan of 100 mm segments on a 200 × 240 mm grid, of which a viewport of 800 × 600 pixels of
// 10 mm centred on the origin shows 40 × 25. Larger plans extend the grid around the viewport.
class Scene {
public:
    explicit Scene(int elementCount)
        : m_pDocument(drav::DocumentManager::Get()->CreateDocument()), m_uiDocument(m_pDocument) {
        m_pView =
            m_uiDocument.CreateUiView(drav::ModelView::CreatePlanView(m_pDocument, 0.0), 800, 600, 10.0);
        // 1,000 elements give 40 × 25 from column 0 and row 0; 100,000 give 400 × 250 from column
        // -180 and row -112, so columns 0 to 39 and rows 0 to 24 exist in both. Another size has
        // to be a multiple of 400 with at least 25 rows.
        const int columns = elementCount == 1000 ? 40 : 400;
        const int rows = elementCount / columns;
        const int firstColumn = -(columns - 40) / 2;
        const int firstRow = -(rows - 25) / 2;
        for (int row = firstRow; row < firstRow + rows; ++row) {
            for (int column = firstColumn; column < firstColumn + columns; ++column) {
                // Column 0 starts at x = -3950 and column 39 ends at 3950, inside the half width
                // of 4000; column 40 would start at 4050, outside it. Rows 0 and 24 lie at y =
                // -2880 and 2880, within 3000, and row 25 at 3120.
                const drav::Vector3d start(-3950.0 + 200.0 * column, -2880.0 + 240.0 * row, 0.0);
                auto curve = drav::MakeOwner<drav::GraphicsCurve3d>(
                    drav::ILine3d::Create(start, start + drav::Vector3d(100.0, 0.0, 0.0)));
                curve->SetId(drav::GraphicsNodeId(1));
                auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
                shape->AddChild(std::move(curve), drav::Matrix4d());
                m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(kCategory))
                    ->SetElementShape(std::move(shape));
            }
        }
    }

    // The references the pick takes.
    std::size_t Pick() {
        drav::ICamera* camera = m_pView->GetCanvas()->GetCamera();
        drav::Vector3d direction;
        drav::Vector3d up;
        camera->GetDirection(direction);
        camera->GetUpDirection(up);
        const drav::Vector3d p0 = drav::UiViewUtility::ScreenPositionToWorldPosition(m_pView, 0, 0, 1.0f);
        const drav::Vector3d p1 = drav::UiViewUtility::ScreenPositionToWorldPosition(
            m_pView, m_pView->GetViewportWidth(), m_pView->GetViewportHeight(), 0.0f);
        const drav::Vector3d centre = (p0 + p1) / 2.0;
        drav::OwnerPtr<drav::IRectPickContext> context = drav::IRectPickContext::Create();
        context->SetDocument(m_pView->GetUiDocument()->GetDbDocument());
        context->SetPickTolerance(m_pView->GetCurrentViewerContext()->GetPickTolerance());
        context->SetHiddenElementIds(m_pView->GetHiddenElementIds());
        drav::OwnerPtr<drav::ILine3d> ray = drav::UiViewUtility::WorldPositionToWorldRay(m_pView, centre);
        ray->SetRange(ray->GetStartParameter() - 50000.0, ray->GetEndParameter() + 50000.0);
        // The context gets bare pointers to the ray and the filter, so both have to live until
        // PickByRectangle returns.
        context->SetPickRay(ray.get());
        // For a view direction of (0, 0, -1) and an up of (0, 1, 0) the cross product is (1, 0,
        // 0), so the rectangle's X axis points right on the screen.
        context->SetRectangle(p1, p0, drav::Coordinate3d(centre, direction.Cross(up).GetNormalized(), up));
        context->SetPickCrossing(true);
        context->SetPickFilter(&m_filter);
        drav::OwnerPtr<drav::IPickResult> result = drav::IPicker::PickByRectangle(context.get());
        // No result or an empty one counts as 0, which the benchmark then reports as an error.
        return result && !result->IsEmpty()
                   ? result->GetAllPicks().front()->GetGraphicsNodeReferences().size()
                   : 0;
    }

private:
    drav::Document* m_pDocument;
    drav::UiDocument m_uiDocument;
    drav::UiView* m_pView = nullptr;
    AllowAllFilter m_filter;
};

Scene& SceneOf(int elementCount) {
    // The library may call a benchmark function several times to settle its iteration count; kept
    // scenes spare the rebuilding. A std::map leaves references to its entries valid when another
    // size is added.
    static std::map<int, Scene> scenes;
    auto found = scenes.find(elementCount);
    if (found == scenes.end()) {
        found = scenes
                    .emplace(std::piecewise_construct, std::forward_as_tuple(elementCount),
                             std::forward_as_tuple(elementCount))
                    .first;
    }
    return found->second;
}

void BM_ViewportRectanglePick(benchmark::State& state) {
    Scene& scene = SceneOf(static_cast<int>(state.range(0)));
    // The first pick builds the document's index; the loop measures the picks of the mouse moves after it.
    if (scene.Pick() != 1000) {
        state.SkipWithError("the viewport does not show 1,000 elements");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Pick());
    }
    // Items are picked elements, 1,000 per pick in both sizes, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(BM_ViewportRectanglePick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
