#pragma once

#include <algorithm>
#include <limits>

#include "drav/Math/Matrix4d.h"
#include "drav/Math/Vector3d.h"

namespace drav {

// An axis-aligned box of the world, closed: its faces belong to it. The empty box holds no point.
class Box3d {
public:
    // The empty box.
    Box3d() = default;

    bool IsEmpty() const { return m_min.X() > m_max.X(); }
    // Meaningless for the empty box.
    const Vector3d& GetMin() const { return m_min; }
    const Vector3d& GetMax() const { return m_max; }

    void MergePoint(const Vector3d& point) {
        m_min = {std::min(m_min.X(), point.X()), std::min(m_min.Y(), point.Y()),
                 std::min(m_min.Z(), point.Z())};
        m_max = {std::max(m_max.X(), point.X()), std::max(m_max.Y(), point.Y()),
                 std::max(m_max.Z(), point.Z())};
    }
    void Merge(const Box3d& other) {
        if (!other.IsEmpty()) {
            MergePoint(other.m_min);
            MergePoint(other.m_max);
        }
    }

    // Whether the boxes share a point; touching boxes do, the empty box shares none.
    bool Intersects(const Box3d& other) const {
        return !IsEmpty() && !other.IsEmpty() && m_min.X() <= other.m_max.X() &&
               other.m_min.X() <= m_max.X() && m_min.Y() <= other.m_max.Y() && other.m_min.Y() <= m_max.Y() &&
               m_min.Z() <= other.m_max.Z() && other.m_min.Z() <= m_max.Z();
    }

    // The box of the eight transformed corners: it holds everything the box held, transformed.
    Box3d Transformed(const Matrix4d& transform) const {
        Box3d box;
        if (IsEmpty()) {
            return box;
        }
        for (int corner = 0; corner < 8; ++corner) {
            box.MergePoint(transform.TransformPoint({(corner & 1) != 0 ? m_max.X() : m_min.X(),
                                                     (corner & 2) != 0 ? m_max.Y() : m_min.Y(),
                                                     (corner & 4) != 0 ? m_max.Z() : m_min.Z()}));
        }
        return box;
    }

private:
    static constexpr double INF = std::numeric_limits<double>::infinity();
    Vector3d m_min{INF, INF, INF};
    Vector3d m_max{-INF, -INF, -INF};
};

}  // namespace drav
