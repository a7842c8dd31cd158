#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Foundation/ElementId.h"
#include "Foundation/OwnerPtr.h"
#include "GraphicsNode/GraphicsNodeAndTransform.h"
#include "GraphicsNode/GraphicsNodeId.h"
#include "GraphicsNode/IGraphicsBRepBody.h"
#include "GraphicsNode/IGraphicsBRepFace.h"
#include "QvTemporaryDimensionInteractionExport.h"

namespace drav {
class IInstance;
}  // namespace drav

namespace qv {

// Hashes a graphics-node id by its 32-bit value: 64-bit FNV-1a over the value's four bytes, lowest first.
struct QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT QvGraphicsNodeIdHash {
    std::size_t operator()(const drav::GraphicsNodeId& nodeId) const noexcept;
};

// For the graphics-node id of each side face of a wall, the node and transform that reach it in the
// wall's shape. The nodes are held weakly.
using GraphicsNodeTransforms =
    std::unordered_map<drav::GraphicsNodeId, drav::GraphicsNodeAndTransform, QvGraphicsNodeIdHash>;

// The side faces of one wall, exterior ones first, and how each is reached in the wall's shape. The faces
// belong to the shape; they are usable while the nodes of `nodeTransforms` live.
struct QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT WallSideFace {
    WallSideFace() = default;
    WallSideFace(const WallSideFace&) = default;
    WallSideFace& operator=(const WallSideFace&) = default;
    // A moved-from value is empty.
    WallSideFace(WallSideFace&& other) noexcept;
    WallSideFace& operator=(WallSideFace&& other) noexcept;
    ~WallSideFace() = default;

    std::vector<const drav::IGraphicsBRepFace*> sideFaces;
    GraphicsNodeTransforms nodeTransforms;
};

// The process-wide memo of instance bodies and wall side faces, which are costly to build. Each kind has its
// own switch, off until the host turns it on; while a switch is off nothing of that kind is stored.
//
// Entries are kept per element of an open document (the document's run-time id and the element id), so
// that open documents do not share them. The host empties the cache whenever walls or the elements joined
// to them may have changed: a cached body is a copy and stays as it was. A side-face entry whose faces'
// nodes are gone (the wall was rebuilt or deleted) is never handed out.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionDataCacheUint {
public:
    struct DataCacheOption {
        bool cacheInstanceBrepBodies = false;
        bool cacheWallSideFaces = false;
    };

    // Never null.
    static TemporaryDimensionDataCacheUint* Get();

    virtual ~TemporaryDimensionDataCacheUint();
    TemporaryDimensionDataCacheUint(const TemporaryDimensionDataCacheUint&) = delete;
    TemporaryDimensionDataCacheUint& operator=(const TemporaryDimensionDataCacheUint&) = delete;

    // Takes both switches; a kind switched off loses what was stored of it, one left on keeps it.
    void EnableCacheDatas(DataCacheOption option);
    // Both switches off, both kinds emptied.
    void DisableCacheDatas();
    // Both kinds emptied; the switches stay.
    void ClearCachedDatas();
    void ClearCachedInstanceBrepBodies();
    void ClearCachedWallSideFace();

    // The instance's body, from the cache or, while bodies are cached, built and stored; null when there is
    // none or on a miss while bodies are not cached. The cache keeps it until the entry is cleared.
    drav::IGraphicsBRepBody* CacheInstanceBrepBody(const drav::IInstance* instance);
    // Stores a copy for the instance while side faces are cached, replacing what was stored.
    void CacheWallSideFaces(const drav::IInstance* instance, const WallSideFace& sideFace);
    // A copy of the instance's stored side faces; empty when there are none or their nodes are gone.
    WallSideFace GetCachedWallSideFaces(const drav::IInstance* instance);

private:
    TemporaryDimensionDataCacheUint() = default;

    // Which element of which open document an entry belongs to.
    struct CachedElementKey {
        drav::RuntimeId documentRuntimeId = drav::InvalidRuntimeId;
        drav::ElementId elementId;

        bool operator==(const CachedElementKey& other) const {
            return documentRuntimeId == other.documentRuntimeId && elementId == other.elementId;
        }
    };
    struct CachedElementKeyHash {
        std::size_t operator()(const CachedElementKey& key) const noexcept;
    };
    static CachedElementKey MakeKey(const drav::IInstance& instance);

    DataCacheOption m_dataCacheOption;
    std::unordered_map<CachedElementKey, drav::OwnerPtr<drav::IGraphicsBRepBody>, CachedElementKeyHash>
        m_instanceBrepBodies;
    std::unordered_map<CachedElementKey, WallSideFace, CachedElementKeyHash> m_wallSideFaces;
};

}  // namespace qv
