/*
 * Holds an ordered chain of plane curves, each starting where the one before it ends.
 */
#include "drav/Geometry/IPolyCurve.h"

#include "drav/Foundation/Constants.h"

namespace drav {

namespace {

class PolyCurve final : public IPolyCurve {
public:
    explicit PolyCurve(std::vector<OwnerPtr<ICurve2d>> curves) : m_curves(std::move(curves)) {}

    std::size_t GetCurveCount() const override { return m_curves.size(); }
    const ICurve2d* GetCurve(std::size_t index) const override {
        return index < m_curves.size() ? m_curves[index].get() : nullptr;
    }

private:
    std::vector<OwnerPtr<ICurve2d>> m_curves;
};

}  // namespace

// Takes ownership of the curves. Null when the list is empty, holds a null curve or has a gap
// wider than LENGTH_EPS between neighbours.
OwnerPtr<IPolyCurve> IPolyCurve::Create(std::vector<OwnerPtr<ICurve2d>> curves) {
    if (curves.empty()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (!curves[i]) {
            return nullptr;
        }
        // Only inner joints are compared. Whether the last curve meets the first is left open
        // here, and Polygon::AddPolyCurve requires it.
        if (i > 0) {
            Vector2d previousEnd;
            Vector2d start;
            curves[i - 1]->GetEndPoint(previousEnd);
            curves[i]->GetStartPoint(start);
            if ((start - previousEnd).Length() > Constants::LENGTH_EPS) {
                return nullptr;
            }
        }
    }
    return MakeOwner<PolyCurve>(std::move(curves));
}

}  // namespace drav
