#pragma once

#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

namespace drav {
class IArc3d;
}  // namespace drav

namespace qv {

// The angle, in degrees, that the arc from the first reference's origin through the third's to the second's
// sweeps about its centre. The text stands at the arc's middle: X along the arc, Y = outwards from the
// centre, Z = the view normal. An arc that cannot be made (points on a line) gives 0.0 and the default frame.
class TemporaryArc3PtsDimension final : public TemporaryDimensionBase {
    DRAV_OBJECT_KIND(TemporaryArc3PtsDimension, TemporaryDimensionBase)
public:
    // The new dimension in the view's document; null without a view, without a document that takes
    // elements, or without all three references.
    static TemporaryArc3PtsDimension* Create(const drav::IModelView* modelView,
                                             drav::OwnerPtr<TemporaryDimensionReference> first,
                                             drav::OwnerPtr<TemporaryDimensionReference> second,
                                             drav::OwnerPtr<TemporaryDimensionReference> third);

    void GetCoordinate(drav::Coordinate3d& coordinate) const override;
    double GetValue() const override;

    // 0 start, 1 end, 2 on the arc; null for any other index.
    const TemporaryDimensionReference* GetRef(std::size_t index) const;

private:
    // The arc from the first origin through the third to the second; empty while the dimension is invalid or
    // the points make no arc.
    drav::OwnerPtr<drav::IArc3d> GetArc() const;

    TemporaryArc3PtsDimension(drav::OwnerPtr<TemporaryDimensionReference> first,
                              drav::OwnerPtr<TemporaryDimensionReference> second,
                              drav::OwnerPtr<TemporaryDimensionReference> third);
};

}  // namespace qv
