/*
 * Gives a reference whose frame is fixed when it is made: GetReferenceCoordinate hands the stored
 * frame back whatever the view, so it looks up no element and cannot fail.
 */
#include "qv/TemporaryDimension/TemporaryDimensionProxyReference.h"

namespace qv {

drav::OwnerPtr<TemporaryDimensionProxyReference> TemporaryDimensionProxyReference::Create(
    const drav::Coordinate3d& frame, int pointIndex) {
    return drav::MakeOwner<TemporaryDimensionProxyReference>(frame, pointIndex);
}

TemporaryDimensionProxyReference::TemporaryDimensionProxyReference(const drav::Coordinate3d& frame,
                                                                   int pointIndex)
    : m_frame(frame), m_pointIndex(pointIndex) {}

bool TemporaryDimensionProxyReference::GetReferenceCoordinate(drav::Coordinate3d& frame,
                                                              const drav::IModelView*) const {
    frame = m_frame;
    return true;
}

// Goes through the copy constructor, so the clone carries the same frame and point index and does
// not depend on this object's lifetime.
drav::OwnerPtr<TemporaryDimensionReference> TemporaryDimensionProxyReference::Clone() const {
    return drav::MakeOwner<TemporaryDimensionProxyReference>(*this);
}

}  // namespace qv
