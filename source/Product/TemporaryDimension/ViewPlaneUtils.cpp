/*
 * Derives a view's normal from its two axes and flattens directions into the plane square to a
 * normal.
 */
#include "TemporaryDimension/ViewPlaneUtils.h"

#include "Model/ModelView.h"
#include "drav/Foundation/Constants.h"

namespace qv {

drav::Vector3d ViewPlaneUtils::GetViewNormal(const drav::IModelView* modelView) {
    if (modelView == nullptr) {
        return drav::Vector3d::Zero();
    }
    drav::Vector3d xAxis;
    drav::Vector3d yAxis;
    modelView->GetViewXAxis(xAxis);
    modelView->GetViewYAxis(yAxis);
    return xAxis.Cross(yAxis).GetNormalized();
}

drav::Vector3d ViewPlaneUtils::GetInPlaneDirection(const drav::Vector3d& vector,
                                                   const drav::Vector3d& normal) {
    // `normal` must be unit or zero. Vector (3,0,4) with normal (0,0,1) leaves (3,0,0), of length
    // 3, and gives (1,0,0).
    drav::Vector3d inPlane = vector - normal * vector.Dot(normal);
    // Normalize changes `inPlane` in place and returns its former length, which is what gets
    // tested.
    return inPlane.Normalize() > drav::Constants::DOUBLE_EPS ? inPlane : drav::Vector3d::Zero();
}

}  // namespace qv
