#pragma once

#include <cmath>

#include "Math/Vector2d.h"

namespace drav {

// A point or vector of the world, in millimetres, Z up.
class Vector3d {
public:
    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

    static constexpr Vector3d Zero() { return {}; }
    static constexpr Vector3d UnitX() { return {1.0, 0.0, 0.0}; }
    static constexpr Vector3d UnitY() { return {0.0, 1.0, 0.0}; }
    static constexpr Vector3d UnitZ() { return {0.0, 0.0, 1.0}; }

    constexpr double X() const { return m_x; }
    constexpr double Y() const { return m_y; }
    constexpr double Z() const { return m_z; }
    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }
    void SetZ(double z) { m_z = z; }
    // The XY part, as a plan view sees the point.
    constexpr Vector2d Vec2d() const { return {m_x, m_y}; }

    constexpr double Dot(const Vector3d& other) const {
        return m_x * other.m_x + m_y * other.m_y + m_z * other.m_z;
    }
    constexpr Vector3d Cross(const Vector3d& other) const {
        return {m_y * other.m_z - m_z * other.m_y, m_z * other.m_x - m_x * other.m_z,
                m_x * other.m_y - m_y * other.m_x};
    }
    // hypot keeps tiny and huge vectors from underflowing or overflowing to a wrong length. The two-argument
    // form, nested: libc++'s three-argument form squares without scaling.
    double Length() const { return std::hypot(std::hypot(m_x, m_y), m_z); }
    constexpr double SqrLength() const { return Dot(*this); }

    // Makes the vector unit length and returns its former length. A zero vector stays zero.
    double Normalize() {
        const double length = Length();
        if (length > 0.0) {
            *this /= length;
        }
        return length;
    }
    Vector3d GetNormalized() const {
        Vector3d normalized = *this;
        normalized.Normalize();
        return normalized;
    }
    // Whether the length is at most `tolerance` (an absolute length).
    bool IsZero(double tolerance) const { return Length() <= tolerance; }

    constexpr Vector3d operator-() const { return {-m_x, -m_y, -m_z}; }
    constexpr Vector3d operator+(const Vector3d& other) const {
        return {m_x + other.m_x, m_y + other.m_y, m_z + other.m_z};
    }
    constexpr Vector3d operator-(const Vector3d& other) const {
        return {m_x - other.m_x, m_y - other.m_y, m_z - other.m_z};
    }
    constexpr Vector3d operator*(double factor) const { return {m_x * factor, m_y * factor, m_z * factor}; }
    constexpr Vector3d operator/(double divisor) const {
        return {m_x / divisor, m_y / divisor, m_z / divisor};
    }
    Vector3d& operator+=(const Vector3d& other) { return *this = *this + other; }
    Vector3d& operator-=(const Vector3d& other) { return *this = *this - other; }
    Vector3d& operator*=(double factor) { return *this = *this * factor; }
    Vector3d& operator/=(double divisor) { return *this = *this / divisor; }

    // Exact comparison; use Vector3dUtils::IsEqual wherever values come from computation.
    constexpr bool operator==(const Vector3d& other) const {
        return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
    }
    constexpr bool operator!=(const Vector3d& other) const { return !(*this == other); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

constexpr Vector3d operator*(double factor, const Vector3d& vector) {
    return vector * factor;
}

}  // namespace drav
