/*
 * Compares points, point lists and frames within one shared tolerance and returns a gtest
 * AssertionResult, so a test wraps the call in EXPECT_TRUE and gets the coordinates in the failure
 * message. The list comparison builds on the point comparison, and Text formats the vectors in the
 * messages.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Math/Coordinate3d.h"
#include "Math/Coordinate3dUtils.h"
#include "Math/Vector3d.h"
#include "Math/Vector3dUtils.h"

namespace qvtest {

// Points and frames compared to a micrometre, reported as coordinates when they differ.
inline constexpr double kGeometryTolerance = 1e-6;

// std::to_string prints six decimals, so the last digit shown is 1e-6, the same size as the
// tolerance.
inline std::string Text(const drav::Vector3d& v) {
    return "(" + std::to_string(v.X()) + ", " + std::to_string(v.Y()) + ", " + std::to_string(v.Z()) + ")";
}

inline ::testing::AssertionResult SamePoint(const drav::Vector3d& actual, const drav::Vector3d& expected) {
    if (drav::Vector3dUtils::IsEqual(actual, expected, kGeometryTolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Text(actual) << "; expected " << Text(expected);
}

inline ::testing::AssertionResult SamePoints(const std::vector<drav::Vector3d>& actual,
                                             const std::vector<drav::Vector3d>& expected) {
    // Has to come before the loop, which uses one index for both lists.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << actual.size() << " points; expected " << expected.size();
    }
    for (std::size_t index = 0; index < actual.size(); ++index) {
        const ::testing::AssertionResult same = SamePoint(actual[index], expected[index]);
        if (!same) {
            // Stops at the first mismatch and puts its zero-based index before the point's own
            // message; later points are not compared.
            return ::testing::AssertionFailure() << "point " << index << ": " << same.message();
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameFrame(const drav::Coordinate3d& actual,
                                            const drav::Coordinate3d& expected) {
    if (drav::Coordinate3dUtils::IsEqual(actual, expected, kGeometryTolerance)) {
        return ::testing::AssertionSuccess();
    }
    // The comparison gives one answer for the whole frame, so the origin and all three axes of
    // both frames are printed to show which part differs.
    return ::testing::AssertionFailure()
           << "origin " << Text(actual.GetOrigin()) << " X " << Text(actual.GetX()) << " Y "
           << Text(actual.GetY()) << " Z " << Text(actual.GetZ()) << "; expected origin "
           << Text(expected.GetOrigin()) << " X " << Text(expected.GetX()) << " Y " << Text(expected.GetY())
           << " Z " << Text(expected.GetZ());
}

}  // namespace qvtest
