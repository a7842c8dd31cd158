#pragma once

#include <utility>
#include <vector>

#include "drav/Math/Vector2d.h"
#include "drav/Math/Vector3d.h"
#include "drav/Model/ElementKinds.h"

namespace qv {

// An instance set into a host wall: a door, a window or a wall hole. It stands at its position point, on
// the host's location curve at the host's base elevation (a drav::IPositionPointOnCurve2d on a copy of the
// host's curve, and point 0 of its position-point component). Its jambs lie half its width before and
// after that point along the host's curve.
class IWallOpening : public drav::IInstance {
    DRAV_OBJECT_KIND(IWallOpening, IInstance)
public:
    // The opening's width along its host.
    virtual double GetWidth() const = 0;
};

// Which way a door or a window opens: 2 × face + hand. Face 0 is the host's exterior side, face 1 its
// interior side; the hand (0 or 1) tells the hinge side and matters to no dimension. So 0 and 1 open to the
// exterior, 2 and 3 to the interior.
class IQvDoor : public IWallOpening {
    DRAV_OBJECT_KIND(IQvDoor, IWallOpening)
public:
    // The door that the instance is; null for anything else (a null instance included).
    static const IQvDoor* Get(const drav::IInstance* instance);
    virtual int GetOpenSideType() const = 0;
};

class IQvWindow : public IWallOpening {
    DRAV_OBJECT_KIND(IQvWindow, IWallOpening)
public:
    // The window that the instance is; null for anything else.
    static const IQvWindow* Get(const drav::IInstance* instance);
    // As IQvDoor::GetOpenSideType.
    virtual int GetOpenSideType() const = 0;
};

class IStructureWallHole : public IWallOpening {
    DRAV_OBJECT_KIND(IStructureWallHole, IWallOpening)
public:
    // The wall hole that the instance is; null for anything else.
    static const IStructureWallHole* Get(const drav::IInstance* instance);
};

class WallOpeningUtils {
public:
    // The opening's corner pairs at height `z`, appended: pair 0 on the host's exterior face line, pair 1
    // on its interior face line; in each pair first the jamb on the host's start side, then the jamb on its
    // end side. `position` is the opening's position point in plan. False, nothing appended, for a null
    // opening, one without a host wall, or a width that is not positive.
    static bool GetCornerPairs(const IWallOpening* opening, const drav::Vector2d& position, double z,
                               std::vector<std::pair<drav::Vector3d, drav::Vector3d>>& cornerPairs);
};

}  // namespace qv
