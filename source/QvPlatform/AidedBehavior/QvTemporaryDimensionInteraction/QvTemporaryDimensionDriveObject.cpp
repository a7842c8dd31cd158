/*
 * Answers the dimension code's questions about the thing being measured: its kind, points,
 * direction, host and editable dimensions. An element-backed object stores only ids, finds the
 * element again for each question and reads the points from its geometry; the proxies answer from
 * points picked so far. A typed value arrives through Update, which checks it, records it through
 * the base and, for a proxy, runs the calculator chosen by the current status, so the status must
 * be right before the value comes in. The proxy kinds differ mainly in which picked point plays
 * start, end, arc point or centre.
 */
#include "QvTemporaryDimensionDriveObject.h"

#include <cmath>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "Foundation/Constants.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/IArc2d.h"
#include "Geometry/IArc3d.h"
#include "Geometry/ILine2d.h"
#include "Geometry/ILine3d.h"
#include "Geometry/IPlane.h"
#include "Model/IDocument.h"
#include "Model/IElement.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionProxyDriveObjectCalculator.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "Snap/ISnap.h"
#include "TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/IUiView.h"

namespace qv {

namespace {

// Judges by category first and by position geometry second. A grid is classed by its 3D curve in
// the given view, a reference plane is linear without a look at its geometry, and other elements
// need a 2D position that is a point, a line or an arc. Whatever fits none of these is
// Undetermined.
DriveObjectType GetElementType(const drav::IModelView* modelView, const drav::IElement* element) {
    if (modelView == nullptr) {
        QV_DEBUG_WARN(L"pModleView为空");
        return DriveObjectType::Undetermined;
    }
    if (element == nullptr) {
        QV_DEBUG_WARN(L"IElement为空");
        return DriveObjectType::Undetermined;
    }
    const drav::IElementBasicInformation* basicInformation = element->GetBasicInformation();
    if (basicInformation == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return DriveObjectType::Undetermined;
    }
    drav::UniIdentity category;
    basicInformation->GetCategoryUid(category);
    if (category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID)) {
        const drav::OwnerPtr<drav::ICurve3d> geometry =
            OxaTemporaryDimensionCommonUtils::GetElementPositionGeometry(element, modelView);
        if (drav::QueryAs<drav::ILine3d>(geometry.get()) != nullptr) {
            return DriveObjectType::Linear;
        }
        if (drav::QueryAs<drav::IArc3d>(geometry.get()) != nullptr) {
            return DriveObjectType::Arc;
        }
        QV_DEBUG_WARN(L"非法的轴线类型");
        return DriveObjectType::Undetermined;
    }
    if (category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE)) {
        return DriveObjectType::Linear;
    }
    const drav::IElementPosition* position = element->GetElementPosition();
    if (position == nullptr) {
        QV_DEBUG_WARN(L"pPosition为空");
        return DriveObjectType::Undetermined;
    }
    const drav::IPositionGeometry* positionGeometry = position->GetPositionGeometry();
    if (positionGeometry == nullptr) {
        QV_DEBUG_WARN(L"pPositionGeometry为空");
        return DriveObjectType::Undetermined;
    }
    // A point riding on a curve is still a single point, so it is classed as Point and the curve
    // it rides on is not looked at.
    if (drav::QueryAs<drav::IPositionPoint2d>(positionGeometry) != nullptr ||
        drav::QueryAs<drav::IPositionPointOnCurve2d>(positionGeometry) != nullptr) {
        return DriveObjectType::Point;
    }
    const drav::IPositionCurve2d* positionCurve = drav::QueryAs<drav::IPositionCurve2d>(positionGeometry);
    // Another sort of position is an ordinary outcome and ends without a warning, unlike the
    // missing pieces tested above.
    if (positionCurve == nullptr) {
        return DriveObjectType::Undetermined;
    }
    const drav::ICurve2d* curve = positionCurve->GetBaseCurve();
    if (curve == nullptr) {
        QV_DEBUG_WARN(L"curve2d为空");
        return DriveObjectType::Undetermined;
    }
    if (drav::QueryAs<drav::ILine2d>(curve) != nullptr) {
        return DriveObjectType::Linear;
    }
    if (drav::QueryAs<drav::IArc2d>(curve) != nullptr) {
        return DriveObjectType::Arc;
    }
    // Reached by a curve that is neither a line nor an arc; this too is silent.
    return DriveObjectType::Undetermined;
}

// The listed valid dimensions except those of the kind that the arc kind does not let the user edit.
template <class Excluded>
std::vector<TemporaryDimensionBase*> GetEditableExcept(const std::vector<TemporaryDimensionBase*>& dimensions,
                                                       const std::string& function) {
    // The result holds borrowed pointers in the order they were listed; the dimensions stay owned
    // elsewhere.
    std::vector<TemporaryDimensionBase*> editable;
    for (TemporaryDimensionBase* dimension : dimensions) {
        // A null entry is reported and skipped, so the remaining dimensions are still returned.
        if (dimension == nullptr) {
            QV_DEBUG_WARN_IN(function, L"temporaryDimension为空");
            continue;
        }
        if (drav::QueryAs<Excluded>(dimension) == nullptr && dimension->IsValid()) {
            editable.push_back(dimension);
        }
    }
    return editable;
}

// Returns false so that a getter can end with this call; the getters that use it leave the
// caller's point untouched.
bool NotSupported(const std::string& function) {
    QV_DEBUG_WARN_IN(function, L"该类型不支持");
    return false;
}

using ProxyCalculator = bool (*)(const drav::IModelView*, ITemporaryDimensionProxyDriveObject*);

// The calculators a proxy kind runs for a value typed in statuses 1, 2 and 3; null where it has none.
struct StatusCalculators {
    // The point kind fills only this slot, the linear kind the first two, and both arc kinds all
    // three.
    ProxyCalculator firstPoint;
    ProxyCalculator secondPoint;
    ProxyCalculator thirdPoint;
};

// The Update of every proxy kind: the value is recorded through the base, then the calculator of the
// status moves one pending point.
bool UpdateByStatus(ITemporaryDimensionProxyDriveObject* pProxyDriveObject, const drav::IModelView* modelView,
                    const drav::ElementId& dimensionId, double value, const StatusCalculators& calculators,
                    const std::string& function) {
    if (modelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pModelView为空");
        return false;
    }
    // A value that is no number would move the pending point to no place and corrupt the element.
    if (!std::isfinite(value)) {
        QV_DEBUG_WARN_IN(function, L"value无效");
        return false;
    }
    // The qualified name calls the base version directly. A plain virtual call would land in the
    // proxy's own Update, which calls this function again, and the recursion would not end.
    if (!pProxyDriveObject->ITemporaryDimensionDriveObject::Update(modelView, dimensionId, value)) {
        QV_DEBUG_WARN_IN(function, L"Update 失败");
        return false;
    }
    ProxyCalculator calculator = nullptr;
    switch (pProxyDriveObject->GetStatus()) {
        case DriveObjectStatus::SelectingFirstPoint:
            calculator = calculators.firstPoint;
            break;
        case DriveObjectStatus::SelectingSecondPoint:
            calculator = calculators.secondPoint;
            break;
        case DriveObjectStatus::SelectingThirdPoint:
            calculator = calculators.thirdPoint;
            break;
        default:
            break;
    }
    // Two ways lead here: a status outside the three picking ones, or a picking status the kind
    // has no calculator for, such as SelectingSecondPoint on a point proxy, whose second slot is
    // null.
    if (calculator == nullptr) {
        QV_DEBUG_WARN_IN(function, L"状态异常");
        return false;
    }
    return calculator(modelView, pProxyDriveObject);
}

}  // namespace

// Keeps the document and element ids in place of the pointer, and settles the type and the
// strategy group once, from the element as it is now. A null element leaves the type Undetermined
// and the ids at their defaults.
TemporaryDimensionDriveObject::TemporaryDimensionDriveObject(drav::IElement* pElement)
    : ITemporaryDimensionDriveObject(DriveObjectType::Undetermined) {
    if (pElement == nullptr) {
        return;
    }
    // The two ids are set together or not at all, since an element id means something only within
    // its document.
    if (const drav::IDocument* document = pElement->GetDocument()) {
        document->GetRuntimeId(m_documentId);
        pElement->GetElementId(m_elementId);
    }
    // The type depends on the view current at construction: without one it stays Undetermined, and
    // a grid is judged by its curve in that view.
    SetType(GetElementType(GetCurrentModelView(), pElement));
    const drav::IElementBasicInformation* basicInformation = pElement->GetBasicInformation();
    if (basicInformation == nullptr) {
        return;
    }
    drav::UniIdentity category;
    basicInformation->GetCategoryUid(category);
    // The group is chosen by category alone, so elements of one category ask for the same group.
    m_strategyGroup = TemporaryDimensionReferenceStrategyManager::Get()->GetStrategyGroup(category);
}

// The element is looked up on each call, so it may be gone since the last one: test the result for
// null and do not keep it.
drav::IElement* TemporaryDimensionDriveObject::GetTargetElement() const {
    return FindElement(m_documentId, m_elementId);
}

// This is whichever view is current at the time of the call, not the one in which the object was
// made, so points read through it can change when the user switches views.
drav::IModelView* TemporaryDimensionDriveObject::GetCurrentModelView() const {
    drav::IUiView* uiView = drav::IUiDocumentViewManager::Get()->GetCurrentUiView();
    if (uiView == nullptr) {
        QV_DEBUG_WARN(L"pUiView为空");
        return nullptr;
    }
    return uiView->GetModelView();
}

// The warning is raised under the name passed in, so that it points to the public getter that was
// called and not to this helper.
bool TemporaryDimensionDriveObject::GetElementReferencePoints(std::vector<drav::Vector3d>& points,
                                                              const std::string& function) const {
    if (!OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(GetTargetElement(), points,
                                                                     GetCurrentModelView())) {
        QV_DEBUG_WARN_IN(function, L"获取定位失败");
        return false;
    }
    return true;
}

// An element's points are read from its geometry, so there is no stored point to replace; the call
// only warns.
void TemporaryDimensionDriveObject::SetReferencePoint(int, const drav::Vector3d&) {
    QV_DEBUG_WARN(L"不应调用这里");
}

// The points are worked out anew on each call just to be counted. A result of 0 stands for a
// failed lookup as well as for an empty list.
int TemporaryDimensionDriveObject::GetReferencePointCount() const {
    std::vector<drav::Vector3d> points;
    return GetElementReferencePoints(points, QV_FUNCTION_NAME) ? static_cast<int>(points.size()) : 0;
}

// The zero vector answers both a failed lookup and a bad index, so a caller that must tell these
// from a point at the origin checks the count first. An index of -1 becomes 4294967295 as unsigned
// and fails the same bound test as one that is too large.
drav::Vector3d TemporaryDimensionDriveObject::GetReferencePoint(int index) const {
    std::vector<drav::Vector3d> points;
    if (!GetElementReferencePoints(points, QV_FUNCTION_NAME)) {
        return drav::Vector3d::Zero();
    }
    // Taken as unsigned, so a negative index is out of range too.
    if (static_cast<std::size_t>(static_cast<unsigned int>(index)) >= points.size()) {
        QV_DEBUG_WARN(L"index非法");
        return drav::Vector3d::Zero();
    }
    return points[static_cast<std::size_t>(index)];
}

bool TemporaryDimensionDriveObject::Update(const drav::IModelView* modelView,
                                           const drav::ElementId& dimensionId, double value) {
    // The host applies what this accepts to the element: it must never be told of a value that is no
    // number, nor of a dimension that is not this object's.
    if (!std::isfinite(value)) {
        QV_DEBUG_WARN(L"value无效");
        return false;
    }
    // The base does the whole job here: unlike in the proxies, no calculator runs afterwards and
    // no point is moved.
    return ITemporaryDimensionDriveObject::Update(modelView, dimensionId, value);
}

drav::UniIdentity TemporaryDimensionDriveObject::GetCategoryUid() const {
    const drav::IElement* pElement = GetTargetElement();
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"m_pElement为空");
        return drav::UniIdentity::InvalidUid;
    }
    const drav::IElementBasicInformation* basicInformation = pElement->GetBasicInformation();
    if (basicInformation == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return drav::UniIdentity::InvalidUid;
    }
    drav::UniIdentity category;
    basicInformation->GetCategoryUid(category);
    return category;
}

// When the element is gone the answer is the X axis and not a zero vector, so the result still has
// a length and can be used as a direction.
drav::Vector3d TemporaryDimensionDriveObject::GetObjectDir(const drav::IModelView* modelView) const {
    const drav::IElement* pElement = GetTargetElement();
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"m_pElement为空");
        return drav::Vector3d::UnitX();
    }
    return TemporaryDimensionUtils::GetElementDir(pElement, modelView);
}

bool TemporaryDimensionDriveObject::IsOnHost() const {
    const drav::IElement* pElement = GetTargetElement();
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"m_pElement为空");
        return false;
    }
    drav::ElementId hostId;
    pElement->GetHostElementId(hostId);
    // The sign decides: an id of 0 or above counts as a host, a negative one such as -1 as none.
    return hostId.AsInt64() >= 0;
}

drav::ElementId TemporaryDimensionDriveObject::GetHostId() const {
    const drav::IElement* pElement = GetTargetElement();
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"m_pElement为空");
        return drav::ElementId::InvalidID;
    }
    drav::ElementId hostId;
    pElement->GetHostElementId(hostId);
    // Returned as read, without the sign test of IsOnHost, so a negative id can come back for an
    // element without a host.
    return hostId;
}

// An element's reference points are taken in the order start, end, arc point, so the three getters
// here read indexes 0, 1 and 2.
bool TemporaryDimensionDriveObject::GetStartPoint(drav::Vector3d& point) const {
    point = GetReferencePoint(0);
    return true;
}

bool TemporaryDimensionDriveObject::GetEndPoint(drav::Vector3d& point) const {
    point = GetReferencePoint(1);
    return true;
}

bool TemporaryDimensionDriveObject::GetOnArcPoint(drav::Vector3d& point) const {
    point = GetReferencePoint(2);
    return true;
}

bool TemporaryDimensionDriveObject::GetCenterPoint(drav::Vector3d&) const {
    return true;
}

TemporaryDimensionPointProxyDriveObject::TemporaryDimensionPointProxyDriveObject(
    const drav::UniIdentity& categoryUid)
    : ITemporaryDimensionProxyDriveObject(categoryUid, DriveObjectType::Point) {}

bool TemporaryDimensionPointProxyDriveObject::Update(const drav::IModelView* modelView,
                                                     const drav::ElementId& dimensionId, double value) {
    // A point proxy has one point to place, so only a value typed in the first status is worked
    // out; in any other status it ends in a warning and false.
    return UpdateByStatus(this, modelView, dimensionId, value,
                          {&ProxyDriveObjectPointCalculator::Calculate, nullptr, nullptr}, QV_FUNCTION_NAME);
}

// A single point gives no direction of its own, so the stored one is returned whatever the view.
drav::Vector3d TemporaryDimensionPointProxyDriveObject::GetObjectDir(const drav::IModelView*) const {
    return m_objectDir;
}

bool TemporaryDimensionPointProxyDriveObject::GetStartPoint(drav::Vector3d& point) const {
    return GetPickedPoint(0, 1, false, point, QV_FUNCTION_NAME);
}

bool TemporaryDimensionPointProxyDriveObject::GetEndPoint(drav::Vector3d&) const {
    return NotSupported(QV_FUNCTION_NAME);
}

bool TemporaryDimensionPointProxyDriveObject::GetOnArcPoint(drav::Vector3d&) const {
    return NotSupported(QV_FUNCTION_NAME);
}

bool TemporaryDimensionPointProxyDriveObject::GetCenterPoint(drav::Vector3d&) const {
    return NotSupported(QV_FUNCTION_NAME);
}

TemporaryDimensionLinearProxyDriveObject::TemporaryDimensionLinearProxyDriveObject(
    const drav::UniIdentity& categoryUid)
    : ITemporaryDimensionProxyDriveObject(categoryUid, DriveObjectType::Linear) {}

bool TemporaryDimensionLinearProxyDriveObject::Update(const drav::IModelView* modelView,
                                                      const drav::ElementId& dimensionId, double value) {
    // The first point is placed as for a point proxy, and the second by the linear calculator. A
    // line has no third point, so that slot stays null.
    return UpdateByStatus(
        this, modelView, dimensionId, value,
        {&ProxyDriveObjectPointCalculator::Calculate, &ProxyDriveObjectLinearCalculator::Calculate, nullptr},
        QV_FUNCTION_NAME);
}

bool TemporaryDimensionLinearProxyDriveObject::GetStartPoint(drav::Vector3d& point) const {
    return GetPickedPoint(0, 1, false, point, QV_FUNCTION_NAME);
}

// The end is point 1, so two points are asked for; with only the first one there is no end yet.
bool TemporaryDimensionLinearProxyDriveObject::GetEndPoint(drav::Vector3d& point) const {
    return GetPickedPoint(1, 2, true, point, QV_FUNCTION_NAME);
}

bool TemporaryDimensionLinearProxyDriveObject::GetOnArcPoint(drav::Vector3d&) const {
    return NotSupported(QV_FUNCTION_NAME);
}

bool TemporaryDimensionLinearProxyDriveObject::GetCenterPoint(drav::Vector3d&) const {
    return NotSupported(QV_FUNCTION_NAME);
}

// True only while the first point is being picked, when there is no line yet to take a dimension
// from. The two arc kinds follow the same rule.
bool TemporaryDimensionLinearProxyDriveObject::IsUseSnapCreateDimension() const {
    return GetStatus() == DriveObjectStatus::SelectingFirstPoint;
}

TemporaryDimensionArcBy3PtsProxyDriveObject::TemporaryDimensionArcBy3PtsProxyDriveObject(
    const drav::UniIdentity& categoryUid)
    : ITemporaryDimensionProxyDriveObject(categoryUid, DriveObjectType::Arc) {}

bool TemporaryDimensionArcBy3PtsProxyDriveObject::Update(const drav::IModelView* modelView,
                                                         const drav::ElementId& dimensionId, double value) {
    // The first two calculators are those of the linear kind, because up to its second point the
    // arc is picked just like a line. Only the third status needs arc arithmetic.
    return UpdateByStatus(
        this, modelView, dimensionId, value,
        {&ProxyDriveObjectPointCalculator::Calculate, &ProxyDriveObjectLinearCalculator::Calculate,
         &ProxyDriveObjectArcBy3PtsCalculator::Calculate},
        QV_FUNCTION_NAME);
}

// The picking order is start, end, arc point, so the arc point is index 2 although it lies between
// the other two on the curve. Each getter asks for a count one above its index: 1, 2 and 3.
bool TemporaryDimensionArcBy3PtsProxyDriveObject::GetStartPoint(drav::Vector3d& point) const {
    return GetPickedPoint(0, 1, false, point, QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcBy3PtsProxyDriveObject::GetEndPoint(drav::Vector3d& point) const {
    return GetPickedPoint(1, 2, false, point, QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcBy3PtsProxyDriveObject::GetOnArcPoint(drav::Vector3d& point) const {
    return GetPickedPoint(2, 3, true, point, QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcBy3PtsProxyDriveObject::GetCenterPoint(drav::Vector3d& point) const {
    // All three points are read below by index, so this check must come first.
    if (!HasPoints(3, true, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::OwnerPtr<drav::IArc3d> arc =
        drav::IArc3d::Create(GetPoints()[0], GetPoints()[1], GetPoints()[2]);
    // Three points on one straight line have no circle through them, so the creation may give
    // nothing.
    if (!arc) {
        QV_DEBUG_WARN(L"opArc为空");
        return false;
    }
    // The centre is derived from the arc and is not a picked point: start (1, 0), end (-1, 0) and
    // arc point (0, 1) give the centre (0, 0).
    arc->GetCenter(point);
    return true;
}

std::vector<TemporaryDimensionBase*>
TemporaryDimensionArcBy3PtsProxyDriveObject::GetEditableTemporaryDimensions() const {
    // Filters a fresh list on each call; the three-point arc dimension stays among the object's
    // dimensions and is left out only of the editable ones.
    return GetEditableExcept<TemporaryArc3PtsDimension>(GetTemporaryDimensions(), QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcBy3PtsProxyDriveObject::IsUseSnapCreateDimension() const {
    return GetStatus() == DriveObjectStatus::SelectingFirstPoint;
}

// The picking order differs from the three-point arc: point 0 is the centre, point 1 the start,
// and point 2 gives only the direction of the end. The getters below rest on this order, so it
// must not change in one of them alone.
TemporaryDimensionArcByCenterEndPtProxyDriveObject::TemporaryDimensionArcByCenterEndPtProxyDriveObject(
    const drav::UniIdentity& categoryUid)
    : ITemporaryDimensionProxyDriveObject(categoryUid, DriveObjectType::Arc) {}

bool TemporaryDimensionArcByCenterEndPtProxyDriveObject::Update(const drav::IModelView* modelView,
                                                                const drav::ElementId& dimensionId,
                                                                double value) {
    return UpdateByStatus(
        this, modelView, dimensionId, value,
        {&ProxyDriveObjectPointCalculator::Calculate, &ProxyDriveObjectLinearCalculator::Calculate,
         &ProxyDriveObjectArcByCenterEndPtCalculator::Calculate},
        QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcByCenterEndPtProxyDriveObject::GetStartPoint(drav::Vector3d& point) const {
    // Index 1 and not 0, since the centre was picked first.
    return GetPickedPoint(1, 2, false, point, QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcByCenterEndPtProxyDriveObject::GetEndPoint(drav::Vector3d& point) const {
    if (!HasPoints(3, false, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::Vector3d& center = GetPoints()[0];
    const double radius = (GetPoints()[1] - center).Length();
    // The third point is pulled onto the circle through the start, so its own distance from the
    // centre does not matter. With centre (0, 0), start (5, 0) and third point (0, 8), the radius
    // is 5 and the end is (0, 5).
    point = center + (GetPoints()[2] - center).GetNormalized() * radius;
    return true;
}

// The sum of the unit directions to start and end halves the angle between them, which puts the
// point on the shorter arc. With centre (0, 0), start (5, 0) and third point (0, 8), the sum is
// (1, 1), and scaled to the radius 5 it gives about (3.54, 3.54). Directions that are opposite
// need another way to choose the side.
bool TemporaryDimensionArcByCenterEndPtProxyDriveObject::GetOnArcPoint(drav::Vector3d& point) const {
    if (!HasPoints(3, true, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::Vector3d& center = GetPoints()[0];
    drav::Vector3d start = GetPoints()[1] - center;
    // Normalize changes start in place and gives back its former length, so one call yields both
    // the radius and the unit direction used from here on.
    const double radius = start.Normalize();
    const drav::Vector3d end = (GetPoints()[2] - center).GetNormalized();
    drav::Vector3d middle = start + end;
    // Opposite directions cancel, as in (1, 0) + (-1, 0) = (0, 0), and the sum then points to
    // neither side.
    if (middle.IsZero(drav::Constants::DOUBLE_EPS)) {
        // A half circle: the side comes from the cursor, or else from the view.
        drav::IUiView* uiView = drav::IUiDocumentViewManager::Get()->GetCurrentUiView();
        if (uiView == nullptr) {
            QV_DEBUG_WARN(L"pUiView为空");
            return false;
        }
        const drav::IModelView* modelView = uiView->GetModelView();
        if (modelView == nullptr) {
            QV_DEBUG_WARN(L"pModelView为空");
            return false;
        }
        drav::Vector3d viewX;
        drav::Vector3d viewY;
        modelView->GetViewXAxis(viewX);
        modelView->GetViewYAxis(viewY);
        const drav::Vector3d viewNormal = viewX.Cross(viewY);
        // Having no snap is allowed and leaves middle near zero for the fallback below. With a
        // snap, however, a missing work plane or snap context ends the call with false.
        if (const drav::ISnap* snap = GetSnap()) {
            drav::OwnerPtr<drav::IPlane> workPlane;
            modelView->GetWorkPlane(workPlane);
            if (!workPlane) {
                QV_DEBUG_WARN(L"opWorkPlane为空");
                return false;
            }
            const drav::ISnapContext* snapContext = snap->GetSnapContext();
            if (snapContext == nullptr) {
                QV_DEBUG_WARN(L"pSnapContext为空");
                return false;
            }
            drav::Vector3d cursor;
            snapContext->GetPoint(cursor);
            drav::Vector2d planar;
            drav::Vector3d projected;
            // The cursor is brought onto the work plane first, so that its direction from the
            // centre lies in that plane; the 2D result is not used.
            drav::AlgorithmProject::Project(cursor, workPlane.get(), planar, projected);
            // Halving the angle between the start and the cursor gives a direction on the cursor's
            // side. For start direction (1, 0), a cursor towards (0, 1) gives (1, 1) on the upper
            // half, and one towards (0, -1) gives (1, -1) on the lower.
            middle = start + (projected - center).GetNormalized();
        }
        // Still zero when there is no snap or the cursor lies exactly opposite the start. The view
        // normal crossed with the start is then at a right angle to it: (0, 0, 1) and (1, 0, 0)
        // give (0, 1, 0).
        if (middle.IsZero(drav::Constants::DOUBLE_EPS)) {
            middle = viewNormal.Cross(start);
        }
    }
    // The length of middle varies with the angle, so it is normalized before being scaled to the
    // radius; otherwise the point would not lie on the circle.
    point = center + middle.GetNormalized() * radius;
    return true;
}

bool TemporaryDimensionArcByCenterEndPtProxyDriveObject::GetCenterPoint(drav::Vector3d& point) const {
    return GetPickedPoint(0, 1, false, point, QV_FUNCTION_NAME);
}

std::vector<TemporaryDimensionBase*>
TemporaryDimensionArcByCenterEndPtProxyDriveObject::GetEditableTemporaryDimensions() const {
    // The radius dimension is the one left out here, where the three-point kind leaves out its
    // three-point arc dimension.
    return GetEditableExcept<TemporaryRadiuDimension>(GetTemporaryDimensions(), QV_FUNCTION_NAME);
}

bool TemporaryDimensionArcByCenterEndPtProxyDriveObject::IsUseSnapCreateDimension() const {
    return GetStatus() == DriveObjectStatus::SelectingFirstPoint;
}

}  // namespace qv
