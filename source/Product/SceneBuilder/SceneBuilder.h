#pragma once

// The scene builder: the one fixture of the tests, the demo and the benchmarks.
//
//     qv::SceneBuilder scene;  // a plan view at level 0 in a 1000 × 800 pixel view, 10 mm a pixel
//     qv::Wall* south = scene.AddWall({0, 0}, {6000, 0});  // 200 thick, 3000 high
//     qv::Wall* east = scene.AddWall({6000, 0}, {6000, 4000});
//     scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);  // a mitred corner
//     qv::QvDoor* door = scene.AddDoor(south, {3000, 0});  // 900 wide, opening to the exterior
//     scene.Select({door});
//     ... run the module: the current UI view is scene.GetUiView() ...
//
// The builder owns what it opens: its document (with the plan view), the UI document and its view. It
// makes that view the current one, empties the selection and resets the global snap settings; when
// destroyed it leaves no current view, an empty selection and the default snap settings, and closes the
// document. So tests using it run in any order.
//
// Coordinates are plan points in millimetres; every element stands on the view's level unless said
// otherwise. Each Add answers the new element, or null when the platform refuses the geometry (coincident
// points, an opening that does not fit on its host, ...).

#include <vector>

#include "Model/Elements.h"
#include "PlatformInterface/GridNew.h"
#include "Structure/Wall.h"
#include "Structure/WallOpenings.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Foundation/UniIdentity.h"
#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"
#include "drav/Model/JoinPosition.h"
#include "drav/Snap/ISnap.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace drav {
class Document;
class ModelView;
class SnapSettings;
class UiDocument;
class UiView;
}  // namespace drav

namespace qv {

// The document's plan view and the UI view showing it.
struct SceneViewSettings {
    double levelElevation = 0.0;      // the plan view's level: the Z of its origin
    int viewportWidth = 1000;         // pixels
    int viewportHeight = 800;         // pixels
    double worldWidthOfPixel = 10.0;  // millimetres
    drav::Vector2d centre;            // the plan point shown at the middle of the viewport
};

struct SceneWallSettings {
    double thickness = 200.0;
    double height = 3000.0;
    // One of the four wall categories.
    drav::UniIdentity category = drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL;
};

struct SceneOpeningSettings {
    double width = 900.0;
    // 2 × face + hand, face 0 being the host's exterior (IQvDoor::GetOpenSideType); doors and windows only.
    int openSideType = 0;
    double sillHeight = 0.0;  // above the host's base
    double height = 2100.0;
};

class SceneBuilder {
public:
    explicit SceneBuilder(const SceneViewSettings& settings = SceneViewSettings());
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    drav::Document* GetDocument() const { return m_pDocument; }
    drav::ModelView* GetModelView() const { return m_pModelView; }
    drav::UiDocument* GetUiDocument() const { return m_opUiDocument.get(); }
    drav::UiView* GetUiView() const { return m_pUiView; }
    // The process's global snap settings, which the builder restores when destroyed.
    drav::SnapSettings& GetSnapSettings() const;

    // Walls from start to end; the exterior side is on the left walking from start to end.
    Wall* AddWall(const drav::Vector2d& start, const drav::Vector2d& end,
                  const SceneWallSettings& settings = {});
    Wall* AddArcWall(const drav::Vector2d& start, const drav::Vector2d& end, const drav::Vector2d& onArc,
                     const SceneWallSettings& settings = {});
    // `first` at its start or end to `second` at its start, end (a mitred corner) or middle (a T-join);
    // see Wall::Join.
    drav::ElementJoin* Join(Wall* first, drav::JoinPosition firstPosition, Wall* second,
                            drav::JoinPosition secondPosition);
    // Openings centred at the foot of `at` on the host's location curve.
    QvDoor* AddDoor(Wall* host, const drav::Vector2d& at, const SceneOpeningSettings& settings = {});
    QvWindow* AddWindow(Wall* host, const drav::Vector2d& at, const SceneOpeningSettings& settings = {});
    StructureWallHole* AddWallHole(Wall* host, const drav::Vector2d& at,
                                   const SceneOpeningSettings& settings = {});

    GridNew* AddGrid(const drav::Vector2d& start, const drav::Vector2d& end);
    GridNew* AddArcGrid(const drav::Vector2d& start, const drav::Vector2d& end, const drav::Vector2d& onArc);
    drav::ReferencePlane* AddReferencePlane(const drav::Vector2d& start, const drav::Vector2d& end);
    // An element of the category placed and drawn on the line like a grid line, but of no kind of its own:
    // of the grid category it is no IGridNew, of the reference-plane category no drav::IReferencePlane.
    drav::Instance* AddLineElement(const drav::UniIdentity& category, const drav::Vector2d& start,
                                   const drav::Vector2d& end);
    // A square column `size` wide and 3000 high standing on the level, centred on the point.
    drav::Instance* AddColumn(const drav::Vector2d& at, double size = 400.0);
    // A point-family instance: a 300 mm cube standing on the level, centred on the point.
    drav::Instance* AddPointFamilyInstance(const drav::Vector2d& at);
    // A beam 200 wide and 400 deep whose top runs 3000 above the level.
    drav::Instance* AddBeam(const drav::Vector2d& start, const drav::Vector2d& end);

    // Replaces the selection with one reference to each element (its first node that has an id).
    void Select(const std::vector<const drav::IElement*>& elements) const;
    // A snap of that type at `point` onto the element (a reference to its first node with an id; none for
    // a null element), the cursor at `cursor`.
    drav::OwnerPtr<drav::ISnap> MakeSnap(int snapType, const drav::Vector3d& point,
                                         const drav::IElement* element, const drav::Vector3d& cursor) const;

private:
    double m_level;
    drav::Document* m_pDocument;
    drav::ModelView* m_pModelView;
    drav::OwnerPtr<drav::UiDocument> m_opUiDocument;
    drav::UiView* m_pUiView;
};

}  // namespace qv
