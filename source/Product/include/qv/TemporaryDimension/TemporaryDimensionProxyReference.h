#pragma once

#include "qv/TemporaryDimension/TemporaryDimensionReference.h"

namespace qv {

// Stands for a point of an element being placed. The library does not follow the point: whoever moves it
// sets the new frame.
class TemporaryDimensionProxyReference final : public TemporaryDimensionReference {
    DRAV_OBJECT_KIND(TemporaryDimensionProxyReference, TemporaryDimensionReference)
public:
    static drav::OwnerPtr<TemporaryDimensionProxyReference> Create(const drav::Coordinate3d& frame,
                                                                   int pointIndex);

    TemporaryDimensionProxyReference(const drav::Coordinate3d& frame, int pointIndex);

    // The frame as set, in any view and without one.
    bool GetReferenceCoordinate(drav::Coordinate3d& frame, const drav::IModelView* modelView) const override;
    drav::ElementId GetReferencedElementId() const override { return drav::ElementId::InvalidID; }
    drav::OwnerPtr<TemporaryDimensionReference> Clone() const override;

    // The index of the point among the placed element's points.
    int GetPointIndex() const { return m_pointIndex; }
    void SetReferenceCoordinate(const drav::Coordinate3d& frame) { m_frame = frame; }

private:
    drav::Coordinate3d m_frame;
    int m_pointIndex;
};

}  // namespace qv
