/*
 * Draws one plan view as a complete SVG text, in pixels of the view's viewport. The writer class
 * goes over the document's elements layer by layer, then adds the placement under way, the shown
 * dimensions, the cursor and the caption, all appended to one string stream. What comes later in
 * the stream paints over what came earlier, so the order of the calls is the stacking order.
 * Element outlines come from the curves in each element's shape, moved to world coordinates,
 * filtered and turned into path commands. Lengths stay in plan millimetres until the screen helper
 * turns them into pixel text.
 */
#include "DemoPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "Foundation/Constants.h"
#include "Geometry/IArc3d.h"
#include "GraphicsNode/IGraphicsBRepEdge.h"
#include "GraphicsNode/IGraphicsCurve3d.h"
#include "GraphicsNode/IGraphicsElementShape.h"
#include "Model/Document.h"
#include "Model/ElementKinds.h"
#include "PlatformInterface/GridNew.h"
#include "Structure/WallOpenings.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsUtils.h"
#include "UiView/UiDocument.h"

namespace demo {

namespace {

constexpr double PI = 3.14159265358979323846;
// Points closer than this are one point of an outline.
constexpr double JOIN_TOLERANCE = 0.5;

// Works in one pass over the source characters, so the ampersand that starts a replacement is not
// itself escaped again. Bytes outside the four cases, such as those of multi-byte characters, pass
// through unchanged. An apostrophe is left alone, which suffices for text between tags and for
// attributes in double quotes.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '&':
                escaped += "&amp;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The buffer bounds the result: snprintf cuts text longer than 63 characters instead of
// overrunning it. Fixed(12.34, 1) gives "12.3".
std::string Fixed(double value, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

// From plan millimetres to the view's pixels: x to the right, y downwards.
class Screen {
public:
    // Copies the four figures it needs from the view, so a later change of the view does not move
    // a picture already begun.
    explicit Screen(const drav::UiView& view)
        : m_centre(view.GetCentre()),
          m_pixel(view.GetWorldWidthOfPixel()),
          m_width(view.GetViewportWidth()),
          m_height(view.GetViewportHeight()) {}

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // These two are inverses. Sizes meant to look the same at every zoom are given in pixels,
    // turned to world lengths by ToWorld, added to plan points, and then come back through X and
    // Y.
    double ToPixels(double length) const { return length / m_pixel; }
    double ToWorld(double pixels) const { return pixels * m_pixel; }
    // The view's centre lands in the middle of the viewport. With 10 mm to a pixel, a width of 800
    // and a centre at x = 1000, a point at x = 2000 becomes 400 + 100 = "500.0".
    std::string X(const drav::Vector3d& point) const {
        return Fixed(m_width / 2.0 + (point.X() - m_centre.X()) / m_pixel, 1);
    }
    // The difference is subtracted because plan Y grows upwards and pixel Y downwards. With 10 mm
    // to a pixel, a height of 600 and a centre at y = 0, y = 1000 becomes 300 - 100 = "200.0".
    std::string Y(const drav::Vector3d& point) const {
        return Fixed(m_height / 2.0 - (point.Y() - m_centre.Y()) / m_pixel, 1);
    }
    std::string At(const drav::Vector3d& point) const { return X(point) + " " + Y(point); }
    // The screen angle, in degrees clockwise, of a plan direction.
    static double Degrees(const drav::Vector3d& direction) {
        // The minus sign carries the flip of the Y axis into angles: plan direction (0, 1),
        // straight up, gives -90, which an SVG rotate turns counter-clockwise.
        return -std::atan2(direction.Y(), direction.X()) * 180.0 / PI;
    }

private:
    drav::Vector3d m_centre;
    double m_pixel;
    int m_width;
    int m_height;
};

// " A ..." of an SVG path: the arc from the path's current point `start` through `onArc` to `end`; a
// straight line when the three make no arc.
std::string ArcTo(const Screen& screen, const drav::Vector3d& start, const drav::Vector3d& end,
                  const drav::Vector3d& onArc) {
    // The point on the arc comes last here, after both ends. Swapping it with the end would
    // describe a different piece of the circle.
    const drav::OwnerPtr<drav::IArc3d> arc = drav::IArc3d::Create(start, end, onArc);
    if (!arc) {
        return " L " + screen.At(end);
    }
    drav::Vector3d normal;
    arc->GetNormal(normal);
    // Two ends and a radius fit several SVG arcs, and the two flags pick one. From east to north
    // through north-east is a quarter turn counter-clockwise, so both flags are 0; from east to
    // north through west is 270 degrees clockwise, so both are 1.
    const bool large = arc->GetEndParameter() - arc->GetStartParameter() > PI;
    // Counter-clockwise in plan is counter-clockwise on screen too, which SVG calls the negative sweep.
    const bool sweep = normal.Z() < 0.0;
    // Both radii are the same because the view scales X and Y alike, so a circle in plan stays a
    // circle on screen.
    const std::string radius = Fixed(screen.ToPixels(arc->GetRadius()), 1);
    return " A " + radius + " " + radius + " 0 " + (large ? "1 " : "0 ") + (sweep ? "1 " : "0 ") +
           screen.At(end);
}

// Halves the parameter range, which on an arc is its angle, so the point lies midway along the arc
// and not on the chord. That makes it fit to be the third point for ArcTo.
drav::Vector3d MiddleOf(const drav::ICurve3d& curve) {
    drav::Vector3d middle;
    curve.GetPoint((curve.GetStartParameter() + curve.GetEndParameter()) / 2.0, middle);
    return middle;
}

// A curve as " L ..." or " A ..." from its start.
std::string CurveTo(const Screen& screen, const drav::ICurve3d& curve, bool reversed) {
    // The returned text holds no start point: the path's current point must already be at the
    // curve's start, or at its end when reversed.
    drav::Vector3d start;
    drav::Vector3d end;
    curve.GetStartPoint(start);
    curve.GetEndPoint(end);
    if (reversed) {
        std::swap(start, end);
    }
    // The middle point is the same in both directions, so for a reversed arc ArcTo works out the
    // opposite sweep from the swapped ends. A curve that is not an arc is drawn as the straight
    // line between its ends.
    if (drav::QueryAs<drav::IArc3d>(&curve) != nullptr) {
        return ArcTo(screen, start, end, MiddleOf(curve));
    }
    return " L " + screen.At(end);
}

// The world curves an element draws: its curve nodes and the edges of its bodies.
std::vector<drav::OwnerPtr<drav::IGraphicsCurve3d>> CollectCurves(const drav::IElement& element) {
    std::vector<drav::OwnerPtr<drav::IGraphicsCurve3d>> curves;
    const drav::IGraphicsElementShape* shape = element.GetElementShape();
    // An element without a shape yields an empty list, from which FootprintPath and CurvePath both
    // make an empty path.
    if (shape == nullptr) {
        return curves;
    }
    shape->VisitNodes([&curves](const drav::IGraphicsNode& node, const drav::Matrix4d& toWorld) {
        drav::OwnerPtr<drav::IGraphicsCurve3d> curve;
        if (const auto* edge = drav::QueryAs<drav::IGraphicsBRepEdge>(&node)) {
            edge->GetGraphicsCurve(curve);
        } else if (const auto* drawn = drav::QueryAs<drav::IGraphicsCurve3d>(&node)) {
            // The copy is needed because Transform below changes the curve in place, and the node
            // belongs to the element's shape, which must not move when a picture is drawn.
            curve = drawn->Clone();
        }
        if (curve && node.IsVisible()) {
            curve->Transform(toWorld);
            // Curves without geometry are dropped here, which is why the callers use
            // GetGeometryCurve without testing it for null.
            if (curve->GetGeometryCurve() != nullptr) {
                curves.push_back(std::move(curve));
            }
        }
    });
    return curves;
}

// The outlines of an element's footprint: its lowest edges chained into closed paths.
std::string FootprintPath(const Screen& screen, const drav::IElement& element) {
    // This list owns the curves that the raw pointers in `edges` refer to, so it must live until
    // the path is finished.
    const std::vector<drav::OwnerPtr<drav::IGraphicsCurve3d>> curves = CollectCurves(element);
    // Starting from infinity lets the first curve set the level. With no curves nothing is
    // compared, `edges` stays empty and so does the path.
    double lowest = drav::Constants::MATH_INFINITY;
    for (const auto& curve : curves) {
        drav::Vector3d start;
        curve->GetGeometryCurve()->GetStartPoint(start);
        lowest = std::min(lowest, start.Z());
    }
    std::vector<const drav::ICurve3d*> edges;
    for (const auto& curve : curves) {
        drav::Vector3d start;
        drav::Vector3d end;
        curve->GetGeometryCurve()->GetStartPoint(start);
        curve->GetGeometryCurve()->GetEndPoint(end);
        // Both ends must be at the lowest level, which leaves out the uprights that only start or
        // end there. Of a box's 12 edges the 4 at the bottom are kept, and the 4 upright and 4 top
        // ones fall away.
        if (std::fabs(start.Z() - lowest) < JOIN_TOLERANCE && std::fabs(end.Z() - lowest) < JOIN_TOLERANCE) {
            edges.push_back(curve->GetGeometryCurve());
        }
    }
    std::string path;
    // Each round takes the first edge left and follows its neighbours until none fits, giving one
    // closed subpath; separate outlines become separate subpaths. It ends because every round
    // removes at least one edge.
    while (!edges.empty()) {
        drav::Vector3d first;
        drav::Vector3d current;
        edges.front()->GetStartPoint(first);
        edges.front()->GetEndPoint(current);
        path += "M " + screen.At(first) + CurveTo(screen, *edges.front(), false);
        edges.erase(edges.begin());
        // The edges may come in any order and direction. For a square stored as AB, CB, CD, DA the
        // chain starts with AB and stands at B; CB fits by its end and is drawn reversed, moving
        // on to C; CD and DA then follow forwards.
        for (bool found = true; found && !edges.empty();) {
            found = false;
            for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
                drav::Vector3d start;
                drav::Vector3d end;
                (*edge)->GetStartPoint(start);
                (*edge)->GetEndPoint(end);
                const bool forward = (start - current).Length() < JOIN_TOLERANCE;
                if (forward || (end - current).Length() < JOIN_TOLERANCE) {
                    path += CurveTo(screen, **edge, !forward);
                    current = forward ? end : start;
                    // Erasing invalidates the iterators of the vector, so the scan stops here and
                    // starts again from the front with the new current point.
                    edges.erase(edge);
                    found = true;
                    break;
                }
            }
        }
        path += " Z ";
    }
    return path;
}

// The plan curve of a line-like element, as a path.
std::string CurvePath(const Screen& screen, const drav::IElement& element, drav::Vector3d& start,
                      drav::Vector3d& direction) {
    const std::vector<drav::OwnerPtr<drav::IGraphicsCurve3d>> curves = CollectCurves(element);
    // `start` and `direction` are left unset in this case, so a caller must check for an empty
    // path before using them.
    if (curves.empty()) {
        return std::string();
    }
    // Only the first curve the shape yields is drawn, and `direction` is taken at its start. On a
    // 6000 mm line the step below is 6 mm; on a quarter arc it is 0.09 degrees, close enough to
    // the tangent.
    const drav::ICurve3d& curve = *curves.front()->GetGeometryCurve();
    drav::Vector3d next;
    curve.GetStartPoint(start);
    // Parameters are lengths on lines and angles on arcs: a thousandth of the range is a step along either.
    curve.GetPoint(curve.GetStartParameter() + (curve.GetEndParameter() - curve.GetStartParameter()) * 1e-3,
                   next);
    direction = (next - start).GetNormalized();
    return "M " + screen.At(start) + CurveTo(screen, curve, false);
}

// Builds a single picture. It keeps references to the plan and the view state, so both must
// outlive it, and its stream is never cleared, so Write is meant to be called once per object.
class PictureWriter {
public:
    PictureWriter(const PlacedPlan& plan, const drav::UiView& view, const ViewState& state)
        : m_plan(plan), m_screen(view), m_state(state) {}

    std::string Write() {
        m_svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << m_screen.GetWidth() << "\" height=\""
              << m_screen.GetHeight() << "\" viewBox=\"0 0 " << m_screen.GetWidth() << " "
              << m_screen.GetHeight() << "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n"
              << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
        const drav::Document* document = m_plan.GetScene().GetDocument();
        // Lines under bodies, openings over their walls.
        for (int layer = 0; layer < 3; ++layer) {
            // Every element is offered to each layer in turn, and Draw decides whether it belongs
            // there.
            document->ForEachElement([this, layer](const drav::IElement* element) { Draw(*element, layer); });
        }
        DrawPlacement();
        for (const ShownDimension& dimension : m_state.dimensions) {
            DrawDimension(dimension);
        }
        DrawCursor();
        // The white stroke is painted before the fill, so the caption stays readable over whatever
        // lines run beneath it.
        m_svg << "<text x=\"8\" y=\"20\" font-size=\"14\" fill=\"#000000\" stroke=\"#ffffff\" "
                 "stroke-width=\"4\" paint-order=\"stroke\">"
              << Escaped(m_state.caption) << "</text>\n</svg>\n";
        return m_svg.str();
    }

private:
    bool IsSelected(const drav::IElement& element) const {
        drav::ElementId id;
        element.GetElementId(id);
        return std::find(m_state.selected.begin(), m_state.selected.end(), id) != m_state.selected.end();
    }

    void Draw(const drav::IElement& element, int layer) {
        const std::string outline = IsSelected(element) ? "#1565c0" : "#303030";
        const char* width = IsSelected(element) ? "2.5" : "1";
        const bool grid = qv::IGridNew::GetGrid(&element) != nullptr;
        // Openings are tested for by this pointer on two layers: a set pointer keeps an element
        // off layer 1 even if it is also an instance, and lets it in on layer 2, where its white
        // footprint covers the wall already drawn. An element that fits no branch leaves no mark.
        const auto* opening = drav::QueryAs<qv::IWallOpening>(&element);
        if (layer == 0 && (grid || drav::QueryAs<drav::IReferencePlane>(&element) != nullptr)) {
            DrawLineElement(element, grid, IsSelected(element));
        } else if (layer == 1 && drav::QueryAs<drav::IInstance>(&element) != nullptr && opening == nullptr) {
            const bool wall = drav::QueryAs<qv::Wall>(&element) != nullptr;
            m_svg << "<path d=\"" << FootprintPath(m_screen, element) << "\" fill=\""
                  << (wall ? "#c8c8c8" : "#f3c77a") << "\" stroke=\"" << outline << "\" stroke-width=\""
                  << width << "\"/>\n";
        } else if (layer == 2 && opening != nullptr) {
            m_svg << "<path d=\"" << FootprintPath(m_screen, element) << "\" fill=\"#ffffff\" stroke=\""
                  << outline << "\" stroke-width=\"" << width << "\"/>\n";
            DrawOpeningSymbol(*opening, outline);
        }
    }

    void DrawLineElement(const drav::IElement& element, bool grid, bool selected) {
        drav::Vector3d start;
        drav::Vector3d direction;
        const std::string path = CurvePath(m_screen, element, start, direction);
        if (path.empty()) {
            return;
        }
        const char* colour = selected ? "#1565c0" : (grid ? "#7a4f9a" : "#2e7d32");
        m_svg << "<path d=\"" << path << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\""
              << (selected ? "2" : "1") << "\" stroke-dasharray=\"" << (grid ? "14 4 2 4" : "6 4")
              << "\"/>\n";
        const std::string name = m_plan.NameOf(element);
        if (grid) {
            // The bubble sits beyond the line's start.
            const double radius = 11.0;
            // The offset equals the radius, so the circle just touches the line's start. At 10 mm
            // to a pixel the centre lies 110 mm before it, against the line's direction.
            const drav::Vector3d centre = start - direction * m_screen.ToWorld(radius);
            m_svg << "<circle cx=\"" << m_screen.X(centre) << "\" cy=\"" << m_screen.Y(centre) << "\" r=\""
                  << radius << "\" fill=\"#ffffff\" stroke=\"" << colour << "\"/>\n"
                  << "<text x=\"" << m_screen.X(centre) << "\" y=\"" << m_screen.Y(centre)
                  << "\" font-size=\"11\" text-anchor=\"middle\" dy=\"0.35em\" fill=\"" << colour << "\">"
                  << Escaped(name) << "</text>\n";
        } else {
            m_svg << "<text x=\"" << m_screen.X(start) << "\" y=\"" << m_screen.Y(start)
                  << "\" font-size=\"10\" dy=\"-4\" fill=\"" << colour << "\">" << Escaped(name)
                  << "</text>\n";
        }
    }

    // A door's leaf and swing on its open side, a window's glazing line, a wall hole's cross.
    void DrawOpeningSymbol(const qv::IWallOpening& opening, const std::string& colour) {
        drav::Vector3d position;
        const drav::IPositionPointComponent* points = opening.GetPositionPointComponent();
        std::vector<std::pair<drav::Vector3d, drav::Vector3d>> jambs;
        // Without a position or corner points the opening keeps its plain white footprint and gets
        // no symbol. The code below relies on a successful call having filled at least two pairs.
        if (points == nullptr || !points->GetPositionPoint(position, 0) ||
            !qv::WallOpeningUtils::GetCornerPairs(&opening, position.Vec2d(), position.Z(), jambs)) {
            return;
        }
        const auto line = [this, &colour](const drav::Vector3d& from, const drav::Vector3d& to) {
            m_svg << "<path d=\"M " << m_screen.At(from) << " L " << m_screen.At(to) << "\" stroke=\""
                  << colour << "\" fill=\"none\"/>\n";
        };
        const auto& exterior = jambs[0];
        const auto& interior = jambs[1];
        if (const qv::IQvDoor* door = qv::IQvDoor::Get(&opening)) {
            // Integer division puts types 0 and 1 on the exterior side and 2 and 3 on the interior
            // side.
            const bool toExterior = door->GetOpenSideType() / 2 == 0;
            const auto& face = toExterior ? exterior : interior;
            const auto& back = toExterior ? interior : exterior;
            // Runs through the wall's thickness from the far face to the face the door opens on,
            // so the leaf stands square to the wall on that side.
            const drav::Vector3d outwards = (face.first - back.first).GetNormalized();
            const drav::Vector3d leafEnd = face.first + outwards * opening.GetWidth();
            line(face.first, leafEnd);
            // The sum of the closed and the open leaf direction bisects the swing when both are
            // equally long, so this point is midway on the arc around face.first. With the width
            // 900, the other jamb at (900, 0) and the leaf's end at (0, 900), it is about (636,
            // 636).
            const drav::Vector3d middle =
                face.first +
                ((leafEnd - face.first) + (face.second - face.first)).GetNormalized() * opening.GetWidth();
            m_svg << "<path d=\"M " << m_screen.At(leafEnd) << ArcTo(m_screen, leafEnd, face.second, middle)
                  << "\" stroke=\"" << colour << "\" stroke-dasharray=\"3 2\" fill=\"none\"/>\n";
        } else if (qv::IQvWindow::Get(&opening) != nullptr) {
            // Joins the middles of the two jambs, so the line runs along the middle of the wall's
            // thickness.
            line((exterior.first + interior.first) / 2.0, (exterior.second + interior.second) / 2.0);
        } else {
            line(exterior.first, interior.second);
            line(exterior.second, interior.first);
        }
    }

    void DrawPlacement() {
        const std::vector<drav::Vector3d>& shape = m_state.placedShape;
        // Two points are a straight line. Three are start, end and a point on the arc, in the
        // order ArcTo's caller needs. With fewer than two nothing is drawn, though pending points
        // still are.
        if (shape.size() >= 2) {
            m_svg << "<path d=\"M " << m_screen.At(shape[0])
                  << (shape.size() == 3 ? ArcTo(m_screen, shape[0], shape[1], shape[2])
                                        : " L " + m_screen.At(shape[1]))
                  << "\" fill=\"none\" stroke=\"#c62828\" stroke-width=\"2\"/>\n";
        }
        for (std::size_t index = 0; index < m_state.pendingPoints.size(); ++index) {
            const drav::Vector3d& point = m_state.pendingPoints[index];
            m_svg << "<circle cx=\"" << m_screen.X(point) << "\" cy=\"" << m_screen.Y(point)
                  << "\" r=\"4\" fill=\"#c62828\"/>\n<text x=\"" << m_screen.X(point) << "\" y=\""
                  << m_screen.Y(point) << "\" dx=\"6\" dy=\"14\" font-size=\"11\" fill=\"#c62828\">P" << index
                  << "</text>\n";
        }
    }

    void DrawCursor() {
        if (!m_state.cursor) {
            return;
        }
        const drav::Vector3d& cursor = *m_state.cursor;
        // Going through world length and back keeps the arms 9 pixels long at every zoom.
        const double arm = m_screen.ToWorld(9.0);
        m_svg << "<path d=\"M " << m_screen.At(cursor - drav::Vector3d(arm, 0, 0)) << " L "
              << m_screen.At(cursor + drav::Vector3d(arm, 0, 0)) << " M "
              << m_screen.At(cursor - drav::Vector3d(0, arm, 0)) << " L "
              << m_screen.At(cursor + drav::Vector3d(0, arm, 0))
              << "\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n";
    }

    // A short slash across each end of a length dimension, as drawings mark them.
    void DrawTick(const drav::Vector3d& at, const drav::Vector3d& along, const char* colour) {
        // `along` turned a quarter counter-clockwise. Its sum with a unit `along` lies at 45
        // degrees between them: (1, 0) gives (0, 1) and a slash towards (0.71, 0.71), 5 pixels to
        // each side of the point.
        const drav::Vector3d across(-along.Y(), along.X(), 0.0);
        const drav::Vector3d slash = (along + across).GetNormalized() * m_screen.ToWorld(5.0);
        m_svg << "<path d=\"M " << m_screen.At(at - slash) << " L " << m_screen.At(at + slash)
              << "\" stroke=\"" << colour << "\" stroke-width=\"1.5\"/>\n";
    }

    void DrawDimension(const ShownDimension& dimension) {
        const bool editing = m_state.editing && *m_state.editing == dimension.id;
        const char* colour = dimension.editable ? "#1565c0" : "#6d6d6d";
        // The kind fixes what the points mean and how many there must be: at least two for a
        // length or radius, and three for an angle (vertex, then the two arm ends) or an arc
        // (start, end, point on it). They are indexed without a check.
        const std::vector<drav::Vector3d>& points = dimension.points;
        m_svg << "<g class=\"dimension\" id=\"dimension-" << dimension.id.AsInt64() << "\">\n";
        switch (dimension.kind) {
            case DimensionKind::Length: {
                const drav::Vector3d along = (points[1] - points[0]).GetNormalized();
                m_svg << "<path d=\"M " << m_screen.At(points[0]) << " L " << m_screen.At(points[1])
                      << "\" stroke=\"" << colour << "\" fill=\"none\"/>\n";
                DrawTick(points[0], along, colour);
                DrawTick(points[1], along, colour);
                break;
            }
            case DimensionKind::Angle: {
                // The arms from the vertex, and the arc through the text, which stands on its bisector.
                m_svg << "<path d=\"M " << m_screen.At(points[1]) << " L " << m_screen.At(points[0]) << " L "
                      << m_screen.At(points[2]) << "\" stroke=\"" << colour
                      << "\" fill=\"none\" stroke-width=\"0.6\" stroke-dasharray=\"3 3\"/>\n";
                m_svg << "<path d=\"M " << m_screen.At(points[1])
                      << ArcTo(m_screen, points[1], points[2], dimension.textFrame.GetOrigin())
                      << "\" stroke=\"" << colour << "\" fill=\"none\"/>\n";
                break;
            }
            case DimensionKind::Arc:
                m_svg << "<path d=\"M " << m_screen.At(points[0])
                      << ArcTo(m_screen, points[0], points[1], points[2]) << "\" stroke=\"" << colour
                      << "\" fill=\"none\" stroke-dasharray=\"5 3\"/>\n";
                break;
            case DimensionKind::Radius:
                m_svg << "<path d=\"M " << m_screen.At(points[1]) << " L " << m_screen.At(points[0])
                      << "\" stroke=\"" << colour << "\" fill=\"none\"/>\n<circle cx=\""
                      << m_screen.X(points[1]) << "\" cy=\"" << m_screen.Y(points[1])
                      << "\" r=\"2.5\" fill=\"" << colour << "\"/>\n";
                break;
        }
        // Comes after the lines of the same group so that the number and its white outline lie on
        // top of them.
        DrawValue(dimension, colour, editing);
        m_svg << "</g>\n";
    }

    // The value stands where the module put its text box: one text height off the frame's origin, towards
    // the frame's Y axis, turned along X but never upside down.
    void DrawValue(const ShownDimension& dimension, const char* colour, bool editing) {
        const double charSize = qv::TemporaryDimensionGraphicsUtils::GetTextCharSize();
        const drav::Coordinate3d& frame = dimension.textFrame;
        const drav::Vector3d centre =
            frame.GetOrigin() + frame.GetY() * m_screen.ToWorld(std::trunc(charSize));
        double angle = Screen::Degrees(frame.GetX());
        // Brings the angle into the range above -90 up to 90. A frame pointing up and to the left
        // at 135 degrees gives -135 and is turned to 45. Straight up gives -90 and becomes 90, the
        // same as straight down, so vertical texts all read one way.
        if (angle > 90.0 || angle <= -90.0) {
            angle += angle > 0.0 ? -180.0 : 180.0;
        }
        const std::string text =
            Fixed(dimension.value, qv::TemporaryDimensionGraphicsUtils::GetDimensionPrecision());
        // The edit box and the text share this transform, so both are laid out around (0, 0) and
        // turn together.
        const std::string place = "transform=\"translate(" + m_screen.X(centre) + " " + m_screen.Y(centre) +
                                  ") rotate(" + Fixed(angle, 1) + ")\"";
        if (editing) {
            // The width is an estimate from the number of characters, since the text is not
            // measured. With a character size of 10, "1200" gives 4 * 10 * 0.7 + 6 = 34, so the
            // box starts at -17 and is centred on the value.
            const double width = text.size() * charSize * 0.7 + 6.0;
            m_svg << "<rect " << place << " x=\"" << Fixed(-width / 2.0, 1) << "\" y=\""
                  << Fixed(-charSize * 0.8, 1) << "\" width=\"" << Fixed(width, 1) << "\" height=\""
                  << Fixed(charSize * 1.6, 1) << "\" fill=\"#fff3c4\" stroke=\"#ef6c00\"/>\n";
        }
        m_svg << "<text " << place << " font-size=\"" << Fixed(charSize * 1.2, 1)
              << "\" text-anchor=\"middle\" dy=\"0.35em\" fill=\"" << colour
              << "\" stroke=\"#ffffff\" stroke-width=\"3\" paint-order=\"stroke\""
              << (dimension.editable ? " font-weight=\"bold\"" : "") << ">" << text << "</text>\n";
    }

    const PlacedPlan& m_plan;
    Screen m_screen;
    const ViewState& m_state;
    std::ostringstream m_svg;
};

}  // namespace

std::string DrawPlanView(const PlacedPlan& plan, const drav::UiView& view, const ViewState& state) {
    return PictureWriter(plan, view, state).Write();
}

}  // namespace demo
