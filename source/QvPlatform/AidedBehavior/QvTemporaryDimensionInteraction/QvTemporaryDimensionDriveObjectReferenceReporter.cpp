/*
 * Answers, for a drive object, the references its own dimensions start from, and picks the path by
 * the object's class. An existing element is passed on to the reporter found for its category,
 * while an object still being placed gets one reference per frame built at its latest point. Those
 * frames depend on the object's type, on whether it has a host and, for a hosted point, on its
 * width and open direction. Both paths append to the caller's list and write the single-side flag
 * as soon as it is known, so a later refusal does not take the flag back.
 */
#include "QvTemporaryDimensionDriveObjectReferenceReporter.h"

#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/IPlane.h"
#include "drav/Math/Coordinate3d.h"
#include "drav/Model/IModelView.h"
#include "qv/TemporaryDimension/TemporaryDimensionProxyReference.h"

namespace qv {

namespace {

using References = std::vector<drav::OwnerPtr<TemporaryDimensionReference>>;

// The flag is written only once a reporter is found: an element that is gone, or whose category
// has none, leaves the caller's value. After that the reporter's answer is the result.
bool ReportReferenceFromElement(const drav::IModelView* pModelView,
                                const TemporaryDimensionDriveObject* pDriveObject, bool& isSingleSide,
                                References& references) {
    const drav::IElement* pElement = pDriveObject->GetTargetElement();
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return false;
    }
    const drav::IElementBasicInformation* pBasicInfo = pElement->GetBasicInformation();
    if (pBasicInfo == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return false;
    }
    drav::UniIdentity category;
    pBasicInfo->GetCategoryUid(category);
    const drav::OwnerPtr<ITemporaryDimensionReferenceReporter> opReporter =
        TemporaryDimensionReferenceStrategyManager::Get()->GetReferenceReporter(category);
    if (!opReporter) {
        QV_DEBUG_WARN(L"opReporter为空");
        return false;
    }
    // A point-like element on its own may be measured both ways; anything longer or hosted only outwards.
    isSingleSide = pDriveObject->GetType() != DriveObjectType::Point || pDriveObject->IsOnHost();

    IReferenceReportContext context;
    context.pElement = pElement;
    context.referenceType = TemporaryDimensionReferenceType::GridOrReferencePlane;
    context.pModelView = pModelView;
    return opReporter->Report(context, references);
}

// The frames of the proxy's references at point `index`, appended to `frames`; nothing on any refusal.
void GetReferenceCoordinates(const drav::IModelView* pModelView,
                             const ITemporaryDimensionProxyDriveObject* pDriveObject, int index,
                             bool& isSingleSide, std::vector<drav::Coordinate3d>& frames) {
    if (pDriveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return;
    }
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return;
    }
    if (index < 0 || index >= pDriveObject->GetReferencePointCount()) {
        QV_DEBUG_WARN(L"currentPointIndex无效");
        return;
    }
    drav::OwnerPtr<drav::IPlane> opPlane;
    pModelView->GetWorkPlane(opPlane);
    if (!opPlane) {
        QV_DEBUG_WARN(L"opPlane为空");
        return;
    }
    drav::Vector3d normal;
    opPlane->GetNormal(normal);
    // The point proxy returns its direction as the host set it, so it is normalised here. The half
    // width below relies on that: with width 900 and direction (2, 0, 0) an edge would land 900
    // from the point instead of 450.
    const drav::Vector3d direction = pDriveObject->GetObjectDir(pModelView).GetNormalized();
    const drav::Vector3d point = pDriveObject->GetReferencePoint(index);

    if (pDriveObject->GetType() != DriveObjectType::Point) {
        isSingleSide = true;
        // Two frames at the same point with opposite last axes: each looks one way only, so
        // together they cover both sides of the object's direction.
        frames.emplace_back(point, direction, normal);
        frames.emplace_back(point, direction, -normal);
        return;
    }
    if (!pDriveObject->IsOnHost()) {
        // Dimensions may look both ways here, so one frame per view axis is enough for all four
        // directions.
        isSingleSide = false;
        drav::Vector3d xAxis;
        drav::Vector3d yAxis;
        pModelView->GetViewXAxis(xAxis);
        pModelView->GetViewYAxis(yAxis);
        frames.emplace_back(point, yAxis, -normal);
        frames.emplace_back(point, xAxis, -normal);
        return;
    }

    isSingleSide = true;
    const auto* pPtProxyDriveObj = drav::QueryAs<TemporaryDimensionPointProxyDriveObject>(pDriveObject);
    if (pPtProxyDriveObj == nullptr) {
        QV_DEBUG_WARN(L"pPtProxyDriveObj为空");
        return;
    }
    const drav::Vector3d openDirection = pPtProxyDriveObj->GetOpenDirection();
    // A zero open direction would make the cross product below zero and leave the edge frames
    // without a usable axis.
    if (openDirection.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"开启方向异常");
        return;
    }
    const drav::Vector3d side = direction.Cross(openDirection);
    // With direction (1, 0, 0), width 900 and the placed point at x = 2000, the edges stand at x =
    // 1550 and x = 2450.
    const drav::Vector3d halfWidth = (pPtProxyDriveObj->GetWidth() * direction) / 2.0;
    // The two edges of the hosted object, each looking outwards; the insert type only orders them.
    const drav::Coordinate3d startEdge(point - halfWidth, openDirection, -side);
    const drav::Coordinate3d endEdge(point + halfWidth, openDirection, side);
    switch (pPtProxyDriveObj->GetOnHostObjectInsertType()) {
        case OnHostObjectInsertType::Start:
        case OnHostObjectInsertType::Center:
            frames.push_back(startEdge);
            frames.push_back(endEdge);
            return;
        // Only the order changes: the edge at the end of the direction comes first, while a
        // centred object shares the order of Start.
        case OnHostObjectInsertType::End:
            frames.push_back(endEdge);
            frames.push_back(startEdge);
            return;
    }
    QV_DEBUG_WARN(L"未知的插入类型");
}

bool ReportReferenceFromProxyObject(const drav::IModelView* pModelView,
                                    const ITemporaryDimensionProxyDriveObject* pDriveObject,
                                    bool& isSingleSide, References& references) {
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    if (pDriveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    const int pointCount = pDriveObject->GetReferencePointCount();
    if (pointCount <= 0) {
        QV_DEBUG_WARN(L"状态异常");
        return false;
    }
    // The references stand at the point being placed, the last one picked.
    const int currentPointIndex = pointCount - 1;
    std::vector<drav::Coordinate3d> frames;
    // A refusal in here leaves `frames` empty; the result is then still true, with nothing
    // appended.
    GetReferenceCoordinates(pModelView, pDriveObject, currentPointIndex, isSingleSide, frames);
    for (const drav::Coordinate3d& frame : frames) {
        references.push_back(TemporaryDimensionProxyReference::Create(frame, currentPointIndex));
    }
    return true;
}

}  // namespace

bool TemporaryDimensionDriveObjectReferenceReporter::Report(
    const drav::IModelView* pModelView, const ITemporaryDimensionDriveObject* pDriveObject,
    bool& isSingleSide, References& references) {
    if (pDriveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    // The element class is final and does not derive from the proxy interface, so at most one of
    // the two queries succeeds and their order does not matter.
    if (const auto* pElementDriveObject = drav::QueryAs<TemporaryDimensionDriveObject>(pDriveObject)) {
        return ReportReferenceFromElement(pModelView, pElementDriveObject, isSingleSide, references);
    }
    if (const auto* pProxyDriveObject = drav::QueryAs<ITemporaryDimensionProxyDriveObject>(pDriveObject)) {
        return ReportReferenceFromProxyObject(pModelView, pProxyDriveObject, isSingleSide, references);
    }
    QV_DEBUG_WARN(L"未知驱动对象类型");
    return false;
}

}  // namespace qv
