#include "GraphicsNode/GraphicsPlane.h"

#include <utility>

#include "drav/Foundation/Constants.h"
#include "drav/Math/Vector3dUtils.h"

namespace drav {

GraphicsPlane::GraphicsPlane(OwnerPtr<IPlane> plane) : m_opPlane(std::move(plane)) {}

OwnerPtr<IGraphicsPlane> IGraphicsPlane::CreateByDirections(const Vector3d& origin,
                                                            const Vector3d& directionU,
                                                            const Vector3d& directionV) {
    // A zero direction is parallel to nothing, so it is refused on its own.
    if (directionU == Vector3d::Zero() || directionV == Vector3d::Zero() ||
        Vector3dUtils::IsParallel(directionU, directionV, Constants::DOUBLE_EPS)) {
        return nullptr;
    }
    const Intervald unbounded(Constants::MATH_NEGINFINITY, Constants::MATH_INFINITY);
    return MakeOwner<GraphicsPlane>(IPlane::Create(origin, directionU, directionV, unbounded, unbounded));
}

}  // namespace drav
