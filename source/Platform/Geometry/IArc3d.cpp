/*
 * Builds a circular arc in space from three points and evaluates it by angle. The factory finds
 * the circle through the points, then sets up a frame in which the start point lies at parameter 0
 * and angles grow through the middle point to the end. Points are later computed from that frame
 * alone, so the three input points are not kept.
 */
#include "drav/Geometry/IArc3d.h"

#include <algorithm>
#include <cmath>

#include "drav/Foundation/Constants.h"

namespace drav {

namespace {

constexpr double TWO_PI = 6.28318530717958647692;

class Arc3d final : public IArc3d {
public:
    // `xAxis` is the unit direction of parameter 0; the Y axis of the arc's plane is normal × xAxis.
    Arc3d(const Vector3d& center, double radius, const Vector3d& normal, const Vector3d& xAxis,
          double startParameter, double endParameter)
        : m_center(center),
          m_radius(radius),
          m_normal(normal),
          m_xAxis(xAxis),
          m_yAxis(normal.Cross(xAxis)),
          m_startParameter(startParameter),
          m_endParameter(endParameter) {}

    double GetStartParameter() const override { return m_startParameter; }
    double GetEndParameter() const override { return m_endParameter; }
    void GetPoint(double parameter, Vector3d& point) const override {
        point = m_center + (m_xAxis * std::cos(parameter) + m_yAxis * std::sin(parameter)) * m_radius;
    }
    // Moves the ends along the same circle; the frame and so the meaning of each angle stay fixed.
    // The range is stored unchecked, even if empty or reversed.
    void SetRange(double startParameter, double endParameter) override {
        m_startParameter = startParameter;
        m_endParameter = endParameter;
    }
    OwnerPtr<ICurve3d> Clone() const override { return MakeOwner<Arc3d>(*this); }

    void GetCenter(Vector3d& center) const override { center = m_center; }
    double GetRadius() const override { return m_radius; }
    void GetNormal(Vector3d& normal) const override { normal = m_normal; }

private:
    Vector3d m_center;
    double m_radius;
    Vector3d m_normal;
    Vector3d m_xAxis;
    Vector3d m_yAxis;
    double m_startParameter;
    double m_endParameter;
};

}  // namespace

OwnerPtr<IArc3d> IArc3d::Create(const Vector3d& start, const Vector3d& end, const Vector3d& onArc) {
    const Vector3d toOnArc = onArc - start;
    const Vector3d toEnd = end - start;
    const double longestSide = std::max({toOnArc.Length(), toEnd.Length(), (end - onArc).Length()});
    // This order of the factors makes start, onArc, end run counter-clockwise about the normal,
    // which is why the positive sweep below passes through onArc.
    const Vector3d normal = toOnArc.Cross(toEnd);
    const double doubleArea = normal.Length();
    // The smallest height of the triangle is at most its shortest side, so this refuses coincident points
    // as well as collinear ones.
    if (longestSide <= Constants::LENGTH_EPS || doubleArea / longestSide <= Constants::LENGTH_EPS) {
        return nullptr;
    }
    // Circumcentre of the triangle start, onArc, end.
    const Vector3d center =
        start + (normal.Cross(toOnArc) * toEnd.SqrLength() + toEnd.Cross(normal) * toOnArc.SqrLength()) /
                    (2.0 * doubleArea * doubleArea);
    // Normalize returns the length before scaling, which is the radius, and leaves the unit
    // direction to the start point. For (1, 0, 0), (0, 1, 0), (-1, 0, 0) the centre is the origin
    // and the radius 1.
    Vector3d xAxis = start - center;
    const double radius = xAxis.Normalize();
    const Vector3d unitNormal = normal / doubleArea;
    const Vector3d toEndFromCenter = end - center;
    double sweep = std::atan2(toEndFromCenter.Dot(unitNormal.Cross(xAxis)), toEndFromCenter.Dot(xAxis));
    // atan2 gives at most half a turn either way. With start (1, 0, 0), onArc (0, 1, 0) and end
    // (0, -1, 0) it gives -π/2, and adding a turn yields 3π/2, the way round through onArc.
    if (sweep <= 0.0) {
        sweep += TWO_PI;
    }
    return MakeOwner<Arc3d>(center, radius, unitNormal, xAxis, 0.0, sweep);
}

}  // namespace drav
