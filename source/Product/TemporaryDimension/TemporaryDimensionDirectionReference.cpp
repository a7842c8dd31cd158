/*
 * Serves as a reference with a fixed frame: the frame given at creation is returned for whatever
 * view is asked, even a null one, so placing it cannot fail, and a clone is a plain copy.
 */
#include "qv/TemporaryDimension/TemporaryDimensionDirectionReference.h"

namespace qv {

drav::OwnerPtr<TemporaryDimensionDirectionReference> TemporaryDimensionDirectionReference::Create(
    const drav::Coordinate3d& frame) {
    return drav::MakeOwner<TemporaryDimensionDirectionReference>(frame);
}

bool TemporaryDimensionDirectionReference::GetReferenceCoordinate(drav::Coordinate3d& frame,
                                                                  const drav::IModelView*) const {
    frame = m_frame;
    return true;
}

drav::OwnerPtr<TemporaryDimensionReference> TemporaryDimensionDirectionReference::Clone() const {
    return drav::MakeOwner<TemporaryDimensionDirectionReference>(*this);
}

}  // namespace qv
