#pragma once

#include <limits>

namespace drav {

// Tolerances of the platform. World units are millimetres.
struct Constants {
    // Dimensionless quantities: dot and cross products of unit vectors, curve parameters, factors.
    static constexpr double DOUBLE_EPS = 1e-9;
    // Lengths and distances: a tenth of a micrometre, far below any modelled detail and far above the
    // rounding of coordinates in buildings of a few kilometres.
    static constexpr double LENGTH_EPS = 1e-4;
    // Convergence of iterative distance searches and of point-in-polygon border tests.
    static constexpr double DISTANCE_ITERATION_EPS = 1e-6;
    static constexpr double MATH_INFINITY = std::numeric_limits<double>::infinity();
    static constexpr double MATH_NEGINFINITY = -std::numeric_limits<double>::infinity();
};

}  // namespace drav
