/*
 * Places a reference on an element by rule: at its first control point plus offsets, or at a
 * fraction along its position curve. Create records the ids of the document and the element, not
 * pointers, and GetReferenceCoordinate looks both up again at each call. The direction type then
 * chooses the path: LocalX and LocalY go to GetPointFrame, which uses the offsets, and the rest go
 * to GetCurveFrame, which uses the factor. Both flatten their directions into the view plane and
 * fail when nothing is left there.
 */
#include "qv/TemporaryDimension/TemporaryDimensionPositioningReference.h"

#include <vector>

#include "TemporaryDimension/ViewPlaneUtils.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Math/MathUtils.h"
#include "drav/Model/IDocument.h"
#include "drav/Model/IDocumentManager.h"
#include "drav/Model/IElement.h"
#include "qv/DBInteraction/TemporaryDimensionUtils.h"
#include "qv/TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"

namespace qv {

namespace {

bool IsKnownType(PositioningReferenceDirectionType type) {
    // A value cast from an integer can lie outside the enumeration, hence the range test. It
    // relies on LocalX having the lowest value and ConstantDirection the highest, so a new type
    // belongs between them.
    return static_cast<int>(type) >= static_cast<int>(PositioningReferenceDirectionType::LocalX) &&
           static_cast<int>(type) <= static_cast<int>(PositioningReferenceDirectionType::ConstantDirection);
}

// The unit tangent of a line or an arc at `parameter`, in the curve's sense; zero for other curves.
drav::Vector3d GetTangent(const drav::ICurve3d& curve, double parameter) {
    if (const auto* line = drav::QueryAs<drav::ILine3d>(&curve)) {
        drav::Vector3d direction;
        line->GetDirection(direction);
        return direction;
    }
    if (const auto* arc = drav::QueryAs<drav::IArc3d>(&curve)) {
        drav::Vector3d point;
        drav::Vector3d centre;
        drav::Vector3d normal;
        arc->GetPoint(parameter, point);
        arc->GetCenter(centre);
        arc->GetNormal(normal);
        // Arc parameters run counter-clockwise about the normal.
        return normal.Cross(point - centre).GetNormalized();
    }
    return drav::Vector3d::Zero();
}

}  // namespace

drav::OwnerPtr<TemporaryDimensionPositioningReference> TemporaryDimensionPositioningReference::Create(
    const drav::IElement* element, PositioningReferenceDirectionType type, double factor) {
    // The document is needed as well as the element, because its run-time id is stored to find the
    // element again later.
    if (element == nullptr || element->GetDocument() == nullptr || !IsKnownType(type)) {
        return nullptr;
    }
    drav::ElementId elementId;
    element->GetElementId(elementId);
    drav::RuntimeId documentId;
    element->GetDocument()->GetRuntimeId(documentId);
    return drav::MakeOwner<TemporaryDimensionPositioningReference>(documentId, elementId, type, factor,
                                                                   drav::Vector3d::Zero());
}

drav::OwnerPtr<TemporaryDimensionPositioningReference> TemporaryDimensionPositioningReference::Create(
    const drav::IElement* element, PositioningReferenceDirectionType type, const drav::Vector3d& offsets) {
    // The factor 0 means the start of the curve, should the type be one that is placed on a curve;
    // the offsets do not count there.
    drav::OwnerPtr<TemporaryDimensionPositioningReference> reference = Create(element, type, 0.0);
    if (reference) {
        reference->m_offsets = offsets;
    }
    return reference;
}

TemporaryDimensionPositioningReference::TemporaryDimensionPositioningReference(
    drav::RuntimeId documentId, const drav::ElementId& elementId, PositioningReferenceDirectionType type,
    double factor, const drav::Vector3d& offsets)
    : m_documentId(documentId), m_elementId(elementId), m_type(type), m_factor(factor), m_offsets(offsets) {}

bool TemporaryDimensionPositioningReference::GetReferenceCoordinate(drav::Coordinate3d& frame,
                                                                    const drav::IModelView* modelView) const {
    frame = drav::Coordinate3d();
    // The document is found through the manager by its run-time id, so the reference holds no
    // pointer that could outlive it; an unknown id simply gives no place.
    const drav::IDocument* document = drav::IDocumentManager::Get()->GetDocumentByRuntimeId(m_documentId);
    const drav::IElement* element = document != nullptr ? document->GetElement(m_elementId) : nullptr;
    if (modelView == nullptr || element == nullptr) {
        return false;
    }
    const drav::Vector3d n = ViewPlaneUtils::GetViewNormal(modelView);
    const bool placed = m_type == PositioningReferenceDirectionType::LocalX ||
                                m_type == PositioningReferenceDirectionType::LocalY
                            ? GetPointFrame(element, modelView, n, frame)
                            : GetCurveFrame(element, modelView, n, frame);
    if (!placed) {
        frame = drav::Coordinate3d();
    }
    return placed;
}

bool TemporaryDimensionPositioningReference::GetPointFrame(const drav::IElement* element,
                                                           const drav::IModelView* modelView,
                                                           const drav::Vector3d& n,
                                                           drav::Coordinate3d& frame) const {
    std::vector<drav::Vector3d> points;
    OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(element, points, modelView);
    const drav::Vector3d direction =
        ViewPlaneUtils::GetInPlaneDirection(TemporaryDimensionUtils::GetElementDir(element, modelView), n);
    // The result of GetElementReferencePoints is not looked at; an empty list stands for failure,
    // and this test must come before points.front() is read.
    if (points.empty() || direction == drav::Vector3d::Zero()) {
        return false;
    }
    drav::Vector3d axis =
        m_type == PositioningReferenceDirectionType::LocalX ? direction : n.Cross(direction);
    // The axis is turned to the side the offsets point to: direction (1,0,0) with offsets
    // (-300,0,0) gives -300, so the axis becomes (-1,0,0). Offsets of zero leave it as it is.
    if (drav::MathUtils::IsLessThan(m_offsets.Dot(axis), 0.0, drav::Constants::LENGTH_EPS)) {
        axis = -axis;
    }
    // The offsets count in the view plane only, so the origin stays at the view's height.
    frame = drav::Coordinate3d(points.front() + m_offsets - n * m_offsets.Dot(n), axis);
    return true;
}

bool TemporaryDimensionPositioningReference::GetCurveFrame(const drav::IElement* element,
                                                           const drav::IModelView* modelView,
                                                           const drav::Vector3d& n,
                                                           drav::Coordinate3d& frame) const {
    // Kept with the element: frames are asked on every mouse move.
    drav::OwnerPtr<drav::ICurve3d> made;
    const drav::ICurve3d* curve =
        OxaTemporaryDimensionCommonUtils::GetElementPositionCurve(element, modelView, made);
    if (curve == nullptr) {
        return false;
    }
    // The factor runs from 0 at the start to 1 at the end: parameters 2 to 10 with factor 0.25
    // give 4. It is not clamped, so other factors give parameters beyond the ends.
    const double parameter =
        curve->GetStartParameter() + m_factor * (curve->GetEndParameter() - curve->GetStartParameter());
    drav::Vector3d point;
    curve->GetPoint(parameter, point);
    const drav::Vector3d tangent = ViewPlaneUtils::GetInPlaneDirection(GetTangent(*curve, parameter), n);
    // This covers curves that are neither line nor arc, and a tangent along the view normal. It
    // stands before the switch, so ConstantDirection also needs a usable tangent.
    if (tangent == drav::Vector3d::Zero()) {
        return false;
    }
    switch (m_type) {
        case PositioningReferenceDirectionType::LeftNormal:
            // The two axes are chosen by their cross product: tangent × -n equals n × tangent, the
            // left side. For tangent (1,0,0) and n = (0,0,1) that is (0,1,0).
            frame = drav::Coordinate3d(point, tangent, -n);
            return true;
        case PositioningReferenceDirectionType::RightNormal:
            // Reversing the tangent reverses the product as well: the same curve now gives
            // (0,-1,0), its right side.
            frame = drav::Coordinate3d(point, -tangent, -n);
            return true;
        case PositioningReferenceDirectionType::Tangent:
            frame = drav::Coordinate3d(point, tangent);
            return true;
        case PositioningReferenceDirectionType::ConstantDirection: {
            // The fixed direction replaces the tangent but is flattened in the same way, so one
            // that runs along the view normal has no place.
            const drav::Vector3d constant = ViewPlaneUtils::GetInPlaneDirection(m_constDirection, n);
            if (constant == drav::Vector3d::Zero()) {
                return false;
            }
            frame = drav::Coordinate3d(point, constant, -n);
            return true;
        }
        // LocalX and LocalY do not come this way, since GetReferenceCoordinate sends them to
        // GetPointFrame.
        default:
            return false;
    }
}

drav::OwnerPtr<TemporaryDimensionReference> TemporaryDimensionPositioningReference::Clone() const {
    // The copy constructor takes over all fields, so the clone finds the same element by the same
    // ids.
    return drav::MakeOwner<TemporaryDimensionPositioningReference>(*this);
}

}  // namespace qv
