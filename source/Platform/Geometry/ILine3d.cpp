/*
 * Implements a straight segment in space as an origin, a unit direction and a parameter range
 * measured in length.
 */
#include "drav/Geometry/ILine3d.h"

#include "drav/Foundation/Constants.h"

namespace drav {

namespace {

class Line3d final : public ILine3d {
public:
    Line3d(const Vector3d& origin, const Vector3d& direction, double startParameter, double endParameter)
        : m_origin(origin),
          m_direction(direction),
          m_startParameter(startParameter),
          m_endParameter(endParameter) {}

    double GetStartParameter() const override { return m_startParameter; }
    double GetEndParameter() const override { return m_endParameter; }
    void GetPoint(double parameter, Vector3d& point) const override {
        point = m_origin + m_direction * parameter;
    }
    // Trims or extends the segment without moving its origin. After SetRange(1, 4) a line made
    // from (0, 0, 0) to (5, 0, 0) covers x from 1 to 4, yet GetOrigin still gives (0, 0, 0). No
    // check is made on the new range.
    void SetRange(double startParameter, double endParameter) override {
        m_startParameter = startParameter;
        m_endParameter = endParameter;
    }
    OwnerPtr<ICurve3d> Clone() const override { return MakeOwner<Line3d>(*this); }

    void GetDirection(Vector3d& direction) const override { direction = m_direction; }
    void GetOrigin(Vector3d& origin) const override { origin = m_origin; }

private:
    Vector3d m_origin;
    Vector3d m_direction;
    double m_startParameter;
    double m_endParameter;
};

}  // namespace

OwnerPtr<ILine3d> ILine3d::Create(const Vector3d& start, const Vector3d& end) {
    Vector3d direction = end - start;
    // Normalize returns the old length, so the range 0 to length ends at `end`.
    const double length = direction.Normalize();
    if (length <= Constants::LENGTH_EPS) {
        return nullptr;
    }
    return MakeOwner<Line3d>(start, direction, 0.0, length);
}

}  // namespace drav
