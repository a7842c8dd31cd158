#pragma once

#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

namespace qv {

// The distance from the first reference's origin (a point on the arc) to the second's (the centre). The text
// stands at the middle of the radius: X from the centre to the point, Y = n × X, Z = the view normal n.
class TemporaryRadiuDimension final : public TemporaryDimensionBase {
    DRAV_OBJECT_KIND(TemporaryRadiuDimension, TemporaryDimensionBase)
public:
    // The new dimension in the view's document; null without a view, without a document that takes
    // elements, or without both references.
    static TemporaryRadiuDimension* Create(const drav::IModelView* modelView,
                                           drav::OwnerPtr<TemporaryDimensionReference> first,
                                           drav::OwnerPtr<TemporaryDimensionReference> second);

    void GetCoordinate(drav::Coordinate3d& coordinate) const override;
    double GetValue() const override;

    // 0 the point on the arc, 1 the centre; null for any other index.
    const TemporaryDimensionReference* GetRef(std::size_t index) const;

private:
    // The two origins; false while the dimension is invalid.
    bool GetEnds(drav::Vector3d& onArc, drav::Vector3d& centre) const;

    TemporaryRadiuDimension(drav::OwnerPtr<TemporaryDimensionReference> first,
                            drav::OwnerPtr<TemporaryDimensionReference> second);
};

}  // namespace qv
