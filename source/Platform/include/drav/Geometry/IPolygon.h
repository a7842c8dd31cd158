#pragma once

#include <cstddef>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/IPolyCurve.h"

namespace drav {

// A region of a plane bounded by closed loops. A point is inside when a ray from it crosses the loops an
// odd number of times, so a loop inside another one makes a hole.
class IPolygon {
public:
    virtual ~IPolygon() = default;

    // A polygon without loops.
    static OwnerPtr<IPolygon> Create();

    // Adds a loop. False, and nothing added, for an empty pointer, a poly curve without curves, or one whose
    // end is more than Constants::LENGTH_EPS away from its start.
    virtual bool AddPolyCurve(OwnerPtr<IPolyCurve> loop) = 0;
    virtual std::size_t GetPolyCurveCount() const = 0;
    // Null when the index is out of range.
    virtual const IPolyCurve* GetPolyCurve(std::size_t index) const = 0;
};

}  // namespace drav
