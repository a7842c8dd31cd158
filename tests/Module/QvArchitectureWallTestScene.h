#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ElementIds.h"
#include "GraphicsNode/IGraphicsElementShape.h"
#include "Model/ModelView.h"
#include "Model/Parameters.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "Structure/Wall.h"

namespace qvtest {

// Walls from the scene builder, with the process-wide data cache off and empty at the start and the end of
// each test. A straight wall's body numbers its nodes from 1: the body, the bottom and the top face, then
// the interior side face (4), the end cap (5), the exterior side face (6) and the start cap (7).
class WallScene : public RecordsClearedTest {
protected:
    static constexpr int INTERIOR_FACE = 4;
    static constexpr int EXTERIOR_FACE = 6;

    void SetUp() override {
        RecordsClearedTest::SetUp();
        Cache()->DisableCacheDatas();
    }
    void TearDown() override {
        Cache()->DisableCacheDatas();
        RecordsClearedTest::TearDown();
    }

    static qv::TemporaryDimensionDataCacheUint* Cache() { return qv::TemporaryDimensionDataCacheUint::Get(); }
    static void EnableCache(bool bodies, bool sideFaces) {
        qv::TemporaryDimensionDataCacheUint::DataCacheOption option;
        option.cacheInstanceBrepBodies = bodies;
        option.cacheWallSideFaces = sideFaces;
        Cache()->EnableCacheDatas(option);
    }

    // The face of the wall's current shape with that node id; null when there is none.
    static const drav::IGraphicsBRepFace* FaceOf(const drav::IElement& wall, int nodeId) {
        return drav::QueryAs<drav::IGraphicsBRepFace>(
            wall.GetElementShape()->FindNode(drav::GraphicsNodeId(nodeId)));
    }
    static std::vector<int> NodeIdsOf(const std::vector<const drav::IGraphicsBRepFace*>& faces) {
        std::vector<int> ids;
        for (const drav::IGraphicsBRepFace* face : faces) {
            drav::GraphicsNodeId id;
            face->GetGraphicsNodeId(id);
            ids.push_back(id.AsInt());
        }
        return ids;
    }
    // Points a face parameter of the wall at another node id.
    static void SetFaceTag(qv::Wall& wall, const drav::IParameterDefinition* definition, int nodeId) {
        wall.Parameters().SetIntParameter(DefinitionIdOf(wall, definition), nodeId);
    }
    static void RemoveFaceTag(qv::Wall& wall, const drav::IParameterDefinition* definition) {
        wall.Parameters().RemoveParameter(DefinitionIdOf(wall, definition));
    }

    qv::SceneBuilder m_scene;

private:
    static int DefinitionIdOf(const qv::Wall& wall, const drav::IParameterDefinition* definition) {
        drav::UniIdentity uid;
        definition->GetUid(uid);
        return drav::IParameterDefinitionLibrary::Get(wall.GetDocument(), nullptr)
            ->GetParameterDefinitionIdByUid(uid);
    }
};

}  // namespace qvtest
