#pragma once

#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

namespace qv {

// The angle, in degrees in [0, 360), counter-clockwise about the view normal n from the other reference's X
// axis to the target's. Its vertex V is where the two X-axis lines meet in the view plane (the target's
// origin when they are parallel), and its text stands on the bisector u, at half the longer of the two arms
// from V: origin V + r·u, X = n × u, Y = u, so Z = -n. The frame is the same at any view scale.
class TemporaryArcDimension final : public TemporaryDimensionBase {
    DRAV_OBJECT_KIND(TemporaryArcDimension, TemporaryDimensionBase)
public:
    // The new dimension in the view's document; null without a view, without a document that takes
    // elements, or without both references.
    static TemporaryArcDimension* Create(const drav::IModelView* modelView,
                                         drav::OwnerPtr<TemporaryDimensionReference> target,
                                         drav::OwnerPtr<TemporaryDimensionReference> other);

    void GetCoordinate(drav::Coordinate3d& coordinate) const override;
    double GetValue() const override;

    TemporaryDimensionReference* GetTargetRef() { return GetReference(0); }
    const TemporaryDimensionReference* GetTargetRef() const { return GetReference(0); }
    TemporaryDimensionReference* GetOtherRef() { return GetReference(1); }
    const TemporaryDimensionReference* GetOtherRef() const { return GetReference(1); }

private:
    TemporaryArcDimension(drav::OwnerPtr<TemporaryDimensionReference> target,
                          drav::OwnerPtr<TemporaryDimensionReference> other);

    // The reference frames, their X axes in the view plane, and the angle in radians in [0, 2π); false while
    // the dimension is invalid.
    bool GetAngle(drav::Coordinate3d& target, drav::Coordinate3d& other, drav::Vector3d& targetX,
                  drav::Vector3d& otherX, double& radians) const;
};

}  // namespace qv
