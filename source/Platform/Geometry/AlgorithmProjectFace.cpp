#include <algorithm>
#include <cstddef>
#include <limits>

#include "Geometry/IFace.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/AlgorithmProject.h"
#include "drav/Geometry/ILine3d.h"

namespace drav {

OwnerPtr<ILine3d> AlgorithmProject::Project(const IPlane* plane, const IFace* face) {
    if (plane == nullptr || face == nullptr || face->GetPlane() == nullptr) {
        return nullptr;
    }
    Vector3d origin;
    Vector3d planeNormal;
    Vector3d faceNormal;
    plane->GetOrigin(origin);
    plane->GetNormal(planeNormal);
    face->GetPlane()->GetNormal(faceNormal);
    // The image of a face seen edge-on runs along the line where the face's plane meets the plane. A face
    // parallel to the plane has no such line: its image is the whole face.
    Vector3d along = planeNormal.Cross(faceNormal);
    if (along.Normalize() <= Constants::DOUBLE_EPS) {
        return nullptr;
    }
    const Vector3d across = planeNormal.Cross(along);
    constexpr double INF = std::numeric_limits<double>::infinity();
    double minAlong = INF;
    double maxAlong = -INF;
    double minAcross = INF;
    double maxAcross = -INF;
    for (std::size_t index = 0; index < face->GetBoundaryCurveCount(); ++index) {
        Vector3d vertex;
        face->GetBoundaryCurve(index)->GetStartPoint(vertex);
        const Vector3d offset = vertex - origin;
        minAlong = std::min(minAlong, offset.Dot(along));
        maxAlong = std::max(maxAlong, offset.Dot(along));
        minAcross = std::min(minAcross, offset.Dot(across));
        maxAcross = std::max(maxAcross, offset.Dot(across));
    }
    // A face not perpendicular to the plane shows as a region as wide as this.
    if (maxAcross - minAcross > Constants::LENGTH_EPS) {
        return nullptr;
    }
    const Vector3d foot = origin + across * ((minAcross + maxAcross) / 2.0);
    return ILine3d::Create(foot + along * minAlong, foot + along * maxAlong);
}

}  // namespace drav
