#pragma once

#include "drav/Math/Vector3d.h"
#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

namespace qv {

// The distance between two references along the target's normal. With A the target's origin, B the other's,
// Zt the target's normal and A' = A - ((A - B)·Zt)·Zt (A brought onto the other's plane), the value is
// |(A - B)·Zt|, the dimension line runs from A to A' and the text stands at its middle, X = Zt and Y = n × Zt
// (n the view normal) or its opposite by the text side. The two grip points lie at A (target side) and A'
// (other side); they are elements of the document, owned by the dimension's element.
class TemporaryLengthDimension final : public TemporaryDimensionBase {
    DRAV_OBJECT_KIND(TemporaryLengthDimension, TemporaryDimensionBase)
public:
    // The new dimension in the view's document with its two grip points; null without a view, without a
    // document that takes elements, or without both references.
    static TemporaryLengthDimension* Create(const drav::IModelView* modelView,
                                            drav::OwnerPtr<TemporaryDimensionReference> target,
                                            drav::OwnerPtr<TemporaryDimensionReference> other,
                                            const TemporaryDimensionDrivedType& drivedType,
                                            drav::ElementId targetElementId, bool isSingleSide);

    void GetCoordinate(drav::Coordinate3d& coordinate) const override;
    double GetValue() const override;

    // The dimension's own reference and the one it measures to; null once emptied by SetTargetRef or
    // SetOtherRef.
    TemporaryDimensionReference* GetTargetRef() { return GetReference(0); }
    const TemporaryDimensionReference* GetTargetRef() const { return GetReference(0); }
    TemporaryDimensionReference* GetOtherRef() { return GetReference(1); }
    const TemporaryDimensionReference* GetOtherRef() const { return GetReference(1); }
    // Take the reference over, stamp it with the dimension's id and destroy the one held before.
    void SetTargetRef(drav::OwnerPtr<TemporaryDimensionReference> reference) {
        SetReference(0, std::move(reference));
    }
    void SetOtherRef(drav::OwnerPtr<TemporaryDimensionReference> reference) {
        SetReference(1, std::move(reference));
    }

    bool GetIsSingleSide() const { return m_isSingleSide; }
    // The positions of the target-side and of the other-side grip point; false while the dimension is
    // invalid.
    bool GetGripPoints(drav::Vector3d& first, drav::Vector3d& second) const;
    TemporaryLengthDimensionTextSideType GetTextSideType() const { return m_textSide; }
    void SetTextSideType(TemporaryLengthDimensionTextSideType textSide) { m_textSide = textSide; }

private:
    TemporaryLengthDimension(drav::OwnerPtr<TemporaryDimensionReference> target,
                             drav::OwnerPtr<TemporaryDimensionReference> other, bool isSingleSide);

    // A, A' and Zt of the class comment; false while the dimension is invalid.
    bool GetMeasure(drav::Vector3d& a, drav::Vector3d& aOnOther, drav::Vector3d& zt) const;

    bool m_isSingleSide;
    TemporaryLengthDimensionTextSideType m_textSide = TemporaryLengthDimensionTextSideType::Default;
};

}  // namespace qv
