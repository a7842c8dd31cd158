#pragma once

#include <utility>
#include <vector>

#include "Foundation/ElementId.h"
#include "Foundation/OwnerPtr.h"
#include "Geometry/ICurve3d.h"
#include "Math/Vector2d.h"
#include "Math/Vector3d.h"
#include "Model/JoinPosition.h"

namespace drav {
class IDocument;
class IElement;
class IInstance;
class IModelView;
}  // namespace drav

namespace qv {

class TemporaryDimensionBase;
class TemporaryDimensionGripPoint;

// Element queries of the temporary-dimension library. Every element function works from the element's
// position (a curve, or a point) and its joins, from which the element's body is built as well.
//
// Order of an element's points, shared with OxaTemporaryDimensionCommonUtils: point 0 is the start
// (factor 0.0), point 1 the end (factor 1.0), point 2 the midpoint of an arc (factor 0.5).
// Sides of a wall (qv::WallSide): walking the location curve in a plan view, the exterior side is on the
// left (UnitZ × tangent), the interior side on the right.
class TemporaryDimensionUtils {
public:
    // The element's direction: unit start -> end for a curve element (the chord for an arc); a hosted
    // point element's host tangent at its point (its local X); a free point element's local X. UnitX when
    // the element has no direction.
    static drav::Vector3d GetElementDir(const drav::IElement* element, const drav::IModelView* modelView);

    // The element joined to `element` at its start or end (middle joins do not count): the other element
    // of the first join listed at that end. `joinedPosition`, when given, receives where the join sits on
    // the joined element (Middle for a T-join onto it). False, `joined` untouched, without a join there
    // (see ElementJoinQuery::GetJoinedElement).
    static bool GetJoinElement(const drav::IElement* element, const drav::JoinPosition& position,
                               const drav::IElement*& joined, drav::JoinPosition* joinedPosition);

    // At the joined end `end` of the element: `point` = that end of its location curve, `direction` = the
    // element's unit direction away from that end, `joinDirection` = the joined element's unit in-plane
    // direction at the join pointing away from it (for a T-join onto the other's middle: the other's own
    // direction where the element meets it). False, outputs untouched, when that end has no join or one
    // of the two elements has no position curve.
    static bool GetElementEdgeJoinPointAndDirection(const drav::IElement* element,
                                                    const drav::JoinPosition& end, drav::Vector3d& point,
                                                    drav::Vector3d& direction, drav::Vector3d& joinDirection);

    // The element's position curve through its control points: an ILine3d (start -> end) or an IArc3d
    // (start, end, midpoint), at the curve's own height. Empty for point elements or no element.
    static drav::OwnerPtr<drav::ICurve3d> CreatePositionCurveByControlPoint(const drav::IElement* element);

    // The factor of `point` on the element's position curve, judged in plan (Z ignored): 0.0 at the start,
    // 1.0 at the end, proportional to length (to angle on an arc). False, factor untouched, when the point
    // is farther than LENGTH_EPS from the curve, or there is no curve.
    static bool GetPositionPointFactorOnGeometry(const drav::IElement* element,
                                                 const drav::IModelView* modelView,
                                                 const drav::Vector3d& point, double& factor);

    // Appends the two corner pairs of a door or window in a wall: pair 0 on the host's exterior face line,
    // pair 1 on its interior face line; in each pair first the start-side jamb (position - w/2 along the
    // host) then the end-side jamb (+ w/2), at the height of the view's origin. `position` is the
    // opening's position point in plan. False, nothing appended, for a null view, an instance that is no
    // door or window, one without a host wall, or an opening that does not fit on its host there.
    static bool GetWindowCornerPoints(const drav::IModelView* modelView, const drav::IInstance* instance,
                                      const drav::Vector2d& position,
                                      std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPoints);
    // The same for a wall hole (an instance that is no qv::IStructureWallHole appends nothing).
    static bool GetWallHoleCornerPoints(const drav::IModelView* modelView, const drav::IInstance* instance,
                                        const drav::Vector2d& position,
                                        std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPoints);

    // The temporary dimension that `element` is, or null.
    static const qv::TemporaryDimensionBase* IsTemporaryDimension(const drav::IElement* element);
    // The temporary-dimension grip point that `element` is, or null.
    static const qv::TemporaryDimensionGripPoint* CastToTemporaryDimensionGripPoint(
        const drav::IElement* element);
    // The unit direction along which the length dimension `dimensionId` measures.
    static drav::Vector3d GetLengthDimensionDirection(const drav::IDocument* document,
                                                      const drav::ElementId& dimensionId);
    // The grip-point elements of the length dimension `dimensionId`, where a drag of one of its ends starts:
    // the target-side one and the other-side one. False, both null, when the document holds no such length
    // dimension or the dimension lacks either of them.
    static bool GetTemporaryDimensionGripPoints(const drav::IDocument* document,
                                                const drav::ElementId& dimensionId,
                                                drav::IElement*& targetSideGripPoint,
                                                drav::IElement*& otherSideGripPoint);
};

}  // namespace qv
