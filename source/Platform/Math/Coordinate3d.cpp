#include "drav/Math/Coordinate3d.h"

#include <cmath>

namespace drav {

namespace {

// A Z axis with X and Y components both below this is too close to the world Z axis for (0, 0, 1) × Z
// to give a well-conditioned X axis; (0, 1, 0) × Z is used instead.
constexpr double NEAR_WORLD_Z = 1.0 / 64.0;

}  // namespace

Coordinate3d::Coordinate3d(const Vector3d& origin, const Vector3d& zAxis)
    : m_origin(origin), m_z(zAxis.GetNormalized()) {
    const bool nearWorldZ = std::fabs(m_z.X()) < NEAR_WORLD_Z && std::fabs(m_z.Y()) < NEAR_WORLD_Z;
    m_x = (nearWorldZ ? Vector3d::UnitY() : Vector3d::UnitZ()).Cross(m_z).GetNormalized();
    m_y = m_z.Cross(m_x);
}

Coordinate3d::Coordinate3d(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis)
    : m_origin(origin), m_x(xAxis.GetNormalized()), m_z(xAxis.Cross(yAxis).GetNormalized()) {
    m_y = m_z.Cross(m_x);
}

}  // namespace drav
