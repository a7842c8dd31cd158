#include "Model/ElementParts.h"

#include "drav/Geometry/ICurve2d.h"

namespace drav {

PositionPointOnCurve2d::PositionPointOnCurve2d(OwnerPtr<ICurve2d> baseCurve, double parameter,
                                               double elevation)
    : m_opBaseCurve(std::move(baseCurve)), m_parameter(parameter), m_elevation(elevation) {}

PositionPointOnCurve2d::~PositionPointOnCurve2d() = default;

void PositionPointOnCurve2d::GetPoint(Vector3d& point) const {
    Vector2d onCurve;
    if (m_opBaseCurve) {
        m_opBaseCurve->GetPoint(m_parameter, onCurve);
    }
    point = Vector3d(onCurve.X(), onCurve.Y(), m_elevation);
}

PositionCurve2d::PositionCurve2d(OwnerPtr<ICurve2d> baseCurve, double elevation)
    : m_opBaseCurve(std::move(baseCurve)), m_elevation(elevation) {}

PositionCurve2d::~PositionCurve2d() = default;

bool PositionPointComponent::GetPositionPoint(Vector3d& point, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_points.size()) {
        return false;
    }
    point = m_points[static_cast<std::size_t>(index)];
    return true;
}

ElementJoinComponent& GeometryRepresentationComponent::Joins() {
    if (!m_opJoin) {
        m_opJoin = MakeOwner<ElementJoinComponent>();
    }
    return *m_opJoin;
}

ElementCutComponent& GeometryRepresentationComponent::Cuts() {
    if (!m_opCut) {
        m_opCut = MakeOwner<ElementCutComponent>();
    }
    return *m_opCut;
}

GeometryHistoryComponent& GeometryRepresentationComponent::History() {
    if (!m_opHistory) {
        m_opHistory = MakeOwner<GeometryHistoryComponent>();
    }
    return *m_opHistory;
}

void ElementParameters::GetParameterById(OwnerPtr<IParameter>& parameter, int definitionId) const {
    auto found = m_values.find(definitionId);
    parameter = found != m_values.end() ? MakeOwner<Parameter>(found->second) : MakeOwner<Parameter>();
}

}  // namespace drav
