/*
 * Implements a straight segment in the plane, parametrised by distance from its start point.
 */
#include "drav/Geometry/ILine2d.h"

#include "drav/Foundation/Constants.h"

namespace drav {

namespace {

class Line2d final : public ILine2d {
public:
    // `direction` must be of unit length, or parameters would no longer be distances.
    Line2d(const Vector2d& origin, const Vector2d& direction, double length)
        : m_origin(origin), m_direction(direction), m_length(length) {}

    double GetStartParameter() const override { return 0.0; }
    double GetEndParameter() const override { return m_length; }
    void GetPoint(double parameter, Vector2d& point) const override {
        point = m_origin + m_direction * parameter;
    }

    void GetDirection(Vector2d& direction) const override { direction = m_direction; }
    void GetOrigin(Vector2d& origin) const override { origin = m_origin; }

private:
    Vector2d m_origin;
    Vector2d m_direction;
    double m_length;
};

}  // namespace

// From (0, 0) to (3, 4) the direction is (0.6, 0.8) and the parameters run from 0 to 5; parameter
// 2.5 gives (1.5, 2). Null when the ends are within LENGTH_EPS, which also keeps the division away
// from zero.
OwnerPtr<ILine2d> ILine2d::Create(const Vector2d& start, const Vector2d& end) {
    const Vector2d chord = end - start;
    const double length = chord.Length();
    if (length <= Constants::LENGTH_EPS) {
        return nullptr;
    }
    return MakeOwner<Line2d>(start, chord / length, length);
}

}  // namespace drav
