#pragma once

#include <utility>

#include "ElementIds.h"
#include "Geometry/ILine3d.h"
#include "GraphicsNode/GraphicsCurve3d.h"
#include "GraphicsNode/GraphicsElementShape.h"
#include "Model/Document.h"
#include "Model/Elements.h"
#include "Model/IDocumentManager.h"
#include "Model/ModelView.h"
#include "UiView/UiDocument.h"

namespace viewtest {

inline const drav::UniIdentity kCategory = drav::UniIdentity::Create("5d1f0c3e-7a2b-4c6d-9e8f-1a2b3c4d5e6f");

// A document with a plan view of the level at 0 and a UI view of it: 800 × 600 pixels of 10 mm, centred on
// the origin, so that it shows x in [-4000, 4000] and y in [-3000, 3000].
class ViewScene {
public:
    ViewScene()
        : m_pDocument(drav::IDocumentManager::Get()->CreateDocument()),
          m_opUiDocument(drav::MakeOwner<drav::UiDocument>(m_pDocument)),
          m_pPlanView(drav::ModelView::CreatePlanView(m_pDocument, 0.0)),
          m_pUiView(m_opUiDocument->CreateUiView(m_pPlanView, 800, 600, 10.0)) {}
    ~ViewScene() {
        m_opUiDocument.reset();
        drav::RuntimeId id;
        m_pDocument->GetRuntimeId(id);
        drav::IDocumentManager::Get()->CloseDocument(id);
    }
    ViewScene(const ViewScene&) = delete;
    ViewScene& operator=(const ViewScene&) = delete;

    // A shape of one straight curve node with that id, placed in the world by `placement`.
    static drav::OwnerPtr<drav::IGraphicsElementShape> SegmentShape(const drav::Vector3d& start,
                                                                    const drav::Vector3d& end, int nodeId = 1,
                                                                    const drav::Matrix4d& placement = {}) {
        auto curve = drav::MakeOwner<drav::GraphicsCurve3d>(drav::ILine3d::Create(start, end));
        curve->SetId(drav::GraphicsNodeId(nodeId));
        auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
        shape->AddChild(std::move(curve), placement);
        return shape;
    }

    drav::Instance* AddSegment(const drav::Vector3d& start, const drav::Vector3d& end) {
        drav::Instance* element = m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(kCategory));
        element->SetElementShape(SegmentShape(start, end));
        return element;
    }

    drav::Document* m_pDocument;
    drav::OwnerPtr<drav::UiDocument> m_opUiDocument;
    drav::ModelView* m_pPlanView;
    drav::UiView* m_pUiView;
};

}  // namespace viewtest
