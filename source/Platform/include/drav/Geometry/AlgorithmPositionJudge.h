#pragma once

#include <cstdint>

#include "drav/Geometry/IPolygon.h"
#include "drav/Math/Vector2d.h"

namespace drav {

// Where a point lies relative to a polygon.
enum class PointPolygonPositionTypes : std::int32_t {
    Outside = 0,
    Inside = 1,
    OnBorder = 2,
};

class AlgorithmPositionJudge {
public:
    // OnBorder when the point is at most `tolerance` (a length in the polygon's plane) from a curve of one of
    // its loops; otherwise Inside or Outside by the even-odd rule over all loops. Arcs count as arcs, every
    // other curve as the segment between its ends. A null polygon, or one without loops, has every point
    // outside.
    static PointPolygonPositionTypes GetPosition(const Vector2d& point, const IPolygon* polygon,
                                                 double tolerance);
};

}  // namespace drav
