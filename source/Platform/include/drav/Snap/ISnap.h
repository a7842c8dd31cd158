#pragma once

#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"
#include "drav/Math/Vector3d.h"

namespace drav {

// What ISnap::GetSnapType answers: what the cursor was drawn to.
struct SnapType {
    static constexpr int EndPoint = 1;        // an end point of an element's curve
    static constexpr int MiddlePoint = 2;     // the middle of an element's curve
    static constexpr int Nearest = 4;         // onto an element's line, at the point nearest the cursor
    static constexpr int Perpendicular = 13;  // onto an element's line, at the foot of the perpendicular
                                              // from the previous input point
};

// The input that a snap answered.
class ISnapContext {
public:
    virtual ~ISnapContext() = default;
    // The cursor's world point.
    virtual void GetPoint(Vector3d& point) const = 0;
};

// Where the cursor was drawn to, and by what.
class ISnap {
public:
    virtual ~ISnap() = default;
    // One of SnapType.
    virtual int GetSnapType() const = 0;
    virtual void GetSnapPoint(Vector3d& point) const = 0;
    // The graphics nodes snapped to, in order; entries may be empty.
    virtual const std::vector<OwnerPtr<IGraphicsNodeReference>>& GetSnappedReferences() const = 0;
    // Null when the snap keeps no context.
    virtual const ISnapContext* GetSnapContext() const = 0;
    // A copy that shares nothing with this snap, so that it outlives it.
    virtual OwnerPtr<ISnap> Clone() const = 0;
};

}  // namespace drav
