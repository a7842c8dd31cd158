#pragma once

#include "drav/GraphicsNode/IGraphicsNode.h"

namespace drav {

// The id and the visibility every in-memory node has, behind any node interface.
template <class Interface>
class GraphicsNode : public Interface {
public:
    void GetId(GraphicsNodeId& id) const override { id = m_id; }
    bool IsVisible() const override { return m_visible; }

    void SetId(const GraphicsNodeId& id) { m_id = id; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    GraphicsNodeId m_id;
    bool m_visible = true;
};

}  // namespace drav
