#pragma once

#include <optional>
#include <string>

#include "DemoPlan.h"
#include "DemoReport.h"

namespace drav {
class IModelView;
}  // namespace drav

namespace qv {
class TemporaryDimensionDriveObject;
}  // namespace qv

namespace demo {

// What the host's editing tool does with a value typed for a selected element: it moves the element along
// the edited length dimension until the dimension measures the value. Openings slide along their wall,
// grids and reference planes move as a whole. Nothing happens, and `refusal` says why, for another kind
// of dimension or element.
std::optional<MovedElement> MoveToTypedValue(const PlacedPlan& plan, const drav::IModelView& modelView,
                                             const qv::TemporaryDimensionDriveObject& driveObject,
                                             std::string& refusal);

}  // namespace demo
