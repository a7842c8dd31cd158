/*
 * Reads a script file into typed actions and puts each action into words. ReadScript hands every
 * entry to ReadAction, which picks a reader by the "action" word, and that reader returns one
 * alternative of ScriptAction. Words from the file become numbers through their position in the
 * tables below, so table order carries meaning. The plan must have been read first, because
 * element names are checked against it. The whole script is checked before ReadScript returns.
 */
#include "DemoScript.h"

#include <cctype>
#include <sstream>
#include <utility>

#include "DemoJson.h"
#include "ModelBase/CategoryUniIdentities.h"

namespace demo {

namespace {

// The position of a word is the case number in ReadAction: "select" is 0 and "delete" is 8. A word
// added or moved here needs the switch changed with it.
const std::vector<std::string> ACTIONS{"select", "place", "status",    "move",  "click",
                                       "key",    "type",  "drag-grip", "delete"};

// The index is cast to PlacementShape and also selects from SHAPE_PHRASES, so all three must keep
// the same order.
const std::vector<std::string> SHAPES{"point", "line", "arc-3-points", "arc-centre-end"};
const std::vector<std::string> INSERTS{"start", "center", "end"};
// The index is itself the status number, 0 for "initial" up to 4 for "selected".
const std::vector<std::string> STATUSES{"initial", "first-point", "second-point", "third-point", "selected"};
const std::vector<std::string> SNAP_KINDS{"nearest", "perpendicular"};

// For the console, by PlacementShape and by status.
const char* const SHAPE_PHRASES[] = {"by one point", "as a line", "as an arc by three points",
                                     "as an arc by centre and end point"};
// Indexed by the status number; DescribeAction allows only 0 to 4, which must stay equal to the
// range of this table.
const char* const STATUS_PHRASES[] = {"initial", "selecting the first point", "selecting the second point",
                                      "selecting the third point", "selected"};

// Runs parallel to CATEGORY_UIDS: "door" is index 1 and picks BICU_NEW_DOOR. The word itself is
// also kept for the action's description.
const std::vector<std::string> CATEGORIES{
    "wall", "door", "window", "wall-hole", "grid", "reference-plane", "point-family", "column", "beam"};
const drav::UniIdentity* const CATEGORY_UIDS[] = {
    &drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL,
    &drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR,
    &drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
    &drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE,
    &drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID,
    &drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE,
    &drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY,
    &drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN,
    &drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM,
};

// Every element an action names must be one of the plan's.
std::string ElementName(const JsonEntry& entry, const std::string& key, const Plan& plan) {
    // Checks against the plan as read, not the state of the model, so a name still passes here
    // after an earlier action of the script deletes that element.
    const std::string name = entry.String(key);
    if (plan.Find(name) == nullptr) {
        entry.Fail("'" + key + "' names " + Quoted(name) + ", which is no element of the plan");
    }
    return name;
}

// Guards the lower end only. How many dimensions are shown is not known until the script runs, so
// an upper limit cannot be checked here.
int NonNegativeIndex(const JsonEntry& entry, const std::string& key) {
    const int index = entry.Integer(key);
    if (index < 0) {
        entry.Fail("'" + key + "' must be 0 or more, not " + std::to_string(index));
    }
    return index;
}

// Without "elements", or with an empty list, the result is an empty selection, which
// DescribeAction words as "select nothing".
SelectAction ReadSelect(const JsonEntry& entry, const Plan& plan) {
    entry.AllowOnly({"action", "elements"});
    SelectAction select;
    if (entry.Has("elements")) {
        select.elements = entry.Names("elements");
    }
    for (const std::string& name : select.elements) {
        if (plan.Find(name) == nullptr) {
            entry.Fail("'elements' names " + Quoted(name) + ", which is no element of the plan");
        }
    }
    return select;
}

// Shape and category must be given; the other members fall back to defaults, for example index 1,
// "center", for the insert point.
PlaceAction ReadPlace(const JsonEntry& entry, const Plan& plan) {
    entry.AllowOnly({"action", "shape", "category", "insert", "host", "width", "direction", "openDirection"});
    PlaceAction place;
    place.shape = static_cast<PlacementShape>(entry.Choice("shape", SHAPES));
    const std::size_t category = entry.Choice("category", CATEGORIES);
    place.category = *CATEGORY_UIDS[category];
    place.categoryName = CATEGORIES[category];
    place.insert = static_cast<PlacementInsert>(entry.Choice("insert", INSERTS, 1));
    if (entry.Has("host")) {
        place.host = ElementName(entry, "host", plan);
        // The lookup can be dereferenced because ElementName has just refused any name the plan
        // lacks.
        if (plan.Find(*place.host)->kind != PlanElementKind::Wall) {
            entry.Fail("'host' names " + Quoted(*place.host) + ", which is no wall");
        }
    }
    place.width = entry.Number("width", 0.0);
    if (place.width < 0.0) {
        entry.Fail("'width' must not be negative");
    }
    place.direction = entry.OptionalPoint("direction").value_or(place.direction);
    place.openDirection = entry.OptionalPoint("openDirection").value_or(place.openDirection);
    return place;
}

StatusAction ReadStatus(const JsonEntry& entry) {
    entry.AllowOnly({"action", "status"});
    StatusAction status;
    // Takes a word or a plain number. A number is passed on without a range check, so 7 is
    // accepted and later described without a phrase.
    status.status = entry.HoldsNumber("status") ? entry.Integer("status")
                                                : static_cast<int>(entry.Choice("status", STATUSES));
    return status;
}

// "snap" is optional; within it the element is required, while the type falls back to index 0,
// "nearest".
MoveAction ReadMove(const JsonEntry& entry, const Plan& plan) {
    entry.AllowOnly({"action", "to", "snap"});
    MoveAction move;
    move.to = entry.Point("to");
    if (entry.Has("snap")) {
        const JsonEntry snap = entry.Member("snap");
        snap.AllowOnly({"element", "type"});
        move.snap = SnapOnto{ElementName(snap, "element", plan),
                             static_cast<SnapKind>(snap.Choice("type", SNAP_KINDS, 0))};
    }
    return move;
}

ClickAction ReadClick(const JsonEntry& entry) {
    entry.AllowOnly({"action", "at", "dimension"});
    ClickAction click;
    click.at = entry.OptionalPoint("at");
    if (entry.Has("dimension")) {
        click.dimension = NonNegativeIndex(entry, "dimension");
    }
    // Equal answers mean that both or neither were given, and either case is refused.
    // DescribeAction depends on this: when there is no point, it dereferences the dimension
    // untested.
    if (click.at.has_value() == click.dimension.has_value()) {
        entry.Fail("give either 'at', the point clicked, or 'dimension', whose text is clicked");
    }
    return click;
}

// A string and a number mean different things: "5" is the character with code 53, while 5 is key
// code 5 itself. "a" and "A" both give 65.
KeyAction ReadKey(const JsonEntry& entry) {
    entry.AllowOnly({"action", "key"});
    KeyAction key;
    if (entry.HoldsNumber("key")) {
        key.keyCode = entry.Integer("key");
    } else {
        const std::string text = entry.String("key");
        // The cast to unsigned char matters, since isalnum is undefined for negative values. The
        // size test also refuses a non-ASCII letter, which takes more than one byte in UTF-8.
        if (text.size() != 1 || !std::isalnum(static_cast<unsigned char>(text[0]))) {
            entry.Fail("'key' must be one digit or letter, or a key code, not " + Quoted(text));
        }
        // The virtual-key codes of digits and letters are their upper-case characters.
        key.keyCode = std::toupper(static_cast<unsigned char>(text[0]));
    }
    // Mainly limits codes given as numbers, as those from a character already lie within the
    // range.
    if (key.keyCode < 0 || key.keyCode > 0xFF) {
        entry.Fail("'key' code must be 0 to 255");
    }
    return key;
}

// The value may have any sign here; whether it suits the dimension is not decided while reading.
TypeAction ReadType(const JsonEntry& entry) {
    entry.AllowOnly({"action", "dimension", "value", "confirm"});
    TypeAction type;
    type.dimension = NonNegativeIndex(entry, "dimension");
    type.value = entry.Number("value");
    type.confirm = entry.Boolean("confirm", type.confirm);
    return type;
}

DragGripAction ReadDragGrip(const JsonEntry& entry, const Plan& plan) {
    entry.AllowOnly({"action", "dimension", "grip", "onto"});
    DragGripAction drag;
    drag.dimension = NonNegativeIndex(entry, "dimension");
    drag.grip = NonNegativeIndex(entry, "grip");
    // NonNegativeIndex has ruled out negative numbers, so this leaves exactly 0 and 1.
    if (drag.grip > 1) {
        entry.Fail("'grip' must be 0 (the target side) or 1 (the other side)");
    }
    drag.onto = ElementName(entry, "onto", plan);
    return drag;
}

// Switches on the index of the word in ACTIONS. Each branch names its permitted members, "action"
// included, so a member that belongs to another action is refused.
ScriptAction ReadAction(const JsonEntry& entry, const Plan& plan) {
    switch (entry.Choice("action", ACTIONS)) {
        case 0:
            return ReadSelect(entry, plan);
        case 1:
            return ReadPlace(entry, plan);
        case 2:
            return ReadStatus(entry);
        case 3:
            return ReadMove(entry, plan);
        case 4:
            return ReadClick(entry);
        case 5:
            return ReadKey(entry);
        case 6:
            return ReadType(entry);
        case 7:
            return ReadDragGrip(entry, plan);
        // Reached for "delete", the last word of ACTIONS. A new word without a case of its own
        // would also land here and be read as a deletion.
        default:
            entry.AllowOnly({"action", "element"});
            return DeleteAction{ElementName(entry, "element", plan)};
    }
}

// Default stream formatting keeps six significant digits and drops trailing zeros: 1200.5 stays
// "1200.5", where std::to_string would give "1200.500000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string DescribePoint(const drav::Vector2d& point) {
    return "(" + Number(point.X()) + ", " + Number(point.Y()) + ")";
}

}  // namespace

// std::visit needs an overload for every alternative of ScriptAction, so a new action type does
// not compile until it is described here.
std::string DescribeAction(const ScriptAction& action) {
    struct Describer {
        std::string operator()(const SelectAction& select) const {
            if (select.elements.empty()) {
                return "select nothing";
            }
            std::string text = "select";
            for (const std::string& name : select.elements) {
                text += " " + name;
            }
            return text;
        }
        std::string operator()(const PlaceAction& place) const {
            return "start placing a " + place.categoryName + " " +
                   SHAPE_PHRASES[static_cast<std::size_t>(place.shape)] +
                   (place.host ? " in " + *place.host : std::string());
        }
        std::string operator()(const StatusAction& status) const {
            // Keeps numbers outside the phrase table from being used as an index: 2 adds
            // "(selecting the second point)", 7 adds nothing.
            const bool known = status.status >= 0 && status.status <= 4;
            return "set the placement status to " + std::to_string(status.status) +
                   (known ? std::string(" (") + STATUS_PHRASES[status.status] + ")" : std::string());
        }
        std::string operator()(const MoveAction& move) const {
            return "move the mouse to " + DescribePoint(move.to) +
                   (move.snap ? ", snapped " + SNAP_KINDS[static_cast<std::size_t>(move.snap->kind)] +
                                    " onto " + move.snap->element
                              : std::string());
        }
        std::string operator()(const ClickAction& click) const {
            return click.at ? "click at " + DescribePoint(*click.at)
                            : "click on the text of dimension " + std::to_string(*click.dimension);
        }
        std::string operator()(const KeyAction& key) const {
            // Within these ranges the key code equals the character, so 65 reads "press key A".
            // Others are given by number: 13 reads "press the key of code 13".
            const bool printable =
                (key.keyCode >= '0' && key.keyCode <= '9') || (key.keyCode >= 'A' && key.keyCode <= 'Z');
            return printable ? "press key " + std::string(1, static_cast<char>(key.keyCode))
                             : "press the key of code " + std::to_string(key.keyCode);
        }
        std::string operator()(const TypeAction& type) const {
            // Value 1500 for dimension 0 reads "type 1500 into dimension 0, confirmed", or ends in
            // "live" when confirm is false.
            return "type " + Number(type.value) + " into dimension " + std::to_string(type.dimension) +
                   (type.confirm ? ", confirmed" : ", live");
        }
        std::string operator()(const DragGripAction& drag) const {
            return "drag grip " + std::to_string(drag.grip) + " of dimension " +
                   std::to_string(drag.dimension) + " onto " + drag.onto;
        }
        std::string operator()(const DeleteAction& deletion) const { return "delete " + deletion.element; }
    };
    return std::visit(Describer(), action);
}

// Stops at the first bad entry with an exception, so a caller never receives part of a script.
std::vector<ScriptStep> ReadScript(const std::string& file, const Plan& plan) {
    const nlohmann::json document = JsonEntry::ParseFile(file);
    const JsonEntry top(file, "", document);
    top.AllowOnly({"actions"});
    // A missing list is an error here, unlike the lists of a plan, but an empty one is accepted
    // and gives no steps.
    if (!top.Has("actions")) {
        top.Fail("'actions' is missing");
    }
    std::vector<ScriptStep> steps;
    for (const JsonEntry& entry : top.ArrayMember("actions")) {
        // The entry's place is stored beside the action, so a step can still be traced to the file
        // once the JSON is gone.
        steps.push_back({entry.GetWhere(), ReadAction(entry, plan)});
    }
    return steps;
}

}  // namespace demo
