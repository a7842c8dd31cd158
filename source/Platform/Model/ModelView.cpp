/*
 * Builds plan and elevation views as document elements and decides whether an element can be seen
 * in them. The factories choose the axes and the default depth range, and the constructor derives
 * the X axis. CheckElement then tests an element against the owning document, the hidden ids and
 * the depth range, in that order. SetElementHidden keeps the hidden ids sorted, which that check
 * relies on.
 */
#include "Model/ModelView.h"

#include <algorithm>
#include <cmath>

#include "Model/Document.h"
#include "drav/Foundation/Constants.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"

namespace drav {

ModelView* ModelView::CreatePlanView(Document* document, double elevation) {
    if (document == nullptr) {
        return nullptr;
    }
    return document->AddElement(MakeOwner<ModelView>(ModelViewType::Plan, Vector3d(0.0, 0.0, elevation),
                                                     -Vector3d::UnitZ(), Vector3d::UnitY(),
                                                     PLAN_DEPTH_RANGE));
}

ModelView* ModelView::CreateElevationView(Document* document, const Vector3d& origin,
                                          const Vector3d& direction) {
    Vector3d horizontal(direction.X(), direction.Y(), 0.0);
    // The limit scales with the direction's length, so the result does not depend on how long the
    // vector is. A vertical direction such as (0, 0, 5) has a horizontal length of 0 and is
    // refused, as is the zero vector, because the comparison includes equality.
    if (document == nullptr || horizontal.Normalize() <= Constants::DOUBLE_EPS * direction.Length()) {
        return nullptr;
    }
    return document->AddElement(MakeOwner<ModelView>(ModelViewType::Elevation, origin, horizontal,
                                                     Vector3d::UnitZ(), ELEVATION_DEPTH_RANGE));
}

// X is direction × yAxis; for a plan view (0, 0, -1) × (0, 1, 0) = (1, 0, 0). The Y axis is
// normalised but not made perpendicular, so callers must pass one at right angles to the
// direction.
ModelView::ModelView(ModelViewType type, const Vector3d& origin, const Vector3d& direction,
                     const Vector3d& yAxis, const Intervald& depthRange)
    : Element(UniIdentity::InvalidUid),
      m_type(type),
      m_origin(origin),
      m_direction(direction.GetNormalized()),
      m_xAxis(direction.Cross(yAxis).GetNormalized()),
      m_yAxis(yAxis.GetNormalized()),
      m_depthRange(depthRange) {}

void ModelView::GetWorkPlane(OwnerPtr<IPlane>& workPlane) const {
    if (!m_workPlaneAvailable) {
        workPlane = nullptr;
        return;
    }
    const Intervald unbounded(Constants::MATH_NEGINFINITY, Constants::MATH_INFINITY);
    workPlane = IPlane::Create(m_origin, m_xAxis, m_yAxis, unbounded, unbounded);
}

bool ModelView::CheckElement(const IElement* element, std::wstring& text) const {
    if (element == nullptr) {
        text = L"no element";
        return false;
    }
    if (element->GetDocument() != GetDocument()) {
        text = L"the element belongs to another document";
        return false;
    }
    ElementId id;
    element->GetElementId(id);
    if (std::binary_search(m_hiddenElementIds.begin(), m_hiddenElementIds.end(), id)) {
        text = L"the element is hidden in the view";
        return false;
    }
    const IGraphicsElementShape* shape = element->GetElementShape();
    Box3d box;
    if (shape != nullptr) {
        shape->GetWorldBox(box);
    }
    // An element with an empty box has no depth to test and passes.
    if (!box.IsEmpty()) {
        // The box's depths span its centre's depth plus or minus its half extents seen along the direction.
        const Vector3d centre = (box.GetMin() + box.GetMax()) / 2.0;
        const Vector3d half = (box.GetMax() - box.GetMin()) / 2.0;
        const double centreDepth = (centre - m_origin).Dot(m_direction);
        const double reach = std::fabs(m_direction.X()) * half.X() + std::fabs(m_direction.Y()) * half.Y() +
                             std::fabs(m_direction.Z()) * half.Z();
        // In a plan view at elevation 3000, a box from z = 0 to 1800 has centre depth 2100 and
        // reach 900. It spans depths 1200 to 3000 and so misses the default range of -3000 to
        // 1000. A box that just touches a limit passes.
        if (centreDepth + reach < m_depthRange.GetMin() || centreDepth - reach > m_depthRange.GetMax()) {
            text = L"the element lies outside the view's depth range";
            return false;
        }
    }
    text.clear();
    return true;
}

bool ModelView::SetDepthRange(const Intervald& depthRange) {
    if (depthRange.GetMin() > depthRange.GetMax()) {
        return false;
    }
    m_depthRange = depthRange;
    return true;
}

void ModelView::SetElementHidden(const ElementId& id, bool hidden) {
    // Inserting at the lower bound keeps the ids sorted and free of duplicates, so hiding an
    // element twice or showing a visible one changes nothing.
    auto position = std::lower_bound(m_hiddenElementIds.begin(), m_hiddenElementIds.end(), id);
    const bool present = position != m_hiddenElementIds.end() && *position == id;
    if (hidden && !present) {
        m_hiddenElementIds.insert(position, id);
    } else if (!hidden && present) {
        m_hiddenElementIds.erase(position);
    }
}

}  // namespace drav
