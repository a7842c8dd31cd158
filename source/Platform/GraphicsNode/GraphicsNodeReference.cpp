#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <tuple>
#include <utility>

#include <sanitizer/asan_interface.h>

#include "drav/GraphicsNode/IGraphicsElementShape.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"
#include "drav/Model/IDocument.h"
#include "drav/Model/IElement.h"

namespace drav {

namespace {

// The memory of released references, handed to the next ones: a pick makes one reference for every node
// it takes and its caller drops them all, on every mouse move. Kept to the most references alive at once,
// never returned: the pool outlives every static that may still hold a reference. A released block keeps
// the link to the next one in its last bytes and is poisoned for AddressSanitizer before them, so that a
// use after release is still caught and the leak check still finds the pool through its links.
class ReferenceMemory {
public:
    static void* Take(std::size_t size) {
        void*& free = FreeBlocks();
        if (free == nullptr) {
            return ::operator new(size);
        }
        void* block = free;
        free = *LinkOf(block, size);
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        return block;
    }
    static void Give(void* memory, std::size_t size) {
        void*& free = FreeBlocks();
        new (LinkOf(memory, size)) void*(free);
        free = memory;
        ASAN_POISON_MEMORY_REGION(memory, size - sizeof(void*));
    }

private:
    // Every block is the size of a reference, a whole number of pointers.
    static void** LinkOf(void* block, std::size_t size) {
        return reinterpret_cast<void**>(static_cast<char*>(block) + size - sizeof(void*));
    }
    static void*& FreeBlocks() {
        static void* free = nullptr;
        return free;
    }
};

class GraphicsNodeReference final : public IGraphicsNodeReference {
    DRAV_OBJECT_KIND(GraphicsNodeReference, IGraphicsNodeReference)
public:
    static void* operator new(std::size_t size) { return ReferenceMemory::Take(size); }
    static void operator delete(void* memory, std::size_t size) { ReferenceMemory::Give(memory, size); }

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
        return m_pick ? &m_pick->nodeAndTransform : nullptr;
    }

    OwnerPtr<IGraphicsNodeReference> Clone() const override {
        return MakeOwner<GraphicsNodeReference>(*this);
    }

    void SetNodeAndTransform(const Vector3d& pickPoint, const IGraphicsNode* node, const Matrix4d& transform,
                             int pickSubType, const std::vector<Vector3d>& pickPoints,
                             OwnerPtr<IGraphicsNode> extraGeometry) override {
        // Held in the reference itself: a pick makes one reference for every node it takes. Only extra
        // geometry, which cannot be copied, is shared between copies.
        m_pick.emplace(Pick{pickPoint, GraphicsNodeAndTransform(node, transform), pickSubType, pickPoints,
                            extraGeometry
                                ? std::make_shared<const OwnerPtr<IGraphicsNode>>(std::move(extraGeometry))
                                : nullptr});
    }
    void GetPickPoint(Vector3d& pickPoint) const override {
        pickPoint = m_pick ? m_pick->point : Vector3d::Zero();
    }
    int GetPickSubType() const override { return m_pick ? m_pick->subType : 0; }
    const std::vector<Vector3d>& GetPickPoints() const override {
        static const std::vector<Vector3d> none;
        return m_pick ? m_pick->points : none;
    }
    const IGraphicsNode* GetExtraGeometry() const override {
        return m_pick && m_pick->extraGeometry ? m_pick->extraGeometry->get() : nullptr;
    }

private:
    struct Pick {
        Vector3d point;
        GraphicsNodeAndTransform nodeAndTransform;
        int subType;
        std::vector<Vector3d> points;
        std::shared_ptr<const OwnerPtr<IGraphicsNode>> extraGeometry;
    };

    ElementId m_elementId;
    GraphicsNodeId m_nodeId;
    GraphicsNodeReferenceType m_type;
    std::optional<Pick> m_pick;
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
