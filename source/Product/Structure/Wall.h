#pragma once

#include "Model/Elements.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"
#include "drav/Math/Vector2d.h"
#include "drav/Model/JoinPosition.h"

namespace drav {
class Document;
}  // namespace drav

namespace qv {

// The two sides of a wall. Walking the location curve from its start to its end in a plan view (looking
// down -Z), the exterior side is on the left (UnitZ × tangent), the interior side on the right.
enum class WallSide : int {
    Exterior = 0,
    Interior = 1,
};

// A wall of any of the four wall categories: `thickness` wide, centred on its location curve (a line or an
// arc in plan, its curve position), standing `height` tall on the position's elevation.
//
// Body (its shape's only child, in world coordinates): the footprint between the two side curves, closed at
// each end by a straight cap, extruded upwards.
// - A straight wall is the prism of GraphicsBRepBodyBuilder::MakePrism over the footprint corners
//   [interior start, interior end, exterior end, exterior start]: all its edges are straight; its side
//   faces are numbered first + 3 (interior) and first + 5 (exterior), first being the body's id, and the
//   exterior and interior face parameters hold those ids.
// - An arc wall has arc edges along its sides and straight edges at its caps and corners. The platform's
//   faces are planar, so it has no side faces (and no face parameters): its faces are the bottom and the
//   top (their curved borders drawn as chords) and the two caps.
// Node ids start at 1 and change only with a cut.
//
// Joins: a join at an end trims that end so that both bodies meet. Two walls joined end to end are mitred:
// each side curve of one is cut where it meets the side curve of the other on the same side of the corner;
// both walls take the very same two corner points. A wall whose end abuts another along the other's middle
// (a T-join) ends on the other's side face towards it; the other keeps its full body. Where the curves do
// not meet (collinear walls) an end stays square.
class Wall final : public drav::Instance {
    DRAV_OBJECT_KIND(Wall, Instance)
public:
    // A new wall of that category in the document, with its body and face parameters. Null without a
    // document, for a curve that is neither a line nor an arc, or for a thickness or height that is not
    // positive.
    static Wall* Create(drav::Document* document, const drav::UniIdentity& category,
                        drav::OwnerPtr<drav::ICurve2d> locationCurve, double baseElevation, double thickness,
                        double height);

    // Joins `first` at its start or end to `second` at its start, end or middle: a drav::ElementJoin whose
    // first element is `first`, listed in both walls' join components at those positions; then both bodies
    // are rebuilt. Null, nothing changed, for one wall twice, walls of different documents, or `first` at
    // its middle.
    static drav::ElementJoin* Join(Wall& first, drav::JoinPosition firstPosition, Wall& second,
                                   drav::JoinPosition secondPosition);

    // `cutting` cuts the wall: a drav::ElementCut (cutting, wall) listed in the wall's cut component. The
    // stand-in does not carve the body; like the platform's cut it gives every node of the body a new id,
    // and the wall's history records the old id of each face and its new one. The face parameters keep the
    // ids they had, so that only a trace through the history finds the current faces. Null for a cutting
    // element of another document.
    drav::ElementCut* AddCut(const drav::IElement& cutting);

    Wall(const drav::UniIdentity& category, double thickness, double height);

    // Null only for a wall whose position was replaced by a test.
    const drav::ICurve2d* GetLocationCurve() const;
    double GetBaseElevation() const;
    double GetThickness() const { return m_thickness; }
    double GetHeight() const { return m_height; }
    // Signed distance of the side's face from the location curve, along the left normal: +thickness/2 for
    // the exterior side, -thickness/2 for the interior side.
    double GetSideOffset(WallSide side) const;
    // The point of the side's face line (in plan) across the location curve's point at `factor`.
    drav::Vector2d GetSidePointAtFactor(WallSide side, double factor) const;

    // Rebuilds the body from the location curve and the joins, keeping the node ids.
    void UpdateShape();

private:
    struct EndCorners {
        drav::Vector2d exterior;
        drav::Vector2d interior;
    };
    EndCorners GetEndCorners(drav::JoinPosition end) const;

    double m_thickness;
    double m_height;
    int m_firstNodeId = 1;
};

}  // namespace qv
