/*
 * Measures the sweep of the arc through the origins of three references and places the dimension
 * at the arc's middle. The arc is not stored: GetValue and GetCoordinate both rebuild it through
 * GetArc, so they follow the references as they move. When a reference has no place or no arc
 * results, the value is 0 and the coordinate is a default one.
 */
#include "qv/TemporaryDimension/TemporaryArc3PtsDimension.h"

#include "drav/Geometry/IArc3d.h"
#include "drav/Math/MathUtils.h"

namespace qv {

TemporaryArc3PtsDimension::TemporaryArc3PtsDimension(drav::OwnerPtr<TemporaryDimensionReference> first,
                                                     drav::OwnerPtr<TemporaryDimensionReference> second,
                                                     drav::OwnerPtr<TemporaryDimensionReference> third)
    : TemporaryDimensionBase(MakeReferenceList(std::move(first), std::move(second), std::move(third))) {}

TemporaryArc3PtsDimension* TemporaryArc3PtsDimension::Create(
    const drav::IModelView* modelView, drav::OwnerPtr<TemporaryDimensionReference> first,
    drav::OwnerPtr<TemporaryDimensionReference> second, drav::OwnerPtr<TemporaryDimensionReference> third) {
    return Adopt(modelView, drav::OwnerPtr<TemporaryArc3PtsDimension>(new TemporaryArc3PtsDimension(
                                std::move(first), std::move(second), std::move(third))));
}

const TemporaryDimensionReference* TemporaryArc3PtsDimension::GetRef(std::size_t index) const {
    return GetReference(index);
}

drav::OwnerPtr<drav::IArc3d> TemporaryArc3PtsDimension::GetArc() const {
    // The constructor hands three references to the base, and a successful GetReferenceFrames
    // gives one frame for each, so the indices 0 to 2 exist below.
    std::vector<drav::Coordinate3d> frames;
    if (!GetReferenceFrames(frames)) {
        return nullptr;
    }
    return drav::IArc3d::Create(frames[0].GetOrigin(), frames[1].GetOrigin(), frames[2].GetOrigin());
}

double TemporaryArc3PtsDimension::GetValue() const {
    const drav::OwnerPtr<drav::IArc3d> arc = GetArc();
    return arc ? drav::MathUtils::RadiansToAngle(arc->GetEndParameter() - arc->GetStartParameter()) : 0.0;
}

void TemporaryArc3PtsDimension::GetCoordinate(drav::Coordinate3d& coordinate) const {
    const drav::OwnerPtr<drav::IArc3d> arc = GetArc();
    if (!arc) {
        coordinate = drav::Coordinate3d();
        return;
    }
    drav::Vector3d middle;
    drav::Vector3d centre;
    // The mean of the end parameters is the middle of the sweep: parameters 0 and π/2 give the
    // point at π/4.
    arc->GetPoint((arc->GetStartParameter() + arc->GetEndParameter()) / 2.0, middle);
    arc->GetCenter(centre);
    // Only the part of the radius lying in the view plane counts, so both axes are square to the
    // view normal.
    const drav::Vector3d outwards = InViewPlane(middle - centre);
    coordinate = drav::Coordinate3d(middle, outwards.Cross(GetViewNormal()), outwards);
}

}  // namespace qv
