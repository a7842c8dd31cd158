/*
 * Builds box-shaped instances, either standing on a point or hanging below a line, and adds them
 * to a document. Both functions work out four footprint corners, have them extruded into a shape,
 * and create the element only once the shape exists, so a refusal leaves the document unchanged.
 * The document owns the new element, and the caller gets a plain pointer to it.
 */
#include "Structure/FamilyInstances.h"

#include <utility>
#include <vector>

#include "GraphicsNode/GraphicsBRepBodyBuilder.h"
#include "Model/Document.h"
#include "ModelBase/ElementBuildUtils.h"
#include "drav/Geometry/ILine2d.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace qv {

namespace {

drav::OwnerPtr<drav::IGraphicsElementShape> MakeBox(const std::vector<drav::Vector2d>& footprint,
                                                    double bottom, double height) {
    // Each box is built with the same node id, so a node id alone does not tell two instances
    // apart; the element id must go with it.
    return ElementBuildUtils::MakeBodyShape(
        drav::GraphicsBRepBodyBuilder::MakePrism(footprint, bottom, height, drav::GraphicsNodeId(1)));
}

}  // namespace

drav::Instance* FamilyInstanceUtils::CreatePointInstance(drav::Document* document,
                                                         const drav::UniIdentity& category,
                                                         const drav::Vector3d& point, double width,
                                                         double depth, double height) {
    // Two negative sizes would still give a counter-clockwise box.
    if (document == nullptr || width <= 0.0 || depth <= 0.0) {
        return nullptr;
    }
    const drav::Vector2d centre = point.Vec2d();
    const drav::Vector2d halfX(width / 2.0, 0.0);
    const drav::Vector2d halfY(0.0, depth / 2.0);
    // The corners run counter-clockwise from the lower left. Around (1000, 1000) with width and
    // depth 400 they are (800, 800), (1200, 800), (1200, 1200) and (800, 1200).
    drav::OwnerPtr<drav::IGraphicsElementShape> shape = MakeBox(
        {centre - halfX - halfY, centre + halfX - halfY, centre + halfX + halfY, centre - halfX + halfY},
        point.Z(), height);
    if (!shape) {
        return nullptr;
    }
    drav::Instance* instance = document->AddElement(drav::MakeOwner<drav::Instance>(category));
    // The same point is stored twice, as the element's position and in its point component, so
    // code that moves the instance has to keep the two in step.
    instance->SetElementPosition(
        drav::MakeOwner<drav::ElementPosition>(drav::MakeOwner<drav::PositionPoint2d>(point)));
    instance->SetPositionPointComponent(
        drav::MakeOwner<drav::PositionPointComponent>(std::vector<drav::Vector3d>{point}));
    instance->SetElementShape(std::move(shape));
    return instance;
}

drav::Instance* FamilyInstanceUtils::CreateBeam(drav::Document* document, const drav::Vector2d& start,
                                                const drav::Vector2d& end, double elevation, double width,
                                                double depth) {
    drav::OwnerPtr<drav::ILine2d> line = drav::ILine2d::Create(start, end);
    if (document == nullptr || !line) {
        return nullptr;
    }
    drav::Vector2d direction;
    line->GetDirection(direction);
    // Half the width along the left normal, so the corners below run counter-clockwise whichever
    // way the beam points. From (0, 0) to (5000, 0) with width 200 this is (0, 100), and the first
    // corner is (0, -100).
    const drav::Vector2d half = drav::Vector2d(-direction.Y(), direction.X()) * (width / 2.0);
    drav::OwnerPtr<drav::IGraphicsElementShape> shape =
        MakeBox({start - half, end - half, end + half, start + half}, elevation - depth, depth);
    if (!shape) {
        return nullptr;
    }
    drav::Instance* beam = document->AddElement(
        drav::MakeOwner<drav::Instance>(drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM));
    // The position line lies at the height of the top face, not at mid-depth. The line is given
    // away here, after its direction has been read.
    beam->SetElementPosition(drav::MakeOwner<drav::ElementPosition>(
        drav::MakeOwner<drav::PositionCurve2d>(std::move(line), elevation)));
    beam->SetElementShape(std::move(shape));
    return beam;
}

}  // namespace qv
