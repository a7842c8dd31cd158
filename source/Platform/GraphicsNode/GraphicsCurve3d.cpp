/*
 * Keeps a line or arc together with its box, which is worked out at construction and again after
 * each transform. The box starts from the two end points, and an arc adds the points where it
 * bulges furthest along each world axis. Copies clone the geometry, so transforming one leaves the
 * other alone.
 */
#include "GraphicsNode/GraphicsCurve3d.h"

#include <cmath>
#include <utility>

#include "drav/Geometry/IArc3d.h"
#include "drav/Geometry/ILine3d.h"

namespace drav {

namespace {

constexpr double PI = 3.14159265358979323846;

double Component(const Vector3d& vector, int axis) {
    return axis == 0 ? vector.X() : axis == 1 ? vector.Y() : vector.Z();
}

// An arc is extreme along a world axis where its tangent is perpendicular to that axis: twice a turn.
void MergeArcExtremes(const IArc3d& arc, Box3d& box) {
    Vector3d center;
    Vector3d atZero;
    Vector3d atQuarter;
    arc.GetCenter(center);
    arc.GetPoint(0.0, atZero);
    arc.GetPoint(PI / 2.0, atQuarter);
    // The arc's points are center + x cos(t) + y sin(t), with x and y the radius vectors at
    // parameters 0 and a quarter turn.
    const Vector3d x = atZero - center;
    const Vector3d y = atQuarter - center;
    const double start = arc.GetStartParameter();
    const double end = arc.GetEndParameter();
    for (int axis = 0; axis < 3; ++axis) {
        // Along one axis that sum peaks at atan2(y, x) and is lowest half a turn later. If both
        // components are 0 the arc is flat along the axis, and whichever point is merged does no
        // harm.
        const double extreme = std::atan2(Component(y, axis), Component(x, axis));
        for (const double candidate : {extreme, extreme + PI}) {
            // The first parameter at or after the start with that angle.
            const double parameter =
                start + std::fmod(std::fmod(candidate - start, 2.0 * PI) + 2.0 * PI, 2.0 * PI);
            // fmod keeps the sign of its first argument, so a turn is added and the rest taken
            // again to land in [0, 2 PI). On an arc from 0 to PI, the Y candidates PI / 2 and 3 PI
            // / 2 stay as they are: the first is merged, the second lies past the end.
            if (parameter <= end) {
                Vector3d point;
                arc.GetPoint(parameter, point);
                box.MergePoint(point);
            }
        }
    }
}

}  // namespace

// m_opCurve must be declared before m_box, because MakeBox() reads it.
GraphicsCurve3d::GraphicsCurve3d(OwnerPtr<ICurve3d> curve) : m_opCurve(std::move(curve)), m_box(MakeBox()) {}

GraphicsCurve3d::GraphicsCurve3d(const GraphicsCurve3d& other)
    : GraphicsNode(other),
      m_opCurve(other.m_opCurve ? other.m_opCurve->Clone() : nullptr),
      m_box(other.m_box) {}

Box3d GraphicsCurve3d::MakeBox() const {
    Box3d box;
    if (!m_opCurve) {
        return box;
    }
    Vector3d start;
    Vector3d end;
    m_opCurve->GetStartPoint(start);
    m_opCurve->GetEndPoint(end);
    box.MergePoint(start);
    box.MergePoint(end);
    if (const IArc3d* arc = QueryAs<IArc3d>(m_opCurve.get())) {
        MergeArcExtremes(*arc, box);
    }
    return box;
}

OwnerPtr<IGraphicsCurve3d> GraphicsCurve3d::Clone() const {
    return MakeOwner<GraphicsCurve3d>(*this);
}

void GraphicsCurve3d::Transform(const Matrix4d& transform) {
    if (!m_opCurve) {
        return;
    }
    Vector3d start;
    Vector3d end;
    m_opCurve->GetStartPoint(start);
    m_opCurve->GetEndPoint(end);
    start = transform.TransformPoint(start);
    end = transform.TransformPoint(end);
    if (QueryAs<IArc3d>(m_opCurve.get()) != nullptr) {
        // A rigid motion keeps the arc through its moved start, middle and end.
        Vector3d middle;
        // Taken from the old curve before it is replaced; the middle tells which of the arcs
        // between the two ends is meant.
        m_opCurve->GetPoint((m_opCurve->GetStartParameter() + m_opCurve->GetEndParameter()) / 2.0, middle);
        m_opCurve = IArc3d::Create(start, end, transform.TransformPoint(middle));
    } else {
        m_opCurve = ILine3d::Create(start, end);
    }
    // GetBox() returns the stored box, so it has to follow the new curve.
    m_box = MakeBox();
}

OwnerPtr<IGraphicsCurve3d> IGraphicsCurve3d::Create(const ICurve3d& curve) {
    // The node owns a clone, and the caller's curve stays the caller's.
    return MakeOwner<GraphicsCurve3d>(curve.Clone());
}

}  // namespace drav
