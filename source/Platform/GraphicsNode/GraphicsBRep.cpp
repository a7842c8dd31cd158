/*
 * Implements the in-memory boundary representation nodes: their boxes, deep copies and lookups. A
 * body owns its faces and edges and shows them to tree walks as one child list, faces first and
 * edges after. A face works out its box once, at construction, while a body merges its children's
 * boxes afresh on each request. Ids travel with copies, so a cloned body answers to the same face
 * ids as its source but with nodes of its own.
 */
#include "GraphicsNode/GraphicsBRep.h"

#include <utility>

#include "Geometry/IFace.h"
#include "drav/Geometry/IArc3d.h"

namespace drav {

GraphicsBRepEdge::GraphicsBRepEdge(OwnerPtr<ICurve3d> curve) : m_curve(std::move(curve)) {}

// Whatever is not an arc counts as a line segment, which holds because the constructor takes just
// those two kinds.
int GraphicsBRepEdge::GetCurveType() const {
    return QueryAs<IArc3d>(m_curve.GetGeometryCurve()) != nullptr ? GraphicsBRepEdgeCurveType::Arc
                                                                  : GraphicsBRepEdgeCurveType::LineSegment;
}

// MakeBox() reads m_opFace, so that member has to stay declared before m_box.
GraphicsBRepFace::GraphicsBRepFace(OwnerPtr<IFace> face) : m_opFace(std::move(face)), m_box(MakeBox()) {}

// The geometry is cloned, and the box can be copied as it stands because the clone has the same
// extent.
GraphicsBRepFace::GraphicsBRepFace(const GraphicsBRepFace& other)
    : GraphicsNode(other),
      m_opFace(other.m_opFace ? other.m_opFace->Clone() : nullptr),
      m_valid(other.m_valid),
      m_box(other.m_box) {}

GraphicsBRepFace::~GraphicsBRepFace() = default;

Box3d GraphicsBRepFace::MakeBox() const {
    Box3d box;
    if (!m_opFace) {
        return box;
    }
    // The boundary is straight, so its vertices span the face.
    for (std::size_t index = 0; index < m_opFace->GetBoundaryCurveCount(); ++index) {
        Vector3d vertex;
        // Start points are enough on a closed loop, since each curve ends where the next begins:
        // four curves give the four corners of a rectangle.
        m_opFace->GetBoundaryCurve(index)->GetStartPoint(vertex);
        box.MergePoint(vertex);
    }
    return box;
}

GraphicsBRepBody::GraphicsBRepBody(const GraphicsBRepBody& other) : GraphicsNode(other) {
    for (const OwnerPtr<GraphicsBRepFace>& face : other.m_faces) {
        m_faces.push_back(MakeOwner<GraphicsBRepFace>(*face));
    }
    for (const OwnerPtr<GraphicsBRepEdge>& edge : other.m_edges) {
        m_edges.push_back(MakeOwner<GraphicsBRepEdge>(*edge));
    }
}

void GraphicsBRepBody::GetBox(Box3d& box) const {
    box = Box3d();
    for (std::size_t index = 0; index < GetChildCount(); ++index) {
        Box3d childBox;
        GetChild(index)->GetBox(childBox);
        // Merged without a transform, as GetChildTransform() is the identity for every child.
        box.Merge(childBox);
    }
}

const IGraphicsNode* GraphicsBRepBody::GetChild(std::size_t index) const {
    if (index < m_faces.size()) {
        return m_faces[index].get();
    }
    // Past the faces the index counts edges. With 6 faces and 12 edges, index 7 is edge 1, and
    // index 18 becomes 12, which is out of range and gives null.
    index -= m_faces.size();
    return index < m_edges.size() ? m_edges[index].get() : nullptr;
}

const Matrix4d& GraphicsBRepBody::GetChildTransform(std::size_t) const {
    static const Matrix4d identity;
    return identity;
}

void GraphicsBRepBody::GetEdges(std::vector<const IGraphicsBRepEdge*>& edges) const {
    edges.clear();
    for (const OwnerPtr<GraphicsBRepEdge>& edge : m_edges) {
        edges.push_back(edge.get());
    }
}

void GraphicsBRepBody::GetFaces(std::vector<const IGraphicsBRepFace*>& faces) const {
    faces.clear();
    for (const OwnerPtr<GraphicsBRepFace>& face : m_faces) {
        faces.push_back(face.get());
    }
}

OwnerPtr<IGraphicsBRepBody> GraphicsBRepBody::Clone() const {
    return MakeOwner<GraphicsBRepBody>(*this);
}

bool GraphicsBRepBody::AddFace(OwnerPtr<GraphicsBRepFace> face) {
    if (!face) {
        return false;
    }
    m_faces.push_back(std::move(face));
    return true;
}

bool GraphicsBRepBody::AddEdge(OwnerPtr<GraphicsBRepEdge> edge) {
    if (!edge) {
        return false;
    }
    m_edges.push_back(std::move(edge));
    return true;
}

GraphicsBRepFace* GraphicsBRepBody::FindFace(const GraphicsNodeId& id) {
    for (const OwnerPtr<GraphicsBRepFace>& face : m_faces) {
        GraphicsNodeId faceId;
        face->GetId(faceId);
        // An invalid id finds nothing, even if a face carries an equal one. Among faces sharing an
        // id the first added wins.
        if (faceId == id && id.IsValid()) {
            return face.get();
        }
    }
    return nullptr;
}

}  // namespace drav
