#pragma once

#include "Math/Vector3d.h"

namespace drav {
class IUiView;
}  // namespace drav

namespace qv {

class ITemporaryDimensionDriveObject;
class TemporaryArcDimension;
class TemporaryLengthDimension;

// The self dimensions of a line-like drive object, made in the view's document but not listed in the
// drive object. `lineDir` is the unit direction of the line from point 0 to point 1 in the work plane.
class TemporaryDimensionCreatorUtils {
public:
    // The line's length: null after a failed check, and without a message for a grid line or an element
    // joined at both ends.
    static TemporaryLengthDimension* CreateLengthDimensionForLinear(
        drav::IUiView* uiView, ITemporaryDimensionDriveObject* driveObject, const drav::Vector3d& lineDir);
    // The line's angle to the view's X axis (free lines) or to the element it is joined to at one end: null
    // after a failed check, and without a message for a line along a view axis, an element joined at both
    // ends, or one joined to an element whose position curve is an arc.
    static TemporaryArcDimension* CreateArcDimensionForLinear(drav::IUiView* uiView,
                                                              ITemporaryDimensionDriveObject* driveObject,
                                                              const drav::Vector3d& lineDir);
};

}  // namespace qv
