/*
 * Implements a circular arc in the plane whose parameter is the angle in radians from the +X axis.
 * The factory checks the size once, and the arc never changes afterwards.
 */
#include "drav/Geometry/IArc2d.h"

#include <cmath>

#include "drav/Foundation/Constants.h"

namespace drav {

namespace {

class Arc2d final : public IArc2d {
public:
    Arc2d(const Vector2d& center, double radius, double startAngle, double endAngle)
        : m_center(center), m_radius(radius), m_startAngle(startAngle), m_endAngle(endAngle) {}

    double GetStartParameter() const override { return m_startAngle; }
    double GetEndParameter() const override { return m_endAngle; }
    void GetPoint(double parameter, Vector2d& point) const override {
        point = m_center + Vector2d(std::cos(parameter), std::sin(parameter)) * m_radius;
    }

    void GetCenter(Vector2d& center) const override { center = m_center; }
    double GetRadius() const override { return m_radius; }

private:
    Vector2d m_center;
    double m_radius;
    double m_startAngle;
    double m_endAngle;
};

}  // namespace

// The sweep may be negative, hence the absolute value: radius 2 about (0, 0) from 0 to -π/2 runs
// clockwise from (2, 0) to (0, -2). Null when the radius or the arc length is within LENGTH_EPS.
OwnerPtr<IArc2d> IArc2d::Create(const Vector2d& center, double radius, double startAngle, double endAngle) {
    if (radius <= Constants::LENGTH_EPS ||
        radius * std::fabs(endAngle - startAngle) <= Constants::LENGTH_EPS) {
        return nullptr;
    }
    return MakeOwner<Arc2d>(center, radius, startAngle, endAngle);
}

}  // namespace drav
