#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "drav/Foundation/Constants.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Geometry/IPlane.h"
#include "drav/Math/Intervald.h"
#include "drav/Math/Vector3d.h"

namespace drav {

// A planar face bounded by one closed loop of straight segments.
class IFace : public IObject {
    DRAV_ROOT_OBJECT_KIND(IFace)
public:
    virtual ~IFace() = default;

    // The face whose boundary runs through `vertices` in order and back to the first. Its normal is the one
    // from whose tip the boundary is seen counter-clockwise. Empty for fewer than three vertices, two
    // consecutive ones (the last and the first included) no more than Constants::LENGTH_EPS apart, a face no
    // wider than that (collinear vertices), or a vertex farther than that from the face's plane.
    static OwnerPtr<IFace> Create(const std::vector<Vector3d>& vertices);

    // Through the first vertex, with the face's normal; unbounded.
    virtual const IPlane* GetPlane() const = 0;
    // The segments from each vertex to the next, the last back to the first.
    virtual std::size_t GetBoundaryCurveCount() const = 0;
    // Null when the index is out of range.
    virtual const ICurve3d* GetBoundaryCurve(std::size_t index) const = 0;
    virtual OwnerPtr<IFace> Clone() const = 0;
};

class PlanarFace final : public IFace {
    DRAV_OBJECT_KIND(PlanarFace, IFace)
public:
    PlanarFace(std::vector<Vector3d> vertices, OwnerPtr<IPlane> plane,
               std::vector<OwnerPtr<ILine3d>> boundary)
        : m_vertices(std::move(vertices)), m_opPlane(std::move(plane)), m_boundary(std::move(boundary)) {}

    const IPlane* GetPlane() const override { return m_opPlane.get(); }
    std::size_t GetBoundaryCurveCount() const override { return m_boundary.size(); }
    const ICurve3d* GetBoundaryCurve(std::size_t index) const override {
        return index < m_boundary.size() ? m_boundary[index].get() : nullptr;
    }
    OwnerPtr<IFace> Clone() const override { return Create(m_vertices); }

private:
    std::vector<Vector3d> m_vertices;
    OwnerPtr<IPlane> m_opPlane;
    std::vector<OwnerPtr<ILine3d>> m_boundary;
};

inline OwnerPtr<IFace> IFace::Create(const std::vector<Vector3d>& vertices) {
    const std::size_t count = vertices.size();
    if (count < 3) {
        return nullptr;
    }
    std::vector<OwnerPtr<ILine3d>> boundary;
    // Newell's normal, twice the area long, taken about the first vertex.
    Vector3d normal;
    double longestSide = 0.0;
    for (std::size_t index = 0; index < count; ++index) {
        const Vector3d& start = vertices[index];
        const Vector3d& end = vertices[(index + 1) % count];
        boundary.push_back(ILine3d::Create(start, end));
        if (!boundary.back()) {
            return nullptr;
        }
        normal += (start - vertices[0]).Cross(end - vertices[0]);
        longestSide = std::max(longestSide, (end - start).Length());
    }
    // Twice the area over the longest side bounds the face's width from below, as a triangle's height.
    const double doubleArea = normal.Normalize();
    if (doubleArea / longestSide <= Constants::LENGTH_EPS) {
        return nullptr;
    }
    for (const Vector3d& vertex : vertices) {
        if (std::fabs((vertex - vertices[0]).Dot(normal)) > Constants::LENGTH_EPS) {
            return nullptr;
        }
    }
    const Intervald unbounded(Constants::MATH_NEGINFINITY, Constants::MATH_INFINITY);
    return MakeOwner<PlanarFace>(vertices, IPlane::Create(vertices[0], normal, unbounded, unbounded),
                                 std::move(boundary));
}

}  // namespace drav
