/*
 * Wraps a single curve or body in a new element shape under a default-constructed matrix, passing
 * an empty input on as an empty shape.
 */
#include "ModelBase/ElementBuildUtils.h"

#include "GraphicsNode/GraphicsCurve3d.h"
#include "GraphicsNode/GraphicsElementShape.h"

namespace qv {

drav::OwnerPtr<drav::IGraphicsElementShape> ElementBuildUtils::MakeCurveShape(const drav::ICurve3d* curve) {
    if (curve == nullptr) {
        return nullptr;
    }
    // The node gets its own copy because the caller keeps its curve: PlaceOnCurve passes a
    // temporary that is gone after the statement.
    auto node = drav::MakeOwner<drav::GraphicsCurve3d>(curve->Clone());
    node->SetId(drav::GraphicsNodeId(1));
    auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
    shape->AddChild(std::move(node), drav::Matrix4d());
    return shape;
}

drav::OwnerPtr<drav::IGraphicsElementShape> ElementBuildUtils::MakeBodyShape(
    drav::OwnerPtr<drav::GraphicsBRepBody> body) {
    if (!body) {
        return nullptr;
    }
    auto shape = drav::MakeOwner<drav::GraphicsElementShape>();
    shape->AddChild(std::move(body), drav::Matrix4d());
    return shape;
}

}  // namespace qv
