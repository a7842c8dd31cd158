// The wall queries the wall reporter makes for every wall candidate on every mouse move: a wall's side faces
// and its corners on both sides of a point along a direction, over 1,000 walls (250 rooms of four walls
// mitred at their corners), with the data cache off and on (the host's setting while walls do not change).

#include <benchmark/benchmark.h>

#include <vector>

#include "Math/Vector3d.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"

namespace {

using qv::ArchitectureTemporaryDimensionUtils;
using qv::TemporaryDimensionDataCacheUint;

constexpr int ROOM_COLUMNS = 25;
constexpr int ROOM_ROWS = 10;
constexpr double ROOM_WIDTH = 5000.0;
constexpr double ROOM_DEPTH = 4000.0;

// A wall and where a dimension along it starts: the middle of its exterior face.
struct WallQuery {
    const qv::Wall* wall;
    drav::Vector3d point;
    drav::Vector3d direction;
};

class Plan {
public:
    Plan() {
        for (int row = 0; row < ROOM_ROWS; ++row) {
            for (int column = 0; column < ROOM_COLUMNS; ++column) {
                // Rooms 1 m apart, each its own ring of walls running counter-clockwise.
                const double x = column * (ROOM_WIDTH + 1000.0);
                const double y = row * (ROOM_DEPTH + 1000.0);
                const drav::Vector2d corners[] = {
                    {x, y}, {x + ROOM_WIDTH, y}, {x + ROOM_WIDTH, y + ROOM_DEPTH}, {x, y + ROOM_DEPTH}};
                qv::Wall* walls[4];
                for (int side = 0; side < 4; ++side) {
                    walls[side] = m_scene.AddWall(corners[side], corners[(side + 1) % 4]);
                }
                for (int side = 0; side < 4; ++side) {
                    m_scene.Join(walls[side], drav::JoinPosition::End, walls[(side + 1) % 4],
                                 drav::JoinPosition::Start);
                }
                for (int side = 0; side < 4; ++side) {
                    const drav::Vector2d& start = corners[side];
                    const drav::Vector2d& end = corners[(side + 1) % 4];
                    const drav::Vector3d direction =
                        drav::Vector3d(end.X() - start.X(), end.Y() - start.Y(), 0.0).GetNormalized();
                    // The exterior side is on the left: UnitZ × direction, half the 200 mm thickness out.
                    const drav::Vector3d middle((start.X() + end.X()) / 2.0, (start.Y() + end.Y()) / 2.0,
                                                0.0);
                    m_queries.push_back(
                        {walls[side], middle + drav::Vector3d::UnitZ().Cross(direction) * 100.0, direction});
                }
            }
        }
    }

    const drav::IModelView* GetModelView() const { return m_scene.GetModelView(); }
    const std::vector<WallQuery>& GetQueries() const { return m_queries; }

private:
    qv::SceneBuilder m_scene;
    std::vector<WallQuery> m_queries;
};

const Plan& ThePlan() {
    static const Plan plan;
    return plan;
}

// Switches the cache as the benchmark's argument says, for its run.
class CacheSetting {
public:
    explicit CacheSetting(bool enabled) {
        TemporaryDimensionDataCacheUint::DataCacheOption option;
        option.cacheInstanceBrepBodies = enabled;
        option.cacheWallSideFaces = enabled;
        TemporaryDimensionDataCacheUint::Get()->EnableCacheDatas(option);
    }
    ~CacheSetting() { TemporaryDimensionDataCacheUint::Get()->DisableCacheDatas(); }
    CacheSetting(const CacheSetting&) = delete;
    CacheSetting& operator=(const CacheSetting&) = delete;
};

std::size_t FindAllSideFaces(const Plan& plan) {
    std::size_t found = 0;
    std::vector<const drav::IGraphicsBRepFace*> sideFaces;
    qv::GraphicsNodeTransforms nodeTransforms;
    for (const WallQuery& query : plan.GetQueries()) {
        ArchitectureTemporaryDimensionUtils::GetWallSideFaces(query.wall, sideFaces, nodeTransforms);
        found += sideFaces.size();
    }
    return found;
}

std::size_t FindAllCorners(const Plan& plan) {
    std::size_t found = 0;
    std::vector<drav::Vector3d> corners;
    for (const WallQuery& query : plan.GetQueries()) {
        corners.clear();
        ArchitectureTemporaryDimensionUtils::FindWallCornerPointsInDoubleSide(
            plan.GetModelView(), query.wall, query.point, query.direction, corners);
        found += corners.size();
    }
    return found;
}

void Run(benchmark::State& state, std::size_t (*find)(const Plan&), std::size_t expected) {
    const Plan& plan = ThePlan();
    const CacheSetting cache(state.range(0) != 0);
    // With the cache on, the first pass fills it; the loop measures the mouse moves after it.
    if (find(plan) != expected) {
        state.SkipWithError("the plan's walls do not give what they should");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(find(plan));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plan.GetQueries().size()));
}

void BM_GetWallSideFaces(benchmark::State& state) {
    Run(state, FindAllSideFaces, 2 * ThePlan().GetQueries().size());
}

void BM_FindWallCornerPointsInDoubleSide(benchmark::State& state) {
    Run(state, FindAllCorners, 2 * ThePlan().GetQueries().size());
}

BENCHMARK(BM_GetWallSideFaces)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWallCornerPointsInDoubleSide)
    ->ArgName("cache")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
