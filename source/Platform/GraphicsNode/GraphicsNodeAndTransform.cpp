#include "drav/GraphicsNode/GraphicsNodeAndTransform.h"

namespace drav {

namespace {

// A proxy whose object is gone already, so that a pair without a node answers like one whose node died.
WeakReferenceable::Proxy* MakeDeadProxy() {
    class Orphan final : public WeakReferenceable {};
    Orphan orphan;
    WeakReferenceable::Proxy* proxy = orphan.GetOrCreateProxy();
    proxy->Ref();
    return proxy;
}

WeakReferenceable::Proxy* ProxyOf(const IGraphicsNode* node) {
    if (node == nullptr) {
        return MakeDeadProxy();
    }
    WeakReferenceable::Proxy* proxy = node->GetOrCreateProxy();
    proxy->Ref();
    return proxy;
}

}  // namespace

GraphicsNodeAndTransform::GraphicsNodeAndTransform() : m_pNodeProxy(MakeDeadProxy()) {}

GraphicsNodeAndTransform::GraphicsNodeAndTransform(const IGraphicsNode* node, const Matrix4d& transform)
    : m_pNodeProxy(ProxyOf(node)), m_transform(transform) {}

GraphicsNodeAndTransform::GraphicsNodeAndTransform(const GraphicsNodeAndTransform& other)
    : m_pNodeProxy(other.m_pNodeProxy), m_transform(other.m_transform) {
    m_pNodeProxy->Ref();
}

GraphicsNodeAndTransform& GraphicsNodeAndTransform::operator=(const GraphicsNodeAndTransform& other) {
    // Ref first, so that assigning a pair to itself keeps its proxy.
    other.m_pNodeProxy->Ref();
    m_pNodeProxy->UnRef();
    m_pNodeProxy = other.m_pNodeProxy;
    m_transform = other.m_transform;
    return *this;
}

GraphicsNodeAndTransform::~GraphicsNodeAndTransform() {
    m_pNodeProxy->UnRef();
}

const IGraphicsNode* GraphicsNodeAndTransform::GetNode() const {
    return m_pNodeProxy->IsValid() ? static_cast<const IGraphicsNode*>(m_pNodeProxy->Get()) : nullptr;
}

}  // namespace drav
