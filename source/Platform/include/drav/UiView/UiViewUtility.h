#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Math/Vector3d.h"

namespace drav {

class IUiView;

// Conversions between the screen of a UI view and the world, from the view's state (UiView). Screen
// positions are in pixels from the top-left corner of the viewport, x to the right, y downwards; a depth
// of 0 is the near end of the model view's depth range, 1 its far end.
class UiViewUtility {
public:
    // The world length of that many pixels; 0.0 without a view.
    static double ComputeWorldWidthFromPixel(const IUiView* view, int pixels);
    // The world point shown at the screen position, at that depth. The zero vector without a view or once
    // its model view is gone.
    static Vector3d ScreenPositionToWorldPosition(const IUiView* view, int x, int y, float depth);
    // The line of sight through the point: along the camera direction, parameter 0 at the point, its range
    // spanning the model view's depth range. Null without a view, once its model view is gone, or while the
    // view's knob withholds it.
    static OwnerPtr<ILine3d> WorldPositionToWorldRay(const IUiView* view, const Vector3d& point);
};

}  // namespace drav
