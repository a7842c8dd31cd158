/*
 * Turns a value typed into a temporary dimension into a new position for the point still being
 * placed, then refreshes the dimensions that hang on it. Calculate follows one path in every
 * calculator: GetEditingDimension checks the status and fetches the dimension and value, geometry
 * is worked out from the view's axes and the dimension's references or the arc's points,
 * MovePendingPoint writes point 0, 1 or 2, and UpdateDimensions runs. The calculators hold no
 * state of their own. Everything passes through the proxy object, so the point must be written
 * before UpdateDimensions reads it back.
 */
#include "QvTemporaryDimensionProxyDriveObjectCalculator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DevService/NotificationUtils.h"
#include "DevService/StringUtil.h"
#include "DevService/TranslatorManager.h"
#include "Foundation/Constants.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/IPlane.h"
#include "Math/Coordinate3d.h"
#include "Math/MathUtils.h"
#include "Math/Vector3dUtils.h"
#include "Model/ModelView.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionPointUtils.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"

namespace qv {

namespace {

// The caller hands in its own QV_FUNCTION_NAME, so that a warning raised in this shared check can
// name the calculator that was running and not the helper. The same holds for the other helpers
// that take `function`.
bool CheckViewAndProxy(const drav::IModelView* pModelView,
                       const ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                       const std::string& function) {
    if (pModelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pModelView为空");
        return false;
    }
    if (pProxyDriveObject == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pProxyDriveObject为空");
        return false;
    }
    return true;
}

// The start of every calculator: it serves one status, and acts on the dimension the proxy recorded as
// edited, with the value typed into it.
bool GetEditingDimension(const drav::IModelView* pModelView,
                         const ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                         DriveObjectStatus status, const std::string& function,
                         TemporaryDimensionBase*& pDimension, double& value) {
    if (!CheckViewAndProxy(pModelView, pProxyDriveObject, function)) {
        return false;
    }
    // The status decides which point is pending, and each calculator writes a fixed point index.
    // Going on with another status would overwrite a point that is already placed, so this check
    // comes before anything is read for the calculation.
    if (pProxyDriveObject->GetStatus() != status) {
        QV_DEBUG_WARN_IN(function, L"状态异常");
        return false;
    }
    // The value is handed out before the dimension is looked up, so it may already be set when the
    // answer is false. Callers may use both outputs only after true.
    value = pProxyDriveObject->GetEditingTemporaryDimensionValue();
    pDimension = pProxyDriveObject->GetEditingTemporaryDimensionById(
        pProxyDriveObject->GetEditingTemporaryDimensionId());
    if (pDimension == nullptr) {
        QV_DEBUG_WARN_IN(function, L"dimension 无效");
        return false;
    }
    return true;
}

// Moves the pending point. A finite value can still overflow on its way to the point (a radius squared,
// say); such a point is refused like a value that is no number, and the points stay as they were.
bool MovePendingPoint(ITemporaryDimensionProxyDriveObject* pProxyDriveObject, int index,
                      const drav::Vector3d& point, const std::string& function) {
    // Every write to a pending point goes through this test. A typed radius of 1e200, for
    // instance, is finite, but its square is infinite as a double, and the arc geometry then
    // yields a coordinate that is not finite. Refusing it here keeps such a coordinate out of the
    // proxy, where later steps would read it back.
    if (!IsFinitePoint(point)) {
        QV_DEBUG_WARN_IN(function, L"value无效");
        return false;
    }
    pProxyDriveObject->SetReferencePoint(index, point);
    return true;
}

// The view's X axis and its normal X × Y.
void GetViewAxes(const drav::IModelView* pModelView, drav::Vector3d& viewX, drav::Vector3d& viewNormal) {
    drav::Vector3d viewY;
    pModelView->GetViewXAxis(viewX);
    pModelView->GetViewYAxis(viewY);
    // The order of the factors fixes the sign of every side and turning test below. With X (1,0,0)
    // and Y (0,1,0) the normal is (0,0,1), and swapping the factors would exchange right and left
    // in IsOnRightSide.
    viewNormal = viewX.Cross(viewY);
}

// The reference's frame in the view, or with no view for a null one.
drav::Coordinate3d GetFrame(const TemporaryDimensionReference* pReference,
                            const drav::IModelView* pModelView) {
    drav::Coordinate3d frame;
    pReference->GetReferenceCoordinate(frame, pModelView);
    return frame;
}

// The frames in the view of a length dimension's target and other reference, both of which it must have.
bool GetLengthReferenceFrames(const TemporaryLengthDimension* pLengthDimension,
                              const drav::IModelView* pModelView, const std::string& function,
                              drav::Coordinate3d& target, drav::Coordinate3d& other) {
    // Both references are tested before either frame is taken, because GetFrame dereferences its
    // argument without a check. The outputs are therefore written together or not at all.
    const TemporaryDimensionReference* pTargetRef = pLengthDimension->GetTargetRef();
    if (pTargetRef == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pTargetRef为空");
        return false;
    }
    const TemporaryDimensionReference* pOtherRef = pLengthDimension->GetOtherRef();
    if (pOtherRef == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pOtherRef为空");
        return false;
    }
    target = GetFrame(pTargetRef, pModelView);
    other = GetFrame(pOtherRef, pModelView);
    return true;
}

// The checks the linear calculator's dimension updates start with, in this order.
bool CheckDimensionProxyAndView(const TemporaryDimensionBase* pDimension, const wchar_t* nullDimensionMessage,
                                const ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                                const drav::IModelView* pModelView, const std::string& function) {
    // Here the proxy is tested before the view, the reverse of CheckViewAndProxy, so the two
    // helpers report a different warning when both are null. The dimension updates are public and
    // can be called without UpdateDimensions, which is why they repeat these checks.
    if (pDimension == nullptr) {
        QV_DEBUG_WARN_IN(function, nullDimensionMessage);
        return false;
    }
    if (pProxyDriveObject == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pProxyDriveObject为空");
        return false;
    }
    if (pModelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pModelView为空");
        return false;
    }
    return true;
}

// The unit direction from point 0 to point 1 as the view's work plane sees it.
bool GetDirectionInWorkPlane(const drav::IModelView* pModelView,
                             const ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                             const std::string& function, drav::Vector3d& direction) {
    drav::OwnerPtr<drav::IPlane> opPlane;
    pModelView->GetWorkPlane(opPlane);
    if (!opPlane) {
        QV_DEBUG_WARN_IN(function, L"opPlane为空");
        return false;
    }
    // Both projections share `uv`, which is not read afterwards; only the projected 3D points
    // count. Projecting first drops any difference in depth: points (0,0,0) and (300,0,400) on the
    // XY plane become (0,0,0) and (300,0,0), giving direction (1,0,0).
    drav::Vector2d uv;
    drav::Vector3d start;
    drav::Vector3d end;
    if (!drav::AlgorithmProject::Project(pProxyDriveObject->GetReferencePoint(0), opPlane.get(), uv, start) ||
        !drav::AlgorithmProject::Project(pProxyDriveObject->GetReferencePoint(1), opPlane.get(), uv, end)) {
        QV_DEBUG_WARN_IN(function, L"投影失败");
        return false;
    }
    direction = (end - start).GetNormalized();
    return true;
}

// Points a proxy reference of a length dimension at the proxy point it stands for, along `normal`.
bool ReAnchorAtItsPoint(TemporaryDimensionProxyReference* pReference,
                        const ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                        const drav::Vector3d& normal, const std::string& function,
                        const wchar_t* invalidIndexMessage) {
    // A line has just the two points 0 and 1, so any other index is refused before the proxy is
    // asked for it. On refusal the reference keeps the frame it had.
    const int index = pReference->GetPointIndex();
    if (index != 0 && index != 1) {
        QV_DEBUG_WARN_IN(function, invalidIndexMessage);
        return false;
    }
    pReference->SetReferenceCoordinate(
        drav::Coordinate3d(pProxyDriveObject->GetReferencePoint(index), normal));
    return true;
}

// `centre` is filled only when GetArcPoints is called with `withCentre`; the three-point
// calculator passes false and must not read it. After a false answer some members may be set and
// others not, so the whole struct is to be dropped.
struct ArcPoints {
    drav::Vector3d start;
    drav::Vector3d end;
    drav::Vector3d centre;
    drav::Vector3d onArc;
};

// The points an arc calculator reads, asked in the order start, end, centre (only when wanted), on-arc.
bool GetArcPoints(const ITemporaryDimensionProxyDriveObject* pProxyDriveObject, bool withCentre,
                  const std::string& function, ArcPoints& points) {
    if (!pProxyDriveObject->GetStartPoint(points.start)) {
        QV_DEBUG_WARN_IN(function, L"获取起点失败");
        return false;
    }
    if (!pProxyDriveObject->GetEndPoint(points.end)) {
        QV_DEBUG_WARN_IN(function, L"获取终点失败");
        return false;
    }
    if (withCentre && !pProxyDriveObject->GetCenterPoint(points.centre)) {
        QV_DEBUG_WARN_IN(function, L"获取圆心点失败");
        return false;
    }
    if (!pProxyDriveObject->GetOnArcPoint(points.onArc)) {
        QV_DEBUG_WARN_IN(function, L"获取弧上点失败");
        return false;
    }
    return true;
}

// The arc calculators leave their dimensions as they are and only report a null entry.
bool CheckArcDimensions(const drav::IModelView* pModelView,
                        const ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
                        const std::string& function) {
    if (!CheckViewAndProxy(pModelView, pProxyDriveObject, function)) {
        return false;
    }
    // A null entry is skipped after its warning and does not turn the answer false, so only a null
    // view or proxy makes the arc calculators' update fail.
    for (const TemporaryDimensionBase* pDimension : pProxyDriveObject->GetTemporaryDimensions()) {
        if (pDimension == nullptr) {
            QV_DEBUG_WARN_IN(function, L"dimension为空");
        }
    }
    return true;
}

// The number shown is half the distance between the arc's ends, since no circle through two points
// can have a smaller radius. For ends 600 apart the user is told 300.
void NotifyRadiusTooSmall(double minimumRadius) {
    const std::wstring text =
        std::wstring(L"输入的半径值太小，参考最小值为") + drav::StringUtil::ToWString(minimumRadius, 2);
    drav::NotificationUtils::PostNotification(
        drav::NotificationTypes::Warning,
        drav::TranslatorManager::Get()->Translate(L"QvTemporaryDimensionInteraction", text), {});
}

}  // namespace

bool ProxyDriveObjectPointCalculator::Calculate(const drav::IModelView* pModelView,
                                                ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    TemporaryDimensionBase* pDimension = nullptr;
    double value = 0.0;
    if (!GetEditingDimension(pModelView, pProxyDriveObject, DriveObjectStatus::SelectingFirstPoint,
                             QV_FUNCTION_NAME, pDimension, value)) {
        return false;
    }
    // Only a length dimension can place the first point. Other kinds return before any write, so
    // neither the point nor the dimensions change.
    const TemporaryLengthDimension* pLengthDimension = drav::QueryAs<TemporaryLengthDimension>(pDimension);
    if (pLengthDimension == nullptr) {
        return true;
    }
    drav::Coordinate3d target;
    drav::Coordinate3d other;
    if (!GetLengthReferenceFrames(pLengthDimension, pModelView, QV_FUNCTION_NAME, target, other)) {
        return false;
    }
    drav::Vector3d along;
    drav::Vector3d rest;
    // Splits the way from the other reference to the target into a part along the other's normal
    // and a remainder across it. With the other at the origin, its normal (1,0,0), the target at
    // (300,50,0) and 500 typed, `along` becomes (1,0,0), `rest` is (0,50,0) and the base is
    // (500,50,0). For a target at (-300,50,0) `along` points the other way and the base is
    // (-500,50,0).
    drav::Vector3dUtils::Decompose(target.GetOrigin() - other.GetOrigin(), other.GetZ(), along, rest);
    along.Normalize();
    // The typed distance from the other reference along its normal, on the side the target was on, with the
    // target's offset within the reference kept.
    const drav::Vector3d base = other.GetOrigin() + rest + along * value;
    drav::Vector3d point = base;
    // An object on a host has a width, so its reference point may have to sit half a width away
    // from the base. The direction, width and insert type come from the point proxy class, hence
    // the query; if it fails, the call ends before anything has moved.
    if (pProxyDriveObject->IsOnHost()) {
        const TemporaryDimensionPointProxyDriveObject* pPointProxyDriveObj =
            drav::QueryAs<TemporaryDimensionPointProxyDriveObject>(pProxyDriveObject);
        if (pPointProxyDriveObj == nullptr) {
            QV_DEBUG_WARN(L"pPointProxyDriveObj为空");
            return false;
        }
        const drav::Vector3d objectDir = pPointProxyDriveObj->GetObjectDir(pModelView);
        const double halfWidth = pPointProxyDriveObj->GetWidth() * 0.5;
        const OnHostObjectInsertType insertType = pPointProxyDriveObj->GetOnHostObjectInsertType();
        // The insert type is checked ahead of the branch below, so an unknown value is refused
        // even where the edge facing the other reference is used and the type plays no part.
        if (insertType != OnHostObjectInsertType::Start && insertType != OnHostObjectInsertType::Center &&
            insertType != OnHostObjectInsertType::End) {
            QV_DEBUG_WARN(L"未知的插入类型");
            return false;
        }
        // Take a base at x = 500, a width of 200 and an object direction of (1,0,0). Measured to
        // the target point, Start gives 600, End gives 400 and Center stays at 500. Otherwise,
        // with `along` also (1,0,0), the point goes to 600 so that the near edge lies at 500. With
        // the object direction reversed the factor changes sign too, and the result is again 600.
        if (pPointProxyDriveObj->GetIsUseTargetPointToCreateDimension()) {
            // Measured to the target point, the anchor that the insert type names lies at the typed distance.
            if (insertType == OnHostObjectInsertType::Start) {
                point = base + objectDir * halfWidth;
            } else if (insertType == OnHostObjectInsertType::End) {
                point = base - objectDir * halfWidth;
            }
        } else {
            // The object spans the point ± half its width: its edge facing the other reference lies there.
            const bool awayAlongObjectDir =
                drav::MathUtils::IsGreaterThan(along.Dot(objectDir), 0.0, drav::Constants::DOUBLE_EPS);
            point = base + objectDir * (awayAlongObjectDir ? halfWidth : -halfWidth);
        }
    }
    if (!MovePendingPoint(pProxyDriveObject, 0, point, QV_FUNCTION_NAME)) {
        return false;
    }
    return UpdateDimensions(pModelView, pProxyDriveObject);
}

bool ProxyDriveObjectPointCalculator::UpdateDimensions(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    if (!CheckViewAndProxy(pModelView, pProxyDriveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    // Read back from the proxy, so this works for a point set by Calculate as well as for one set
    // by other code before a direct call.
    const drav::Vector3d point = pProxyDriveObject->GetReferencePoint(0);
    for (TemporaryDimensionBase* pDimension : pProxyDriveObject->GetTemporaryDimensions()) {
        TemporaryLengthDimension* pLengthDimension = drav::QueryAs<TemporaryLengthDimension>(pDimension);
        if (pLengthDimension == nullptr) {
            continue;
        }
        for (TemporaryDimensionReference* pReference :
             {pLengthDimension->GetTargetRef(), pLengthDimension->GetOtherRef()}) {
            TemporaryDimensionProxyReference* pProxyReference =
                drav::QueryAs<TemporaryDimensionProxyReference>(pReference);
            if (pProxyReference != nullptr) {
                // Only the origin changes. The normal is taken from the reference's current frame,
                // asked for without a view, because it gives the direction in which the length is
                // measured. References that are not proxy references stand for something other
                // than the pending point and stay where they are.
                pProxyReference->SetReferenceCoordinate(
                    drav::Coordinate3d(point, GetFrame(pProxyReference, nullptr).GetZ()));
            }
        }
    }
    return true;
}

bool ProxyDriveObjectLinearCalculator::Calculate(const drav::IModelView* pModelView,
                                                 ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    TemporaryDimensionBase* pDimension = nullptr;
    double value = 0.0;
    if (!GetEditingDimension(pModelView, pProxyDriveObject, DriveObjectStatus::SelectingSecondPoint,
                             QV_FUNCTION_NAME, pDimension, value)) {
        return false;
    }
    const drav::Vector3d start = pProxyDriveObject->GetReferencePoint(0);
    const drav::Vector3d end = pProxyDriveObject->GetReferencePoint(1);
    drav::Vector3d viewX;
    drav::Vector3d viewNormal;
    GetViewAxes(pModelView, viewX, viewNormal);
    drav::Vector3d newEnd;
    if (drav::QueryAs<TemporaryArcDimension>(pDimension) != nullptr) {
        // The line keeps its length and takes the typed angle from the view's X axis.
        const drav::Vector3d direction = drav::Vector3dUtils::RotateVectorAroundAxis(
            viewX, viewNormal, drav::MathUtils::AngleToRadians(value));
        // The direction is built from the view's X axis alone, so the old end contributes nothing
        // but its distance. With start (0,0,0), end (300,400,0), view X (1,0,0) and 180 typed, the
        // length is 500 and the new end is (-500,0,0). The distance is the full 3D one, while the
        // new line lies in the view's plane through the start.
        newEnd = start + direction * drav::Vector3dUtils::Distance(start, end);
    } else if (const TemporaryLengthDimension* pLengthDimension =
                   drav::QueryAs<TemporaryLengthDimension>(pDimension)) {
        // The frames are taken before point 1 moves, so they still describe the old line and
        // supply its direction. With the other reference at (0,0,0), the target at (300,400,0) and
        // 1000 typed, the unit direction is (0.6,0.8,0) and the new end is (600,800,0).
        drav::Coordinate3d target;
        drav::Coordinate3d other;
        if (!GetLengthReferenceFrames(pLengthDimension, pModelView, QV_FUNCTION_NAME, target, other)) {
            return false;
        }
        // The line keeps its direction and takes the typed length from the other reference.
        newEnd = other.GetOrigin() + (target.GetOrigin() - other.GetOrigin()).GetNormalized() * value;
    } else {
        return true;
    }
    if (!MovePendingPoint(pProxyDriveObject, 1, newEnd, QV_FUNCTION_NAME)) {
        return false;
    }
    return UpdateDimensions(pModelView, pProxyDriveObject);
}

bool ProxyDriveObjectLinearCalculator::UpdateDimensions(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    if (!CheckViewAndProxy(pModelView, pProxyDriveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    bool result = true;
    // A null entry or a failed update is reported and the loop goes on, so one bad dimension does
    // not keep the following ones from being refreshed. Kinds other than angle and length are
    // passed over and leave the result unchanged.
    for (TemporaryDimensionBase* pDimension : pProxyDriveObject->GetTemporaryDimensions()) {
        if (pDimension == nullptr) {
            QV_DEBUG_WARN(L"dimension为空");
            continue;
        }
        if (TemporaryArcDimension* pArcDimension = drav::QueryAs<TemporaryArcDimension>(pDimension)) {
            result = UpdateArcDimension(pModelView, pProxyDriveObject, pArcDimension);
            if (!result) {
                QV_DEBUG_WARN(L"更新角度标注失败");
            }
        } else if (TemporaryLengthDimension* pLengthDimension =
                       drav::QueryAs<TemporaryLengthDimension>(pDimension)) {
            result = UpdateLengthDimension(pModelView, pProxyDriveObject, pLengthDimension);
            if (!result) {
                QV_DEBUG_WARN(L"更新长度标注失败");
            }
        }
    }
    return result;
}

bool ProxyDriveObjectLinearCalculator::UpdateLengthDimension(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
    TemporaryLengthDimension* pLengthDimension) {
    if (!CheckDimensionProxyAndView(pLengthDimension, L"pLengthDimension为空", pProxyDriveObject, pModelView,
                                    QV_FUNCTION_NAME)) {
        return false;
    }
    // Either reference may be of another kind, in which case the query gives null and that end is
    // left alone. A dimension with no proxy reference at all still counts as updated.
    TemporaryDimensionProxyReference* pTargetRef =
        drav::QueryAs<TemporaryDimensionProxyReference>(pLengthDimension->GetTargetRef());
    TemporaryDimensionProxyReference* pOtherRef =
        drav::QueryAs<TemporaryDimensionProxyReference>(pLengthDimension->GetOtherRef());
    drav::Vector3d direction;
    if (!GetDirectionInWorkPlane(pModelView, pProxyDriveObject, QV_FUNCTION_NAME, direction)) {
        return false;
    }
    // Both ends receive the same normal, so their reference planes are parallel and the distance
    // between them is the line's length as seen in the work plane. The target is done first: if
    // the other end then fails, the target has already been re-anchored.
    if (pTargetRef != nullptr &&
        !ReAnchorAtItsPoint(pTargetRef, pProxyDriveObject, direction, QV_FUNCTION_NAME, L"targetIndex无效")) {
        return false;
    }
    return pOtherRef == nullptr ||
           ReAnchorAtItsPoint(pOtherRef, pProxyDriveObject, direction, QV_FUNCTION_NAME, L"otherIndex无效");
}

bool ProxyDriveObjectLinearCalculator::UpdateArcDimension(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject,
    TemporaryArcDimension* pArcDimension) {
    if (!CheckDimensionProxyAndView(pArcDimension, L"pArcDimension为空", pProxyDriveObject, pModelView,
                                    QV_FUNCTION_NAME)) {
        return false;
    }
    drav::Vector3d direction;
    if (!GetDirectionInWorkPlane(pModelView, pProxyDriveObject, QV_FUNCTION_NAME, direction)) {
        return false;
    }
    drav::Vector3d viewX;
    drav::Vector3d viewNormal;
    GetViewAxes(pModelView, viewX, viewNormal);
    // The angle is read from the other's X axis (the view's) to the target's (the line's).
    if (TemporaryDimensionProxyReference* pTargetRef =
            drav::QueryAs<TemporaryDimensionProxyReference>(pArcDimension->GetTargetRef())) {
        // This frame is given an X axis as well as a normal, because an angle needs a direction
        // within the plane. Both references use the same reversed view normal; giving them
        // different signs would make their angles run in opposite senses. Unlike the length
        // update, the point index is fixed here: target at point 1, other at point 0.
        pTargetRef->SetReferenceCoordinate(
            drav::Coordinate3d(pProxyDriveObject->GetReferencePoint(1), direction, -viewNormal));
    }
    TemporaryDimensionProxyReference* pOtherRef =
        drav::QueryAs<TemporaryDimensionProxyReference>(pArcDimension->GetOtherRef());
    if (pOtherRef != nullptr) {
        pOtherRef->SetReferenceCoordinate(
            drav::Coordinate3d(pProxyDriveObject->GetReferencePoint(0), viewX, -viewNormal));
    }
    return true;
}

bool ProxyDriveObjectArcBy3PtsCalculator::Calculate(const drav::IModelView* pModelView,
                                                    ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    TemporaryDimensionBase* pDimension = nullptr;
    double radius = 0.0;
    if (!GetEditingDimension(pModelView, pProxyDriveObject, DriveObjectStatus::SelectingThirdPoint,
                             QV_FUNCTION_NAME, pDimension, radius)) {
        return false;
    }
    ArcPoints points;
    // The centre is not asked for, because the typed radius will move it; start, end and the old
    // point on the arc are enough.
    if (!GetArcPoints(pProxyDriveObject, false, QV_FUNCTION_NAME, points)) {
        return false;
    }
    drav::Vector3d viewX;
    drav::Vector3d viewNormal;
    GetViewAxes(pModelView, viewX, viewNormal);
    if (drav::QueryAs<TemporaryRadiuDimension>(pDimension) == nullptr) {
        return true;
    }
    // Choosing the normal by side makes the cross product below point towards the old arc. With a
    // chord along (1,0,0), a view normal of (0,0,1) and the old point at (300,-100,0), the point
    // is on the right, the normal is kept and `across` is (0,-1,0). For a point on the left the
    // normal flips and `across` becomes (0,1,0).
    const drav::Vector3d bulgeNormal =
        IsOnRightSide(points.start, points.end, points.onArc, viewNormal) ? viewNormal : -viewNormal;
    const drav::Vector3d middle = (points.start + points.end) / 2.0;
    const drav::Vector3d chord = points.end - points.start;
    const double chordLength = chord.Length();
    // In the view plane, across the chord, towards the old point on the arc.
    const drav::Vector3d across = chord.GetNormalized().Cross(bulgeNormal).GetNormalized();
    // The circle with the chord as its diameter separates the two cases: points of a shorter arc
    // lie inside it, points of a longer arc outside. For a chord of 600, an old point 100 from the
    // middle means the shorter arc. A distance of exactly 300 is not below half the chord and
    // counts as the longer one.
    const double halfChord = chordLength * 0.5;
    // The old arc counts as the shorter one when its point lies nearer to the chord's middle than half the
    // chord.
    const bool isMinorArc = halfChord > drav::Vector3dUtils::Distance(middle, points.onArc);
    // Tested before the square root, where a radius this small would leave a negative number. On
    // refusal point 2 keeps its place and the user gets a notification, not just a debug warning.
    if (drav::MathUtils::IsLessThan(radius, halfChord, drav::Constants::LENGTH_EPS)) {
        NotifyRadiusTooSmall(halfChord);
        return false;
    }
    // A radius short of half the chord by no more than the tolerance gives a half circle.
    const double centreDistance =
        std::sqrt(std::max(radius * radius - chordLength * chordLength * 0.25, 0.0));
    // The starting offset is the half-circle case: the centre lies on the chord's middle, so the
    // arc's top is one radius away. Clamping the root's argument to zero lets a radius a hair
    // under half the chord reach this case; without it the root would be no number and
    // MovePendingPoint would refuse the point.
    double offset = radius;
    // For a chord of 600 and a typed radius of 500, the centre is sqrt(250000 - 90000) = 400 from
    // the chord's middle. The top of the shorter arc is then 500 - 400 = 100 from the middle, that
    // of the longer arc 500 + 400 = 900.
    if (!drav::MathUtils::IsEqual(centreDistance, 0.0, drav::Constants::LENGTH_EPS)) {
        offset = isMinorArc ? radius - centreDistance : radius + centreDistance;
    }
    if (!MovePendingPoint(pProxyDriveObject, 2, middle + across * offset, QV_FUNCTION_NAME)) {
        return false;
    }
    return UpdateDimensions(pModelView, pProxyDriveObject);
}

bool ProxyDriveObjectArcBy3PtsCalculator::UpdateDimensions(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    return CheckArcDimensions(pModelView, pProxyDriveObject, QV_FUNCTION_NAME);
}

bool ProxyDriveObjectArcByCenterEndPtCalculator::Calculate(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    TemporaryDimensionBase* pDimension = nullptr;
    double angle = 0.0;
    if (!GetEditingDimension(pModelView, pProxyDriveObject, DriveObjectStatus::SelectingThirdPoint,
                             QV_FUNCTION_NAME, pDimension, angle)) {
        return false;
    }
    ArcPoints points;
    if (!GetArcPoints(pProxyDriveObject, true, QV_FUNCTION_NAME, points)) {
        return false;
    }
    drav::Vector3d viewX;
    drav::Vector3d viewNormal;
    GetViewAxes(pModelView, viewX, viewNormal);
    if (drav::QueryAs<TemporaryArc3PtsDimension>(pDimension) == nullptr) {
        return true;
    }
    drav::Vector3d startRadius = points.start - points.centre;
    // Normalize shortens the vector in place and returns the length it had, so this one call
    // supplies the radius and leaves `startRadius` as a unit direction for the rotation below.
    const double radius = startRadius.Normalize();
    // The arc turns about the view normal when its middle lies on the right of the way from start to end.
    const drav::Vector3d axis =
        IsOnRightSide(points.start, points.end, points.onArc, viewNormal) ? viewNormal : -viewNormal;
    const drav::Vector3d endRadius =
        drav::Vector3dUtils::RotateVectorAroundAxis(startRadius, axis, drav::MathUtils::AngleToRadians(angle))
            .GetNormalized();
    // The end direction is brought back to unit length after the rotation, so rounding cannot
    // alter the radius. With centre (0,0,0), start (500,0,0) and 180 typed, point 2 goes to
    // (-500,0,0), whichever way the arc turns.
    if (!MovePendingPoint(pProxyDriveObject, 2, points.centre + endRadius * radius, QV_FUNCTION_NAME)) {
        return false;
    }
    return UpdateDimensions(pModelView, pProxyDriveObject);
}

bool ProxyDriveObjectArcByCenterEndPtCalculator::UpdateDimensions(
    const drav::IModelView* pModelView, ITemporaryDimensionProxyDriveObject* pProxyDriveObject) {
    return CheckArcDimensions(pModelView, pProxyDriveObject, QV_FUNCTION_NAME);
}

bool IsOnRightSide(const drav::Vector3d& start, const drav::Vector3d& end, const drav::Vector3d& point,
                   const drav::Vector3d& normal) {
    // Both directions are made unit vectors, so the tolerance applies to the sine of the angle
    // between them and not to the size of the drawing. With start (0,0,0), end (10,0,0) and normal
    // (0,0,1), the point (5,-5,0) gives about 0.707 and true, while (5,5,0) gives about -0.707 and
    // false.
    const drav::Vector3d along = (end - start).GetNormalized();
    const drav::Vector3d towardsPoint = (point - start).GetNormalized();
    if (towardsPoint.IsZero(drav::Constants::DOUBLE_EPS)) {
        return false;
    }
    // A point on the line through start and end gives zero and so answers false, the same as the
    // left side. The arc calculators then take the reversed view normal.
    return drav::MathUtils::IsGreaterThan(towardsPoint.Cross(along).Dot(normal), 0.0,
                                          drav::Constants::DOUBLE_EPS);
}

}  // namespace qv
