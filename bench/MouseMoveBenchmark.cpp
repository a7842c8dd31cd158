// One mouse move's module work while an element is placed: the manager's ProcessMouseMove, which refreshes
// the selector's candidates by one pick over the viewport, clears the previous dimensions, stores the cursor
// as the pending point and runs the creator's reference-dimension road of the element's current point. A
// point placed freely and a wall's first point snapped onto a grid line; with the default strategies, and
// with the architecture dispatcher, reporter factory and data cache installed. Plans of 100, 1,000 and 10,000
// visible grids, reference planes and walls with a door and a window, in documents of 1,000 and of 100,000
// elements showing the same view.
//
// Each move is timed on its own (manual time), so that the `median_us` and `p99_us` counters give the median
// and the 99th percentile of one move.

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

#include "Model/Document.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionManager.h"
#include "QvTemporaryDimensionReferenceReporter.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "UiView/UiDocument.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"
#include "drav/Snap/ISnap.h"
#include "qv/ModelBase/CategoryUniIdentities.h"
#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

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
    // The grid line of the middle cell, and a point on it.
    const qv::GridNew* GetMiddleGrid() const { return m_pMiddleGrid; }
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
        const qv::GridNew* grid =
            m_scene.AddGrid({o.X() + 100.0, o.Y() + 100.0}, {o.X() + 100.0, o.Y() + h - 100.0});
        if (column == m_visible.columns / 2 && row == m_visible.rows / 2) {
            m_pMiddleGrid = grid;
        }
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
    const qv::GridNew* m_pMiddleGrid = nullptr;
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

// The strategies a benchmark runs with, installed for its run: the architecture dispatcher and reporter
// factory with the data cache on, or the defaults.
class Strategies {
public:
    explicit Strategies(bool architecture) : m_architecture(architecture) {
        if (architecture) {
            Install(drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher>(),
                    drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceReporterFactory>());
            qv::TemporaryDimensionDataCacheUint::DataCacheOption option;
            option.cacheInstanceBrepBodies = true;
            option.cacheWallSideFaces = true;
            qv::TemporaryDimensionDataCacheUint::Get()->EnableCacheDatas(option);
        }
    }
    ~Strategies() {
        if (m_architecture) {
            qv::TemporaryDimensionDataCacheUint::Get()->DisableCacheDatas();
            Install(drav::MakeOwner<qv::TemporaryDimensionReferenceStrategyDispatcher>(),
                    drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
        }
    }
    Strategies(const Strategies&) = delete;
    Strategies& operator=(const Strategies&) = delete;

private:
    static void Install(drav::OwnerPtr<qv::ITemporaryDimensionReferenceStrategyDispatcher> dispatcher,
                        drav::OwnerPtr<qv::ITemporaryDimensionReferenceReporterFactory> factory) {
        qv::TemporaryDimensionReferenceStrategyManager* pManager =
            qv::TemporaryDimensionReferenceStrategyManager::Get();
        pManager->SetStrategyDispatcher(std::move(dispatcher));
        pManager->SetReferenceReporterFactory(std::move(factory));
    }

    bool m_architecture;
};

// An element being placed, its first point at `point` (drawn there by `pSnap` when given), handed to a
// manager as the host's placement tool does.
class Placement {
public:
    Placement(Plan& plan, drav::OwnerPtr<qv::ITemporaryDimensionProxyDriveObject> driveObject,
              const drav::Vector3d& point, drav::OwnerPtr<drav::ISnap> snap)
        : m_pUiView(plan.GetScene().GetUiView()),
          m_pDriveObject(driveObject.get()),
          m_counter(plan.GetScene().GetDocument(), m_pDriveObject),
          m_point(point),
          m_opSnap(std::move(snap)) {
        m_manager.Init(m_pUiView, std::move(driveObject));
        m_manager.UpdateDriveObjectStatus(qv::DriveObjectStatus::SelectingFirstPoint);
    }
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;
    ~Placement() { m_manager.Clear(); }

    // One mouse move.
    int Move() {
        drav::Vector3d placed;
        m_manager.ProcessMouseMove(m_pUiView, m_point, m_opSnap.get(), &placed);
        return m_pDriveObject->GetTemporaryDimensionCount();
    }
    // What the dimensions of the last move measure, together: the same before and after a change that
    // keeps the module's behaviour.
    double GetMeasuredLength() const {
        double length = 0.0;
        for (const qv::TemporaryDimensionBase* dimension : m_pDriveObject->GetTemporaryDimensions()) {
            length += dimension != nullptr ? dimension->GetValue() : 0.0;
        }
        return length;
    }
    // The candidates a refresh finds, counted by a selector of its own.
    std::size_t GetCandidateCount() {
        m_counter.RefreshCandidates(m_pUiView);
        std::size_t candidates = 0;
        for (const auto& [type, elements] : m_counter.GetCandidates()) {
            candidates += elements.size();
        }
        return candidates;
    }

private:
    drav::UiView* m_pUiView;
    // Owned by the manager.
    qv::ITemporaryDimensionProxyDriveObject* m_pDriveObject;
    qv::TemporaryDimensionReferenceSelector m_counter;
    qv::TemporaryDimensionManager m_manager;
    drav::Vector3d m_point;
    drav::OwnerPtr<drav::ISnap> m_opSnap;
};

// A point-family instance placed at the cursor.
Placement PlacingPoint(Plan& plan) {
    return Placement(plan,
                     drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                         drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY),
                     plan.GetCursor(), nullptr);
}

// A wall's first point snapped onto a grid line.
Placement PlacingLineOnGrid(Plan& plan) {
    const drav::Vector3d point = plan.GetPointOnGrid();
    return Placement(plan,
                     drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(
                         drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL),
                     point,
                     plan.GetScene().MakeSnap(drav::SnapType::Nearest, point, plan.GetMiddleGrid(), point));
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

using PlacementOf = Placement (*)(Plan&);

// The timed moves. Not inlined, so that an instruction profile can be limited to them
// (valgrind --tool=callgrind --toggle-collect='*TimedMouseMove*'); the first moves, which fill the
// document's pick index and the caches, are not.
[[gnu::noinline]] int TimedMouseMove(Placement& placement) {
    return placement.Move();
}

void RunMoves(benchmark::State& state, int visibleElements, int documentElements, PlacementOf placementOf,
              bool architecture) {
    Plan& plan = PlanOf(visibleElements, documentElements);
    const Strategies strategies(architecture);
    Placement placement = placementOf(plan);
    placement.Move();
    state.counters["dimensions"] = placement.Move();
    state.counters["candidates"] = static_cast<double>(placement.GetCandidateCount());
    state.counters["measured_mm"] = placement.GetMeasuredLength();

    std::vector<double> moves;
    moves.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TimedMouseMove(placement));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        moves.push_back(elapsed.count());
    }
    ReportPercentiles(state, moves);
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
    Placement placement = PlacingPoint(PlanOf(1000, 1000));
    for (auto _ : state) {
        for (int warmUp = 0; warmUp < 1000; ++warmUp) {
            benchmark::DoNotOptimize(placement.Move());
        }
        const double before = ResidentKilobytes();
        for (int moves = 0; moves < 100000; ++moves) {
            benchmark::DoNotOptimize(placement.Move());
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
    const std::pair<const char*, PlacementOf> placements[] = {
        {"MouseMovePlacingPoint", PlacingPoint}, {"MouseMovePlacingLineOnGrid", PlacingLineOnGrid}};
    for (const auto& [visible, document] : plans) {
        for (const auto& [name, placementOf] : placements) {
            for (const bool architecture : {false, true}) {
                const std::string fullName =
                    std::string(name) + (architecture ? "/architecture" : "/default") +
                    "/visible:" + std::to_string(visible) + "/document:" + std::to_string(document);
                benchmark::RegisterBenchmark(fullName.c_str(), RunMoves, visible, document, placementOf,
                                             architecture)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
    benchmark::RegisterBenchmark("MemoryOver100000Moves/visible:1000/document:1000", MemoryOverMoves)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
