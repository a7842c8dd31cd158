/*
 * Places a straight edge or an edge-on face of an element in a view, as a frame in the middle of
 * its trace on the work plane. GetReferenceCoordinate finds the element and reads the view's work
 * plane and normal, then looks for a frame already kept for them with the element. Failing that,
 * PlaceNode follows the node id to the current graphics, GetWorldSegment turns the node into a
 * world segment, and the segment is projected and given its Z axis. The outcome is then stored,
 * including the outcome that there is no place.
 */
#include "qv/TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Geometry/IFace.h"
#include "Model/ModelView.h"
#include "ModelBase/ElementDataCache.h"
#include "TemporaryDimension/ViewPlaneUtils.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/AlgorithmProject.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/GraphicsNode/GraphicsNodeIdHistoryUtils.h"
#include "drav/GraphicsNode/IGraphicsBRepFace.h"
#include "drav/GraphicsNode/IGraphicsCurve3d.h"
#include "drav/GraphicsNode/IGraphicsNodePathCollector.h"
#include "drav/Model/IDocument.h"

namespace qv {

namespace {

// The node's straight piece in the world, as a segment; the face's is where it meets the work plane.
bool GetWorldSegment(const drav::IGraphicsNode& node, const drav::Matrix4d& toWorld,
                     const drav::IPlane* workPlane, drav::Vector3d& start, drav::Vector3d& end,
                     bool& isFace) {
    if (const auto* curve = drav::QueryAs<drav::IGraphicsCurve3d>(&node)) {
        // Only straight curves have a single direction, so an arc or any other curve is refused
        // here.
        const auto* line = drav::QueryAs<drav::ILine3d>(curve->GetGeometryCurve());
        if (line == nullptr) {
            return false;
        }
        line->GetStartPoint(start);
        line->GetEndPoint(end);
        // The ends come in the node's own coordinates and have to be brought into the world before
        // they can be compared with the work plane.
        start = toWorld.TransformPoint(start);
        end = toWorld.TransformPoint(end);
        isFace = false;
        return true;
    }
    const auto* face = drav::QueryAs<drav::IGraphicsBRepFace>(&node);
    if (face == nullptr || !face->IsValidFace() || face->GetFace() == nullptr) {
        return false;
    }
    // The face is rebuilt in the world from the start points of its boundary curves, taken in
    // boundary order, because the projection below needs it in the same space as the work plane.
    std::vector<drav::Vector3d> vertices;
    for (std::size_t index = 0; index < face->GetFace()->GetBoundaryCurveCount(); ++index) {
        drav::Vector3d vertex;
        face->GetFace()->GetBoundaryCurve(index)->GetStartPoint(vertex);
        vertices.push_back(toWorld.TransformPoint(vertex));
    }
    const drav::OwnerPtr<drav::IFace> worldFace = drav::IFace::Create(vertices);
    const drav::OwnerPtr<drav::ILine3d> edgeOn = drav::AlgorithmProject::Project(workPlane, worldFace.get());
    // No line comes back when the face does not project to one, so a face that is not seen edge-on
    // has no place.
    if (!edgeOn) {
        return false;
    }
    edgeOn->GetStartPoint(start);
    edgeOn->GetEndPoint(end);
    isFace = true;
    return true;
}

// What a node's frame in a view is made from besides the element: the node asked for, and the view's work
// plane and normal.
struct NodeFrameKey {
    // Whatever PlaceNode reads besides the element has to be part of this key and of its
    // comparison; otherwise a frame made for one view would be returned for another.
    drav::GraphicsNodeId nodeId;
    drav::Vector3d planeOrigin;
    drav::Vector3d planeNormal;
    drav::Vector3d viewNormal;

    // The comparison is exact, without tolerance: a work plane moved by the smallest amount gets
    // an entry of its own.
    bool operator==(const NodeFrameKey& other) const {
        return nodeId == other.nodeId && planeOrigin == other.planeOrigin &&
               planeNormal == other.planeNormal && viewNormal == other.viewNormal;
    }
};

// The frames of an element's nodes placed so far, each with its key; empty for a node without a place.
using NodeFrames = std::vector<std::pair<NodeFrameKey, std::optional<drav::Coordinate3d>>>;

class GraphicsNodeFrameCache final : public ElementDataCache<GraphicsNodeFrameCache, NodeFrames> {
    DRAV_OBJECT_KIND(GraphicsNodeFrameCache, IDocumentObserver)
};

// The frame of the element's node in the view whose work plane and normal are given; empty when it has no
// place there.
std::optional<drav::Coordinate3d> PlaceNode(const drav::IDocument* document, const drav::IElement* element,
                                            const drav::GraphicsNodeId& nodeId, const drav::IPlane* workPlane,
                                            const drav::Vector3d& n) {
    const drav::OwnerPtr<drav::IGraphicsNodePathCollector> collector =
        drav::IGraphicsNodePathCollector::Create(document, element->GetElementShape());
    if (!collector) {
        return std::nullopt;
    }
    // The element's graphics may have been rebuilt with new node ids since the node was met.
    std::vector<drav::GraphicsNodeId> currentIds;
    // Exactly one current id is needed. None means the node is gone, and several mean it was
    // split, with nothing to tell which part is meant.
    if (!drav::GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(element, nodeId, currentIds) ||
        currentIds.size() != 1) {
        return std::nullopt;
    }
    drav::OwnerPtr<drav::IGraphicsNodePathResult> paths;
    collector->CollectPaths(paths, currentIds.front());
    // A node reached by several paths appears in several places with different transforms, so only
    // a single path gives a definite position.
    if (!paths || paths->GetPaths().size() != 1) {
        return std::nullopt;
    }
    drav::GraphicsNodeAndTransform nodeAndTransform;
    paths->GetPaths().front()->GetNodeAndTransform(nodeAndTransform);
    const drav::IGraphicsNode* node = nodeAndTransform.GetNode();
    drav::Vector3d start;
    drav::Vector3d end;
    bool isFace = false;
    if (node == nullptr ||
        !GetWorldSegment(*node, nodeAndTransform.GetTransform(), workPlane, start, end, isFace)) {
        return std::nullopt;
    }
    drav::Vector2d uv;
    drav::Vector3d startOnPlane;
    drav::Vector3d endOnPlane;
    // The ends of a curve may lie above or below the work plane; projecting both makes the middle
    // and the direction those of the segment as drawn in the view. The plane parameters in `uv`
    // are not used.
    if (!drav::AlgorithmProject::Project(start, workPlane, uv, startOnPlane) ||
        !drav::AlgorithmProject::Project(end, workPlane, uv, endOnPlane)) {
        return std::nullopt;
    }
    drav::Vector3d direction = endOnPlane - startOnPlane;
    // A segment seen end-on has no direction in the view.
    if (direction.Normalize() <= drav::Constants::LENGTH_EPS) {
        return std::nullopt;
    }
    // The work plane projection runs along n × the face's normal, so direction × n is that normal again.
    return drav::Coordinate3d((startOnPlane + endOnPlane) / 2.0,
                              isFace ? direction.Cross(n) : n.Cross(direction));
}

}  // namespace

drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> TemporaryDimensionGraphicsNodeReference::Create(
    drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference) {
    if (!nodeReference) {
        return nullptr;
    }
    // The constructor is private, so the object is made with new inside the class and handed to
    // its owner at once.
    return drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference>(
        new TemporaryDimensionGraphicsNodeReference(std::move(nodeReference)));
}

drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> TemporaryDimensionGraphicsNodeReference::Create(
    drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference, const drav::IDocument* document) {
    if (document == nullptr) {
        return nullptr;
    }
    // The other Create does the check for an empty node reference, so an id is written only into a
    // reference that exists.
    drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> reference = Create(std::move(nodeReference));
    if (reference) {
        // Run-time ids are never given again: a closed document's references match no later document.
        document->GetRuntimeId(reference->m_documentId);
    }
    return reference;
}

TemporaryDimensionGraphicsNodeReference::TemporaryDimensionGraphicsNodeReference(
    drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference)
    : m_opNodeReference(std::move(nodeReference)) {}

bool TemporaryDimensionGraphicsNodeReference::GetReferenceCoordinate(
    drav::Coordinate3d& frame, const drav::IModelView* modelView) const {
    // The frame is reset first, so each failing return below leaves a default frame and not the
    // caller's old values.
    frame = drav::Coordinate3d();
    if (modelView == nullptr) {
        return false;
    }
    const drav::IDocument* document = modelView->GetDocument();
    if (document == nullptr) {
        return false;
    }
    drav::RuntimeId documentId = drav::InvalidRuntimeId;
    document->GetRuntimeId(documentId);
    if (m_documentId == drav::InvalidRuntimeId) {
        m_documentId = documentId;
    }
    const drav::IElement* element =
        documentId == m_documentId ? document->GetElement(GetReferencedElementId()) : nullptr;
    if (element == nullptr) {
        return false;
    }
    drav::OwnerPtr<drav::IPlane> workPlane;
    modelView->GetWorkPlane(workPlane);
    if (!workPlane) {
        return false;
    }
    // The key is filled from the view as it is now, so a changed work plane or view direction
    // leads to a fresh placement.
    NodeFrameKey key;
    m_opNodeReference->GetGraphicsNodeId(key.nodeId);
    workPlane->GetOrigin(key.planeOrigin);
    workPlane->GetNormal(key.planeNormal);
    key.viewNormal = ViewPlaneUtils::GetViewNormal(modelView);
    // Kept with the element until it changes: frames are asked on every mouse move.
    GraphicsNodeFrameCache* cache = GraphicsNodeFrameCache::Of(*element);
    NodeFrames* frames = cache != nullptr ? &cache->Get(*element) : nullptr;
    // Without a cache the iterator is a mere placeholder that must not be compared; the null test
    // in the condition below comes first for that reason.
    const auto kept = frames != nullptr
                          ? std::find_if(frames->begin(), frames->end(),
                                         [&key](const auto& entry) { return entry.first == key; })
                          : NodeFrames::iterator();
    std::optional<drav::Coordinate3d> placed;
    if (frames != nullptr && kept != frames->end()) {
        // A kept empty entry is used like any other: a node known to have no place is not searched
        // for again.
        placed = kept->second;
    } else {
        placed = PlaceNode(document, element, key.nodeId, workPlane.get(), key.viewNormal);
        if (frames != nullptr) {
            // Adding an entry may move the list's storage and make `kept` invalid, so `kept` is
            // not read after this point.
            frames->emplace_back(key, placed);
        }
    }
    if (!placed) {
        return false;
    }
    frame = *placed;
    return true;
}

// Gives the id as the node reference holds it, without checking that the element still exists.
drav::ElementId TemporaryDimensionGraphicsNodeReference::GetReferencedElementId() const {
    drav::ElementId elementId;
    m_opNodeReference->GetElementId(elementId);
    return elementId;
}

drav::OwnerPtr<TemporaryDimensionReference> TemporaryDimensionGraphicsNodeReference::Clone() const {
    // The node reference is cloned too, because each reference owns its own and the two must be
    // able to live apart.
    drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> clone(
        new TemporaryDimensionGraphicsNodeReference(m_opNodeReference->Clone()));
    // The constructor takes nothing but the node reference, so the dimension id is carried over by
    // hand.
    clone->SetTemporaryDimensionId(GetTemporaryDimensionId());
    clone->m_documentId = m_documentId;
    return clone;
}

}  // namespace qv
