/*
 * Gives the control points or the position curve of an element at the height of a view, by passing
 * the Z of the view's origin to ElementPositionUtils; without a view there is no height, so the
 * answer is false or null.
 */
#include "qv/TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"

#include "Model/ModelView.h"
#include "ModelBase/ElementPositionUtils.h"

namespace qv {

namespace {

double GetViewHeight(const drav::IModelView& modelView) {
    drav::Vector3d origin;
    modelView.GetOrigin(origin);
    return origin.Z();
}

}  // namespace

bool OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(const drav::IElement* element,
                                                                 std::vector<drav::Vector3d>& points,
                                                                 const drav::IModelView* modelView) {
    // The && keeps a null view from being dereferenced; `points` is then left as the caller passed
    // it.
    return modelView != nullptr &&
           ElementPositionUtils::GetControlPoints(element, GetViewHeight(*modelView), points);
}

drav::OwnerPtr<drav::ICurve3d> OxaTemporaryDimensionCommonUtils::GetElementPositionGeometry(
    const drav::IElement* element, const drav::IModelView* modelView) {
    if (modelView == nullptr) {
        return nullptr;
    }
    return ElementPositionUtils::CreateCurve(element, GetViewHeight(*modelView));
}

// The plain pointer may refer to the curve owned by `made`, so the caller keeps `made` alive for
// as long as it uses the result.
const drav::ICurve3d* OxaTemporaryDimensionCommonUtils::GetElementPositionCurve(
    const drav::IElement* element, const drav::IModelView* modelView, drav::OwnerPtr<drav::ICurve3d>& made) {
    if (modelView == nullptr) {
        return nullptr;
    }
    return ElementPositionUtils::GetCurve(element, GetViewHeight(*modelView), made);
}

}  // namespace qv
