// One mouse move's module work while an element is placed, as the manager does it: the selector's
// candidates refreshed by one pick over the viewport, then the reference-dimension road of the element's
// current point. Plans of 100, 1,000 and 10,000 visible grids, reference planes and walls with a door and a
// window, in documents of 1,000 and of 100,000 elements showing the same view.
//
// Each move is timed on its own (manual time), so that the median and the 99th percentile of a move can be
// reported: run with --benchmark_repetitions=1 and read the `median_us` and `p99_us` counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Math/Coordinate3d.h"
#include "Math/Vector2d.h"
#include "Math/Vector3d.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDriveObjectReferenceReporter.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionReference.h"
#include "UiView/UiDocument.h"

namespace {

// Every cell of the plan holds five elements: a grid line, a reference plane, and a wall with a door and a
// window in it.
constexpr int ELEMENTS_PER_CELL = 5;
constexpr double CELL_WIDTH = 2000.0;
constexpr int VIEWPORT_WIDTH = 1000;
constexpr int VIEWPORT_HEIGHT = 800;

struct PlanSize {
    int columns;
    int rows;
};

// Visible cells in a block whose width is to its height as the viewport's.
PlanSize VisiblePlanOf(int visibleElements) {
    switch (visibleElements) {
        case 100:
            return {5, 4};
        case 1000:
            return {20, 10};
        default:
            return {50, 40};
    }
}

// A plan of `documentElements` elements of which the viewport shows `visibleElements`: the visible block of
// cells and, above it past an empty row, as many further rows of the same width as the document holds.
class Plan {
public:
    Plan(int visibleElements, int documentElements)
        : m_visible(VisiblePlanOf(visibleElements)),
          m_cellHeight(CELL_WIDTH * m_visible.columns * VIEWPORT_HEIGHT / VIEWPORT_WIDTH / m_visible.rows),
          m_scene(ViewSettings()) {
        const int cells = documentElements / ELEMENTS_PER_CELL;
        const int visibleCells = m_visible.columns * m_visible.rows;
        for (int cell = 0; cell < cells; ++cell) {
            const int row = cell / m_visible.columns;
            // One row left empty above the view, out of reach of the pick's tolerance.
            AddCell(cell % m_visible.columns, cell < visibleCells ? row : row + 1);
        }
    }

    qv::SceneBuilder& GetScene() { return m_scene; }
    // A point inside the middle cell, on none of its elements.
    drav::Vector3d GetCursor() const {
        const drav::Vector2d origin = CellOrigin(m_visible.columns / 2, m_visible.rows / 2);
        return {origin.X() + 1100.0, origin.Y() + m_cellHeight * 0.3, 0.0};
    }
    // A point of the grid line of the middle cell.
    drav::Vector3d GetPointOnGrid() const {
        const drav::Vector2d origin = CellOrigin(m_visible.columns / 2, m_visible.rows / 2);
        return {origin.X() + 100.0, origin.Y() + m_cellHeight * 0.3, 0.0};
    }

private:
    qv::SceneViewSettings ViewSettings() const {
        qv::SceneViewSettings settings;
        settings.viewportWidth = VIEWPORT_WIDTH;
        settings.viewportHeight = VIEWPORT_HEIGHT;
        settings.worldWidthOfPixel = CELL_WIDTH * m_visible.columns / VIEWPORT_WIDTH;
        settings.centre = {CELL_WIDTH * m_visible.columns / 2.0, m_cellHeight * m_visible.rows / 2.0};
        return settings;
    }

    drav::Vector2d CellOrigin(int column, int row) const { return {CELL_WIDTH * column, m_cellHeight * row}; }

    void AddCell(int column, int row) {
        const drav::Vector2d o = CellOrigin(column, row);
        const double h = m_cellHeight;
        m_scene.AddGrid({o.X() + 100.0, o.Y() + 100.0}, {o.X() + 100.0, o.Y() + h - 100.0});
        m_scene.AddReferencePlane({o.X() + 300.0, o.Y() + 100.0}, {o.X() + 1900.0, o.Y() + 100.0});
        qv::Wall* wall = m_scene.AddWall({o.X() + 300.0, o.Y() + h / 2.0}, {o.X() + 1900.0, o.Y() + h / 2.0});
        qv::SceneOpeningSettings opening;
        opening.width = 500.0;
        m_scene.AddDoor(wall, {o.X() + 700.0, o.Y() + h / 2.0}, opening);
        m_scene.AddWindow(wall, {o.X() + 1500.0, o.Y() + h / 2.0}, opening);
    }

    PlanSize m_visible;
    double m_cellHeight;
    qv::SceneBuilder m_scene;
};

// One plan alive at a time: a 100,000-element plan is large.
Plan& PlanOf(int visibleElements, int documentElements) {
    static std::unique_ptr<Plan> plan;
    static std::pair<int, int> shape;
    if (!plan || shape != std::make_pair(visibleElements, documentElements)) {
        plan.reset();
        plan = std::make_unique<Plan>(visibleElements, documentElements);
        shape = {visibleElements, documentElements};
    }
    return *plan;
}

// The references found by the category road of the drive object's current point: one search along each of
// its own references' normals among the candidates.
int FindReferences(const drav::IModelView* pModelView, qv::TemporaryDimensionReferenceSelector& selector,
                   const qv::ITemporaryDimensionDriveObject& driveObject) {
    bool isSingleSide = true;
    std::vector<drav::OwnerPtr<qv::TemporaryDimensionReference>> ownReferences;
    qv::TemporaryDimensionDriveObjectReferenceReporter::Report(pModelView, &driveObject, isSingleSide,
                                                               ownReferences);
    int found = 0;
    for (const drav::OwnerPtr<qv::TemporaryDimensionReference>& ownReference : ownReferences) {
        drav::Coordinate3d frame;
        ownReference->GetReferenceCoordinate(frame, pModelView);
        qv::ReferenceSelectionRequest request;
        request.pModelView = pModelView;
        request.categoryUid = driveObject.GetCategoryUid();
        request.point = frame.GetOrigin();
        request.direction = frame.GetZ();
        request.forwardOnly = isSingleSide;
        request.referenceStrategies = driveObject.GetStrategyGroup().GetReferenceStrategies();
        selector.SelectFromCandidates(request);
        found += request.opResult ? 1 : 0;
    }
    return found;
}

// One mouse move: the refresh, then the road. Not inlined, so that an instruction profile can be limited to
// it (valgrind --tool=callgrind --toggle-collect='*MouseMove*').
[[gnu::noinline]] int MouseMove(drav::UiView* pUiView, const drav::IModelView* pModelView,
                                qv::TemporaryDimensionReferenceSelector& selector,
                                const qv::ITemporaryDimensionDriveObject& driveObject) {
    selector.RefreshCandidates(pUiView);
    return FindReferences(pModelView, selector, driveObject);
}

// Medians and 99th percentiles of the moves, in microseconds.
void ReportPercentiles(benchmark::State& state, std::vector<double>& moves) {
    if (moves.empty()) {
        return;
    }
    std::sort(moves.begin(), moves.end());
    const auto at = [&moves](double fraction) {
        return moves[std::min(moves.size() - 1, static_cast<std::size_t>(fraction * moves.size()))] * 1e6;
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

template <class DriveObject>
void RunMoves(benchmark::State& state, DriveObject& driveObject, Plan& plan, const drav::Vector3d& point) {
    drav::UiView* pUiView = plan.GetScene().GetUiView();
    const drav::IModelView* pModelView = plan.GetScene().GetModelView();
    qv::TemporaryDimensionReferenceSelector selector(plan.GetScene().GetDocument(), &driveObject);
    driveObject.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    driveObject.SetReferencePoint(0, point);

    selector.RefreshCandidates(pUiView);
    std::size_t candidates = 0;
    for (const auto& [type, elements] : selector.GetCandidates()) {
        candidates += elements.size();
    }
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["found"] = FindReferences(pModelView, selector, driveObject);

    std::vector<double> moves;
    moves.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MouseMove(pUiView, pModelView, selector, driveObject));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        moves.push_back(elapsed.count());
    }
    ReportPercentiles(state, moves);
}

// A point-family instance placed at the cursor.
void PlacingPoint(benchmark::State& state, int visibleElements, int documentElements) {
    Plan& plan = PlanOf(visibleElements, documentElements);
    qv::TemporaryDimensionPointProxyDriveObject driveObject(
        drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    RunMoves(state, driveObject, plan, plan.GetCursor());
}

// A wall's first point snapped onto a grid line.
void PlacingLineOnGrid(benchmark::State& state, int visibleElements, int documentElements) {
    Plan& plan = PlanOf(visibleElements, documentElements);
    qv::TemporaryDimensionLinearProxyDriveObject driveObject(
        drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
    RunMoves(state, driveObject, plan, plan.GetPointOnGrid());
}

// The resident memory, in kilobytes.
double ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    double resident = 0.0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The memory a long run of moves leaves behind: what the first 1,000 moves had grown to against what
// 100,000 more leave.
void MemoryOverMoves(benchmark::State& state) {
    Plan& plan = PlanOf(1000, 1000);
    qv::TemporaryDimensionPointProxyDriveObject driveObject(
        drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    drav::UiView* pUiView = plan.GetScene().GetUiView();
    const drav::IModelView* pModelView = plan.GetScene().GetModelView();
    qv::TemporaryDimensionReferenceSelector selector(plan.GetScene().GetDocument(), &driveObject);
    driveObject.SetStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    driveObject.SetReferencePoint(0, plan.GetCursor());
    const auto move = [&] {
        benchmark::DoNotOptimize(MouseMove(pUiView, pModelView, selector, driveObject));
    };
    for (auto _ : state) {
        for (int warmUp = 0; warmUp < 1000; ++warmUp) {
            move();
        }
        const double before = ResidentKilobytes();
        for (int moves = 0; moves < 100000; ++moves) {
            move();
        }
        state.counters["growth_kB"] = ResidentKilobytes() - before;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Grouped by plan, so that each plan is built once.
    const std::pair<int, int> plans[] = {
        {100, 1000}, {1000, 1000}, {100, 100000}, {1000, 100000}, {10000, 100000}};
    for (const auto& [visible, document] : plans) {
        const std::string suffix =
            "/visible:" + std::to_string(visible) + "/document:" + std::to_string(document);
        benchmark::RegisterBenchmark(("MouseMovePlacingPoint" + suffix).c_str(), PlacingPoint, visible,
                                     document)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("MouseMovePlacingLineOnGrid" + suffix).c_str(), PlacingLineOnGrid,
                                     visible, document)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("MemoryOver100000Moves/visible:1000/document:1000", MemoryOverMoves)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
