#pragma once

#include <cmath>

namespace drav {

// A point or vector of a plane, in world units (millimetres) or planar coordinates.
class Vector2d {
public:
    constexpr Vector2d() = default;
    constexpr Vector2d(double x, double y) : m_x(x), m_y(y) {}

    constexpr double X() const { return m_x; }
    constexpr double Y() const { return m_y; }
    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }

    constexpr double Dot(const Vector2d& other) const { return m_x * other.m_x + m_y * other.m_y; }
    // The Z component of the cross product of the two vectors taken in the XY plane.
    constexpr double Cross(const Vector2d& other) const { return m_x * other.m_y - m_y * other.m_x; }
    double Length() const { return std::hypot(m_x, m_y); }
    constexpr double SqrLength() const { return Dot(*this); }

    constexpr Vector2d operator-() const { return {-m_x, -m_y}; }
    constexpr Vector2d operator+(const Vector2d& other) const { return {m_x + other.m_x, m_y + other.m_y}; }
    constexpr Vector2d operator-(const Vector2d& other) const { return {m_x - other.m_x, m_y - other.m_y}; }
    constexpr Vector2d operator*(double factor) const { return {m_x * factor, m_y * factor}; }
    constexpr Vector2d operator/(double divisor) const { return {m_x / divisor, m_y / divisor}; }
    Vector2d& operator+=(const Vector2d& other) { return *this = *this + other; }
    Vector2d& operator-=(const Vector2d& other) { return *this = *this - other; }
    Vector2d& operator*=(double factor) { return *this = *this * factor; }
    Vector2d& operator/=(double divisor) { return *this = *this / divisor; }

    // Exact comparison; use a tolerance wherever values come from computation.
    constexpr bool operator==(const Vector2d& other) const { return m_x == other.m_x && m_y == other.m_y; }
    constexpr bool operator!=(const Vector2d& other) const { return !(*this == other); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

constexpr Vector2d operator*(double factor, const Vector2d& vector) {
    return vector * factor;
}

}  // namespace drav
