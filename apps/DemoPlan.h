#pragma once

// The plan file: the view, and the elements of the plan by name.
//
//     {
//       "view": {"viewport": [1000, 800], "mmPerPixel": 10, "centre": [3000, 2000], "level": 0},
//       "grids": [{"name": "A", "start": [0, -1000], "end": [0, 5000]}],
//       "referencePlanes": [{"name": "RP", "start": [4500, 0], "end": [4500, 4000]}],
//       "walls": [{"name": "W1", "start": [0, 0], "end": [6000, 0], "thickness": 200, "height": 3000,
//                  "category": "structure", "endJoin": {"wall": "W2", "at": "start"}, "cutBy": ["P1"]}],
//       "doors": [{"name": "D1", "wall": "W1", "at": [2000, 0], "width": 900, "openSide": 0,
//                  "sillHeight": 0, "height": 2100}],
//       "windows": [...], "wallHoles": [...],
//       "pointFamilies": [{"name": "P1", "at": [1000, 1000]}],
//       "snap": {"increments": [10, 50, 100, 500, 1000], "allowed": true, "blocked": false}
//     }
//
// Lengths and points are plan millimetres. Every member but the points of an entry may be left out, for the
// scene builder's default. Curves are lines from start to end, or arcs when they also give a point
// "through" which they pass (grids and walls). A wall's "startJoin" and "endJoin" join that end to another
// wall's "start", "end" or "middle"; its "category" is "structure", "shear", "masonry" or "uncategorized".
// Openings stand in the wall they name, centred at the foot of "at" on its location curve; "openSide" is
// 0 or 1 towards the wall's exterior (the left walking from its start), 2 or 3 towards its interior.
// Names are unique; an entry without one is named by its place, "walls[2]".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ElementId.h"
#include "Math/Vector2d.h"
#include "Model/JoinPosition.h"
#include "SceneBuilder/SceneBuilder.h"

namespace drav {
class IElement;
}  // namespace drav

namespace demo {

enum class PlanElementKind { Grid, ReferencePlane, Wall, Door, Window, WallHole, PointFamily };

struct PlanCurve {
    drav::Vector2d start;
    drav::Vector2d end;
    std::optional<drav::Vector2d> through;  // an arc when given
};

// `at` of this wall joined to `wall` at `wallAt`.
struct PlanJoin {
    drav::JoinPosition at = drav::JoinPosition::Start;
    std::string wall;
    drav::JoinPosition wallAt = drav::JoinPosition::Start;
};

// One element of the plan, as its entry gives it.
struct PlanElement {
    PlanElementKind kind = PlanElementKind::Grid;
    std::string name;
    // The entry in the file, for messages: "walls[1] \"W2\"".
    std::string where;
    PlanCurve curve;    // grids, reference planes and walls
    drav::Vector2d at;  // openings and point families
    qv::SceneWallSettings wall;
    std::vector<PlanJoin> joins;
    std::vector<std::string> cutBy;
    qv::SceneOpeningSettings opening;
    std::string host;  // openings: the wall they sit in
};

struct PlanSnapSettings {
    std::optional<std::vector<double>> increments;
    bool allowed = true;
    bool blocked = false;
};

struct Plan {
    std::string file;
    qv::SceneViewSettings view;
    // In the order they are built: grids, reference planes, walls, point families, openings.
    std::vector<PlanElement> elements;
    PlanSnapSettings snap;

    // Null for a name the plan does not give.
    const PlanElement* Find(const std::string& name) const;
};

// The plan of the file, checked: every entry well formed, names unique, every name it refers to given and
// of the right kind. An InputError otherwise.
Plan ReadPlan(const std::string& file);

// A plan's elements built into a scene.
class PlacedPlan {
public:
    // Builds the elements, joins, cuts and snap settings; an InputError naming the entry whose geometry
    // the model refuses.
    PlacedPlan(const Plan& plan, qv::SceneBuilder& scene);

    const Plan& GetPlan() const { return m_plan; }
    qv::SceneBuilder& GetScene() const { return m_scene; }
    // Null for a name the plan does not give, or an element since deleted.
    drav::IElement* Find(const std::string& name) const;
    // The plan's name of the element; empty for an element that is not the plan's.
    std::string NameOf(const drav::ElementId& id) const;
    std::string NameOf(const drav::IElement& element) const;

private:
    const Plan& m_plan;
    qv::SceneBuilder& m_scene;
    std::map<std::string, drav::ElementId> m_idsByName;
    std::map<drav::ElementId, std::string> m_namesById;
};

}  // namespace demo
