/*
 * Measures the distance between two references along the Z axis of the first one's frame. Create
 * passes the new dimension to Adopt, then sets its type and target and adds a grip point for
 * either side. GetMeasure is the shared step: the value, the text frame and the grip positions all
 * come from its two ends, so they agree with one another.
 */
#include "qv/TemporaryDimension/TemporaryLengthDimension.h"

#include "qv/TemporaryDimension/TemporaryDimensionGripPoint.h"

namespace qv {

TemporaryLengthDimension::TemporaryLengthDimension(drav::OwnerPtr<TemporaryDimensionReference> target,
                                                   drav::OwnerPtr<TemporaryDimensionReference> other,
                                                   bool isSingleSide)
    : TemporaryDimensionBase(MakeReferenceList(std::move(target), std::move(other))),
      m_isSingleSide(isSingleSide) {}

TemporaryLengthDimension* TemporaryLengthDimension::Create(const drav::IModelView* modelView,
                                                           drav::OwnerPtr<TemporaryDimensionReference> target,
                                                           drav::OwnerPtr<TemporaryDimensionReference> other,
                                                           const TemporaryDimensionDrivedType& drivedType,
                                                           drav::ElementId targetElementId,
                                                           bool isSingleSide) {
    TemporaryLengthDimension* created =
        Adopt(modelView, drav::OwnerPtr<TemporaryLengthDimension>(new TemporaryLengthDimension(
                             std::move(target), std::move(other), isSingleSide)));
    // Adopt has taken the ownership, so `created` is only a borrowed pointer; when it is null
    // there is no dimension to set up.
    if (created == nullptr) {
        return nullptr;
    }
    created->SetDrivedType(drivedType);
    created->SetTargetElementId(targetElementId);
    // Grip points name their dimension by document and id, not by pointer, so they can only follow
    // a successful Adopt.
    TemporaryDimensionGripPoint::Create(created->GetDocument(), created->GetDimensionId(),
                                        TemporaryDimensionGripPointType::TargetSide);
    TemporaryDimensionGripPoint::Create(created->GetDocument(), created->GetDimensionId(),
                                        TemporaryDimensionGripPointType::OtherSide);
    return created;
}

// On false the output arguments are left as they were, so callers must test the result before
// using them.
bool TemporaryLengthDimension::GetMeasure(drav::Vector3d& a, drav::Vector3d& aOnOther,
                                          drav::Vector3d& zt) const {
    std::vector<drav::Coordinate3d> frames;
    if (!GetReferenceFrames(frames)) {
        return false;
    }
    a = frames[0].GetOrigin();
    zt = frames[0].GetZ();
    // Projects the second origin onto the line through `a` along `zt`, which must be a unit
    // vector. With a = (0,0,0), zt = (1,0,0) and the other origin at (3,4,0), the dot product is
    // -3 and aOnOther is (3,0,0): the length is 3, not 5, as the sideways offset drops out.
    aOnOther = a - zt * (a - frames[1].GetOrigin()).Dot(zt);
    return true;
}

void TemporaryLengthDimension::GetCoordinate(drav::Coordinate3d& coordinate) const {
    drav::Vector3d a;
    drav::Vector3d aOnOther;
    drav::Vector3d zt;
    if (!GetMeasure(a, aOnOther, zt)) {
        coordinate = drav::Coordinate3d();
        return;
    }
    // Lies in the view plane, square to the measured direction. For a normal of (0,0,1) and zt of
    // (1,0,0) it is (0,1,0); OppositeSide turns it to (0,-1,0).
    const drav::Vector3d normalSide = GetViewNormal().Cross(zt);
    coordinate = drav::Coordinate3d(
        (a + aOnOther) / 2.0, zt,
        m_textSide == TemporaryLengthDimensionTextSideType::OppositeSide ? -normalSide : normalSide);
}

double TemporaryLengthDimension::GetValue() const {
    drav::Vector3d a;
    drav::Vector3d aOnOther;
    drav::Vector3d zt;
    // A length, so never negative; 0.0 means either coinciding ends or no frames.
    return GetMeasure(a, aOnOther, zt) ? (a - aOnOther).Length() : 0.0;
}

// `second` is the projected end, which need not be the second reference's own origin.
bool TemporaryLengthDimension::GetGripPoints(drav::Vector3d& first, drav::Vector3d& second) const {
    drav::Vector3d zt;
    return GetMeasure(first, second, zt);
}

}  // namespace qv
