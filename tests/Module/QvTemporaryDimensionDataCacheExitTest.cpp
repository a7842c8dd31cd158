// A process that ends with the data cache enabled and full: the cache, a static of the module, is destroyed
// after the platform's singletons that were made after it, and while one of the cached walls' documents is
// still open and another is closed already. It must end cleanly (under the sanitizers: without touching freed
// memory).

#include <cstdio>
#include <vector>

#include "Math/Vector3d.h"
#include "Model/JoinPosition.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"

namespace {

using qv::ArchitectureTemporaryDimensionUtils;
using qv::TemporaryDimensionDataCacheUint;

// Caches the bodies and side faces of two joined walls; false when the cache did not take them.
bool FillCache(qv::SceneBuilder& scene) {
    qv::Wall* south = scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* east = scene.AddWall({6000, 0}, {6000, 4000});
    scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);
    for (const qv::Wall* wall : {south, east}) {
        std::vector<drav::Vector3d> corners;
        ArchitectureTemporaryDimensionUtils::FindWallCornerPointsInDoubleSide(
            scene.GetModelView(), wall, {3000, 100, 0}, {1, 0, 0}, corners);
        std::vector<const drav::IGraphicsBRepFace*> sideFaces;
        qv::GraphicsNodeTransforms nodeTransforms;
        if (!ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, sideFaces, nodeTransforms)) {
            return false;
        }
    }
    TemporaryDimensionDataCacheUint* cache = TemporaryDimensionDataCacheUint::Get();
    return cache->GetCachedWallSideFaces(south).sideFaces.size() == 2 &&
           cache->GetCachedWallSideFaces(east).sideFaces.size() == 2;
}

}  // namespace

int main() {
    // Made first, so that it is destroyed last.
    TemporaryDimensionDataCacheUint::DataCacheOption option;
    option.cacheInstanceBrepBodies = true;
    option.cacheWallSideFaces = true;
    TemporaryDimensionDataCacheUint::Get()->EnableCacheDatas(option);

    // One document closed before the end, one left open for the platform to keep.
    bool filled = false;
    {
        qv::SceneBuilder closed;
        filled = FillCache(closed);
    }
    static qv::SceneBuilder* const open = new qv::SceneBuilder();
    filled = filled && FillCache(*open);
    if (!filled) {
        std::fputs("the data cache was not filled\n", stderr);
        return 1;
    }
    return 0;
}
