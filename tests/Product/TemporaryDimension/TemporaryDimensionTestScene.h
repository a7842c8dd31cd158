/*
 * Each test gets its own scene, built with the fixture, plus short helpers for wall face
 * references, element ids and deletion.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GeometryMatchers.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "Model/Parameters.h"
#include "SceneBuilder/SceneBuilder.h"
#include "WallFaceReference.h"

namespace qvtest {

// The scene builder's plan view at level 0 (X = (1, 0, 0), Y = (0, 1, 0), normal (0, 0, 1)), with what the
// dimension tests ask of it.
class TemporaryDimensionScene : public ::testing::Test {
protected:
    drav::OwnerPtr<drav::IGraphicsNodeReference> WallFace(const qv::Wall& wall, bool exterior) {
        return WallFaceReference(m_pDocument, wall, exterior);
    }
    static drav::ElementId Id(const drav::IElement& element) {
        drav::ElementId id;
        element.GetElementId(id);
        return id;
    }
    // ASSERT_TRUE returns only from this helper, so after a failed deletion the calling test is
    // marked failed but carries on.
    void Delete(const drav::IElement& element) {
        std::wstring error;
        ASSERT_TRUE(m_pDocument->DeleteElement(Id(element), error));
    }

    // Must stay above the two pointers: members initialise in declaration order, and both are
    // taken from it.
    qv::SceneBuilder m_scene;
    drav::Document* m_pDocument = m_scene.GetDocument();
    drav::ModelView* m_pView = m_scene.GetModelView();
};

}  // namespace qvtest
