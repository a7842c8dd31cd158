#pragma once

#include "drav/Math/Vector3d.h"

namespace drav {

// A right-handed orthonormal frame: an origin and unit X, Y and Z axes.
class Coordinate3d {
public:
    // The world frame: origin zero and the world axes.
    Coordinate3d() = default;
    // From an origin and a Z axis (normalised here). X is the unit vector along (0, 0, 1) × Z, or along
    // (0, 1, 0) × Z when Z is near the world Z axis (its X and Y components both below 1/64), and
    // Y = Z × X; so a frame with Z = (0, 0, 1) has the world axes. A zero Z axis gives zero axes.
    Coordinate3d(const Vector3d& origin, const Vector3d& zAxis);
    // From an origin, an X and a Y axis: X normalised, Z = X × Y normalised and Y = Z × X, so Y keeps only
    // its part perpendicular to X. Parallel X and Y give zero Y and Z axes.
    Coordinate3d(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis);

    const Vector3d& GetOrigin() const { return m_origin; }
    const Vector3d& GetX() const { return m_x; }
    const Vector3d& GetY() const { return m_y; }
    const Vector3d& GetZ() const { return m_z; }

    // Exact comparison, for telling the default frame apart; see Coordinate3dUtils::IsEqual otherwise.
    bool operator==(const Coordinate3d& other) const {
        return m_origin == other.m_origin && m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
    }
    bool operator!=(const Coordinate3d& other) const { return !(*this == other); }

private:
    Vector3d m_origin;
    Vector3d m_x = Vector3d::UnitX();
    Vector3d m_y = Vector3d::UnitY();
    Vector3d m_z = Vector3d::UnitZ();
};

}  // namespace drav
