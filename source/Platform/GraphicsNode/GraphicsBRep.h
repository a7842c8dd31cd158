/*
 * Declares the face, edge and body nodes of a boundary representation held in memory. Faces and
 * edges wrap one piece of geometry each, and a body gathers them through AddFace() and AddEdge(),
 * taking ownership. Readers get borrowed pointers through the child list, GetFaces() or
 * GetEdges(), and these last no longer than the body. Changes to a face already in a body go
 * through FindFace(), which returns it non-const.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "GraphicsNode/GraphicsCurve3d.h"
#include "GraphicsNode/GraphicsNode.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsBRepBody.h"
#include "drav/GraphicsNode/IGraphicsBRepEdge.h"
#include "drav/GraphicsNode/IGraphicsBRepFace.h"

namespace drav {

// The in-memory boundary representation nodes.

class GraphicsBRepEdge final : public GraphicsNode<IGraphicsBRepEdge> {
    DRAV_OBJECT_KIND(GraphicsBRepEdge, IGraphicsBRepEdge)
public:
    // `curve` is a straight segment or an arc.
    explicit GraphicsBRepEdge(OwnerPtr<ICurve3d> curve);

    int GetNodeType() const override { return GraphicsNodeType::BRepEdge; }
    void GetBox(Box3d& box) const override { m_curve.GetBox(box); }
    int GetCurveType() const override;
    // Hands out a copy, so the caller may transform it without moving the edge.
    void GetGraphicsCurve(OwnerPtr<IGraphicsCurve3d>& curve) const override { curve = m_curve.Clone(); }

private:
    // Held by value: its copy constructor clones the geometry, so the edge's implicit copy is deep
    // too.
    GraphicsCurve3d m_curve;
};

class GraphicsBRepFace final : public GraphicsNode<IGraphicsBRepFace> {
    DRAV_OBJECT_KIND(GraphicsBRepFace, IGraphicsBRepFace)
public:
    explicit GraphicsBRepFace(OwnerPtr<IFace> face);
    GraphicsBRepFace(const GraphicsBRepFace& other);
    GraphicsBRepFace& operator=(const GraphicsBRepFace&) = delete;
    ~GraphicsBRepFace() override;

    int GetNodeType() const override { return GraphicsNodeType::BRepFace; }
    void GetBox(Box3d& box) const override { box = m_box; }
    // Still owned by the face; null when the node was made without geometry.
    const IFace* GetFace() const override { return m_opFace.get(); }
    bool IsValidFace() const override { return m_valid; }

    // Sets the flag alone: the geometry and the box stay as they are.
    void SetValidFace(bool valid) { m_valid = valid; }

private:
    Box3d MakeBox() const;

    OwnerPtr<IFace> m_opFace;
    bool m_valid = true;
    // Made with the face: a pick asks every node's box on every mouse move.
    Box3d m_box;
};

class GraphicsBRepBody final : public GraphicsNode<IGraphicsBRepBody> {
    DRAV_OBJECT_KIND(GraphicsBRepBody, IGraphicsBRepBody)
public:
    GraphicsBRepBody() = default;
    GraphicsBRepBody(const GraphicsBRepBody& other);
    GraphicsBRepBody& operator=(const GraphicsBRepBody&) = delete;

    int GetNodeType() const override { return GraphicsNodeType::BRepBody; }
    void GetBox(Box3d& box) const override;
    // Must agree with GetChild(), which numbers the faces from 0 and the edges from m_faces.size()
    // on.
    std::size_t GetChildCount() const override { return m_faces.size() + m_edges.size(); }
    const IGraphicsNode* GetChild(std::size_t index) const override;
    const Matrix4d& GetChildTransform(std::size_t index) const override;
    // Replaces the contents of `edges`, in the order the edges were added; GetFaces() does the
    // same for faces.
    void GetEdges(std::vector<const IGraphicsBRepEdge*>& edges) const override;
    void GetFaces(std::vector<const IGraphicsBRepFace*>& faces) const override;
    OwnerPtr<IGraphicsBRepBody> Clone() const override;

    // False, and nothing added, for an empty node.
    bool AddFace(OwnerPtr<GraphicsBRepFace> face);
    bool AddEdge(OwnerPtr<GraphicsBRepEdge> edge);
    // The face with that id, to change it in place; null when absent.
    GraphicsBRepFace* FindFace(const GraphicsNodeId& id);

private:
    // Each node has its own allocation, so a pointer from GetChild() or FindFace() stays good when
    // a later AddFace() makes the vector grow.
    std::vector<OwnerPtr<GraphicsBRepFace>> m_faces;
    std::vector<OwnerPtr<GraphicsBRepEdge>> m_edges;
};

}  // namespace drav
