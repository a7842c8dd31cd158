#include "TemporaryDimension/TemporaryLengthDimension.h"

#include "TemporaryDimension/TemporaryDimensionGripPoint.h"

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
    drav::OwnerPtr<TemporaryLengthDimension> dimension(
        new TemporaryLengthDimension(std::move(target), std::move(other), isSingleSide));
    if (!dimension->CanBeAdopted(modelView)) {
        return nullptr;
    }
    dimension->SetDrivedType(drivedType);
    dimension->SetTargetElementId(targetElementId);
    TemporaryLengthDimension* created = Adopt(modelView, std::move(dimension));
    TemporaryDimensionGripPoint::Create(created->GetDocument(), created->GetDimensionId(),
                                        TemporaryDimensionGripPointType::TargetSide);
    TemporaryDimensionGripPoint::Create(created->GetDocument(), created->GetDimensionId(),
                                        TemporaryDimensionGripPointType::OtherSide);
    return created;
}

bool TemporaryLengthDimension::GetMeasure(drav::Vector3d& a, drav::Vector3d& aOnOther,
                                          drav::Vector3d& zt) const {
    drav::Coordinate3d target;
    drav::Coordinate3d other;
    if (!IsValid() || !GetReferenceFrame(0, target) || !GetReferenceFrame(1, other)) {
        return false;
    }
    a = target.GetOrigin();
    zt = target.GetZ();
    aOnOther = a - zt * (a - other.GetOrigin()).Dot(zt);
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
    const drav::Vector3d normalSide = GetViewNormal().Cross(zt);
    coordinate = drav::Coordinate3d(
        (a + aOnOther) / 2.0, zt,
        m_textSide == TemporaryLengthDimensionTextSideType::OppositeSide ? -normalSide : normalSide);
}

double TemporaryLengthDimension::GetValue() const {
    drav::Vector3d a;
    drav::Vector3d aOnOther;
    drav::Vector3d zt;
    return GetMeasure(a, aOnOther, zt) ? (a - aOnOther).Length() : 0.0;
}

bool TemporaryLengthDimension::GetGripPoints(drav::Vector3d& first, drav::Vector3d& second) const {
    drav::Vector3d zt;
    return GetMeasure(first, second, zt);
}

}  // namespace qv
