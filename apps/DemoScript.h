#pragma once

// The script file: the user's actions, performed one by one.
//
//     {"actions": [
//       {"action": "select", "elements": ["D1"]},          // or [] for none
//       {"action": "place", "shape": "line", "category": "wall", "insert": "center", "host": "W1",
//        "width": 900, "direction": [1, 0], "openDirection": [0, 1]},
//       {"action": "status", "status": "first-point"},      // or a number, passed on as it is
//       {"action": "move", "to": [1000, 0], "snap": {"element": "A", "type": "nearest"}},
//       {"action": "click", "at": [1000, 0]},               // or "dimension": n, on its value's text
//       {"action": "key", "key": "5"},                      // a digit or letter, or a key code
//       {"action": "type", "dimension": 0, "value": 1500, "confirm": true},
//       {"action": "drag-grip", "dimension": 0, "grip": 1, "onto": "B"},
//       {"action": "delete", "element": "D1"}
//     ]}
//
// A placement's "shape" is "point", "line", "arc-3-points" or "arc-centre-end", its "category" one of
// "wall", "door", "window", "wall-hole", "grid", "reference-plane", "point-family", "column" and "beam", and
// its "insert" "start", "center" or "end". A status is "initial", "first-point", "second-point",
// "third-point", "selected" or any number. A snap's "type" is "nearest" (the default) or "perpendicular"
// (from the point picked before). A typed value is confirmed unless "confirm" is false. Dimensions are
// counted among the editable ones, from 0, in the order the module lists them; a grip is 0 (the target
// side) or 1 (the other side).

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "DemoPlan.h"
#include "Foundation/UniIdentity.h"
#include "Math/Vector2d.h"

namespace demo {

struct SelectAction {
    std::vector<std::string> elements;
};

enum class PlacementShape { Point, Line, ArcBy3Points, ArcByCentreEnd };

// Which point of a hosted object anchors its dimensions; the module's OnHostObjectInsertType.
enum class PlacementInsert { Start = 0, Center = 1, End = 2 };

struct PlaceAction {
    PlacementShape shape = PlacementShape::Point;
    drav::UniIdentity category;
    std::string categoryName;
    PlacementInsert insert = PlacementInsert::Center;
    std::optional<std::string> host;  // a wall
    double width = 0.0;
    drav::Vector2d direction;
    drav::Vector2d openDirection;
};

struct StatusAction {
    int status = 0;
};

enum class SnapKind { Nearest, Perpendicular };

struct SnapOnto {
    std::string element;
    SnapKind kind = SnapKind::Nearest;
};

struct MoveAction {
    drav::Vector2d to;
    std::optional<SnapOnto> snap;
};

struct ClickAction {
    std::optional<drav::Vector2d> at;
    std::optional<int> dimension;  // on the text of that editable dimension
};

struct KeyAction {
    int keyCode = 0;
};

struct TypeAction {
    int dimension = 0;
    double value = 0.0;
    bool confirm = true;
};

struct DragGripAction {
    int dimension = 0;
    int grip = 0;
    std::string onto;
};

struct DeleteAction {
    std::string element;
};

using ScriptAction = std::variant<SelectAction, PlaceAction, StatusAction, MoveAction, ClickAction, KeyAction,
                                  TypeAction, DragGripAction, DeleteAction>;

struct ScriptStep {
    // The entry in the file, for messages: "actions[3]".
    std::string where;
    ScriptAction action;
};

// One line for the console and the pictures: "type 1500 into dimension 0, confirmed".
std::string DescribeAction(const ScriptAction& action);

// The actions of the file, checked against the plan: every entry well formed and every element it names
// one of the plan's, of the right kind. An InputError otherwise.
std::vector<ScriptStep> ReadScript(const std::string& file, const Plan& plan);

}  // namespace demo
