// The module's work on a host's calls: one mouse move while an element is placed (the manager's
// ProcessMouseMove, which refreshes the selector's candidates by one pick over the viewport, clears the
// previous dimensions, stores the cursor as the pending point and runs the creator's dimension roads), the
// selection of an element through the platform's selection event, and a typed value confirmed through the
// editor's input event. A point placed freely, a wall's first point snapped onto a grid line, a line's second
// point and an arc's third point; with the default strategies, and with the architecture dispatcher, reporter
// factory and data cache installed. Plans of 100, 1,000 and 10,000 visible grids, reference planes and walls
// with a door and a window, in documents of 1,000 and of 100,000 elements showing the same view.
//
// Each call is timed on its own (manual time), so that the `median_us` and `p99_us` counters give the median
// and the 99th percentile of one call.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "Model/Document.h"
#include "Model/ModelView.h"
#include "Pick/Selection.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionManager.h"
#include "QvTemporaryDimensionReferenceRelationshipManager.h"
#include "QvTemporaryDimensionReferenceReporter.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"
#include "UiView/UiDocument.h"
#include "drav/DevService/DebugMessageMgr.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"
#include "drav/Pick/ISelection.h"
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
    drav::Vector3d GetCursor() const { return InMiddleCell(1100.0, 0.3); }
    // The grid line, the wall and the door of the middle cell.
    const qv::GridNew* GetMiddleGrid() const { return m_pMiddleGrid; }
    const qv::Wall* GetMiddleWall() const { return m_pMiddleWall; }
    const qv::QvDoor* GetMiddleDoor() const { return m_pMiddleDoor; }
    // Points of the middle cell, on none of its elements unless said.
    drav::Vector3d GetPointOnGrid() const { return InMiddleCell(100.0, 0.3); }
    drav::Vector3d GetPointLeftOfCursor() const { return InMiddleCell(500.0, 0.2); }
    drav::Vector3d GetPointRightOfCursor() const { return InMiddleCell(1700.0, 0.2); }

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
    // `x` across the middle cell from its origin, `heightFraction` of its height up.
    drav::Vector3d InMiddleCell(double x, double heightFraction) const {
        const drav::Vector2d origin = CellOrigin(m_visible.columns / 2, m_visible.rows / 2);
        return {origin.X() + x, origin.Y() + m_cellHeight * heightFraction, 0.0};
    }

    void AddCell(int column, int row) {
        const drav::Vector2d o = CellOrigin(column, row);
        const double h = m_cellHeight;
        const qv::GridNew* grid =
            m_scene.AddGrid({o.X() + 100.0, o.Y() + 100.0}, {o.X() + 100.0, o.Y() + h - 100.0});
        m_scene.AddReferencePlane({o.X() + 300.0, o.Y() + 100.0}, {o.X() + 1900.0, o.Y() + 100.0});
        qv::Wall* wall = m_scene.AddWall({o.X() + 300.0, o.Y() + h / 2.0}, {o.X() + 1900.0, o.Y() + h / 2.0});
        qv::SceneOpeningSettings opening;
        opening.width = 500.0;
        const qv::QvDoor* door = m_scene.AddDoor(wall, {o.X() + 700.0, o.Y() + h / 2.0}, opening);
        m_scene.AddWindow(wall, {o.X() + 1500.0, o.Y() + h / 2.0}, opening);
        if (column == m_visible.columns / 2 && row == m_visible.rows / 2) {
            m_pMiddleGrid = grid;
            m_pMiddleWall = wall;
            m_pMiddleDoor = door;
        }
    }

    PlanSize m_visible;
    double m_cellHeight;
    qv::SceneBuilder m_scene;
    const qv::GridNew* m_pMiddleGrid = nullptr;
    const qv::Wall* m_pMiddleWall = nullptr;
    const qv::QvDoor* m_pMiddleDoor = nullptr;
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

// The host's side of the module: a manager subscribed to the platform's selection event, with the recording
// value editor installed so that typed values reach it. Everything installed is taken out again.
class Host {
public:
    explicit Host(Plan& plan) : m_pUiView(plan.GetScene().GetUiView()) {
        auto editorCreator = drav::MakeOwner<qv::RecordingTemporaryDimensionEditorCreator>();
        m_pEditorCreator = editorCreator.get();
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetEditorCreator(std::move(editorCreator));
        m_manager.AddToSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
    }
    ~Host() {
        m_manager.RemoveFromSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
        drav::Selection::Instance()->Clear();
        m_manager.Clear();
        if (qv::RecordingTemporaryDimensionEditor* pEditor = m_pEditorCreator->GetLastEditor()) {
            m_manager.RemoveFromInputEvent(pEditor->GetInputEvent());
        }
        qv::TemporaryDimensionReferenceStrategyManager::Get()->SetEditorCreator(nullptr);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    drav::UiView* GetUiView() const { return m_pUiView; }
    qv::TemporaryDimensionManager& GetManager() { return m_manager; }
    // The manager's value editor, while it has one.
    qv::RecordingTemporaryDimensionEditor* GetEditor() const { return m_pEditorCreator->GetLastEditor(); }

    // The dimensions the manager shows.
    std::vector<const qv::TemporaryDimensionBase*> GetShown() const {
        std::vector<const qv::TemporaryDimensionBase*> shown;
        if (const qv::ITemporaryDimensionDriveObject* pDriveObject = m_manager.GetDriveObject()) {
            for (const qv::TemporaryDimensionBase* pDimension : pDriveObject->GetTemporaryDimensions()) {
                if (pDimension != nullptr) {
                    shown.push_back(pDimension);
                }
            }
        }
        return shown;
    }
    // What the dimensions shown measure, together: the same before and after a change that keeps the
    // module's behaviour.
    double GetMeasuredLength() const {
        double length = 0.0;
        for (const qv::TemporaryDimensionBase* pDimension : GetShown()) {
            length += pDimension->GetValue();
        }
        return length;
    }

private:
    drav::UiView* m_pUiView;
    qv::RecordingTemporaryDimensionEditorCreator* m_pEditorCreator = nullptr;
    qv::TemporaryDimensionManager m_manager;
};

// An element being placed, handed to the host's manager as the host's placement tool does: the points
// before the current one placed at `fixedPoints` (a move there, then the next status, as a click does), the
// current one at `point` (drawn there by `pSnap` when given).
class Placement {
public:
    Placement(Plan& plan, drav::OwnerPtr<qv::ITemporaryDimensionProxyDriveObject> driveObject,
              std::initializer_list<drav::Vector3d> fixedPoints, const drav::Vector3d& point,
              drav::OwnerPtr<drav::ISnap> snap)
        : m_host(plan),
          m_pDriveObject(driveObject.get()),
          m_counter(plan.GetScene().GetDocument(), m_pDriveObject),
          m_point(point),
          m_opSnap(std::move(snap)) {
        qv::TemporaryDimensionManager& manager = m_host.GetManager();
        manager.Init(m_host.GetUiView(), std::move(driveObject));
        manager.UpdateDriveObjectStatus(qv::DriveObjectStatus::SelectingFirstPoint);
        qv::DriveObjectStatus next = qv::DriveObjectStatus::SelectingSecondPoint;
        for (const drav::Vector3d& fixed : fixedPoints) {
            manager.ProcessMouseMove(m_host.GetUiView(), fixed, nullptr, nullptr);
            manager.UpdateDriveObjectStatus(next);
            next = qv::DriveObjectStatus::SelectingThirdPoint;
        }
    }
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    Host& GetHost() { return m_host; }
    // One mouse move.
    int Move() {
        drav::Vector3d placed;
        m_host.GetManager().ProcessMouseMove(m_host.GetUiView(), m_point, m_opSnap.get(), &placed);
        return m_pDriveObject->GetTemporaryDimensionCount();
    }
    // The candidates a refresh finds, counted by a selector of its own.
    std::size_t GetCandidateCount() {
        m_counter.RefreshCandidates(m_host.GetUiView());
        std::size_t candidates = 0;
        for (const auto& [type, elements] : m_counter.GetCandidates()) {
            candidates += elements.size();
        }
        return candidates;
    }

private:
    Host m_host;
    // Owned by the manager.
    qv::ITemporaryDimensionProxyDriveObject* m_pDriveObject;
    qv::TemporaryDimensionReferenceSelector m_counter;
    drav::Vector3d m_point;
    drav::OwnerPtr<drav::ISnap> m_opSnap;
};

// A point-family instance placed at the cursor.
Placement PlacingPoint(Plan& plan) {
    return Placement(plan,
                     drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                         drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY),
                     {}, plan.GetCursor(), nullptr);
}

// A wall's first point snapped onto a grid line.
Placement PlacingLineOnGrid(Plan& plan) {
    const drav::Vector3d point = plan.GetPointOnGrid();
    return Placement(plan,
                     drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(
                         drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL),
                     {}, point,
                     plan.GetScene().MakeSnap(drav::SnapType::Nearest, point, plan.GetMiddleGrid(), point));
}

// A wall's second point at the cursor, its first one left of it.
Placement PlacingLineSecondPoint(Plan& plan) {
    return Placement(plan,
                     drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(
                         drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL),
                     {plan.GetPointLeftOfCursor()}, plan.GetCursor(), nullptr);
}

// An arc wall's third point at the cursor, its ends left and right of it.
Placement PlacingArcThirdPoint(Plan& plan) {
    return Placement(plan,
                     drav::MakeOwner<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(
                         drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL),
                     {plan.GetPointLeftOfCursor(), plan.GetPointRightOfCursor()}, plan.GetCursor(), nullptr);
}

// Medians and 99th percentiles of the calls, in microseconds.
void ReportPercentiles(benchmark::State& state, std::vector<double>& calls) {
    if (calls.empty()) {
        return;
    }
    std::sort(calls.begin(), calls.end());
    const auto at = [&calls](double fraction) {
        return calls[std::min(calls.size() - 1, static_cast<std::size_t>(fraction * calls.size()))] * 1e6;
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

// Times each `timed()` on its own, after an untimed `prepare()`, and reports the percentiles and the debug
// warnings the calls raised.
template <class Prepare, class Timed>
void TimeEach(benchmark::State& state, Prepare prepare, Timed timed) {
    drav::DebugMessageMgr::ClearWarnings();
    std::vector<double> calls;
    calls.reserve(1 << 16);
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        timed();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        calls.push_back(elapsed.count());
    }
    state.counters["warnings"] = static_cast<double>(drav::DebugMessageMgr::GetWarnings().size());
    ReportPercentiles(state, calls);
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
    state.counters["measured_mm"] = placement.GetHost().GetMeasuredLength();
    TimeEach(
        state, [] {}, [&placement] { benchmark::DoNotOptimize(TimedMouseMove(placement)); });
}

// The element of the plan a selection benchmark selects.
using SelectedOf = const drav::IElement* (*)(const Plan&);

// The timed selections, for an instruction profile as the moves.
[[gnu::noinline]] void TimedSelection(Plan& plan, const drav::IElement* pElement) {
    plan.GetScene().Select({pElement});
}

// The element selected through the platform's selection, again and again: each selection makes the manager
// build the element's dimensions on a new drive object.
void RunSelections(benchmark::State& state, int visibleElements, int documentElements,
                   SelectedOf selectedOf) {
    Plan& plan = PlanOf(visibleElements, documentElements);
    const Strategies strategies(true);
    Host host(plan);
    const drav::IElement* pElement = selectedOf(plan);
    TimedSelection(plan, pElement);
    state.counters["dimensions"] = static_cast<double>(host.GetShown().size());
    state.counters["measured_mm"] = host.GetMeasuredLength();
    TimeEach(
        state, [] {}, [&plan, pElement] { TimedSelection(plan, pElement); });
}

// The typed value, confirmed, for an instruction profile as the moves.
[[gnu::noinline]] void TimedTypedValue(Host& host, const drav::ElementId& dimensionId, double value) {
    // The editor's input kind of an entry finished (0 is a value changed while typing).
    constexpr int ENTRY_FINISHED = 1;
    host.GetEditor()->TypeValue(dimensionId, value, ENTRY_FINISHED);
}

// A value typed into the first dimension of a point being placed and confirmed, after a move that shows the
// dimensions again: the editor's input event moves the point and tells the host the entry finished.
void RunTypedValues(benchmark::State& state, int visibleElements, int documentElements) {
    Plan& plan = PlanOf(visibleElements, documentElements);
    const Strategies strategies(true);
    Placement placement = PlacingPoint(plan);
    Host& host = placement.GetHost();
    drav::ElementId typedInto;
    const auto moveAndPick = [&placement, &host, &typedInto] {
        placement.Move();
        typedInto = host.GetShown().front()->GetDimensionId();
    };
    constexpr double TYPED_VALUE = 1000.0;
    moveAndPick();
    TimedTypedValue(host, typedInto, TYPED_VALUE);
    state.counters["dimensions"] = static_cast<double>(host.GetShown().size());
    state.counters["measured_mm"] = host.GetMeasuredLength();
    TimeEach(state, moveAndPick, [&host, &typedInto] { TimedTypedValue(host, typedInto, TYPED_VALUE); });
}

// The resident memory, in kilobytes.
double ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    double resident = 0.0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// What a long run of moves may leave behind, read after the first 1,000 moves and again after 100,000 more:
// the document's elements, the relation records, the heap in use and the resident memory.
struct Footprint {
    double elements;
    double relations;
    double heapKilobytes;
    double residentKilobytes;

    static Footprint Of(Plan& plan) {
        return {static_cast<double>(plan.GetScene().GetDocument()->GetElementCount()),
                static_cast<double>(
                    qv::TemporaryDimensionReferenceRelationshipManager::Get()->GetRelationCount()),
                static_cast<double>(mallinfo2().uordblks) / 1024.0, ResidentKilobytes()};
    }
};

void MemoryOverMoves(benchmark::State& state, PlacementOf placementOf, bool architecture) {
    Plan& plan = PlanOf(1000, 1000);
    const Strategies strategies(architecture);
    Placement placement = placementOf(plan);
    for (auto _ : state) {
        for (int warmUp = 0; warmUp < 1000; ++warmUp) {
            benchmark::DoNotOptimize(placement.Move());
        }
        const Footprint before = Footprint::Of(plan);
        for (int moves = 0; moves < 100000; ++moves) {
            benchmark::DoNotOptimize(placement.Move());
        }
        const Footprint after = Footprint::Of(plan);
        state.counters["elements_growth"] = after.elements - before.elements;
        state.counters["relations_growth"] = after.relations - before.relations;
        state.counters["heap_growth_kB"] = after.heapKilobytes - before.heapKilobytes;
        state.counters["growth_kB"] = after.residentKilobytes - before.residentKilobytes;
    }
}

std::string StrategiesName(bool architecture) {
    return architecture ? "/architecture" : "/default";
}

std::string PlanName(int visible, int document) {
    return "/visible:" + std::to_string(visible) + "/document:" + std::to_string(document);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Grouped by plan, so that each plan is built once.
    const std::pair<int, int> plans[] = {
        {100, 1000}, {1000, 1000}, {100, 100000}, {1000, 100000}, {10000, 100000}};
    const std::pair<const char*, PlacementOf> placements[] = {
        {"MouseMovePlacingPoint", PlacingPoint}, {"MouseMovePlacingLineOnGrid", PlacingLineOnGrid}};
    // The whole road, among 1,000 visible elements, with the architecture strategies.
    const std::pair<const char*, PlacementOf> laterPoints[] = {
        {"MouseMovePlacingLineSecondPoint", PlacingLineSecondPoint},
        {"MouseMovePlacingArcThirdPoint", PlacingArcThirdPoint}};
    const std::pair<const char*, SelectedOf> selections[] = {
        {"SelectionOfWall", [](const Plan& plan) -> const drav::IElement* { return plan.GetMiddleWall(); }},
        {"SelectionOfDoor", [](const Plan& plan) -> const drav::IElement* { return plan.GetMiddleDoor(); }},
        {"SelectionOfGrid", [](const Plan& plan) -> const drav::IElement* { return plan.GetMiddleGrid(); }}};
    const auto timed = [](benchmark::internal::Benchmark* pBenchmark) {
        pBenchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    for (const auto& [visible, document] : plans) {
        for (const auto& [name, placementOf] : placements) {
            for (const bool architecture : {false, true}) {
                timed(benchmark::RegisterBenchmark(
                    (name + StrategiesName(architecture) + PlanName(visible, document)).c_str(), RunMoves,
                    visible, document, placementOf, architecture));
            }
        }
        if (visible != 1000) {
            continue;
        }
        for (const auto& [name, placementOf] : laterPoints) {
            timed(benchmark::RegisterBenchmark(
                (name + StrategiesName(true) + PlanName(visible, document)).c_str(), RunMoves, visible,
                document, placementOf, true));
        }
        for (const auto& [name, selectedOf] : selections) {
            timed(benchmark::RegisterBenchmark(
                (name + StrategiesName(true) + PlanName(visible, document)).c_str(), RunSelections, visible,
                document, selectedOf));
        }
        timed(benchmark::RegisterBenchmark(
                  ("TypedValueConfirmed" + StrategiesName(true) + PlanName(visible, document)).c_str(),
                  RunTypedValues, visible, document)
                  // A fixed count: each typed value waits for an untimed move, a thousand times as long.
                  ->Iterations(2000));
    }
    for (const bool architecture : {false, true}) {
        benchmark::RegisterBenchmark(
            ("MemoryOver100000Moves" + StrategiesName(architecture) + PlanName(1000, 1000)).c_str(),
            MemoryOverMoves, PlacingPoint, architecture)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
