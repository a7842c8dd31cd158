#include <memory>
#include <tuple>
#include <utility>

#include "drav/GraphicsNode/IGraphicsElementShape.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"
#include "drav/Model/IDocument.h"
#include "drav/Model/IElement.h"

namespace drav {

namespace {

class GraphicsNodeReference final : public IGraphicsNodeReference {
    DRAV_OBJECT_KIND(GraphicsNodeReference, IGraphicsNodeReference)
public:
    GraphicsNodeReference(const ElementId& elementId, const GraphicsNodeId& nodeId,
                          GraphicsNodeReferenceType type)
        : m_elementId(elementId), m_nodeId(nodeId), m_type(type) {}

    void GetElementId(ElementId& elementId) const override { elementId = m_elementId; }
    void GetGraphicsNodeId(GraphicsNodeId& nodeId) const override { nodeId = m_nodeId; }
    GraphicsNodeReferenceType GetReferenceType() const override { return m_type; }

    const IGraphicsNode* GetGraphicsNode(const IDocument* document) const override {
        const IElement* element = document != nullptr ? document->GetElement(m_elementId) : nullptr;
        const IGraphicsElementShape* shape = element != nullptr ? element->GetElementShape() : nullptr;
        return shape != nullptr ? shape->FindNode(m_nodeId) : nullptr;
    }

    const GraphicsNodeAndTransform* GetGraphicsNodeAndTransform() const override {
        return m_opPick ? &m_opPick->nodeAndTransform : nullptr;
    }

    OwnerPtr<IGraphicsNodeReference> Clone() const override {
        return MakeOwner<GraphicsNodeReference>(*this);
    }

    void SetNodeAndTransform(const Vector3d& pickPoint, const IGraphicsNode* node, const Matrix4d& transform,
                             int pickSubType, const std::vector<Vector3d>& pickPoints,
                             OwnerPtr<IGraphicsNode> extraGeometry) override {
        m_opPick = std::make_shared<const Pick>(Pick{pickPoint, GraphicsNodeAndTransform(node, transform),
                                                     pickSubType, pickPoints, std::move(extraGeometry)});
    }
    void GetPickPoint(Vector3d& pickPoint) const override {
        pickPoint = m_opPick ? m_opPick->point : Vector3d::Zero();
    }
    int GetPickSubType() const override { return m_opPick ? m_opPick->subType : 0; }
    const std::vector<Vector3d>& GetPickPoints() const override {
        static const std::vector<Vector3d> none;
        return m_opPick ? m_opPick->points : none;
    }
    const IGraphicsNode* GetExtraGeometry() const override {
        return m_opPick ? m_opPick->extraGeometry.get() : nullptr;
    }

private:
    struct Pick {
        Vector3d point;
        GraphicsNodeAndTransform nodeAndTransform;
        int subType;
        std::vector<Vector3d> points;
        OwnerPtr<IGraphicsNode> extraGeometry;
    };

    ElementId m_elementId;
    GraphicsNodeId m_nodeId;
    GraphicsNodeReferenceType m_type;
    // Never changed once made, so copies share it; nodes cannot be copied, the extra geometry included.
    std::shared_ptr<const Pick> m_opPick;
};

auto Key(const IGraphicsNodeReference& reference) {
    ElementId elementId;
    GraphicsNodeId nodeId;
    reference.GetElementId(elementId);
    reference.GetGraphicsNodeId(nodeId);
    return std::make_tuple(elementId, nodeId, reference.GetReferenceType());
}

}  // namespace

OwnerPtr<IGraphicsNodeReference> IGraphicsNodeReference::Create(const ElementId& elementId,
                                                                const GraphicsNodeId& nodeId,
                                                                GraphicsNodeReferenceType type) {
    return MakeOwner<GraphicsNodeReference>(elementId, nodeId, type);
}

bool operator<(const IGraphicsNodeReference& a, const IGraphicsNodeReference& b) {
    return Key(a) < Key(b);
}

bool operator==(const IGraphicsNodeReference& a, const IGraphicsNodeReference& b) {
    return Key(a) == Key(b);
}

}  // namespace drav
