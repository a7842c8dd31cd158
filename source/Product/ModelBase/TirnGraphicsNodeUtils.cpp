/*
 * Finds the first B-rep body below an element's shape and builds a separate copy of it with all
 * placement already applied. The walk supplies the body together with its accumulated transform,
 * and that transform then goes into the geometry of each face and edge as it is copied. Ids and
 * visibility are carried over for the body, its faces and its edges, so a node of the copy can be
 * matched with its source.
 */
#include "qv/ModelBase/TirnGraphicsNodeUtils.h"

#include <utility>
#include <vector>

#include "Geometry/IFace.h"
#include "GraphicsNode/GraphicsBRep.h"

namespace qv {

namespace {

// The copies keep every node of the body, so that a caller sees a node's fault: a node whose geometry is
// missing, or cannot be moved (a degenerate transform), is copied without geometry.
drav::OwnerPtr<drav::GraphicsBRepFace> TransformedFace(const drav::IGraphicsBRepFace& face,
                                                       const drav::Matrix4d& toWorld) {
    const drav::IFace* geometry = face.GetFace();
    std::vector<drav::Vector3d> vertices;
    // Takes one vertex from each boundary curve, its start point, in boundary order, so a
    // four-sided face gives four vertices. Without geometry the loop does not run and the vertex
    // list stays empty.
    for (std::size_t index = 0; geometry != nullptr && index < geometry->GetBoundaryCurveCount(); ++index) {
        drav::Vector3d vertex;
        geometry->GetBoundaryCurve(index)->GetStartPoint(vertex);
        vertices.push_back(toWorld.TransformPoint(vertex));
    }
    auto copy = drav::MakeOwner<drav::GraphicsBRepFace>(drav::IFace::Create(vertices));
    drav::GraphicsNodeId id;
    face.GetId(id);
    copy->SetId(id);
    copy->SetVisible(face.IsVisible());
    // The flag comes from the source face and is not worked out again from the new geometry.
    copy->SetValidFace(face.IsValidFace());
    return copy;
}

drav::OwnerPtr<drav::GraphicsBRepEdge> TransformedEdge(const drav::IGraphicsBRepEdge& edge,
                                                       const drav::Matrix4d& toWorld) {
    drav::OwnerPtr<drav::IGraphicsCurve3d> curve;
    edge.GetGraphicsCurve(curve);
    if (curve) {
        curve->Transform(toWorld);
    }
    const drav::ICurve3d* geometry = curve ? curve->GetGeometryCurve() : nullptr;
    // The geometry is reached through `curve`, which is destroyed on return, so the copy needs a
    // clone of its own.
    auto copy = drav::MakeOwner<drav::GraphicsBRepEdge>(geometry != nullptr ? geometry->Clone() : nullptr);
    drav::GraphicsNodeId id;
    edge.GetId(id);
    copy->SetId(id);
    copy->SetVisible(edge.IsVisible());
    return copy;
}

}  // namespace

drav::OwnerPtr<drav::IGraphicsBRepBody> TirnGraphicsNodeUtils::GetGRepBody(
    const drav::IDocument*, const drav::IGraphicsElementShape* shape) {
    if (shape == nullptr) {
        return nullptr;
    }
    const drav::IGraphicsBRepBody* found = nullptr;
    drav::Matrix4d toWorld;
    drav::VisitGraphicsNodesBelow(*shape, drav::Matrix4d(),
                                  [&](const drav::IGraphicsNode& node, const drav::Matrix4d& toRoot) {
                                      found = drav::QueryAs<drav::IGraphicsBRepBody>(&node);
                                      toWorld = toRoot;
                                      // Answering false has to end the walk at the first body:
                                      // another call would overwrite both `found` and `toWorld`,
                                      // which must belong to the same node.
                                      return found == nullptr;
                                  });
    if (found == nullptr) {
        return nullptr;
    }
    auto body = drav::MakeOwner<drav::GraphicsBRepBody>();
    drav::GraphicsNodeId id;
    found->GetId(id);
    body->SetId(id);
    body->SetVisible(found->IsVisible());
    std::vector<const drav::IGraphicsBRepFace*> faces;
    std::vector<const drav::IGraphicsBRepEdge*> edges;
    found->GetFaces(faces);
    found->GetEdges(edges);
    // Empty entries, which only a foreign body can hold, have nothing to copy.
    for (const drav::IGraphicsBRepFace* face : faces) {
        if (face != nullptr) {
            body->AddFace(TransformedFace(*face, toWorld));
        }
    }
    for (const drav::IGraphicsBRepEdge* edge : edges) {
        if (edge != nullptr) {
            body->AddEdge(TransformedEdge(*edge, toWorld));
        }
    }
    return body;
}

}  // namespace qv
