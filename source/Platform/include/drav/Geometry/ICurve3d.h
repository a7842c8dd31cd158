#pragma once

#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector3d.h"

namespace drav {

// A bounded curve of the world. Its points are given for parameters between the start and the end
// parameter; each kind says what its parameter measures.
class ICurve3d : public IObject {
    DRAV_ROOT_OBJECT_KIND(ICurve3d)

public:
    virtual ~ICurve3d() = default;

    virtual double GetStartParameter() const = 0;
    virtual double GetEndParameter() const = 0;
    // The point at `parameter`; parameters outside the range extend the curve's geometry.
    virtual void GetPoint(double parameter, Vector3d& point) const = 0;
    // Bounds the curve to [startParameter, endParameter] of its geometry, which stays the same.
    virtual void SetRange(double startParameter, double endParameter) = 0;
    virtual OwnerPtr<ICurve3d> Clone() const = 0;

    void GetStartPoint(Vector3d& point) const { GetPoint(GetStartParameter(), point); }
    void GetEndPoint(Vector3d& point) const { GetPoint(GetEndParameter(), point); }
};

}  // namespace drav
