#pragma once

#include "drav/Foundation/IObject.h"
#include "drav/Math/Vector2d.h"

namespace drav {

// A bounded curve of a plane, in the plane's coordinates. Its points are given for parameters between the
// start and the end parameter; each kind says what its parameter measures.
class ICurve2d : public IObject {
    DRAV_ROOT_OBJECT_KIND(ICurve2d)

public:
    virtual ~ICurve2d() = default;

    virtual double GetStartParameter() const = 0;
    virtual double GetEndParameter() const = 0;
    virtual void GetPoint(double parameter, Vector2d& point) const = 0;

    void GetStartPoint(Vector2d& point) const { GetPoint(GetStartParameter(), point); }
    void GetEndPoint(Vector2d& point) const { GetPoint(GetEndParameter(), point); }
};

}  // namespace drav
