#pragma once

#include "drav/DevService/WeakReferenceable.h"
#include "drav/GraphicsNode/IGraphicsNode.h"
#include "drav/Math/Matrix4d.h"

namespace drav {

// A node, held weakly, and the transform that places it in the world. A copy shares the weak reference.
class GraphicsNodeAndTransform {
public:
    // No node and the identity.
    GraphicsNodeAndTransform();
    // A null node gives a pair whose node is already gone.
    GraphicsNodeAndTransform(const IGraphicsNode* node, const Matrix4d& transform);
    GraphicsNodeAndTransform(const GraphicsNodeAndTransform& other);
    GraphicsNodeAndTransform& operator=(const GraphicsNodeAndTransform& other);
    ~GraphicsNodeAndTransform();

    // Never null: it answers IsValid() false once the node is destroyed, or from the start without a node.
    // Its Get() is the node as a WeakReferenceable; GetNode() gives it as a node.
    const WeakReferenceable::Proxy* GetNodeProxy() const { return m_pNodeProxy; }
    // The node while it exists; null after.
    const IGraphicsNode* GetNode() const;
    const Matrix4d& GetTransform() const { return m_transform; }

private:
    WeakReferenceable::Proxy* m_pNodeProxy;
    Matrix4d m_transform;
};

}  // namespace drav
