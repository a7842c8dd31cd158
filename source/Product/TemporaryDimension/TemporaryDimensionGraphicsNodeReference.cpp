#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"

#include <vector>

#include "Foundation/Constants.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/IFace.h"
#include "Geometry/ILine3d.h"
#include "GraphicsNode/GraphicsNodeIdHistoryUtils.h"
#include "GraphicsNode/IGraphicsBRepFace.h"
#include "GraphicsNode/IGraphicsCurve3d.h"
#include "GraphicsNode/IGraphicsNodePathCollector.h"
#include "Model/IDocument.h"
#include "Model/ModelView.h"
#include "TemporaryDimension/ViewPlaneUtils.h"

namespace qv {

namespace {

// The node's straight piece in the world, as a segment; the face's is where it meets the work plane.
bool GetWorldSegment(const drav::IGraphicsNode& node, const drav::Matrix4d& toWorld,
                     const drav::IPlane* workPlane, drav::Vector3d& start, drav::Vector3d& end,
                     bool& isFace) {
    if (const auto* curve = drav::QueryAs<drav::IGraphicsCurve3d>(&node)) {
        const auto* line = drav::QueryAs<drav::ILine3d>(curve->GetGeometryCurve());
        if (line == nullptr) {
            return false;
        }
        line->GetStartPoint(start);
        line->GetEndPoint(end);
        start = toWorld.TransformPoint(start);
        end = toWorld.TransformPoint(end);
        isFace = false;
        return true;
    }
    const auto* face = drav::QueryAs<drav::IGraphicsBRepFace>(&node);
    if (face == nullptr || !face->IsValidFace() || face->GetFace() == nullptr) {
        return false;
    }
    std::vector<drav::Vector3d> vertices;
    for (std::size_t index = 0; index < face->GetFace()->GetBoundaryCurveCount(); ++index) {
        drav::Vector3d vertex;
        face->GetFace()->GetBoundaryCurve(index)->GetStartPoint(vertex);
        vertices.push_back(toWorld.TransformPoint(vertex));
    }
    const drav::OwnerPtr<drav::IFace> worldFace = drav::IFace::Create(vertices);
    const drav::OwnerPtr<drav::ILine3d> edgeOn = drav::AlgorithmProject::Project(workPlane, worldFace.get());
    if (!edgeOn) {
        return false;
    }
    edgeOn->GetStartPoint(start);
    edgeOn->GetEndPoint(end);
    isFace = true;
    return true;
}

}  // namespace

drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> TemporaryDimensionGraphicsNodeReference::Create(
    drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference) {
    if (!nodeReference) {
        return nullptr;
    }
    return drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference>(
        new TemporaryDimensionGraphicsNodeReference(std::move(nodeReference)));
}

drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> TemporaryDimensionGraphicsNodeReference::Create(
    drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference, const drav::IDocument* document) {
    if (document == nullptr) {
        return nullptr;
    }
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
    const drav::OwnerPtr<drav::IGraphicsNodePathCollector> collector =
        drav::IGraphicsNodePathCollector::Create(document, element->GetElementShape());
    if (!collector) {
        return false;
    }
    drav::GraphicsNodeId nodeId;
    m_opNodeReference->GetGraphicsNodeId(nodeId);
    // The element's graphics may have been rebuilt with new node ids since the node was met.
    std::vector<drav::GraphicsNodeId> currentIds;
    if (!drav::GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(element, nodeId, currentIds) ||
        currentIds.size() != 1) {
        return false;
    }
    drav::OwnerPtr<drav::IGraphicsNodePathResult> paths;
    collector->CollectPaths(paths, currentIds.front());
    if (!paths || paths->GetPaths().size() != 1) {
        return false;
    }
    drav::GraphicsNodeAndTransform nodeAndTransform;
    paths->GetPaths().front()->GetNodeAndTransform(nodeAndTransform);
    const drav::IGraphicsNode* node = nodeAndTransform.GetNode();
    drav::OwnerPtr<drav::IPlane> workPlane;
    modelView->GetWorkPlane(workPlane);
    drav::Vector3d start;
    drav::Vector3d end;
    bool isFace = false;
    if (node == nullptr || !workPlane ||
        !GetWorldSegment(*node, nodeAndTransform.GetTransform(), workPlane.get(), start, end, isFace)) {
        return false;
    }
    drav::Vector2d uv;
    drav::Vector3d startOnPlane;
    drav::Vector3d endOnPlane;
    if (!drav::AlgorithmProject::Project(start, workPlane.get(), uv, startOnPlane) ||
        !drav::AlgorithmProject::Project(end, workPlane.get(), uv, endOnPlane)) {
        return false;
    }
    drav::Vector3d direction = endOnPlane - startOnPlane;
    // A segment seen end-on has no direction in the view.
    if (direction.Normalize() <= drav::Constants::LENGTH_EPS) {
        return false;
    }
    const drav::Vector3d n = ViewPlaneUtils::GetViewNormal(modelView);
    // The work plane projection runs along n × the face's normal, so direction × n is that normal again.
    frame = drav::Coordinate3d((startOnPlane + endOnPlane) / 2.0,
                               isFace ? direction.Cross(n) : n.Cross(direction));
    return true;
}

drav::ElementId TemporaryDimensionGraphicsNodeReference::GetReferencedElementId() const {
    drav::ElementId elementId;
    m_opNodeReference->GetElementId(elementId);
    return elementId;
}

drav::OwnerPtr<TemporaryDimensionReference> TemporaryDimensionGraphicsNodeReference::Clone() const {
    drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> clone(
        new TemporaryDimensionGraphicsNodeReference(m_opNodeReference->Clone()));
    clone->SetTemporaryDimensionId(GetTemporaryDimensionId());
    clone->m_documentId = m_documentId;
    return clone;
}

}  // namespace qv
