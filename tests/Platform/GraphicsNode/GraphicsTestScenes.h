#pragma once

#include <vector>

#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "GraphicsNode/GraphicsElementShape.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector3d.h"

namespace drav::test {

// A box 1000 long in X, 200 deep in Y and 3000 high, standing on the origin; its body's ids start at 100.
constexpr int BOX_BODY_ID = 100;

inline std::vector<Vector2d> BoxBase() {
    return {{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 200.0}, {0.0, 200.0}};
}

inline OwnerPtr<GraphicsBRepBody> MakeBoxBody() {
    return GraphicsBRepBodyBuilder::MakePrism(BoxBase(), 0.0, 3000.0, GraphicsNodeId(BOX_BODY_ID));
}

// The corners of the box spanning `min` to `max`.
inline std::vector<Vector3d> BoxCorners(const Vector3d& min, const Vector3d& max) {
    std::vector<Vector3d> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.emplace_back((corner & 1) != 0 ? max.X() : min.X(), (corner & 2) != 0 ? max.Y() : min.Y(),
                             (corner & 4) != 0 ? max.Z() : min.Z());
    }
    return corners;
}

// The box body placed in the world by `placement`, under a group, under the shape.
inline OwnerPtr<GraphicsElementShape> MakeShapeWithBox(const Matrix4d& placement) {
    auto group = MakeOwner<GraphicsNodeGroup>();
    group->AddChild(MakeBoxBody(), placement);
    auto shape = MakeOwner<GraphicsElementShape>();
    shape->AddChild(std::move(group), Matrix4d());
    return shape;
}

}  // namespace drav::test
