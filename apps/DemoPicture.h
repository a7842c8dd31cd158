#pragma once

#include <string>

#include "DemoPlan.h"
#include "DemoViewState.h"

namespace drav {
class UiView;
}  // namespace drav

namespace demo {

// An SVG picture of the plan view as the view frames it: grids with their names, reference planes, walls,
// openings and point-family instances, then the view state on top: the temporary dimensions with their
// values on the side the module chose (editable ones in blue, the one being edited boxed), the placed
// element's points and shape, the cursor and the caption.
std::string DrawPlanView(const PlacedPlan& plan, const drav::UiView& view, const ViewState& state);

}  // namespace demo
