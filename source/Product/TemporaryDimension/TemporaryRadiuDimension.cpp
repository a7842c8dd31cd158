/*
 * Measures the straight distance between two reference origins, the first taken as the point on
 * the arc and the second as its centre. GetEnds fetches both points for the value and for the text
 * frame. Without frames the value is 0.0 and the text frame is the default one.
 */
#include "qv/TemporaryDimension/TemporaryRadiuDimension.h"

#include "drav/Math/Vector3dUtils.h"

namespace qv {

TemporaryRadiuDimension::TemporaryRadiuDimension(drav::OwnerPtr<TemporaryDimensionReference> first,
                                                 drav::OwnerPtr<TemporaryDimensionReference> second)
    : TemporaryDimensionBase(MakeReferenceList(std::move(first), std::move(second))) {}

TemporaryRadiuDimension* TemporaryRadiuDimension::Create(const drav::IModelView* modelView,
                                                         drav::OwnerPtr<TemporaryDimensionReference> first,
                                                         drav::OwnerPtr<TemporaryDimensionReference> second) {
    // May be null, as Adopt's result is passed on unchecked; the references are moved in either
    // way.
    return Adopt(modelView, drav::OwnerPtr<TemporaryRadiuDimension>(
                                new TemporaryRadiuDimension(std::move(first), std::move(second))));
}

const TemporaryDimensionReference* TemporaryRadiuDimension::GetRef(std::size_t index) const {
    return GetReference(index);
}

// The constructor's argument order fixes the roles. Swapped references would leave the value alone
// but turn the text direction round.
bool TemporaryRadiuDimension::GetEnds(drav::Vector3d& onArc, drav::Vector3d& centre) const {
    std::vector<drav::Coordinate3d> frames;
    if (!GetReferenceFrames(frames)) {
        return false;
    }
    onArc = frames[0].GetOrigin();
    centre = frames[1].GetOrigin();
    return true;
}

double TemporaryRadiuDimension::GetValue() const {
    drav::Vector3d onArc;
    drav::Vector3d centre;
    return GetEnds(onArc, centre) ? drav::Vector3dUtils::Distance(onArc, centre) : 0.0;
}

void TemporaryRadiuDimension::GetCoordinate(drav::Coordinate3d& coordinate) const {
    drav::Vector3d onArc;
    drav::Vector3d centre;
    if (!GetEnds(onArc, centre)) {
        coordinate = drav::Coordinate3d();
        return;
    }
    // Runs from the centre towards the arc. With the centre at (0,0,0), onArc at (4,0,0) and a
    // normal of (0,0,1), the text stands at (2,0,0) and its second axis points along (0,1,0).
    const drav::Vector3d along = InViewPlane(onArc - centre);
    coordinate = drav::Coordinate3d((onArc + centre) / 2.0, along, GetViewNormal().Cross(along));
}

}  // namespace qv
