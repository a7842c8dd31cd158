#pragma once

// What the plan view shows after a step: read from the model once, then drawn as a picture and written to
// the summary, so that both tell the same.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/ElementId.h"
#include "Math/Coordinate3d.h"
#include "Math/Vector3d.h"

namespace drav {
class Document;
class IModelView;
}  // namespace drav

namespace demo {

enum class DimensionKind { Length, Angle, Arc, Radius };

// A temporary dimension of the document.
struct ShownDimension {
    drav::ElementId id;
    DimensionKind kind = DimensionKind::Length;
    double value = 0.0;
    bool editable = false;
    // Where the value's text stands: origin, X along its baseline, Y towards its side.
    drav::Coordinate3d textFrame;
    // What the dimension is drawn through. Length: its two ends (target side first). Angle: its vertex,
    // then the ends of the other arm and of the target arm. Arc: its start, end and a point between.
    // Radius: the point on the arc, then the centre.
    std::vector<drav::Vector3d> points;
};

// The valid temporary dimensions of the document in the view, in id order; `editable` those the user may
// type into.
std::vector<ShownDimension> FindShownDimensions(const drav::Document& document,
                                                const drav::IModelView& modelView,
                                                const std::vector<drav::ElementId>& editable);

const char* DimensionKindName(DimensionKind kind);

struct ViewState {
    // One line about the step.
    std::string caption;
    std::vector<ShownDimension> dimensions;
    std::vector<drav::ElementId> selected;
    // The points of an element being placed, picked so far or pending.
    std::vector<drav::Vector3d> pendingPoints;
    // The element being placed, as its points make it: a line's start and end, an arc's start, end and a
    // point on it; empty while it has no shape yet.
    std::vector<drav::Vector3d> placedShape;
    std::optional<drav::Vector3d> cursor;
    // The dimension the value editor is editing.
    std::optional<drav::ElementId> editing;
};

}  // namespace demo
