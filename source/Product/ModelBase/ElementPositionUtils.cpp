/*
 * Reads where an element stands and turns it into plan curves, control points or 3D curves.
 * GetPositionCurve is the gate that lets only lines and arcs through, GetControlPoints samples the
 * curve at fixed factors, and CreateCurve builds a 3D curve from those samples. GetCurve puts a
 * per-document cache in front of CreateCurve. The number and order of the control points link
 * these steps, so a change to one must be carried through to the others.
 */
#include "ModelBase/ElementPositionUtils.h"

#include "ModelBase/ElementDataCache.h"
#include "ModelBase/PlanCurveUtils.h"
#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Model/IElement.h"

namespace qv {

namespace {

const drav::IPositionGeometry* GetPositionGeometry(const drav::IElement* element) {
    const drav::IElementPosition* position = element != nullptr ? element->GetElementPosition() : nullptr;
    return position != nullptr ? position->GetPositionGeometry() : nullptr;
}

// An element's position curve, made at the height last asked.
struct PositionCurveEntry {
    // Tells a curve not yet built from one built and found empty, so an element without a curve
    // position is not worked out again on each call.
    bool made = false;
    double height = 0.0;
    drav::OwnerPtr<drav::ICurve3d> curve;  // empty for an element without a curve position
};

class PositionCurveCache final : public ElementDataCache<PositionCurveCache, PositionCurveEntry> {
    DRAV_OBJECT_KIND(PositionCurveCache, IDocumentObserver)
};

}  // namespace

const drav::ICurve2d* ElementPositionUtils::GetPositionCurve(const drav::IElement* element,
                                                             double* elevation) {
    const drav::IPositionCurve2d* position =
        drav::QueryAs<drav::IPositionCurve2d>(GetPositionGeometry(element));
    const drav::ICurve2d* curve = position != nullptr ? position->GetBaseCurve() : nullptr;
    // A curve of another kind is treated like no curve at all, and the elevation is written only
    // after this test.
    if (!PlanCurveUtils::IsLineOrArc(curve)) {
        return nullptr;
    }
    if (elevation != nullptr) {
        *elevation = position->GetElevation();
    }
    return curve;
}

bool ElementPositionUtils::GetControlPoints(const drav::IElement* element,
                                            const std::optional<double>& height,
                                            std::vector<drav::Vector3d>& points) {
    const drav::IPositionGeometry* geometry = GetPositionGeometry(element);
    drav::Vector3d point;
    if (const drav::IPositionPoint2d* atPoint = drav::QueryAs<drav::IPositionPoint2d>(geometry)) {
        atPoint->GetPoint(point);
    } else if (const drav::IPositionPointOnCurve2d* onCurve =
                   drav::QueryAs<drav::IPositionPointOnCurve2d>(geometry)) {
        onCurve->GetPoint(point);
    } else {
        double elevation = 0.0;
        const drav::ICurve2d* curve = GetPositionCurve(element, &elevation);
        if (curve == nullptr) {
            return false;
        }
        // A given height of 0.0 counts as given. Only an absent one falls back to the position's
        // elevation.
        const double z = height.value_or(elevation);
        points = {PlanCurveUtils::AtHeight(PlanCurveUtils::GetPointAtFactor(*curve, 0.0), z),
                  PlanCurveUtils::AtHeight(PlanCurveUtils::GetPointAtFactor(*curve, 1.0), z)};
        // The third point marks an arc: CreateCurve tells arcs from lines by the number of points
        // alone.
        if (drav::QueryAs<drav::IArc2d>(curve) != nullptr) {
            points.push_back(PlanCurveUtils::AtHeight(PlanCurveUtils::GetPointAtFactor(*curve, 0.5), z));
        }
        return true;
    }
    points = {PlanCurveUtils::AtHeight(point.Vec2d(), height.value_or(point.Z()))};
    return true;
}

drav::OwnerPtr<drav::ICurve3d> ElementPositionUtils::CreateCurve(const drav::IElement* element,
                                                                 const std::optional<double>& height) {
    std::vector<drav::Vector3d> points;
    // The curve test has to come first. A point element would pass GetControlPoints with a single
    // point, and the line built below would then read a second one that does not exist.
    if (GetPositionCurve(element, nullptr) == nullptr || !GetControlPoints(element, height, points)) {
        return nullptr;
    }
    if (points.size() == 3) {
        return drav::IArc3d::Create(points[0], points[1], points[2]);
    }
    return drav::ILine3d::Create(points[0], points[1]);
}

const drav::ICurve3d* ElementPositionUtils::GetCurve(const drav::IElement* element, double height,
                                                     drav::OwnerPtr<drav::ICurve3d>& made) {
    PositionCurveCache* cache = element != nullptr ? PositionCurveCache::Of(*element) : nullptr;
    // Without a cache the caller owns the curve through `made` and must keep it as long as the
    // returned pointer is used. With a cache `made` is left alone.
    if (cache == nullptr) {
        made = CreateCurve(element, height);
        return made.get();
    }
    PositionCurveEntry& entry = cache->Get(*element);
    // One height is kept per element, compared exactly. Asking for 0.0 and then 3.0 replaces the
    // curve, which ends the pointer returned for 0.0, and going back to 0.0 builds it again.
    if (!entry.made || entry.height != height) {
        entry.curve = CreateCurve(element, height);
        entry.height = height;
        entry.made = true;
    }
    return entry.curve.get();
}

}  // namespace qv
