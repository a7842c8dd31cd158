/*
 * Collects closed loops of curves into a polygon that starts out empty and owns each loop it
 * accepts.
 */
#include "drav/Geometry/IPolygon.h"

#include <vector>

#include "drav/Foundation/Constants.h"

namespace drav {

namespace {

class Polygon final : public IPolygon {
public:
    // The loop is taken by value, so a refused one is destroyed, not handed back.
    bool AddPolyCurve(OwnerPtr<IPolyCurve> loop) override {
        if (!loop || loop->GetCurveCount() == 0) {
            return false;
        }
        Vector2d start;
        Vector2d end;
        // A single curve is compared with itself, so a full circle passes as a loop.
        loop->GetCurve(0)->GetStartPoint(start);
        loop->GetCurve(loop->GetCurveCount() - 1)->GetEndPoint(end);
        if ((end - start).Length() > Constants::LENGTH_EPS) {
            return false;
        }
        m_loops.push_back(std::move(loop));
        return true;
    }
    std::size_t GetPolyCurveCount() const override { return m_loops.size(); }
    const IPolyCurve* GetPolyCurve(std::size_t index) const override {
        return index < m_loops.size() ? m_loops[index].get() : nullptr;
    }

private:
    std::vector<OwnerPtr<IPolyCurve>> m_loops;
};

}  // namespace

OwnerPtr<IPolygon> IPolygon::Create() {
    return MakeOwner<Polygon>();
}

}  // namespace drav
