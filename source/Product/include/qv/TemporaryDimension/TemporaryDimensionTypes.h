#pragma once

#include <cstdint>

namespace qv {

// Plain 32-bit values: callers pass them as numbers, and any number is kept as given.

// How a dimension came to be. The library stores the value and draws no meaning from it.
enum class TemporaryDimensionDrivedType : std::int32_t {
    None = 0,       // never set
    Self = 1,       // an element's own length, arc or radius
    Reference = 2,  // to a neighbour; an element's angle dimension is given this value too
};

// Which side of a length dimension's line its text stands on. Zt is the target reference's normal and n
// the view normal.
enum class TemporaryLengthDimensionTextSideType : std::int32_t {
    Default = 0,     // as NormalSide
    NormalSide = 1,  // on the n × Zt side
    OppositeSide = 2,
};

// What a positioning reference takes from its element, in the view. T is the position curve's unit tangent
// at the factor and n the view normal.
enum class PositioningReferenceDirectionType : std::int32_t {
    LocalX = 0,             // at the element's point + offsets, normal along the element's direction
    LocalY = 1,             // the same, normal along n × the element's direction
    LeftNormal = 2,         // at the factor, X along T, normal n × T
    RightNormal = 3,        // at the factor, X against T, normal T × n
    Tangent = 4,            // at the factor, normal T
    ConstantDirection = 5,  // at the factor, X along the constant direction, normal n × X
};

enum class TemporaryDimensionGripPointType : std::int32_t {
    TargetSide = 0,
    OtherSide = 1,
};

}  // namespace qv
