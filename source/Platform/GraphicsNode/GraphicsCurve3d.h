#pragma once

#include "GraphicsNode/GraphicsNode.h"
#include "drav/GraphicsNode/IGraphicsCurve3d.h"

namespace drav {

// A curve node of straight segments (ILine3d) and arcs (IArc3d), the curve kinds of the platform.
class GraphicsCurve3d final : public GraphicsNode<IGraphicsCurve3d> {
    DRAV_OBJECT_KIND(GraphicsCurve3d, IGraphicsCurve3d)
public:
    explicit GraphicsCurve3d(OwnerPtr<ICurve3d> curve);
    GraphicsCurve3d(const GraphicsCurve3d& other);
    GraphicsCurve3d& operator=(const GraphicsCurve3d&) = delete;

    int GetNodeType() const override { return GraphicsNodeType::Curve; }
    // The box of the curve itself: an arc's reaches as far as its bulge does.
    void GetBox(Box3d& box) const override { box = m_box; }
    OwnerPtr<IGraphicsCurve3d> Clone() const override;
    void Transform(const Matrix4d& transform) override;
    const ICurve3d* GetGeometryCurve() const override { return m_opCurve.get(); }

private:
    Box3d MakeBox() const;

    OwnerPtr<ICurve3d> m_opCurve;
    // Made with the curve: a pick asks every node's box on every mouse move.
    Box3d m_box;
};

}  // namespace drav
