#pragma once

#include "drav/Math/Vector3d.h"
#include "qv/TemporaryDimension/TemporaryDimensionReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionTypes.h"

namespace drav {
class IElement;
}  // namespace drav

namespace qv {

// A place on an element, taken from the element's geometry in the view at every call (the element is kept by
// id, so a deleted element leaves the reference without a place). With n the view normal and T the unit
// tangent, in the view plane, of the element's position curve at the factor:
// - LocalX, LocalY: origin the element's (first) reference point + the offsets' part in the view plane; Z the
//   element's direction D, or n × D. When the offsets have a component along that axis, Z takes its sense:
//   the two jambs of an opening, given as offsets either way along the wall, face away from each other.
// - LeftNormal: origin the curve's point at the factor, X = T, Y = -n, so Z = n × T.
// - RightNormal: the same with X = -T, so Z = T × n.
// - Tangent: origin the curve's point at the factor, Z = T.
// - ConstantDirection: origin the curve's point at the factor, X the constant direction (in the view plane),
//   Y = -n; no place until a constant direction is set.
// The factor runs from 0.0 at the curve's start to 1.0 at its end.
class TemporaryDimensionPositioningReference final : public TemporaryDimensionReference {
    DRAV_OBJECT_KIND(TemporaryDimensionPositioningReference, TemporaryDimensionReference)
public:
    // Empty for no element, an element of no document, or a direction type outside 0 to 5.
    static drav::OwnerPtr<TemporaryDimensionPositioningReference> Create(
        const drav::IElement* element, PositioningReferenceDirectionType type, double factor);
    static drav::OwnerPtr<TemporaryDimensionPositioningReference> Create(
        const drav::IElement* element, PositioningReferenceDirectionType type, const drav::Vector3d& offsets);

    TemporaryDimensionPositioningReference(drav::RuntimeId documentId, const drav::ElementId& elementId,
                                           PositioningReferenceDirectionType type, double factor,
                                           const drav::Vector3d& offsets);

    bool GetReferenceCoordinate(drav::Coordinate3d& frame, const drav::IModelView* modelView) const override;
    drav::ElementId GetReferencedElementId() const override { return m_elementId; }
    drav::OwnerPtr<TemporaryDimensionReference> Clone() const override;

    PositioningReferenceDirectionType GetDirectionType() const { return m_type; }
    // Zero for a reference made with a factor.
    drav::Vector3d GetRefPointOffsets() const { return m_offsets; }
    double GetReferenceFactor() const { return m_factor; }
    void SetReferenceFactor(double factor) { m_factor = factor; }
    // Zero until set.
    const drav::Vector3d& GetConstReferenceDirection() const { return m_constDirection; }
    void SetConstReferenceDirection(const drav::Vector3d& direction) { m_constDirection = direction; }

private:
    bool GetPointFrame(const drav::IElement* element, const drav::IModelView* modelView,
                       const drav::Vector3d& n, drav::Coordinate3d& frame) const;
    bool GetCurveFrame(const drav::IElement* element, const drav::IModelView* modelView,
                       const drav::Vector3d& n, drav::Coordinate3d& frame) const;

    // The document by its run-time id: a reference (a remembered clone, say) may outlive its document.
    drav::RuntimeId m_documentId;
    drav::ElementId m_elementId;
    PositioningReferenceDirectionType m_type;
    double m_factor;
    drav::Vector3d m_offsets;
    drav::Vector3d m_constDirection;
};

}  // namespace qv
