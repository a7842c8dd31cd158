/*
 * Checks the cache that keeps wall bodies and side faces between dimension searches: what its two
 * switches let in, when entries are dropped and how walls with equal ids are told apart. Entries
 * come in through direct calls or through GetWallSideFaces, which stores what it finds as a side
 * effect. The cache is one shared object, so its switches and contents are state common to the
 * tests, and each test sets the switches it needs before filling it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Geometry/ILine3d.h"
#include "GeometryMatchers.h"
#include "Model/Document.h"
#include "ModelBase/ElementBuildUtils.h"
#include "QvArchitectureWallTestScene.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"

namespace {

using drav::Vector3d;
using qv::ArchitectureTemporaryDimensionUtils;
using qv::WallSideFace;
using qvtest::IdOf;

// The two helpers leave entries of different size, one face when stored by hand and two when
// stored by the real search, so a later size check also tells which of them made the entry.
class DataCacheTest : public qvtest::WallScene {
protected:
    // An entry that names the wall's exterior face without a node to reach it by, which never expires.
    static WallSideFace FacesWithoutNodes(const qv::Wall& wall, int nodeId) {
        WallSideFace sideFace;
        sideFace.sideFaces.push_back(FaceOf(wall, nodeId));
        return sideFace;
    }
    // Fills the cache with the wall's body and side faces.
    static void Fill(const qv::Wall& wall) {
        // Needs both switches on. A fatal assertion ends only this helper and not the calling
        // test, and GoogleTest allows it only in functions that return void.
        ASSERT_NE(Cache()->CacheInstanceBrepBody(&wall), nullptr);
        std::vector<const drav::IGraphicsBRepFace*> sideFaces;
        qv::GraphicsNodeTransforms nodeTransforms;
        ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(&wall, sideFaces, nodeTransforms));
        ASSERT_EQ(Cache()->GetCachedWallSideFaces(&wall).sideFaces.size(), 2u);
    }
};

TEST(GraphicsNodeIdHash, IsTheFnv1aHashOfTheValuesFourBytesLowestFirst) {
    const qv::QvGraphicsNodeIdHash hash;
    // The published FNV-1a values of the bytes 00 00 00 00, FF FF FF FF (the id -1) and 01 02 03 04.
    EXPECT_EQ(hash(drav::GraphicsNodeId(0)), 0x4D25767F9DCE13F5ULL);
    EXPECT_EQ(hash(drav::GraphicsNodeId(-1)), 0x994F76653E2A3951ULL);
    // The one id here that can reveal a wrong byte order: 0x04030201 goes in as 01, 02, 03, 04,
    // while 0 and -1 read the same from either end.
    EXPECT_EQ(hash(drav::GraphicsNodeId(0x04030201)), 0xBE7A5E775165785DULL);
}

TEST(WallSideFace, MovedFromValueIsEmpty) {
    WallSideFace source;
    // A null face is enough, because only the sizes are compared and the pointer is not followed.
    source.sideFaces.push_back(nullptr);
    source.nodeTransforms[drav::GraphicsNodeId(3)] = drav::GraphicsNodeAndTransform();
    WallSideFace moved(std::move(source));
    EXPECT_EQ(moved.sideFaces.size(), 1u);
    EXPECT_EQ(moved.nodeTransforms.size(), 1u);
    EXPECT_TRUE(source.sideFaces.empty());
    EXPECT_TRUE(source.nodeTransforms.empty());

    WallSideFace assigned;
    // Move assignment is checked apart from move construction, as each has to leave its source
    // empty.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.sideFaces.size(), 1u);
    EXPECT_TRUE(moved.sideFaces.empty());
    EXPECT_TRUE(moved.nodeTransforms.empty());
}

TEST_F(DataCacheTest, StoresNothingWhileItsSwitchesAreOff) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});

    // With bodies switched off the answer is null, not a body built without being stored, so
    // callers need another way to get one.
    EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall), nullptr);
    // The store request is dropped without a warning, and the empty result on the next line is the
    // only sign of it.
    Cache()->CacheWallSideFaces(wall, FacesWithoutNodes(*wall, EXTERIOR_FACE));
    EXPECT_TRUE(Cache()->GetCachedWallSideFaces(wall).sideFaces.empty());
    // The side-face search finds the faces every time and stores none.
    std::vector<const drav::IGraphicsBRepFace*> sideFaces;
    qv::GraphicsNodeTransforms nodeTransforms;
    EXPECT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, sideFaces, nodeTransforms));
    EXPECT_EQ(sideFaces.size(), 2u);
    EXPECT_TRUE(Cache()->GetCachedWallSideFaces(wall).sideFaces.empty());
    // A null instance is not even looked at while side faces are not cached.
    Cache()->CacheWallSideFaces(nullptr, WallSideFace());
    EXPECT_TRUE(qvtest::Warnings().empty());
}

// Equal pointers show that the second request built nothing. The body belongs to the cache, so the
// pointer is good only while the entry is kept.
TEST_F(DataCacheTest, BuildsABodyOnceAndKeepsItWhileBodiesStayCached) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    EnableCache(true, false);

    drav::IGraphicsBRepBody* body = Cache()->CacheInstanceBrepBody(wall);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall), body);
    // A copy of the wall's body, owned by the cache, with all its straight edges.
    EXPECT_NE(static_cast<const drav::IGraphicsNode*>(body), wall->GetElementShape()->GetChild(0));
    std::vector<const drav::IGraphicsBRepEdge*> edges;
    body->GetEdges(edges);
    // A plain straight wall is a box, which has 12 edges.
    EXPECT_EQ(edges.size(), 12u);

    // Enabling again with bodies still on keeps the stored body. Switching to side faces only
    // turns bodies off, and the request then returns null.
    EnableCache(true, false);
    EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall), body);
    EnableCache(false, true);
    EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall), nullptr);
    EXPECT_TRUE(qvtest::Warnings().empty());
}

// Each row needs two walls. The filled one shows whether old entries survive the action, and the
// other, not seen by the cache before, shows whether new entries are still accepted.
TEST_F(DataCacheTest, ClearsDisablesAndEnablesEachKindOnItsOwn) {
    struct Case {
        const char* name;
        std::function<void()> apply;
        bool bodiesKept;
        bool sideFacesKept;
        bool bodiesCached;
        bool sideFacesCached;
    };
    // Clearing empties a kind but leaves its switch on, while disabling does both. Enabling drops
    // only the kinds it turns off: "enable bodies only" keeps the body, loses the side faces and
    // accepts no new ones.
    const Case cases[] = {
        {"clear both", [] { Cache()->ClearCachedDatas(); }, false, false, true, true},
        {"clear bodies", [] { Cache()->ClearCachedInstanceBrepBodies(); }, false, true, true, true},
        {"clear side faces", [] { Cache()->ClearCachedWallSideFace(); }, true, false, true, true},
        {"disable", [] { Cache()->DisableCacheDatas(); }, false, false, false, false},
        {"enable both again", [] { EnableCache(true, true); }, true, true, true, true},
        {"enable bodies only", [] { EnableCache(true, false); }, true, false, true, false},
        {"enable side faces only", [] { EnableCache(false, true); }, false, true, false, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
        const qv::Wall* other = m_scene.AddWall({0, 1000}, {6000, 1000});
        // Has to be repeated for each row, because the previous one ended with the cache disabled.
        EnableCache(true, true);
        Fill(*wall);

        testCase.apply();

        // Read while the wall still has its shape, since stored side faces go with the body they
        // were taken from.
        EXPECT_EQ(Cache()->GetCachedWallSideFaces(wall).sideFaces.size(), testCase.sideFacesKept ? 2u : 0u);
        Cache()->CacheWallSideFaces(other, FacesWithoutNodes(*other, EXTERIOR_FACE));
        EXPECT_EQ(Cache()->GetCachedWallSideFaces(other).sideFaces.size(),
                  testCase.sideFacesCached ? 1u : 0u);
        EXPECT_EQ(Cache()->CacheInstanceBrepBody(other) != nullptr, testCase.bodiesCached);
        // Without its shape the wall's body can no longer be built: only a kept one is handed out.
        wall->SetElementShape(nullptr);
        EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall) != nullptr, testCase.bodiesKept);
        // Where the body was not kept but bodies are still cached, the request above tries to
        // build one without a shape and warns. Those records must not reach the next row.
        qvtest::ClearRecords();
        Cache()->DisableCacheDatas();
    }
}

// A second store for the same wall replaces the first and does not add to it: exterior, then
// interior, leaves just the interior face.
TEST_F(DataCacheTest, KeepsOnlyTheLastSideFacesStoredForAWall) {
    const qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    EnableCache(false, true);

    Cache()->CacheWallSideFaces(wall, FacesWithoutNodes(*wall, EXTERIOR_FACE));
    Cache()->CacheWallSideFaces(wall, FacesWithoutNodes(*wall, INTERIOR_FACE));
    EXPECT_EQ(NodeIdsOf(Cache()->GetCachedWallSideFaces(wall).sideFaces), std::vector<int>{INTERIOR_FACE});
}

TEST_F(DataCacheTest, RefusesANullInstanceAndAShapeWithoutBody) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    EnableCache(true, true);

    EXPECT_EQ(Cache()->CacheInstanceBrepBody(nullptr), nullptr);
    Cache()->CacheWallSideFaces(nullptr, WallSideFace());
    EXPECT_TRUE(Cache()->GetCachedWallSideFaces(nullptr).sideFaces.empty());
    // One warning each for the body request, the store and the lookup. With side faces switched
    // off, the store would not have looked at the null wall.
    EXPECT_EQ(qvtest::Warnings(), (qvtest::Messages{L"pInstance为空", L"pInstance为空", L"pInstance为空"}));
    qvtest::ClearRecords();

    // Two ways to have no body: no shape at all, then a shape holding just a curve. Each has its
    // own warning, in this order.
    wall->SetElementShape(nullptr);
    EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall), nullptr);
    const drav::OwnerPtr<drav::ILine3d> line = drav::ILine3d::Create({0, 0, 0}, {6000, 0, 0});
    wall->SetElementShape(qv::ElementBuildUtils::MakeCurveShape(line.get()));
    EXPECT_EQ(Cache()->CacheInstanceBrepBody(wall), nullptr);
    EXPECT_EQ(qvtest::Warnings(), (qvtest::Messages{L"pModelGrep为空", L"opBrepBody为空"}));
    // A failed build stores nothing: the next call builds again.
    wall->UpdateShape();
    EXPECT_NE(Cache()->CacheInstanceBrepBody(wall), nullptr);
}

TEST_F(DataCacheTest, KeepsTheWallsOfTwoOpenDocumentsApart) {
    const qv::Wall* first = m_scene.AddWall({0, 0}, {6000, 0});
    qv::SceneBuilder otherScene;
    const qv::Wall* second = otherScene.AddWall({0, 2000}, {3000, 2000});
    // Ids are given out per document, so the first wall of each has the same one. Without this the
    // test would prove nothing, as a cache keyed by id alone would pass too.
    ASSERT_EQ(IdOf(first), IdOf(second));
    EnableCache(true, true);

    std::vector<const drav::IGraphicsBRepFace*> sideFaces;
    qv::GraphicsNodeTransforms nodeTransforms;
    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(first, sideFaces, nodeTransforms));
    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(second, sideFaces, nodeTransforms));
    // Both searches wrote to the same vector, so the second must have replaced the first wall's
    // faces and must not have taken them from the cache.
    EXPECT_EQ(sideFaces, (std::vector<const drav::IGraphicsBRepFace*>{FaceOf(*second, EXTERIOR_FACE),
                                                                      FaceOf(*second, INTERIOR_FACE)}));
    EXPECT_NE(Cache()->CacheInstanceBrepBody(first), Cache()->CacheInstanceBrepBody(second));
    // The second wall's corners come from its own body, which the first wall's search cached beside it.
    Vector3d corner;
    // From (3000, 100) along +X the search reaches the wall's end at x = 6000. For the second wall
    // it goes from (1000, 2100) to x = 3000, which the first wall's body could not give.
    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::FindWallCornerPoint(m_scene.GetModelView(), first,
                                                                         {3000, 100, 0}, {1, 0, 0}, corner));
    EXPECT_TRUE(qvtest::SamePoint(corner, {6000, 100, 0}));
    corner = Vector3d::Zero();
    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::FindWallCornerPoint(otherScene.GetModelView(), second,
                                                                         {1000, 2100, 0}, {1, 0, 0}, corner));
    EXPECT_TRUE(qvtest::SamePoint(corner, {3000, 2100, 0}));
}

// Stored faces are plain pointers into the wall's body, so they must not be handed out once a
// rebuild has replaced it. The lookup has to come back empty until a new search fills it.
TEST_F(DataCacheTest, ForgetsSideFacesWhoseWallWasRebuilt) {
    qv::Wall* wall = m_scene.AddWall({0, 0}, {6000, 0});
    qv::Wall* east = m_scene.AddWall({6000, 0}, {6000, 4000});
    EnableCache(false, true);
    std::vector<const drav::IGraphicsBRepFace*> sideFaces;
    qv::GraphicsNodeTransforms nodeTransforms;
    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, sideFaces, nodeTransforms));
    ASSERT_EQ(Cache()->GetCachedWallSideFaces(wall).sideFaces.size(), 2u);

    // The join rebuilds the wall's body: the stored faces went with the old one.
    m_scene.Join(wall, drav::JoinPosition::End, east, drav::JoinPosition::Start);
    EXPECT_TRUE(Cache()->GetCachedWallSideFaces(wall).sideFaces.empty());
    ASSERT_TRUE(ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, sideFaces, nodeTransforms));
    EXPECT_EQ(sideFaces, (std::vector<const drav::IGraphicsBRepFace*>{FaceOf(*wall, EXTERIOR_FACE),
                                                                      FaceOf(*wall, INTERIOR_FACE)}));
    // The transforms must be renewed along with the faces. An entry still holding the old node
    // would point into the replaced body.
    EXPECT_EQ(nodeTransforms.at(drav::GraphicsNodeId(EXTERIOR_FACE)).GetNode(), FaceOf(*wall, EXTERIOR_FACE));
    // The faces found afresh are stored again.
    EXPECT_EQ(Cache()->GetCachedWallSideFaces(wall).sideFaces, sideFaces);
    EXPECT_TRUE(qvtest::Warnings().empty());
}

}  // namespace
