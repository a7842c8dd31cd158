#include "drav/Geometry/AlgorithmPositionJudge.h"

#include <algorithm>
#include <cmath>

#include "drav/Geometry/IArc2d.h"
#include "drav/Geometry/ILine2d.h"

namespace drav {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;
constexpr double HALF_PI = 0.5 * PI;

double DistanceToSegment(const Vector2d& point, const Vector2d& start, const Vector2d& end) {
    const Vector2d chord = end - start;
    const double factor = std::clamp((point - start).Dot(chord) / chord.SqrLength(), 0.0, 1.0);
    return (point - (start + chord * factor)).Length();
}

double DistanceToArc(const Vector2d& point, const IArc2d& arc) {
    Vector2d center;
    Vector2d start;
    Vector2d end;
    arc.GetCenter(center);
    arc.GetStartPoint(start);
    arc.GetEndPoint(end);
    const double low = std::min(arc.GetStartParameter(), arc.GetEndParameter());
    const double high = std::max(arc.GetStartParameter(), arc.GetEndParameter());
    const Vector2d offset = point - center;
    double fromLow = std::fmod(std::atan2(offset.Y(), offset.X()) - low, TWO_PI);
    if (fromLow < 0.0) {
        fromLow += TWO_PI;
    }
    if (fromLow <= high - low) {
        return std::fabs(offset.Length() - arc.GetRadius());
    }
    return std::min((point - start).Length(), (point - end).Length());
}

// Whether the segment crosses the ray from `point` towards +X. An end exactly at the ray's height counts as
// below it, so a ray through a joint of two curves counts once where the loop passes the ray's height there
// and an even number of times where the loop only touches it.
bool SegmentCrossesRay(const Vector2d& point, const Vector2d& start, const Vector2d& end) {
    if ((start.Y() > point.Y()) == (end.Y() > point.Y())) {
        return false;
    }
    const double x = start.X() + (point.Y() - start.Y()) * (end.X() - start.X()) / (end.Y() - start.Y());
    return x > point.X();
}

// Crossings of the arc with the ray from `point` towards +X. The arc is cut at its highest and lowest
// points into pieces along which Y runs one way, each crossing the ray's height at most once.
int ArcRayCrossings(const Vector2d& point, const IArc2d& arc) {
    Vector2d center;
    arc.GetCenter(center);
    const double radius = arc.GetRadius();
    const double low = std::min(arc.GetStartParameter(), arc.GetEndParameter());
    const double high = std::max(arc.GetStartParameter(), arc.GetEndParameter());
    int crossings = 0;
    double pieceStart = low;
    Vector2d pieceStartPoint;
    arc.GetPoint(pieceStart, pieceStartPoint);
    for (double k = std::floor((low - HALF_PI) / PI) + 1.0; pieceStart < high; k += 1.0) {
        const double pieceEnd = std::min(HALF_PI + k * PI, high);
        Vector2d pieceEndPoint;
        arc.GetPoint(pieceEnd, pieceEndPoint);
        if ((pieceStartPoint.Y() > point.Y()) != (pieceEndPoint.Y() > point.Y())) {
            const double side = std::cos(0.5 * (pieceStart + pieceEnd)) > 0.0 ? 1.0 : -1.0;
            const double height = point.Y() - center.Y();
            const double x = center.X() + side * std::sqrt(std::max(0.0, radius * radius - height * height));
            if (x > point.X()) {
                ++crossings;
            }
        }
        pieceStart = pieceEnd;
        pieceStartPoint = pieceEndPoint;
    }
    return crossings;
}

}  // namespace

PointPolygonPositionTypes AlgorithmPositionJudge::GetPosition(const Vector2d& point, const IPolygon* polygon,
                                                              double tolerance) {
    if (polygon == nullptr) {
        return PointPolygonPositionTypes::Outside;
    }
    int crossings = 0;
    for (std::size_t loopIndex = 0; loopIndex < polygon->GetPolyCurveCount(); ++loopIndex) {
        const IPolyCurve* loop = polygon->GetPolyCurve(loopIndex);
        const std::size_t curveCount = loop->GetCurveCount();
        for (std::size_t i = 0; i < curveCount; ++i) {
            const ICurve2d* curve = loop->GetCurve(i);
            Vector2d start;
            Vector2d end;
            curve->GetStartPoint(start);
            curve->GetEndPoint(end);
            double distance = 0.0;
            if (const IArc2d* arc = QueryAs<IArc2d>(curve)) {
                distance = DistanceToArc(point, *arc);
                crossings += ArcRayCrossings(point, *arc);
            } else {
                distance = DistanceToSegment(point, start, end);
                crossings += SegmentCrossesRay(point, start, end) ? 1 : 0;
            }
            if (distance <= tolerance) {
                return PointPolygonPositionTypes::OnBorder;
            }
            // The gap, within the join tolerance, from this curve's end to the next curve's start closes the
            // loop exactly, so the count stays even-odd correct at the joints.
            Vector2d nextStart;
            loop->GetCurve((i + 1) % curveCount)->GetStartPoint(nextStart);
            crossings += SegmentCrossesRay(point, end, nextStart) ? 1 : 0;
        }
    }
    return crossings % 2 == 1 ? PointPolygonPositionTypes::Inside : PointPolygonPositionTypes::Outside;
}

}  // namespace drav
