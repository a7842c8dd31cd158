#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GeometryMatchers.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "Model/Parameters.h"
#include "SceneBuilder/SceneBuilder.h"

namespace qvtest {

// The scene builder's plan view at level 0 (X = (1, 0, 0), Y = (0, 1, 0), normal (0, 0, 1)), with what the
// dimension tests ask of it.
class TemporaryDimensionScene : public ::testing::Test {
protected:
    // A reference to the wall's side face, found as the platform finds it: through the face parameter.
    drav::OwnerPtr<drav::IGraphicsNodeReference> WallFace(const qv::Wall& wall, bool exterior) {
        const drav::IParameterDefinition* definition =
            exterior ? drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter()
                     : drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter();
        drav::UniIdentity uid;
        definition->GetUid(uid);
        drav::OwnerPtr<drav::IParameter> parameter;
        wall.GetElementParameters()->GetParameterById(
            parameter,
            drav::IParameterDefinitionLibrary::Get(m_pDocument, nullptr)->GetParameterDefinitionIdByUid(uid));
        return drav::IGraphicsNodeReference::Create(Id(wall),
                                                    drav::GraphicsNodeId(parameter->GetValueAsInt()),
                                                    drav::GraphicsNodeReferenceType::Node);
    }
    static drav::ElementId Id(const drav::IElement& element) {
        drav::ElementId id;
        element.GetElementId(id);
        return id;
    }
    void Delete(const drav::IElement& element) {
        std::wstring error;
        ASSERT_TRUE(m_pDocument->DeleteElement(Id(element), error));
    }

    qv::SceneBuilder m_scene;
    drav::Document* m_pDocument = m_scene.GetDocument();
    drav::ModelView* m_pView = m_scene.GetModelView();
};

}  // namespace qvtest
