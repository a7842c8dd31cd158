#pragma once

#include <cstddef>
#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"

namespace drav {

// A chain of plane curves, each starting where the one before it ends.
class IPolyCurve {
public:
    virtual ~IPolyCurve() = default;

    // Takes the curves over, in chain order. Empty when there is no curve, a curve is missing, or a curve
    // starts more than Constants::LENGTH_EPS away from the end of the one before it.
    static OwnerPtr<IPolyCurve> Create(std::vector<OwnerPtr<ICurve2d>> curves);

    virtual std::size_t GetCurveCount() const = 0;
    // Null when the index is out of range.
    virtual const ICurve2d* GetCurve(std::size_t index) const = 0;
};

}  // namespace drav
