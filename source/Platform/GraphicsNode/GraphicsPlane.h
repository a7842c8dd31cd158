#pragma once

#include "GraphicsNode/GraphicsNode.h"
#include "drav/GraphicsNode/IGraphicsPlane.h"

namespace drav {

class GraphicsPlane final : public GraphicsNode<IGraphicsPlane> {
    DRAV_OBJECT_KIND(GraphicsPlane, IGraphicsPlane)
public:
    explicit GraphicsPlane(OwnerPtr<IPlane> plane);

    int GetNodeType() const override { return GraphicsNodeType::Plane; }
    void GetBox(Box3d& box) const override { box = Box3d(); }
    const IPlane* GetPlane() const override { return m_opPlane.get(); }

private:
    OwnerPtr<IPlane> m_opPlane;
};

}  // namespace drav
