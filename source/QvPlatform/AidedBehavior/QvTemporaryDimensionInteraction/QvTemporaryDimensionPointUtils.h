#pragma once

#include <cmath>

#include "Math/Vector3d.h"

// Module-internal: no header a host includes brings this in.

namespace qv {

// Whether every coordinate of the point is a finite number: a pending point must never be anything else.
inline bool IsFinitePoint(const drav::Vector3d& point) {
    return std::isfinite(point.X()) && std::isfinite(point.Y()) && std::isfinite(point.Z());
}

}  // namespace qv
