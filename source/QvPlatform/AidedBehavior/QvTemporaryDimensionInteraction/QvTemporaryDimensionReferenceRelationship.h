#pragma once

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector3d.h"
#include "qv/TemporaryDimension/TemporaryDimensionReference.h"

namespace qv {

// One reference dimension built for an existing element: the references it was built between (origin), the
// ones the user dropped its grip points on instead (modified; empty while that side is as built), and the
// key it is found by again when the element's dimensions are rebuilt: document, element, model view and
// the dimension's direction. The self reference is the element's own (the target side), the other one the
// reference it measures to.
//
// All or nothing: a record the constructor refused keeps the ids -1, the zero direction and no reference.
class TemporaryDimensionReferenceRelation {
public:
    // Refuses, with a debug warning, a negative id, a zero direction or a missing reference; the references
    // are then released.
    TemporaryDimensionReferenceRelation(const drav::RuntimeId& documentRuntimeId,
                                        const drav::ElementId& elementId, const drav::ElementId& modelViewId,
                                        const drav::Vector3d& direction,
                                        drav::OwnerPtr<TemporaryDimensionReference> opSelfRef,
                                        drav::OwnerPtr<TemporaryDimensionReference> opOtherRef);
    // The source keeps its ids and direction and loses its references.
    TemporaryDimensionReferenceRelation(TemporaryDimensionReferenceRelation&& other) noexcept;
    TemporaryDimensionReferenceRelation& operator=(TemporaryDimensionReferenceRelation&& other) noexcept;
    TemporaryDimensionReferenceRelation(const TemporaryDimensionReferenceRelation&) = delete;
    TemporaryDimensionReferenceRelation& operator=(const TemporaryDimensionReferenceRelation&) = delete;
    virtual ~TemporaryDimensionReferenceRelation();

    drav::RuntimeId GetDocumentRuntimeId() const { return m_documentRuntimeId; }
    drav::ElementId GetElementId() const { return m_elementId; }
    drav::ElementId GetModelViewId() const { return m_modelViewId; }
    // Not normalised: only its line and sense count.
    const drav::Vector3d& GetRefDirection() const { return m_refDirection; }
    // Still owned by the record; null when the field is empty.
    const TemporaryDimensionReference* GetOriginSelfRef() const { return m_opOriginSelfRef.get(); }
    const TemporaryDimensionReference* GetOriginOtherRef() const { return m_opOriginOtherRef.get(); }
    const TemporaryDimensionReference* GetModifiedSelfRef() const { return m_opModifiedSelfRef.get(); }
    const TemporaryDimensionReference* GetModifiedOtherRef() const { return m_opModifiedOtherRef.get(); }

    // Each takes the reference and releases the one held before; an empty pointer empties the field.
    void SetOriginSelfRef(drav::OwnerPtr<TemporaryDimensionReference> opRef);
    void SetOriginOtherRef(drav::OwnerPtr<TemporaryDimensionReference> opRef);
    void SetModifiedSelfRef(drav::OwnerPtr<TemporaryDimensionReference> opRef);
    void SetModifiedOtherRef(drav::OwnerPtr<TemporaryDimensionReference> opRef);
    // A zero vector is refused with a debug warning; any other is kept as given.
    void SetRefDirection(const drav::Vector3d& direction);

private:
    drav::RuntimeId m_documentRuntimeId = drav::InvalidRuntimeId;
    drav::ElementId m_elementId = drav::ElementId::InvalidID;
    drav::ElementId m_modelViewId = drav::ElementId::InvalidID;
    drav::Vector3d m_refDirection;
    // Declared in this order so that they are released modified other first, origin self last.
    drav::OwnerPtr<TemporaryDimensionReference> m_opOriginSelfRef;
    drav::OwnerPtr<TemporaryDimensionReference> m_opOriginOtherRef;
    drav::OwnerPtr<TemporaryDimensionReference> m_opModifiedSelfRef;
    drav::OwnerPtr<TemporaryDimensionReference> m_opModifiedOtherRef;
};

}  // namespace qv
