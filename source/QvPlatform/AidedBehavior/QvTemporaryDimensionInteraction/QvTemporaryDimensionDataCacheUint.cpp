/*
 * Remembers, per element of a document, the body built from an instance's shape and the side faces
 * a caller hands in. A body is built inside the lookup itself on a miss, whereas side faces are
 * stored by one call and read by another, and a read first checks that their nodes still live. The
 * switches gate storing; because switching a kind off also empties its map, later lookups of that
 * kind find nothing. All callers share one object whose maps change without a lock, so calls must
 * come one at a time.
 */
#include "QvTemporaryDimensionDataCacheUint.h"

#include <cstdint>
#include <utility>

#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "ModelBase/TirnGraphicsNodeUtils.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "Structure/ElementUtils.h"

namespace qv {

namespace {

constexpr std::uint64_t FNV_OFFSET_BASIS = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

// Whether every node the entry reaches its faces through still exists.
bool AreNodesAlive(const WallSideFace& sideFace) {
    // One dead node condemns the whole entry. An entry without nodes passes, as there is nothing
    // to test.
    for (const auto& [nodeId, nodeAndTransform] : sideFace.nodeTransforms) {
        if (!nodeAndTransform.GetNodeProxy()->IsValid()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t QvGraphicsNodeIdHash::operator()(const drav::GraphicsNodeId& nodeId) const noexcept {
    // Converting to unsigned makes the shifts below well defined for negative ids too: -1 becomes
    // 0xFFFFFFFF.
    const auto value = static_cast<std::uint32_t>(nodeId.AsInt());
    std::uint64_t hash = FNV_OFFSET_BASIS;
    for (int byte = 0; byte < 4; ++byte) {
        // The exclusive or comes before the multiplication, which is what makes this FNV-1a and
        // not FNV-1. An id of 0x0102 feeds in the bytes 0x02, 0x01, 0x00, 0x00.
        hash ^= (value >> (8 * byte)) & 0xFFU;
        hash *= FNV_PRIME;
    }
    return static_cast<std::size_t>(hash);
}

WallSideFace::WallSideFace(WallSideFace&& other) noexcept
    : sideFaces(std::move(other.sideFaces)), nodeTransforms(std::move(other.nodeTransforms)) {
    // The standard leaves a moved-from container valid but with unspecified contents, so the
    // clearing is what makes the source surely empty.
    other.sideFaces.clear();
    other.nodeTransforms.clear();
}

WallSideFace& WallSideFace::operator=(WallSideFace&& other) noexcept {
    // Without this test, moving a value onto itself would end in the clears below and lose its
    // contents.
    if (this != &other) {
        sideFaces = std::move(other.sideFaces);
        nodeTransforms = std::move(other.nodeTransforms);
        other.sideFaces.clear();
        other.nodeTransforms.clear();
    }
    return *this;
}

std::size_t TemporaryDimensionDataCacheUint::CachedElementKeyHash::operator()(
    const CachedElementKey& key) const noexcept {
    const std::size_t elementHash = std::hash<drav::ElementId>()(key.elementId);
    // A plain exclusive or of two equal hashes would cancel to 0; the added shifts of the element
    // hash prevent that. For an element hash of 4 they add 256 + 1 = 257.
    return elementHash ^ (std::hash<drav::RuntimeId>()(key.documentRuntimeId) + 0x9E3779B97F4A7C15ULL +
                          (elementHash << 6) + (elementHash >> 2));
}

TemporaryDimensionDataCacheUint* TemporaryDimensionDataCacheUint::Get() {
    // Made on the first call and kept until the process exits, so the returned pointer may be
    // held.
    static TemporaryDimensionDataCacheUint cache;
    return &cache;
}

// Destroyed among the statics at exit, possibly after the platform's own: releasing the copied bodies and
// the weak node references calls no platform service.
TemporaryDimensionDataCacheUint::~TemporaryDimensionDataCacheUint() = default;

void TemporaryDimensionDataCacheUint::EnableCacheDatas(DataCacheOption option) {
    // Stored before the tests below, which therefore act on the new switches and not on the former
    // ones.
    m_dataCacheOption = option;
    if (!m_dataCacheOption.cacheInstanceBrepBodies) {
        ClearCachedInstanceBrepBodies();
    }
    if (!m_dataCacheOption.cacheWallSideFaces) {
        ClearCachedWallSideFace();
    }
}

void TemporaryDimensionDataCacheUint::DisableCacheDatas() {
    // A default option has both switches off, so the clearing done there empties both maps.
    EnableCacheDatas(DataCacheOption());
}

void TemporaryDimensionDataCacheUint::ClearCachedDatas() {
    ClearCachedInstanceBrepBodies();
    ClearCachedWallSideFace();
}

void TemporaryDimensionDataCacheUint::ClearCachedInstanceBrepBodies() {
    // This destroys the bodies, so pointers that CacheInstanceBrepBody returned earlier must not
    // be used afterwards.
    m_instanceBrepBodies.clear();
}

void TemporaryDimensionDataCacheUint::ClearCachedWallSideFace() {
    m_wallSideFaces.clear();
}

drav::IGraphicsBRepBody* TemporaryDimensionDataCacheUint::CacheInstanceBrepBody(
    const drav::IInstance* instance) {
    if (instance == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return nullptr;
    }
    const CachedElementKey key = MakeKey(*instance);
    const auto cached = m_instanceBrepBodies.find(key);
    if (cached != m_instanceBrepBodies.end()) {
        return cached->second.get();
    }
    if (!m_dataCacheOption.cacheInstanceBrepBodies) {
        return nullptr;
    }
    const drav::IGraphicsElementShape* pModelGrep = ElementUtils::GetGraphicsElementShape(instance);
    if (pModelGrep == nullptr) {
        QV_DEBUG_WARN(L"pModelGrep为空");
        return nullptr;
    }
    drav::OwnerPtr<drav::IGraphicsBRepBody> opBrepBody =
        TirnGraphicsNodeUtils::GetGRepBody(instance->GetDocument(), pModelGrep);
    // A failed build stores nothing, so the next call for the same instance tries again.
    if (!opBrepBody) {
        QV_DEBUG_WARN(L"opBrepBody为空");
        return nullptr;
    }
    // The map holds owning pointers, so a rehash on a later insertion moves no body and pointers
    // already handed out stay good.
    return m_instanceBrepBodies.emplace(key, std::move(opBrepBody)).first->second.get();
}

void TemporaryDimensionDataCacheUint::CacheWallSideFaces(const drav::IInstance* instance,
                                                         const WallSideFace& sideFace) {
    // Tested before the instance, so while the switch is off even a null instance returns without
    // a warning.
    if (!m_dataCacheOption.cacheWallSideFaces) {
        return;
    }
    if (instance == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return;
    }
    m_wallSideFaces[MakeKey(*instance)] = sideFace;
}

WallSideFace TemporaryDimensionDataCacheUint::GetCachedWallSideFaces(const drav::IInstance* instance) {
    if (instance == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return WallSideFace();
    }
    const auto cached = m_wallSideFaces.find(MakeKey(*instance));
    if (cached == m_wallSideFaces.end()) {
        return WallSideFace();
    }
    // Its faces went with the wall's old shape: forget them, so that they are found afresh.
    if (!AreNodesAlive(cached->second)) {
        m_wallSideFaces.erase(cached);
        return WallSideFace();
    }
    return cached->second;
}

TemporaryDimensionDataCacheUint::CachedElementKey TemporaryDimensionDataCacheUint::MakeKey(
    const drav::IInstance& instance) {
    CachedElementKey key;
    // Without a document the key keeps the invalid run-time id, and such instances are told apart
    // by element id alone.
    if (const drav::IDocument* document = instance.GetDocument()) {
        document->GetRuntimeId(key.documentRuntimeId);
    }
    instance.GetElementId(key.elementId);
    return key;
}

}  // namespace qv
