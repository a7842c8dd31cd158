/*
 * Checks the concrete kind of a dimension reference and then its properties, and reads a
 * reference's frame in a view. The two matchers query for the expected type first and stop at the
 * first difference, so a message names one cause. FrameOf instead records failures itself and
 * still returns a frame.
 */
#pragma once

#include <gtest/gtest.h>

#include "GeometryMatchers.h"
#include "Math/Coordinate3d.h"
#include "Model/ModelView.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"

namespace qvtest {

// A proxy reference that follows point `index` with that frame.
inline ::testing::AssertionResult IsProxyReference(const qv::TemporaryDimensionReference* reference,
                                                   const drav::Coordinate3d& frame, int index) {
    const auto* pProxy = drav::QueryAs<qv::TemporaryDimensionProxyReference>(reference);
    if (pProxy == nullptr) {
        return ::testing::AssertionFailure() << "not a proxy reference";
    }
    // Checked before the frame, so a reference following the wrong point is reported by index even
    // when its frame differs too.
    if (pProxy->GetPointIndex() != index) {
        return ::testing::AssertionFailure()
               << "point index " << pProxy->GetPointIndex() << "; expected " << index;
    }
    drav::Coordinate3d actual;
    // No view is passed, so the frame compared is the one the proxy gives without a view.
    pProxy->GetReferenceCoordinate(actual, nullptr);
    return SameFrame(actual, frame);
}

// A positioning reference of that direction type at that factor.
inline ::testing::AssertionResult IsPositioningReference(const qv::TemporaryDimensionReference* reference,
                                                         qv::PositioningReferenceDirectionType type,
                                                         double factor) {
    const auto* pPositioning = drav::QueryAs<qv::TemporaryDimensionPositioningReference>(reference);
    if (pPositioning == nullptr) {
        return ::testing::AssertionFailure() << "not a positioning reference";
    }
    if (pPositioning->GetDirectionType() != type) {
        return ::testing::AssertionFailure()
               << "direction type " << static_cast<int>(pPositioning->GetDirectionType()) << "; expected "
               << static_cast<int>(type);
    }
    // Compared exactly, without a tolerance: 0.5 matches 0.5, but a factor computed as 0.1 + 0.2
    // would not match 0.3.
    if (pPositioning->GetReferenceFactor() != factor) {
        return ::testing::AssertionFailure()
               << "factor " << pPositioning->GetReferenceFactor() << "; expected " << factor;
    }
    return ::testing::AssertionSuccess();
}

// The reference's frame in the view; a null reference, or one the view cannot place, fails the test.
inline drav::Coordinate3d FrameOf(const qv::TemporaryDimensionReference* reference,
                                  const drav::IModelView* view) {
    drav::Coordinate3d frame;
    // The ASSERT macros need a void function, so this uses EXPECT and a separate null test. On
    // failure the caller still receives a frame and the test runs on.
    EXPECT_NE(reference, nullptr);
    if (reference != nullptr) {
        EXPECT_TRUE(reference->GetReferenceCoordinate(frame, view));
    }
    return frame;
}

}  // namespace qvtest
