#pragma once

#include "qv/TemporaryDimension/TemporaryDimensionReference.h"

namespace qv {

// A fixed place: a wall corner, a target point, an arc's centre.
class TemporaryDimensionDirectionReference final : public TemporaryDimensionReference {
    DRAV_OBJECT_KIND(TemporaryDimensionDirectionReference, TemporaryDimensionReference)
public:
    static drav::OwnerPtr<TemporaryDimensionDirectionReference> Create(const drav::Coordinate3d& frame);

    explicit TemporaryDimensionDirectionReference(const drav::Coordinate3d& frame) : m_frame(frame) {}

    // The frame given, in any view and without one.
    bool GetReferenceCoordinate(drav::Coordinate3d& frame, const drav::IModelView* modelView) const override;
    drav::ElementId GetReferencedElementId() const override { return drav::ElementId::InvalidID; }
    drav::OwnerPtr<TemporaryDimensionReference> Clone() const override;

private:
    drav::Coordinate3d m_frame;
};

}  // namespace qv
