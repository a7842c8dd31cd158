#include "QvTemporaryDimensionInteractionUtils.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Constants.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/IPlane.h"
#include "Math/MathUtils.h"
#include "Math/Vector2d.h"
#include "Math/Vector3dUtils.h"
#include "Model/ModelView.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionManager.h"
#include "Snap/ISnap.h"
#include "Snap/ISnapSettings.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/UiViewUtility.h"

namespace qv {

namespace {

// Whether the snap put the cursor onto an element's line.
bool IsSnapOntoElementLine(const drav::ISnap& snap) {
    const int snapType = snap.GetSnapType();
    return snapType == drav::SnapType::Perpendicular || snapType == drav::SnapType::Nearest;
}

// `point` projected onto the plane; left as it is when the projection fails.
drav::Vector3d ProjectOnto(const drav::Vector3d& point, const drav::IPlane* plane) {
    drav::Vector2d uv;
    drav::Vector3d projected = point;
    drav::AlgorithmProject::Project(point, plane, uv, projected);
    return projected;
}

constexpr drav::Intervald UnboundedRange{drav::Constants::MATH_NEGINFINITY, drav::Constants::MATH_INFINITY};

}  // namespace

bool TemporaryDimensionInteractionUtils::m_bTemporaryReferencePointEnable = true;
std::int32_t TemporaryDimensionInteractionUtils::m_temporaryReferencePointActiveTime = 1;

bool TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(const drav::ISnap* snap) {
    if (g_closeTemporaryDimensionIncrementSnapDebugMode.IsEnabled()) {
        return false;
    }
    const drav::ISnapSettings* pSnapSettings = drav::ISnapSettings::GetGlobalSnapSettings();
    if (pSnapSettings == nullptr) {
        QV_DEBUG_WARN(L"pSnapSettings is nullptr");
        return false;
    }
    if (pSnapSettings->BlocksIncrementSnap() || !pSnapSettings->AllowsIncrementSnap()) {
        return false;
    }
    // A point that snapped to nothing is free to move; one snapped to a corner or a middle is not.
    return snap == nullptr || IsSnapOntoElementLine(*snap);
}

std::vector<drav::ElementId> TemporaryDimensionInteractionUtils::GetAllTemporaryDimensionIds(
    const ITemporaryDimensionDriveObject* driveObject) {
    std::vector<drav::ElementId> ids;
    if (driveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObj is nullptr");
        return ids;
    }
    for (const TemporaryDimensionBase* pDimension : driveObject->GetTemporaryDimensions()) {
        if (pDimension == nullptr) {
            QV_DEBUG_WARN(L"temporaryDimension is nullptr");
            continue;
        }
        ids.push_back(pDimension->GetDimensionId());
    }
    return ids;
}

drav::Vector3d TemporaryDimensionInteractionUtils::GetPointAjustedByTemporaryDimensionIncrementSnap(
    const drav::IUiView* view, const drav::Vector3d& point, ITemporaryDimensionDriveObject* driveObject,
    const std::vector<drav::ElementId>& ids) {
    if (ids.empty()) {
        return point;
    }
    if (view == nullptr) {
        QV_DEBUG_WARN(L"pUiView is nullptr");
        return point;
    }
    if (driveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObj is nullptr");
        return point;
    }
    drav::Vector3d result = point;
    for (const TemporaryDimensionBase* pDimension : driveObject->GetTemporaryDimensions()) {
        if (pDimension == nullptr) {
            QV_DEBUG_WARN(L"temporaryDimension is nullptr");
            return result;
        }
        const auto* pLengthDimension = drav::QueryAs<TemporaryLengthDimension>(pDimension);
        if (!pDimension->IsValid() ||
            std::find(ids.begin(), ids.end(), pDimension->GetDimensionId()) == ids.end() ||
            pLengthDimension == nullptr) {
            continue;
        }
        const TemporaryDimensionReference* pTargetRef = pLengthDimension->GetTargetRef();
        const TemporaryDimensionReference* pOtherRef = pLengthDimension->GetOtherRef();
        if (pTargetRef == nullptr || pOtherRef == nullptr) {
            QV_DEBUG_WARN(L"temporaryDimensionRef is nullptr");
            return result;
        }
        const drav::IModelView* pModelView = pLengthDimension->GetModelView();
        if (pModelView == nullptr) {
            QV_DEBUG_WARN(L"pModelView is nullptr");
            return result;
        }
        drav::Coordinate3d targetFrame;
        drav::Coordinate3d otherFrame;
        pTargetRef->GetReferenceCoordinate(targetFrame, pModelView);
        pOtherRef->GetReferenceCoordinate(otherFrame, pModelView);
        drav::Vector3d a = targetFrame.GetOrigin();
        drav::Vector3d b = otherFrame.GetOrigin();

        // The target brought onto the other's plane: the offset between them is what the dimension measures.
        const drav::OwnerPtr<drav::IPlane> opOtherPlane =
            drav::IPlane::Create(b, otherFrame.GetZ(), UnboundedRange, UnboundedRange);
        const drav::Vector3d measured = ProjectOnto(a, opOtherPlane.get()) - a;
        // The other brought abreast of the target, so that its offset along the reference line drops out.
        drav::Vector3d viewDirection;
        pModelView->GetViewDirection(viewDirection);
        const drav::OwnerPtr<drav::IPlane> opMeasurePlane =
            drav::IPlane::Create(a, viewDirection, measured, UnboundedRange, UnboundedRange);
        b = ProjectOnto(b, opMeasurePlane.get());

        drav::OwnerPtr<drav::IPlane> opWorkPlane;
        pModelView->GetWorkPlane(opWorkPlane);
        if (!opWorkPlane) {
            QV_DEBUG_WARN(L"workPlane is nullptr");
            return result;
        }
        a = ProjectOnto(a, opWorkPlane.get());
        b = ProjectOnto(b, opWorkPlane.get());

        const double distance = drav::Vector3dUtils::Distance(a, b);
        if (!std::isfinite(distance)) {
            continue;
        }
        const double snapLength = GetSnapLength(view, a, b);
        result += (a - b).GetNormalized() * (snapLength - distance);
    }
    return result;
}

double TemporaryDimensionInteractionUtils::GetSnapLength(const drav::IUiView* view, const drav::Vector3d& p1,
                                                         const drav::Vector3d& p2) {
    const double distance = drav::Vector3dUtils::Distance(p1, p2);
    const drav::ISnapSettings* pSnapSettings = drav::ISnapSettings::GetGlobalSnapSettings();
    if (pSnapSettings == nullptr) {
        QV_DEBUG_WARN(L"pSnapSettings is nullptr");
        return 0.0;
    }
    // Lengths that are no steps (not finite, zero or negative) count as no increment at all.
    std::vector<double> steps;
    for (const double length : pSnapSettings->GetIncrementLengths()) {
        if (std::isfinite(length) && length > drav::Constants::DOUBLE_EPS) {
            steps.push_back(length);
        }
    }
    if (steps.empty() || !std::isfinite(distance)) {
        return distance;
    }
    std::sort(steps.begin(), steps.end());

    // The smallest step at least two pixels wide; the largest when none is.
    const double twoPixels = drav::UiViewUtility::ComputeWorldWidthFromPixel(view, 2);
    const auto wideEnough = std::find_if(steps.begin(), steps.end() - 1, [twoPixels](double step) {
        return drav::MathUtils::IsLessThan(twoPixels, step, drav::Constants::DOUBLE_EPS) ||
               drav::MathUtils::IsEqual(twoPixels, step, drav::Constants::DOUBLE_EPS);
    });
    const double step = *wideEnough;

    // In double, so that no distance overflows the count; exactly half a step rounds down.
    double count = std::trunc(distance / step);
    if (distance - count * step > 0.5 * step) {
        count += 1.0;
    }
    return count * step;
}

bool TemporaryDimensionInteractionUtils::IsLanchReferencePointToCreateWindowDoorHole(
    const drav::ISnap* snap) {
    return m_bTemporaryReferencePointEnable && snap != nullptr &&
           snap->GetSnapType() != drav::SnapType::Nearest;
}

void TemporaryDimensionInteractionUtils::SetTemporaryReferencePointEnable(bool enable) {
    m_bTemporaryReferencePointEnable = enable;
}

bool TemporaryDimensionInteractionUtils::GetTemporaryReferencePointEnable() {
    return m_bTemporaryReferencePointEnable;
}

void TemporaryDimensionInteractionUtils::SetTemporaryReferencePointActiveTime(std::int32_t activeTime) {
    m_temporaryReferencePointActiveTime = activeTime;
}

std::int32_t TemporaryDimensionInteractionUtils::GetTemporaryReferencePointActiveTime() {
    return m_temporaryReferencePointActiveTime;
}

void TemporaryDimensionInteractionUtils::ResetTemporaryReferencePointEnableAndActiveTime() {
    m_bTemporaryReferencePointEnable = true;
    m_temporaryReferencePointActiveTime = 1;
}

}  // namespace qv
