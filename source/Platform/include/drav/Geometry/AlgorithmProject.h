#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"
#include "drav/Geometry/ICurve3d.h"
#include "drav/Geometry/IPlane.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"

namespace drav {

class IFace;
class ILine3d;

// Orthogonal projection onto planes. Failures are reported, never a wrong image: on failure the outputs
// are left as they were.
class AlgorithmProject {
public:
    // `uv` receives the planar coordinates of the point's foot on the plane and `projected` the foot itself.
    // False for a null plane or a plane with a zero normal.
    static bool Project(const Vector3d& point, const IPlane* plane, Vector2d& uv, Vector3d& projected);

    // The curve's image in the plane's coordinates, from the image of its start to that of its end:
    // a line gives an ILine2d, an arc an IArc2d (clockwise when the arc's normal is against the plane's).
    // Empty for a null curve or plane, a plane with a zero normal, a curve of another kind, and an image
    // that is no curve of those kinds: a segment whose image is no longer than Constants::LENGTH_EPS (one
    // perpendicular to the plane), or an arc whose image is not a circle within Constants::LENGTH_EPS (an arc
    // seen edge-on or aslant, whose image would be a segment or an ellipse).
    static OwnerPtr<ICurve2d> Project(const ICurve3d* curve, const IPlane* plane);

    // The face's image, in the world, when the face is perpendicular to the plane: the segment where the
    // face's plane meets the plane, spanning the face, directed along the plane's normal × the face's.
    // Empty for a null plane or face, a plane with a zero normal, and a face whose image is no segment: one
    // not perpendicular to the plane (its image wider than Constants::LENGTH_EPS).
    static OwnerPtr<ILine3d> Project(const IPlane* plane, const IFace* face);
};

}  // namespace drav
