#pragma once

#include "drav/Math/Coordinate3d.h"

namespace drav {

class Coordinate3dUtils {
public:
    // Whether the origins and each pair of axes are at most `tolerance` apart. The one tolerance is a length
    // for the origins and, the axes being unit vectors, about an angle in radians for the axes.
    static bool IsEqual(const Coordinate3d& a, const Coordinate3d& b, double tolerance);
};

}  // namespace drav
