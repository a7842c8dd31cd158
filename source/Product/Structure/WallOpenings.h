#pragma once

#include <utility>

#include "Model/Element.h"
#include "Structure/Wall.h"
#include "qv/Structure/IWallOpening.h"

namespace qv {

// Where an opening goes in its host.
struct WallOpeningPlacement {
    drav::ElementId hostId;
    drav::OwnerPtr<drav::IElementPosition> position;
    drav::OwnerPtr<drav::IPositionPointComponent> positionPoints;
    drav::OwnerPtr<drav::IGraphicsElementShape> shape;

    // The placement of an opening of that width into the host, at the foot of `point` on the host's
    // location curve: the host's id, the position, the position point, and a body spanning the wall's
    // thickness between the jambs from `sillHeight` above the host's base up `height`. False when the foot
    // lies off the host's curve, the width is not positive or does not fit on the curve there, or the
    // height is not positive.
    static bool Compute(const Wall& host, double width, const drav::Vector2d& point, double sillHeight,
                        double height, WallOpeningPlacement& placement);
};

// The in-memory openings.
template <class Interface>
class WallOpeningElement : public drav::Element<Interface> {
public:
    WallOpeningElement(const drav::UniIdentity& category, double width)
        : drav::Element<Interface>(category), m_width(width) {}
    double GetWidth() const override { return m_width; }

    // Sets the opening into the host as WallOpeningPlacement::Compute says, for the host's document.
    // False, nothing changed, when it cannot be placed there.
    bool PlaceInWall(const Wall& host, const drav::Vector2d& point, double sillHeight, double height) {
        WallOpeningPlacement placement;
        if (!WallOpeningPlacement::Compute(host, m_width, point, sillHeight, height, placement)) {
            return false;
        }
        this->SetHostElementId(placement.hostId);
        this->SetElementPosition(std::move(placement.position));
        this->SetPositionPointComponent(std::move(placement.positionPoints));
        this->SetElementShape(std::move(placement.shape));
        return true;
    }

private:
    double m_width;
};

class QvDoor final : public WallOpeningElement<IQvDoor> {
    DRAV_OBJECT_KIND(QvDoor, IQvDoor)
public:
    QvDoor(double width, int openSideType);
    int GetOpenSideType() const override { return m_openSideType; }

private:
    int m_openSideType;
};

class QvWindow final : public WallOpeningElement<IQvWindow> {
    DRAV_OBJECT_KIND(QvWindow, IQvWindow)
public:
    QvWindow(double width, int openSideType);
    int GetOpenSideType() const override { return m_openSideType; }

private:
    int m_openSideType;
};

class StructureWallHole final : public WallOpeningElement<IStructureWallHole> {
    DRAV_OBJECT_KIND(StructureWallHole, IStructureWallHole)
public:
    explicit StructureWallHole(double width);
};

}  // namespace qv
