#pragma once

#include "Model/Elements.h"
#include "drav/Foundation/UniIdentity.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"

namespace drav {
class Document;
}  // namespace drav

namespace qv {

// Family instances that stand on their own: columns, point-family instances, beams.
class FamilyInstanceUtils {
public:
    // An instance of the category standing at `point`: a drav::IPositionPoint2d there, and point 0 of its
    // position-point component. It is not rotated, so its local X is the world X axis. Its body is a box
    // `width` along X and `depth` along Y centred on the point, from the point's height up `height`. Null
    // without a document or for a size that is not positive.
    static drav::Instance* CreatePointInstance(drav::Document* document, const drav::UniIdentity& category,
                                               const drav::Vector3d& point, double width, double depth,
                                               double height);
    // A beam (BICU_STRUCTURE_BEAM) whose top runs straight from `start` to `end` at `elevation` (its curve
    // position), `width` across and `depth` deep below it. Null without a document, for coincident ends or
    // a size that is not positive.
    static drav::Instance* CreateBeam(drav::Document* document, const drav::Vector2d& start,
                                      const drav::Vector2d& end, double elevation, double width,
                                      double depth);
};

}  // namespace qv
