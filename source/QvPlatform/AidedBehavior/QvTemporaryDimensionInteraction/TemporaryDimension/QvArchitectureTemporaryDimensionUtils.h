#pragma once

#include <vector>

#include "GraphicsNode/IGraphicsBRepFace.h"
#include "Math/Vector3d.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "QvTemporaryDimensionInteractionExport.h"

namespace drav {
class IInstance;
class IModelView;
}  // namespace drav

namespace qv {

// Wall geometry for the wall reporter: corner points along a dimension's direction, taken from the end
// points of the straight edges of the wall and of the elements joined to it, and the wall's side faces,
// found through its exterior and interior face parameters. Bodies and side faces come from the data cache
// while the host has caching on.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ArchitectureTemporaryDimensionUtils {
public:
    // The corner of the wall nearest to `point` along `direction`, in plan at the view's height. The incoming
    // `corner` counts as the best so far unless it is zero (pass zero for a fresh search); it is written only
    // on success. A corner shared by the wall and a joined element gives way to one of a single element when
    // there are exactly two candidates.
    static bool FindWallCornerPoint(const drav::IModelView* modelView, const drav::IInstance* wall,
                                    const drav::Vector3d& point, const drav::Vector3d& direction,
                                    drav::Vector3d& corner);
    // Appends the corner along `direction` and then the one against it, each when found. The result is that
    // of the search against `direction`.
    static bool FindWallCornerPointsInDoubleSide(const drav::IModelView* modelView,
                                                 const drav::IInstance* wall, const drav::Vector3d& point,
                                                 const drav::Vector3d& direction,
                                                 std::vector<drav::Vector3d>& corners);
    // Replaces both outputs by the wall's valid side faces, exterior ones first, and the node and transform
    // of each. On failure what was found so far stays in them.
    static bool GetWallSideFaces(const drav::IInstance* wall,
                                 std::vector<const drav::IGraphicsBRepFace*>& sideFaces,
                                 GraphicsNodeTransforms& nodeTransforms);
};

}  // namespace qv
