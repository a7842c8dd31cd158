/*
 * Turns the temporary dimensions of a document into plain ShownDimension records.
 * FindShownDimensions walks the document's elements, keeps those that pass both a category and a
 * type test, and hands each to ReadDimension, which picks the kind from the concrete class and
 * gathers the points to draw through. For angles, arcs and radii those points come from the
 * dimension's references, resolved for the given view. No state is kept between calls.
 */
#include "DemoViewState.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Constants.h"
#include "Model/Document.h"
#include "Model/ElementKinds.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"

namespace demo {

namespace {

// A null reference yields the origin of a default-constructed frame, so the caller still gets its
// full number of points.
drav::Vector3d OriginOf(const qv::TemporaryDimensionReference* reference, const drav::IModelView& view) {
    drav::Coordinate3d frame;
    if (reference != nullptr) {
        reference->GetReferenceCoordinate(frame, &view);
    }
    return frame.GetOrigin();
}

// The vertex where the two references' X-axis lines meet in plan, and the two arm ends at the text's
// distance from it.
std::vector<drav::Vector3d> AnglePoints(const qv::TemporaryArcDimension& dimension,
                                        const drav::IModelView& view, const drav::Vector3d& textOrigin) {
    drav::Coordinate3d target;
    drav::Coordinate3d other;
    dimension.GetTargetRef()->GetReferenceCoordinate(target, &view);
    dimension.GetOtherRef()->GetReferenceCoordinate(other, &view);
    const drav::Vector2d a = target.GetOrigin().Vec2d();
    const drav::Vector2d ta = target.GetX().Vec2d();
    const drav::Vector2d b = other.GetOrigin().Vec2d();
    const drav::Vector2d tb = other.GetX().Vec2d();
    drav::Vector2d vertex = a;
    // Solves a + ta * s = b + tb * t for s by crossing both sides with tb. With a = (0, 0), ta =
    // (1, 0), b = (5, 5) and tb = (0, 1), the denominator is 1 and s is 5, so the vertex is (5,
    // 0).
    const double denominator = ta.Cross(tb);
    // For parallel or nearly parallel lines the division is skipped and the target's origin stands
    // in as the vertex.
    if (std::fabs(denominator) > drav::Constants::DOUBLE_EPS) {
        vertex = a + ta * ((b - a).Cross(tb) / denominator);
    }
    // The apex takes the text's height, so the radius below is a distance purely in plan.
    const double z = textOrigin.Z();
    const drav::Vector3d apex(vertex.X(), vertex.Y(), z);
    const double radius = (textOrigin - apex).Length();
    const auto armEnd = [&](const drav::Vector2d& direction) {
        // The lower bound keeps a zero direction from dividing by zero; that arm then ends at the
        // vertex itself.
        const drav::Vector2d unit = direction / std::max(direction.Length(), drav::Constants::DOUBLE_EPS);
        return drav::Vector3d(vertex.X() + unit.X() * radius, vertex.Y() + unit.Y() * radius, z);
    };
    return {apex, armEnd(tb), armEnd(ta)};
}

// Gives nothing for an invalid dimension or an unlisted class, and the caller then leaves it out.
std::optional<ShownDimension> ReadDimension(const qv::TemporaryDimensionBase& dimension,
                                            const drav::IModelView& view) {
    if (!dimension.IsValid()) {
        return std::nullopt;
    }
    ShownDimension shown;
    shown.id = dimension.GetDimensionId();
    shown.value = dimension.GetValue();
    dimension.GetCoordinate(shown.textFrame);
    // This branch leaves the kind at its default, Length.
    if (const auto* length = drav::QueryAs<qv::TemporaryLengthDimension>(&dimension)) {
        drav::Vector3d targetEnd;
        drav::Vector3d otherEnd;
        length->GetGripPoints(targetEnd, otherEnd);
        shown.points = {targetEnd, otherEnd};
    } else if (const auto* angle = drav::QueryAs<qv::TemporaryArcDimension>(&dimension)) {
        shown.kind = DimensionKind::Angle;
        shown.points = AnglePoints(*angle, view, shown.textFrame.GetOrigin());
    } else if (const auto* arc = drav::QueryAs<qv::TemporaryArc3PtsDimension>(&dimension)) {
        shown.kind = DimensionKind::Arc;
        shown.points = {OriginOf(arc->GetRef(0), view), OriginOf(arc->GetRef(1), view),
                        OriginOf(arc->GetRef(2), view)};
    } else if (const auto* radius = drav::QueryAs<qv::TemporaryRadiuDimension>(&dimension)) {
        shown.kind = DimensionKind::Radius;
        shown.points = {OriginOf(radius->GetRef(0), view), OriginOf(radius->GetRef(1), view)};
    } else {
        return std::nullopt;
    }
    return shown;
}

}  // namespace

const char* DimensionKindName(DimensionKind kind) {
    switch (kind) {
        case DimensionKind::Length:
            return "length";
        case DimensionKind::Angle:
            return "angle";
        case DimensionKind::Arc:
            return "arc";
        // Leaves the switch for the final return, which also answers for a value outside the
        // enumerators.
        case DimensionKind::Radius:
            break;
    }
    return "radius";
}

std::vector<ShownDimension> FindShownDimensions(const drav::Document& document,
                                                const drav::IModelView& modelView,
                                                const std::vector<drav::ElementId>& editable) {
    std::vector<ShownDimension> shown;
    document.ForEachElement([&](const drav::IElement* element) {
        const auto* generic = drav::QueryAs<drav::IGenericElement>(element);
        const drav::IElementBasicInformation* information = element->GetBasicInformation();
        drav::UniIdentity category;
        // Returning from the lambda skips this element only; the walk goes on.
        if (generic == nullptr || information == nullptr) {
            return;
        }
        information->GetCategoryUid(category);
        const auto* dimension = drav::QueryAs<qv::TemporaryDimensionBase>(generic->GetExternalObject());
        if (category != drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION ||
            dimension == nullptr) {
            return;
        }
        if (std::optional<ShownDimension> read = ReadDimension(*dimension, modelView)) {
            // The list only sets a flag: dimensions missing from it are still returned, as not
            // editable.
            read->editable = std::find(editable.begin(), editable.end(), read->id) != editable.end();
            shown.push_back(*read);
        }
    });
    return shown;
}

}  // namespace demo
