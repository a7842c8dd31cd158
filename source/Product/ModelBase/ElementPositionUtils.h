#pragma once

#include <optional>
#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"
#include "drav/Geometry/ICurve3d.h"
#include "drav/Math/Vector3d.h"

namespace drav {
class IElement;
}  // namespace drav

namespace qv {

// Where an element stands, read from its position (drav::IElement::GetElementPosition).
//
// Control points, in this order: a curve element's start (factor 0.0), its end (factor 1.0) and, for an
// arc, its midpoint (factor 0.5); a point element's single position point.
class ElementPositionUtils {
public:
    // The base curve of a curve position that is a line or an arc; null for any other element. `elevation`,
    // when given, receives the position's elevation.
    static const drav::ICurve2d* GetPositionCurve(const drav::IElement* element, double* elevation);
    // Replaces `points` with the element's control points, at `height` when given, else at the position's
    // own elevation. False, `points` untouched, for an element placed neither by a point nor by a line or
    // an arc.
    static bool GetControlPoints(const drav::IElement* element, const std::optional<double>& height,
                                 std::vector<drav::Vector3d>& points);
    // The curve through a curve element's control points: a drav::ILine3d from start to end, or a
    // drav::IArc3d from start through the midpoint to end. Empty for point elements and elements without
    // a curve position.
    static drav::OwnerPtr<drav::ICurve3d> CreateCurve(const drav::IElement* element,
                                                      const std::optional<double>& height);
    // The curve CreateCurve makes at `height`, kept with the element in its document until the element
    // changes or goes (the document tells its observers), so that frames asked on every mouse move do not
    // build it again. Valid until then; an element outside a document gets a curve made afresh into `made`.
    static const drav::ICurve3d* GetCurve(const drav::IElement* element, double height,
                                          drav::OwnerPtr<drav::ICurve3d>& made);
};

}  // namespace qv
