#pragma once

#include <string>
#include <vector>

#include "Model/Element.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Intervald.h"
#include "drav/Model/IModelView.h"

namespace drav {

class Document;

class ModelView final : public Element<IModelView> {
    DRAV_OBJECT_KIND(ModelView, IModelView)
public:
    // Default depth ranges: a plan view shows from 3 m above its level down to 1 m below it; an elevation
    // view what lies up to 100 m in front of its origin.
    static constexpr Intervald PLAN_DEPTH_RANGE{-3000.0, 1000.0};
    static constexpr Intervald ELEVATION_DEPTH_RANGE{0.0, 100000.0};

    // A plan view of the level at `elevation`: X = (1, 0, 0), Y = (0, 1, 0), looking down (0, 0, -1), its
    // origin at (0, 0, elevation). Added to the document; null without a document.
    static ModelView* CreatePlanView(Document* document, double elevation);
    // An elevation view looking along the horizontal part of `direction`, with Y = (0, 0, 1) and
    // X = direction × Y. Added to the document; null without a document or for a direction whose horizontal
    // part is no longer than Constants::DOUBLE_EPS times its length.
    static ModelView* CreateElevationView(Document* document, const Vector3d& origin,
                                          const Vector3d& direction);

    ModelView(ModelViewType type, const Vector3d& origin, const Vector3d& direction, const Vector3d& yAxis,
              const Intervald& depthRange);

    ModelViewType GetViewType() const override { return m_type; }
    void GetViewXAxis(Vector3d& xAxis) const override { xAxis = m_xAxis; }
    void GetViewYAxis(Vector3d& yAxis) const override { yAxis = m_yAxis; }
    void GetViewDirection(Vector3d& direction) const override { direction = m_direction; }
    void GetOrigin(Vector3d& origin) const override { origin = m_origin; }
    void GetWorkPlane(OwnerPtr<IPlane>& workPlane) const override;
    bool CheckElement(const IElement* element, std::wstring& text) const override;

    // Depths from the origin along the view direction, nearest first.
    const Intervald& GetDepthRange() const { return m_depthRange; }
    // False, and nothing changed, when the range is reversed.
    bool SetDepthRange(const Intervald& depthRange);
    // Sorted ascending.
    const std::vector<ElementId>& GetHiddenElementIds() const { return m_hiddenElementIds; }
    void SetElementHidden(const ElementId& id, bool hidden);
    // While off, the view has no work plane.
    void SetWorkPlaneAvailable(bool available) { m_workPlaneAvailable = available; }

private:
    ModelViewType m_type;
    Vector3d m_origin;
    Vector3d m_direction;
    Vector3d m_xAxis;
    Vector3d m_yAxis;
    Intervald m_depthRange;
    std::vector<ElementId> m_hiddenElementIds;
    bool m_workPlaneAvailable = true;
};

}  // namespace drav
