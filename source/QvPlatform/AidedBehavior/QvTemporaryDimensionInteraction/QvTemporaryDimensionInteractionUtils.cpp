/*
 * Supports two interactions with temporary dimensions and keeps the process-wide settings of the
 * temporary reference point. While a point is placed or moved, it is shifted so that the chosen
 * length dimensions come out at whole increments, with a step that fits the current zoom. While a
 * grip point is dragged, the pick filter and pick target narrow what the cursor may land on to
 * straight lines running across the dimension, and a successful pick replaces the reference at
 * that end of the dimension. The filter and the update look at the same node kinds, so what one
 * accepts the other can convert.
 */
#include "QvTemporaryDimensionInteractionUtils.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "Foundation/Constants.h"
#include "Foundation/UniIdentity.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/ILine3d.h"
#include "Geometry/IPlane.h"
#include "GraphicsNode/IGraphicsBRepFace.h"
#include "GraphicsNode/IGraphicsCurve3d.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "GraphicsNode/IGraphicsPlane.h"
#include "Math/MathUtils.h"
#include "Math/Vector2d.h"
#include "Math/Vector3d.h"
#include "Math/Vector3dUtils.h"
#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "Model/IDocumentManager.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionManager.h"
#include "QvTemporaryDimensionPointUtils.h"
#include "QvTemporaryDimensionReferenceRelationshipManager.h"
#include "QvTemporaryDimensionSnapUtils.h"
#include "Snap/ISnap.h"
#include "Snap/ISnapSettings.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionGripPoint.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/IUiView.h"
#include "UiView/UiViewUtility.h"

namespace qv {

namespace {

// `point` projected onto the plane; left as it is when the projection fails.
drav::Vector3d ProjectOnto(const drav::Vector3d& point, const drav::IPlane* plane) {
    // Preset to the point itself, so that this is what comes back when the projection writes
    // nothing; `uv` is there only because the call asks for it.
    drav::Vector2d uv;
    drav::Vector3d projected = point;
    drav::AlgorithmProject::Project(point, plane, uv, projected);
    return projected;
}

// Planes built with this range have no border that a far-away projection could miss.
constexpr drav::Intervald UnboundedRange{drav::Constants::MATH_NEGINFINITY, drav::Constants::MATH_INFINITY};

}  // namespace

// Shared by the whole process. The starting values are repeated in
// ResetTemporaryReferencePointEnableAndActiveTime, and the two places must stay in step.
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
    // Blocking wins over allowing: when the settings report both, there is no increment snap.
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
    // The ids keep the order of the dimensions. Validity and kind are not looked at here;
    // GetPointAjustedByTemporaryDimensionIncrementSnap skips the dimensions it cannot use.
    for (const TemporaryDimensionBase* pDimension : driveObject->GetTemporaryDimensions()) {
        if (pDimension == nullptr) {
            QV_DEBUG_WARN(L"temporaryDimension is nullptr");
            continue;
        }
        ids.push_back(pDimension->GetDimensionId());
    }
    return ids;
}

// Each usable length dimension adds its own correction to the running result. The distances are
// read from the dimensions' references and not from `point`, so the dimensions must already stand
// for that point when this is called. A null dimension, reference, view or work plane ends the
// loop and keeps the corrections made so far, while a dimension that merely does not qualify is
// skipped.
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
        // Three reasons to pass over a dimension without a warning: it is not valid, the caller
        // did not list it, or it measures something other than a length.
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
        // This runs from the target straight to the other reference's plane. With the target at
        // (0, 0, 0) and the other plane at x = 1030 with its origin at (1030, 500, 0), it is
        // (1030, 0, 0).
        const drav::Vector3d measured = ProjectOnto(a, opOtherPlane.get()) - a;
        // The other brought abreast of the target, so that its offset along the reference line drops out.
        drav::Vector3d viewDirection;
        pModelView->GetViewDirection(viewDirection);
        const drav::OwnerPtr<drav::IPlane> opMeasurePlane =
            drav::IPlane::Create(a, viewDirection, measured, UnboundedRange, UnboundedRange);
        // The plane holds the view direction and the measured offset. In the example above, seen
        // along z, it is the plane y = 0, so the other origin moves from (1030, 500, 0) to (1030,
        // 0, 0) and its 500 no longer counts.
        b = ProjectOnto(b, opMeasurePlane.get());

        drav::OwnerPtr<drav::IPlane> opWorkPlane;
        pModelView->GetWorkPlane(opWorkPlane);
        if (!opWorkPlane) {
            QV_DEBUG_WARN(L"workPlane is nullptr");
            return result;
        }
        // Both ends go onto the work plane, so that a difference in height between the references
        // does not lengthen the distance.
        a = ProjectOnto(a, opWorkPlane.get());
        b = ProjectOnto(b, opWorkPlane.get());

        const double distance = drav::Vector3dUtils::Distance(a, b);
        // A distance that is infinite or not a number has no nearest increment, and the remaining
        // dimensions can still correct the point.
        if (!std::isfinite(distance)) {
            continue;
        }
        // The correction runs along the line from the other end to the target. With the target at
        // x = 0, the other end at x = 1030 and a snapped length of 1050, the point moves by 20
        // towards negative x, away from the other end.
        const double snapLength = GetSnapLength(view, a, b);
        // Near the largest numbers a correction may carry the point past them: the point then stays.
        const drav::Vector3d corrected = result + (a - b).GetNormalized() * (snapLength - distance);
        if (IsFinitePoint(corrected)) {
            result = corrected;
        }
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
    // Filtering first keeps the division by the step below away from zero, and keeps values that
    // are not numbers out of the sort, which needs a proper ordering.
    for (const double length : pSnapSettings->GetIncrementLengths()) {
        if (std::isfinite(length) && length > drav::Constants::DOUBLE_EPS) {
            steps.push_back(length);
        }
    }
    // Without a usable step the distance comes back unchanged, which makes the caller's correction
    // zero.
    if (steps.empty() || !std::isfinite(distance)) {
        return distance;
    }
    std::sort(steps.begin(), steps.end());

    // The smallest step at least two pixels wide; the largest when none is.
    const double twoPixels = drav::UiViewUtility::ComputeWorldWidthFromPixel(view, 2);
    // The search stops one short of the end, so a miss yields the last and largest step and the
    // dereference below stays valid; this needs the list sorted and not empty. For steps 1, 10 and
    // 100, two pixels worth 4 choose 10, and two pixels worth 500 choose 100. The equality test
    // accepts a step that is exactly two pixels wide within the tolerance.
    const auto wideEnough = std::find_if(steps.begin(), steps.end() - 1, [twoPixels](double step) {
        return drav::MathUtils::IsLessThan(twoPixels, step, drav::Constants::DOUBLE_EPS) ||
               drav::MathUtils::IsEqual(twoPixels, step, drav::Constants::DOUBLE_EPS);
    });
    const double step = *wideEnough;

    // In double, so that no distance overflows the count; exactly half a step rounds down.
    double count = std::trunc(distance / step);
    // With a step of 50, 1030 gives 20 whole steps and a rest of 30, which is over 25, so the
    // result is 1050. For 1025 the rest is exactly 25 and the result is 1000. A distance of at
    // most half a step becomes 0.
    if (distance - count * step > 0.5 * step) {
        count += 1.0;
    }
    return count * step;
}

bool TemporaryDimensionInteractionUtils::IsLanchReferencePointToCreateWindowDoorHole(
    const drav::ISnap* snap) {
    // A missing snap answers false here, whereas IsAjustByTemporaryDimensionIncrementSnap takes it
    // as a free point.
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

// The settings are static and outlast whoever changed them, so this is the way back to the
// starting state.
void TemporaryDimensionInteractionUtils::ResetTemporaryReferencePointEnableAndActiveTime() {
    m_bTemporaryReferencePointEnable = true;
    m_temporaryReferencePointActiveTime = 1;
}

// Grip-point dragging.
namespace {

// Cleared first like every target the module sets up, then open to the nodes whose straight geometry a
// drag can land on.
void ApplyGripPointPickTargetOption(drav::IPickTarget& pickTarget) {
    // The kinds enabled here must match IsCurveOrFaceNodeType: a kind added only here would be
    // picked and then turned down by the filter.
    pickTarget.DisableAll();
    pickTarget.EnableCurve();
    pickTarget.EnableFace();
}

// Used both when a node is filtered and when it is converted into a reference, so that the two
// steps agree on the kinds.
bool IsCurveOrFaceNodeType(int nodeType) {
    return nodeType == drav::GraphicsNodeType::Curve || nodeType == drav::GraphicsNodeType::BRepFace;
}

// The open document with that run-time id; null once it was closed.
drav::IDocument* FindDocument(drav::RuntimeId documentId) {
    return drav::IDocumentManager::Get()->GetDocumentByRuntimeId(documentId);
}

// The grip point being dragged; null, after a warning naming `function`, when it is not there (or there is
// no document).
const TemporaryDimensionGripPoint* FindDraggedGripPoint(const drav::IDocument* pDoc,
                                                        const drav::ElementId& gripPointId,
                                                        const std::string& function) {
    // A closed document and a grip point that is gone end in the same null and the same warning,
    // so callers need a single check for both.
    const TemporaryDimensionGripPoint* pGripPt =
        pDoc != nullptr
            ? TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(pDoc->GetElement(gripPointId))
            : nullptr;
    if (pGripPt == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pGripPt为空");
    }
    return pGripPt;
}

// Where the other end may go: never onto the dimensioned element, nor onto what only shows dimensions.
bool IsAllowedForOtherSide(const drav::IDocument& doc, const drav::ElementId& elementId,
                           const std::string& function) {
    const drav::IElement* pElement = doc.GetElement(elementId);
    if (pElement == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pElement为空");
        return false;
    }
    const drav::IElementBasicInformation* pBasicInfo = pElement->GetBasicInformation();
    if (pBasicInfo == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pBasicInfo为空");
        return false;
    }
    drav::UniIdentity category;
    pBasicInfo->GetCategoryUid(category);
    // An element is excluded by its category's value alone. An element without basic information
    // was already refused above, because its category cannot be told.
    return !category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION) &&
           !category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION_GRIP_POINT) &&
           !category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION);
}

// Whether the line's origin lies, along the dimension, on the side of the first grip point where the second
// one lies, and not level with the first.
bool IsOnSecondGripPointSide(const TemporaryLengthDimension& dimension, const drav::Vector3d& direction,
                             const drav::ILine3d& line, const std::string& function) {
    const drav::Vector3d unitDirection = direction.GetNormalized();
    drav::Vector3d first;
    drav::Vector3d second;
    if (!dimension.GetGripPoints(first, second)) {
        QV_DEBUG_WARN_IN(function, L"获取夹点位置失败");
        return false;
    }
    drav::Vector3d lineOrigin;
    line.GetOrigin(lineOrigin);
    drav::Vector3d secondAlong;
    drav::Vector3d lineAlong;
    drav::Vector3d rest;
    drav::Vector3dUtils::Decompose(second - first, unitDirection, secondAlong, rest);
    drav::Vector3dUtils::Decompose(lineOrigin - first, unitDirection, lineAlong, rest);
    // Both vectors lie along the dimension, so the sign of their product tells whether they point
    // the same way. With the first grip at 0 and the second at 1000, a line at 300 gives 300000
    // and passes, one at -200 gives -200000 and fails, and one at 0 fails too. The line's origin
    // can speak for the whole line because the filter has already made sure that the line runs
    // across the dimension.
    return drav::MathUtils::IsGreaterThan(lineAlong.Dot(secondAlong), 0.0, drav::Constants::DOUBLE_EPS);
}

// The line the face shows on the current UI view's work plane, into `opLine`; it stays empty when the face
// is not seen edge-on. False, after a warning, when there is no work plane to project onto.
bool ProjectFaceOntoCurrentWorkPlane(const drav::IGraphicsBRepFace& face, const std::string& function,
                                     drav::OwnerPtr<drav::ILine3d>& opLine) {
    // The work plane comes from the view that is current at the time of the call, not from the
    // dimension being dragged.
    const drav::IUiView* pUiView = drav::IUiDocumentViewManager::Get()->GetCurrentUiView();
    if (pUiView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"空指针pUiView");
        return false;
    }
    const drav::IModelView* modelView = pUiView->GetModelView();
    if (modelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"空指针modelView");
        return false;
    }
    drav::OwnerPtr<drav::IPlane> opPlane;
    modelView->GetWorkPlane(opPlane);
    if (!opPlane) {
        QV_DEBUG_WARN_IN(function, L"opPlane为空");
        return false;
    }
    drav::Vector3d origin;
    drav::Vector3d directionU;
    drav::Vector3d directionV;
    opPlane->GetOrigin(origin);
    opPlane->GetDirectionU(directionU);
    opPlane->GetDirectionV(directionV);
    // The work plane is rebuilt as a graphics plane, whose geometry the projection below reads.
    // `gPlane` owns that geometry and has to live until the projection is done.
    const drav::OwnerPtr<drav::IGraphicsPlane> gPlane =
        drav::IGraphicsPlane::CreateByDirections(origin, directionU, directionV);
    if (!gPlane) {
        QV_DEBUG_WARN_IN(function, L"gPlane为空");
        return false;
    }
    opLine = drav::AlgorithmProject::Project(gPlane->GetPlane(), face.GetFace());
    return true;
}

}  // namespace

// Only ids are stored, and the document and grip point are looked up at every question. A document
// closed during the drag therefore leads to a refusal and not to a dangling pointer.
TemporaryDimensionGripPointPickFilter::TemporaryDimensionGripPointPickFilter(
    drav::IDocument* pDoc, const drav::ElementId& gripPointId)
    : m_gripPointId(gripPointId) {
    if (pDoc != nullptr) {
        pDoc->GetRuntimeId(m_documentId);
    }
}

// The two ends follow opposite rules. The target end may only move to another place on the element
// it already refers to; the other end may go to any element but that one, subject to
// IsAllowedForOtherSide.
bool TemporaryDimensionGripPointPickFilter::AllowElement(const drav::ElementId& elementId) {
    const drav::IDocument* pDoc = FindDocument(m_documentId);
    const TemporaryDimensionGripPoint* pGripPt = FindDraggedGripPoint(pDoc, m_gripPointId, QV_FUNCTION_NAME);
    if (pGripPt == nullptr) {
        return false;
    }
    const drav::ElementId targetElementId = pGripPt->GetTemporaryDimensionTargetRefernceElementId();
    switch (pGripPt->GetGripPointType()) {
        case TemporaryDimensionGripPointType::TargetSide:
            return elementId == targetElementId;
        case TemporaryDimensionGripPointType::OtherSide:
            // `pDoc` cannot be null at this point: FindDraggedGripPoint returns null for a null
            // document, and that case has already returned.
            return elementId != targetElementId && IsAllowedForOtherSide(*pDoc, elementId, QV_FUNCTION_NAME);
    }
    QV_DEBUG_WARN(L"未知的夹点类型");
    return false;
}

// The tests narrow step by step: a visible curve or face, one that yields a straight line, a line
// at right angles to the dimension and, for the other end of a single-sided dimension, a line on
// the permitted side. The node's own tests come first, so most of the work is spared for nodes
// that cannot qualify.
bool TemporaryDimensionGripPointPickFilter::AllowGraphicsNode(
    const drav::IGraphicsNodeReference& nodeReference) {
    drav::IDocument* pDoc = FindDocument(m_documentId);
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"m_pDoc为空");
        return false;
    }
    const drav::IGraphicsNode* pNode = nodeReference.GetGraphicsNode(pDoc);
    if (pNode == nullptr || !pNode->IsVisible() || !IsCurveOrFaceNodeType(pNode->GetNodeType())) {
        return false;
    }
    const drav::OwnerPtr<drav::ICurve3d> opCurve =
        TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(pDoc, &nodeReference);
    // `pLine` points into the curve that `opCurve` owns, so `opCurve` must stay alive until the
    // last use of the line below.
    const auto* pLine = drav::QueryAs<drav::ILine3d>(opCurve.get());
    if (pLine == nullptr) {
        return false;
    }
    const TemporaryDimensionGripPoint* pGripPt = FindDraggedGripPoint(pDoc, m_gripPointId, QV_FUNCTION_NAME);
    if (pGripPt == nullptr) {
        return false;
    }
    const drav::ElementId dimensionId = pGripPt->GetTemporaryDimensionId();
    const drav::Vector3d direction = TemporaryDimensionUtils::GetLengthDimensionDirection(pDoc, dimensionId);
    // A dimension that cannot be placed has no direction, and every line would run across a zero one.
    if (direction.IsZero(drav::Constants::DOUBLE_EPS)) {
        return false;
    }
    drav::Vector3d lineDirection;
    pLine->GetDirection(lineDirection);
    // A length can only be measured to a line that runs across it. For a dimension along (1, 0,
    // 0), a line along (0, 1, 0) gives 0 and passes, while one along (0.6, 0.8, 0) gives 0.6 and
    // is refused.
    if (!drav::MathUtils::IsEqual(direction.Dot(lineDirection), 0.0, drav::Constants::DOUBLE_EPS)) {
        return false;
    }
    // The target end needs no side test; only the other end of a single-sided dimension is tied to
    // one side.
    if (pGripPt->GetGripPointType() != TemporaryDimensionGripPointType::OtherSide) {
        return true;
    }
    // In the document the dimension is a generic element, and the dimension object itself hangs on
    // it as its external object, hence the two queries.
    const auto* pGenericElement = drav::QueryAs<drav::IGenericElement>(pDoc->GetElement(dimensionId));
    if (pGenericElement == nullptr) {
        QV_DEBUG_WARN(L"invalid pGenericElement");
        return false;
    }
    const auto* pDimension = drav::QueryAs<TemporaryLengthDimension>(pGenericElement->GetExternalObject());
    if (pDimension == nullptr) {
        QV_DEBUG_WARN(L"invalid pDimension");
        return false;
    }
    return !pDimension->GetIsSingleSide() ||
           IsOnSecondGripPointSide(*pDimension, direction, *pLine, QV_FUNCTION_NAME);
}

// Applies the same setup as GetTemporaryDimensionGripPointPickTarget, so a target prepared by the
// filter and one made there accept the same nodes.
bool TemporaryDimensionGripPointPickFilter::SetPickTargetOption(drav::IPickTarget* pPickTarget) {
    if (pPickTarget != nullptr) {
        ApplyGripPointPickTargetOption(*pPickTarget);
    }
    return true;
}

drav::OwnerPtr<drav::IPickFilter>
TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(
    drav::IDocument* pDoc, const drav::ElementId& gripPointId) {
    return drav::MakeOwner<TemporaryDimensionGripPointPickFilter>(pDoc, gripPointId);
}

drav::OwnerPtr<drav::IPickTarget>
TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickTarget() {
    drav::OwnerPtr<drav::IPickTarget> opPickTarget = drav::IPickTarget::Create();
    if (!opPickTarget) {
        QV_DEBUG_WARN(L"opPickTarget为空");
        return nullptr;
    }
    ApplyGripPointPickTargetOption(*opPickTarget);
    return opPickTarget;
}

// Everything that can fail is checked, and the new reference is built, before the dimension is
// touched. A false answer therefore leaves the dimension with the references it had.
bool TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(
    drav::IElement* pGripPoint, const drav::IGraphicsNodeReference* pickNodeReference) {
    if (pGripPoint == nullptr) {
        QV_DEBUG_WARN(L"pGripPt为空");
        return false;
    }
    if (pickNodeReference == nullptr) {
        QV_DEBUG_WARN(L"pickNodeReference为空");
        return false;
    }
    drav::IDocument* pDoc = pGripPoint->GetDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return false;
    }
    const TemporaryDimensionGripPoint* pOrginalGripPt =
        TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(pGripPoint);
    if (pOrginalGripPt == nullptr) {
        QV_DEBUG_WARN(L"pOrginalGripPt为空");
        return false;
    }
    const TemporaryDimensionReference* pOriginalRef = pOrginalGripPt->GetTemporaryDimensionReference();
    if (pOriginalRef == nullptr) {
        QV_DEBUG_WARN(L"pOriginalRef为空");
        return false;
    }
    drav::OwnerPtr<TemporaryDimensionReference> opNewRef =
        ConvertReference(pDoc, pOriginalRef, pickNodeReference);
    if (!opNewRef) {
        QV_DEBUG_WARN(L"opNewRef is null");
        return false;
    }
    const auto* pGenericElement =
        drav::QueryAs<drav::IGenericElement>(pDoc->GetElement(pOrginalGripPt->GetTemporaryDimensionId()));
    auto* pDimension = pGenericElement != nullptr
                           ? drav::QueryAs<TemporaryLengthDimension>(pGenericElement->GetExternalObject())
                           : nullptr;
    if (pDimension == nullptr) {
        QV_DEBUG_WARN(L"pDimension为空");
        return false;
    }
    // Set while this function still owns the reference; after the move below `opNewRef` is empty.
    opNewRef->SetTemporaryDimensionId(pDimension->GetDimensionId());
    // The relationship manager's answer does not undo the re-pick: the dimension shows it either way.
    switch (pOrginalGripPt->GetGripPointType()) {
        case TemporaryDimensionGripPointType::OtherSide:
            // The dimension takes ownership, so the relationship manager is given the reference as
            // read back from the dimension. The flag passed with it is true for the other end and
            // false for the target end.
            pDimension->SetOtherRef(std::move(opNewRef));
            TemporaryDimensionReferenceRelationshipManager::Get()->AddModifiedReferenceRelationship(
                pDimension->GetOtherRef(), true);
            return true;
        case TemporaryDimensionGripPointType::TargetSide:
            pDimension->SetTargetRef(std::move(opNewRef));
            TemporaryDimensionReferenceRelationshipManager::Get()->AddModifiedReferenceRelationship(
                pDimension->GetTargetRef(), false);
            return true;
    }
    QV_DEBUG_WARN(L"未知的临时尺寸夹点类型");
    return false;
}

bool TemporaryDimensionInteractionUtils::ResetTemporaryDimensionGripPoint(drav::IElement* pElement) {
    const TemporaryDimensionGripPoint* pGripPoint =
        TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(pElement);
    // An element that is not a grip point answers false; otherwise the grip point's own Reset
    // decides.
    return pGripPoint != nullptr && pGripPoint->Reset();
}

// Returns an independent copy that the caller owns. A curve node gives its own curve, a face gives
// the line it shows on the current work plane, and a node of another kind gives null after a
// warning.
drav::OwnerPtr<drav::ICurve3d> TemporaryDimensionInteractionUtils::GetCurve3dByGNodeReference(
    drav::IDocument* pDoc, const drav::IGraphicsNodeReference* pickNodeReference) {
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return nullptr;
    }
    if (pickNodeReference == nullptr) {
        QV_DEBUG_WARN(L"pickNodeReference为空");
        return nullptr;
    }
    // The node as the pick met it, placed in the world, while it is still there.
    const drav::IGraphicsNode* pickNode = pickNodeReference->GetGraphicsNode(pDoc);
    const drav::GraphicsNodeAndTransform* pNodeAndTransform =
        pickNodeReference->GetGraphicsNodeAndTransform();
    // The node kept with the pick takes precedence; the one found through the document serves only
    // when the pick carries none.
    if (pNodeAndTransform != nullptr && pNodeAndTransform->GetNode() != nullptr) {
        pickNode = pNodeAndTransform->GetNode();
    }
    if (pickNode == nullptr) {
        QV_DEBUG_WARN(L"pickNode为空");
        return nullptr;
    }
    drav::OwnerPtr<drav::IGraphicsCurve3d> opGCurve3d;
    if (const auto* pGCurve3d = drav::QueryAs<drav::IGraphicsCurve3d>(pickNode)) {
        // Cloned because the transform below changes the curve in place, and the node that was
        // picked must keep its own geometry.
        opGCurve3d = pGCurve3d->Clone();
    } else if (const auto* pFace = drav::QueryAs<drav::IGraphicsBRepFace>(pickNode)) {
        drav::OwnerPtr<drav::ILine3d> opLine;
        // A face that is not seen edge-on has no line to offer. That is an ordinary outcome while
        // the cursor moves, so it returns here, ahead of the warning below.
        if (!ProjectFaceOntoCurrentWorkPlane(*pFace, QV_FUNCTION_NAME, opLine) || !opLine) {
            return nullptr;
        }
        opGCurve3d = drav::IGraphicsCurve3d::Create(*opLine);
    }
    if (!opGCurve3d) {
        QV_DEBUG_WARN(L"opGCurve3d为空");
        return nullptr;
    }
    if (pNodeAndTransform != nullptr) {
        opGCurve3d->Transform(pNodeAndTransform->GetTransform());
    }
    const drav::ICurve3d* pCurve3d = opGCurve3d->GetGeometryCurve();
    if (pCurve3d == nullptr) {
        QV_DEBUG_WARN(L"pCurve3d为空");
        return nullptr;
    }
    // The geometry belongs to `opGCurve3d`, which is destroyed on return, so the caller gets a
    // copy.
    return pCurve3d->Clone();
}

// Gives the dragged end a reference to the picked graphics node. The pick's node reference is
// cloned, so the result does not depend on how long the caller keeps the pick.
drav::OwnerPtr<TemporaryDimensionReference> TemporaryDimensionInteractionUtils::ConvertReference(
    drav::IDocument* pDoc, const TemporaryDimensionReference* originalRef,
    const drav::IGraphicsNodeReference* pickNodeReference) {
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return nullptr;
    }
    if (originalRef == nullptr) {
        QV_DEBUG_WARN(L"originalRef为空");
        return nullptr;
    }
    if (pickNodeReference == nullptr) {
        QV_DEBUG_WARN(L"pickNodeReference为空");
        return nullptr;
    }
    const drav::IGraphicsNode* pGraphicsNode = pickNodeReference->GetGraphicsNode(pDoc);
    if (pGraphicsNode == nullptr) {
        QV_DEBUG_WARN(L"pGraphicsNode为空");
        return nullptr;
    }
    // Turned down without a warning here; UpdateTemporaryDimensionGripPoint warns by itself when
    // it receives null.
    if (!IsCurveOrFaceNodeType(pGraphicsNode->GetNodeType())) {
        return nullptr;
    }
    // Bound to the document it was picked in: a view of another document has no place for it.
    return TemporaryDimensionGraphicsNodeReference::Create(pickNodeReference->Clone(), pDoc);
}

}  // namespace qv
