#pragma once

#include <utility>

#include "GraphicsNode/GraphicsBRep.h"
#include "Model/Element.h"
#include "ModelBase/ElementPositionUtils.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"

namespace qv {

// Shapes and positions of the product's elements. Shapes are built in world coordinates, their nodes
// numbered from 1.
class ElementBuildUtils {
public:
    // A shape of one curve node (id 1); empty for a null curve.
    static drav::OwnerPtr<drav::IGraphicsElementShape> MakeCurveShape(const drav::ICurve3d* curve);
    // A shape holding the body as its only child; empty for an empty body.
    static drav::OwnerPtr<drav::IGraphicsElementShape> MakeBodyShape(
        drav::OwnerPtr<drav::GraphicsBRepBody> body);

    // Places a line-like element (a grid line, a reference plane) on the plan curve: a curve position at
    // the elevation, and a shape of that curve drawn at the elevation.
    template <class Interface>
    static void PlaceOnCurve(drav::Element<Interface>& element, drav::OwnerPtr<drav::ICurve2d> curve,
                             double elevation) {
        element.SetElementPosition(drav::MakeOwner<drav::ElementPosition>(
            drav::MakeOwner<drav::PositionCurve2d>(std::move(curve), elevation)));
        element.SetElementShape(MakeCurveShape(ElementPositionUtils::CreateCurve(&element, elevation).get()));
    }
};

}  // namespace qv
