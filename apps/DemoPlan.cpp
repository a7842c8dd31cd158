/*
 * Turns a plan file into a list of checked elements, then builds that list into a scene. ReadPlan
 * parses the JSON, sends each list entry through ReadElement and the reader for its kind, and
 * checks names and references once all entries are known. PlacedPlan takes the resulting Plan,
 * adds the elements in list order, and makes joins and cuts in a second pass. Hosts have to come
 * before the openings they carry, and PLAN_LISTS sets that order for reading and building alike.
 * Bad input ends in an InputError that names the entry.
 */
#include "DemoPlan.h"

#include <set>
#include <utility>

#include "DemoJson.h"
#include "Model/Document.h"
#include "Model/IElement.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "Snap/SnapSettings.h"
#include "Structure/Wall.h"
#include "Structure/WallOpenings.h"

namespace demo {

namespace {

// Ties a top-level member of the plan file to the kind its entries are read as. ReadPlan also
// takes the permitted top-level names from these keys, so a new list needs a row here.
struct PlanList {
    const char* key;
    PlanElementKind kind;
};

// The lists of a plan file in the order their elements are built: hosts before what they host.
const PlanList PLAN_LISTS[] = {
    {"grids", PlanElementKind::Grid},         {"referencePlanes", PlanElementKind::ReferencePlane},
    {"walls", PlanElementKind::Wall},         {"pointFamilies", PlanElementKind::PointFamily},
    {"doors", PlanElementKind::Door},         {"windows", PlanElementKind::Window},
    {"wallHoles", PlanElementKind::WallHole},
};

// The index of a word here is cast to drav::JoinPosition in ReadJoin, so the order must match the
// values of that enum.
const std::vector<std::string> JOIN_POSITIONS{"start", "end", "middle"};

// Runs parallel to WALL_CATEGORY_UIDS: "shear" is index 1 and picks BICU_SHEAR_WALL. Insert or
// reorder entries in both tables together.
const std::vector<std::string> WALL_CATEGORIES{"structure", "shear", "masonry", "uncategorized"};
// Holds addresses, so an identity is copied only when a wall is read, not while static objects are
// being initialised.
const drav::UniIdentity* const WALL_CATEGORY_UIDS[] = {
    &drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL,
    &qv::QuorvelCategoryUniIdentities::BICU_SHEAR_WALL,
    &qv::QuorvelCategoryUniIdentities::BICU_MASONRY_WALL,
    &qv::QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY,
};

// The members an entry of this kind may carry. Doors and windows leave the switch and share the
// final list; a wall hole has the same members except "openSide", as it has no leaf side to
// choose.
std::vector<std::string> AllowedMembers(PlanElementKind kind) {
    switch (kind) {
        case PlanElementKind::Grid:
            return {"name", "start", "end", "through"};
        case PlanElementKind::ReferencePlane:
            return {"name", "start", "end"};
        case PlanElementKind::Wall:
            return {"name",   "start",    "end",       "through", "thickness",
                    "height", "category", "startJoin", "endJoin", "cutBy"};
        case PlanElementKind::PointFamily:
            return {"name", "at"};
        case PlanElementKind::WallHole:
            return {"name", "wall", "at", "width", "sillHeight", "height"};
        case PlanElementKind::Door:
        case PlanElementKind::Window:
            break;
    }
    return {"name", "wall", "at", "width", "openSide", "sillHeight", "height"};
}

// A reference plane passes false for mayBeArc, so its curve stays a line; an empty `through` is
// what later makes PlacedPlan choose the straight builder call.
PlanCurve ReadCurve(const JsonEntry& entry, bool mayBeArc) {
    return {entry.Point("start"), entry.Point("end"),
            mayBeArc ? entry.OptionalPoint("through") : std::nullopt};
}

// Adds nothing when the key is absent, so a wall ends up with zero, one or two joins. The joined
// wall's name is only stored here; it may belong to a wall not read yet, and CheckReferences looks
// it up later.
void ReadJoin(const JsonEntry& wall, const std::string& key, drav::JoinPosition at, PlanElement& element) {
    if (!wall.Has(key)) {
        return;
    }
    const JsonEntry join = wall.Member(key);
    join.AllowOnly({"wall", "at"});
    element.joins.push_back(
        {at, join.String("wall"), static_cast<drav::JoinPosition>(join.Choice("at", JOIN_POSITIONS))});
}

// Each setting is read with its current value as the fallback, so whatever a SceneWallSettings
// starts with survives for members the entry leaves out.
void ReadWall(const JsonEntry& entry, PlanElement& element) {
    element.curve = ReadCurve(entry, true);
    element.wall.thickness = entry.PositiveNumber("thickness", element.wall.thickness);
    element.wall.height = entry.PositiveNumber("height", element.wall.height);
    element.wall.category = *WALL_CATEGORY_UIDS[entry.Choice("category", WALL_CATEGORIES, 0)];
    ReadJoin(entry, "startJoin", drav::JoinPosition::Start, element);
    ReadJoin(entry, "endJoin", drav::JoinPosition::End, element);
    if (entry.Has("cutBy")) {
        element.cutBy = entry.Names("cutBy");
    }
}

// Shared by doors, windows and wall holes. The host is kept as a name and resolved to a wall only
// when PlacedPlan builds the opening.
void ReadOpening(const JsonEntry& entry, PlanElement& element) {
    if (!entry.Has("wall")) {
        entry.Fail("hosted nowhere: 'wall' must name the wall it sits in");
    }
    element.host = entry.String("wall");
    element.at = entry.Point("at");
    qv::SceneOpeningSettings& opening = element.opening;
    opening.width = entry.PositiveNumber("width", opening.width);
    opening.sillHeight = entry.Number("sillHeight", opening.sillHeight);
    opening.height = entry.PositiveNumber("height", opening.height);
    if (entry.Has("openSide")) {
        opening.openSideType = entry.Integer("openSide");
        if (opening.openSideType < 0 || opening.openSideType > 3) {
            entry.Fail(
                "'openSide' must be 0 to 3 (0 and 1 open to the wall's exterior, 2 and 3 to its "
                "interior), not " +
                std::to_string(opening.openSideType));
        }
    }
}

// Fills only the fields that the kind uses; the others keep their defaults. An empty host, for
// example, is how later code tells that an element is not an opening.
PlanElement ReadElement(const JsonEntry& listed, PlanElementKind kind) {
    PlanElement element;
    element.kind = kind;
    // An unnamed entry takes its place in the file, such as walls[2], as its name, so other
    // entries can refer to it by that.
    element.name = listed.OptionalString("name").value_or(listed.GetWhere());
    element.where = listed.GetWhere() + (listed.Has("name") ? " " + Quoted(element.name) : "");
    // Renaming comes before the member check so that a complaint about an unknown member already
    // carries the element's name as well as its place.
    const JsonEntry entry = listed.Renamed(element.where);
    entry.AllowOnly(AllowedMembers(kind));
    switch (kind) {
        case PlanElementKind::Grid:
        case PlanElementKind::ReferencePlane:
            element.curve = ReadCurve(entry, kind == PlanElementKind::Grid);
            break;
        case PlanElementKind::Wall:
            ReadWall(entry, element);
            break;
        case PlanElementKind::PointFamily:
            element.at = entry.Point("at");
            break;
        case PlanElementKind::Door:
        case PlanElementKind::Window:
        case PlanElementKind::WallHole:
            ReadOpening(entry, element);
            break;
    }
    return element;
}

// Leaves the view's defaults untouched when the plan has no "view", and does the same for each
// member left out.
void ReadView(const JsonEntry& plan, qv::SceneViewSettings& view) {
    if (!plan.Has("view")) {
        return;
    }
    const JsonEntry entry = plan.Member("view");
    entry.AllowOnly({"viewport", "mmPerPixel", "centre", "level"});
    if (entry.Has("viewport")) {
        const drav::Vector2d size = entry.Point("viewport");
        // The bounds are tested before the casts below, which drop the fraction: 1000.7 becomes
        // 1000. With a lower bound of 1, the result cannot become 0.
        if (size.X() < 1.0 || size.Y() < 1.0 || size.X() > 10000.0 || size.Y() > 10000.0) {
            entry.Fail("'viewport' must be [width, height] in pixels, each from 1 to 10000");
        }
        view.viewportWidth = static_cast<int>(size.X());
        view.viewportHeight = static_cast<int>(size.Y());
    }
    view.worldWidthOfPixel = entry.PositiveNumber("mmPerPixel", view.worldWidthOfPixel);
    view.centre = entry.OptionalPoint("centre").value_or(view.centre);
    view.levelElevation = entry.Number("level", view.levelElevation);
}

// The increments stay unset unless the file gives them, which PlacedPlan reads as "keep the
// scene's own lengths".
void ReadSnap(const JsonEntry& plan, PlanSnapSettings& snap) {
    if (!plan.Has("snap")) {
        return;
    }
    const JsonEntry entry = plan.Member("snap");
    entry.AllowOnly({"increments", "allowed", "blocked"});
    if (entry.Has("increments")) {
        snap.increments = entry.Numbers("increments");
        for (double increment : *snap.increments) {
            if (increment <= 0.0) {
                entry.Fail("'increments' must be lengths above zero");
            }
        }
    }
    snap.allowed = entry.Boolean("allowed", snap.allowed);
    snap.blocked = entry.Boolean("blocked", snap.blocked);
}

// Every name the plan refers to must name an element of the right kind.
void CheckReferences(const Plan& plan, const std::string& file) {
    // The JSON entries are gone by now, so the message is put together from the file name and the
    // element's stored place.
    const auto fail = [&file](const PlanElement& element, const std::string& problem) {
        throw InputError(file + ": " + element.where + ": " + problem);
    };
    const auto isWall = [&plan](const std::string& name) {
        const PlanElement* found = plan.Find(name);
        return found != nullptr && found->kind == PlanElementKind::Wall;
    };
    for (const PlanElement& element : plan.elements) {
        // Only openings have a host, so an empty one means there is nothing to check.
        if (!element.host.empty() && !isWall(element.host)) {
            fail(element, "hosted nowhere: " + Quoted(element.host) + " is no wall of the plan");
        }
        for (const PlanJoin& join : element.joins) {
            if (!isWall(join.wall)) {
                fail(element, "joined to " + Quoted(join.wall) + ", which is no wall of the plan");
            }
        }
        // A wall may be cut by an element of any kind, so only its existence is checked, not its
        // kind as for hosts and joins.
        for (const std::string& cutting : element.cutBy) {
            if (plan.Find(cutting) == nullptr) {
                fail(element, "cut by " + Quoted(cutting) + ", which is no element of the plan");
            }
        }
    }
}

// The casts cut towards zero instead of rounding: (1200.9, -0.5) is shown as (1200, 0).
std::string DescribePoint(const drav::Vector2d& point) {
    return "(" + std::to_string(static_cast<long long>(point.X())) + ", " +
           std::to_string(static_cast<long long>(point.Y())) + ")";
}

}  // namespace

// Searches from the front, one element after another. The pointer leads into `elements` and is
// valid only until that vector changes.
const PlanElement* Plan::Find(const std::string& name) const {
    for (const PlanElement& element : elements) {
        if (element.name == name) {
            return &element;
        }
    }
    return nullptr;
}

// Unknown top-level members are refused before anything is read. The elements then follow the
// order of PLAN_LISTS, whatever the order of the lists in the file.
Plan ReadPlan(const std::string& file) {
    const nlohmann::json document = JsonEntry::ParseFile(file);
    const JsonEntry top(file, "", document);
    std::vector<std::string> members{"view", "snap"};
    for (const PlanList& list : PLAN_LISTS) {
        members.push_back(list.key);
    }
    top.AllowOnly(members);

    Plan plan;
    plan.file = file;
    ReadView(top, plan.view);
    ReadSnap(top, plan.snap);
    std::set<std::string> names;
    for (const PlanList& list : PLAN_LISTS) {
        for (const JsonEntry& entry : top.ArrayMember(list.key)) {
            plan.elements.push_back(ReadElement(entry, list.kind));
            // Names are unique across all lists, and place names count too: a grid called
            // "walls[2]" clashes with an unnamed third wall.
            if (!names.insert(plan.elements.back().name).second) {
                entry.Fail("the name " + Quoted(plan.elements.back().name) + " is given twice");
            }
        }
    }
    // Has to wait until every list is read, because a wall may be joined to one that stands
    // further down.
    CheckReferences(plan, file);
    return plan;
}

// Keeps references to both arguments, so the plan and the scene must outlive this object. It
// expects a plan that ReadPlan has checked, since names are resolved here without testing the
// result.
PlacedPlan::PlacedPlan(const Plan& plan, qv::SceneBuilder& scene) : m_plan(plan), m_scene(scene) {
    const auto fail = [&plan](const PlanElement& element, const std::string& problem) {
        throw InputError(plan.file + ": " + element.where + ": " + problem);
    };
    const auto wallNamed = [this](const std::string& name) { return drav::QueryAs<qv::Wall>(Find(name)); };
    for (const PlanElement& element : plan.elements) {
        const PlanCurve& curve = element.curve;
        drav::IElement* built = nullptr;
        switch (element.kind) {
            case PlanElementKind::Grid:
                built = curve.through ? scene.AddArcGrid(curve.start, curve.end, *curve.through)
                                      : scene.AddGrid(curve.start, curve.end);
                break;
            case PlanElementKind::ReferencePlane:
                built = scene.AddReferencePlane(curve.start, curve.end);
                break;
            case PlanElementKind::Wall:
                built = curve.through ? scene.AddArcWall(curve.start, curve.end, *curve.through, element.wall)
                                      : scene.AddWall(curve.start, curve.end, element.wall);
                break;
            case PlanElementKind::PointFamily:
                built = scene.AddPointFamilyInstance(element.at);
                break;
            case PlanElementKind::Door:
                // The host's id is already in m_idsByName, because walls come before openings in
                // the plan's element order.
                built = scene.AddDoor(wallNamed(element.host), element.at, element.opening);
                break;
            case PlanElementKind::Window:
                built = scene.AddWindow(wallNamed(element.host), element.at, element.opening);
                break;
            case PlanElementKind::WallHole:
                built = scene.AddWallHole(wallNamed(element.host), element.at, element.opening);
                break;
        }
        // Tested before the curve messages, since an opening has no curve and fails because of its
        // host and position.
        if (built == nullptr && !element.host.empty()) {
            fail(element,
                 "does not fit in wall " + Quoted(element.host) + " at " + DescribePoint(element.at));
        }
        if (built == nullptr) {
            fail(element, curve.through ? "no arc passes through start, through and end"
                                        : "start and end are the same point");
        }
        drav::ElementId id;
        built->GetElementId(id);
        m_idsByName[element.name] = id;
        m_namesById[id] = element.name;
    }
    // A second pass, because a join or cut may name an element that was built after this one.
    for (const PlanElement& element : plan.elements) {
        for (const PlanJoin& join : element.joins) {
            if (scene.Join(wallNamed(element.name), join.at, wallNamed(join.wall), join.wallAt) == nullptr) {
                fail(element, "cannot be joined to " + Quoted(join.wall) + " there");
            }
        }
        for (const std::string& cutting : element.cutBy) {
            // Dereferencing both lookups relies on two things: only walls are read with "cutBy",
            // and CheckReferences found every name listed there.
            if (wallNamed(element.name)->AddCut(*Find(cutting)) == nullptr) {
                fail(element, "cannot be cut by " + Quoted(cutting));
            }
        }
    }
    drav::SnapSettings& snap = scene.GetSnapSettings();
    if (plan.snap.increments) {
        snap.SetIncrementLengths(*plan.snap.increments);
    }
    snap.SetAllowsIncrementSnap(plan.snap.allowed);
    snap.SetBlocksIncrementSnap(plan.snap.blocked);
}

// Stores ids and asks the document at each call, so no element pointer is held across changes to
// the model.
drav::IElement* PlacedPlan::Find(const std::string& name) const {
    const auto found = m_idsByName.find(name);
    return found != m_idsByName.end() ? m_scene.GetDocument()->GetElement(found->second) : nullptr;
}

// The names are never removed, so the id of an element deleted from the document still gives its
// plan name.
std::string PlacedPlan::NameOf(const drav::ElementId& id) const {
    const auto found = m_namesById.find(id);
    return found != m_namesById.end() ? found->second : std::string();
}

std::string PlacedPlan::NameOf(const drav::IElement& element) const {
    drav::ElementId id;
    element.GetElementId(id);
    return NameOf(id);
}

}  // namespace demo
