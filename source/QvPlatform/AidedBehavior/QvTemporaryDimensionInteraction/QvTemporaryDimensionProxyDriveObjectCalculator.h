#pragma once

#include "drav/Math/Vector3d.h"

namespace drav {
class IModelView;
}  // namespace drav

namespace qv {

class ITemporaryDimensionProxyDriveObject;
class TemporaryArcDimension;
class TemporaryLengthDimension;

// The calculators move one pending point of an element being placed so that the dimension the user typed
// into takes the typed value: the proxy has already recorded that dimension and the value. Each serves one
// placing status and checks it itself. A dimension of a kind a calculator does not handle is no failure:
// nothing moves and the answer is true. A failure after the point has moved leaves it moved.

// Status 1: moves point 0 so that a reference length dimension measures the typed length.
class ProxyDriveObjectPointCalculator {
public:
    static bool Calculate(const drav::IModelView* pModelView,
                          ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
    // Puts both proxy ends of every length dimension on point 0, keeping their normals.
    static bool UpdateDimensions(const drav::IModelView* pModelView,
                                 ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
};

// Status 2: moves point 1 so that the line's angle dimension shows the typed angle in degrees (the line keeps
// its length) or its length dimension the typed length (the line keeps its direction).
class ProxyDriveObjectLinearCalculator {
public:
    static bool Calculate(const drav::IModelView* pModelView,
                          ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
    // Re-anchors the proxy references of the angle and length dimensions at the moved points; the answer is
    // that of the last dimension updated, true when there was none.
    static bool UpdateDimensions(const drav::IModelView* pModelView,
                                 ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
    // Both proxy ends take the line's direction in the work plane as their normal.
    static bool UpdateLengthDimension(const drav::IModelView* pModelView,
                                      ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                                      TemporaryLengthDimension* pLengthDimension);
    // The target runs along the line from point 1, the other along the view's X axis from point 0.
    static bool UpdateArcDimension(const drav::IModelView* pModelView,
                                   ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                                   TemporaryArcDimension* pArcDimension);
};

// Status 3 of an arc by three points: moves the point on the arc (point 2) so that the arc through start and
// end takes the typed radius, on the side of the old point, as the shorter or the longer arc as it was. A
// radius below half the chord is refused with a notification to the user.
class ProxyDriveObjectArcBy3PtsCalculator {
public:
    static bool Calculate(const drav::IModelView* pModelView,
                          ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
    // Leaves the dimensions as they are.
    static bool UpdateDimensions(const drav::IModelView* pModelView,
                                 ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
};

// Status 3 of an arc by centre and end point: moves the end-direction point (point 2) so that the arc sweeps
// the typed angle in degrees from its start, turning the way the arc turned.
class ProxyDriveObjectArcByCenterEndPtCalculator {
public:
    static bool Calculate(const drav::IModelView* pModelView,
                          ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
    // Leaves the dimensions as they are.
    static bool UpdateDimensions(const drav::IModelView* pModelView,
                                 ITemporaryDimensionProxyDriveObject* pProxyDriveObject);
};

// Whether `point` lies on the right of the way from `start` to `end`, seen from the tip of `normal`; false
// for a point on the start.
bool IsOnRightSide(const drav::Vector3d& start, const drav::Vector3d& end, const drav::Vector3d& point,
                   const drav::Vector3d& normal);

}  // namespace qv
