#pragma once

#include "drav/Math/Vector3d.h"

namespace drav {
class IModelView;
}  // namespace drav

namespace qv {

// Directions as a view sees them, shared by the references and the dimensions.
class ViewPlaneUtils {
public:
    // The view normal X × Y, unit; zero without a view.
    static drav::Vector3d GetViewNormal(const drav::IModelView* modelView);
    // `vector` without its part along `normal`, made unit; zero when no more than DOUBLE_EPS is left.
    static drav::Vector3d GetInPlaneDirection(const drav::Vector3d& vector, const drav::Vector3d& normal);
};

}  // namespace qv
