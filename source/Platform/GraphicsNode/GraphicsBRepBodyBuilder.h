#pragma once

#include <vector>

#include "GraphicsNode/GraphicsBRep.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector2d.h"

namespace drav {

class GraphicsBRepBodyBuilder {
public:
    // The body of the prism over a simple polygon: `baseCorners` counter-clockwise in plan, at the height
    // `baseElevation`, extruded upwards by `height`. Its faces are planar with outward normals; its edges are
    // straight, from corner to corner.
    //
    // With n corners the body has n + 2 faces and 3n edges, and takes the 4n + 3 node ids from `firstNodeId`
    // on, in this order: the body itself; the bottom face, the top face, then the side face over each base
    // segment (corner i to corner i + 1, the last back to the first); the bottom edge over each base
    // segment, the top edge over each, then the vertical edge at each corner.
    //
    // Empty for an invalid first id, fewer than three corners, corners not counter-clockwise, a height or a
    // base segment no longer than Constants::LENGTH_EPS, or faces that cannot be made (a base without area).
    static OwnerPtr<GraphicsBRepBody> MakePrism(const std::vector<Vector2d>& baseCorners,
                                                double baseElevation, double height,
                                                const GraphicsNodeId& firstNodeId);
};

}  // namespace drav
