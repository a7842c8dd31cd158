/*
 * Builds the two dimensions a line-like drive object shows of itself, its length and its angle, by
 * making a pair of references and handing them to the dimension's factory. Both creators run the
 * same argument checks and then branch on the kind of drive object: a proxy supplies its points 1
 * and 0, while an element supplies places on its own curve. For an element, the joins at its two
 * ends decide whether a dimension is made and, for the angle, what it is measured against. Nothing
 * is kept between calls, so the joins are looked up afresh each time.
 */
#include "QvTemporaryDimensionCreatorUtils.h"

#include <string>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "Foundation/Constants.h"
#include "Geometry/IArc3d.h"
#include "Math/Coordinate3d.h"
#include "Math/MathUtils.h"
#include "Math/Vector3dUtils.h"
#include "Model/IElement.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/IUiView.h"
#include "UiView/UiViewUtility.h"

namespace qv {

namespace {

using ReferencePtr = drav::OwnerPtr<TemporaryDimensionReference>;

// The element joined to `element` at that end, or null.
const drav::IElement* GetJoinAtPos(const drav::IElement* element, const drav::JoinPosition& position) {
    if (element == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return nullptr;
    }
    const drav::IElement* pJoined = nullptr;
    // The answer is read from the out pointer alone, so it starts as null: a call that writes
    // nothing then reads as an end without a join.
    TemporaryDimensionUtils::GetJoinElement(element, position, pJoined, nullptr);
    return pJoined;
}

// Builds the element's position curve only to look at its kind; the curve is owned here and dies
// on return. A null element counts as not being an arc and raises no warning.
bool IsPositionCurveArc(const drav::IElement* element) {
    if (element == nullptr) {
        return false;
    }
    const drav::OwnerPtr<drav::ICurve3d> opCurve =
        TemporaryDimensionUtils::CreatePositionCurveByControlPoint(element);
    return drav::QueryAs<drav::IArc3d>(opCurve.get()) != nullptr;
}

// The checks both self dimensions of a line begin with, reported as failures of `function`: the view's
// model view, or null.
const drav::IModelView* CheckLinearArguments(const drav::IUiView* uiView,
                                             const ITemporaryDimensionDriveObject* driveObject,
                                             const drav::Vector3d& lineDir, const std::string& function) {
    if (uiView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pUiView为空");
        return nullptr;
    }
    if (driveObject == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pDriveObject为空");
        return nullptr;
    }
    // Both creators use this direction to build coordinates or to compare with the view axes, and
    // a zero vector has no direction to give them.
    if (lineDir.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN_IN(function, L"lineDir为空");
        return nullptr;
    }
    const drav::IModelView* pModelView = uiView->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pModelView为空");
    }
    // A null model view is still returned after its warning, so the callers stop on it without a
    // second message.
    return pModelView;
}

// A reference along a constant direction at the factor of the element's curve.
ReferencePtr ConstantDirectionReference(const drav::IElement* element, double factor,
                                        const drav::Vector3d& direction) {
    drav::OwnerPtr<TemporaryDimensionPositioningReference> opReference =
        TemporaryDimensionPositioningReference::Create(
            element, PositioningReferenceDirectionType::ConstantDirection, factor);
    // A failed creation is passed on as an empty pointer; the caller tests both of its references
    // together before using either.
    if (opReference) {
        opReference->SetConstReferenceDirection(direction);
    }
    return opReference;
}

// Decides when the proxy and free-line branches make no angle dimension. A line joined at one end
// is not put to this test, since its angle is taken to the joined element and not to the view.
bool IsAlongViewAxis(const drav::Vector3d& lineDir, const drav::Vector3d& xAxis,
                     const drav::Vector3d& yAxis) {
    return drav::Vector3dUtils::IsParallel(lineDir, xAxis, drav::Constants::DOUBLE_EPS) ||
           drav::Vector3dUtils::IsParallel(lineDir, yAxis, drav::Constants::DOUBLE_EPS);
}

}  // namespace

// The target reference is the line's point 1, or factor 1.0 on an element's curve, and the other
// is point 0, or factor 0.0, so the pair spans the whole line.
TemporaryLengthDimension* TemporaryDimensionCreatorUtils::CreateLengthDimensionForLinear(
    drav::IUiView* uiView, ITemporaryDimensionDriveObject* driveObject, const drav::Vector3d& lineDir) {
    const drav::IModelView* pModelView = CheckLinearArguments(uiView, driveObject, lineDir, QV_FUNCTION_NAME);
    if (pModelView == nullptr) {
        return nullptr;
    }
    ReferencePtr opTarget;
    ReferencePtr opOther;
    // Stays invalid for a proxy, which has no element behind it; only the element branch fills it
    // in.
    drav::ElementId targetElementId = drav::ElementId::InvalidID;
    if (drav::QueryAs<ITemporaryDimensionProxyDriveObject>(driveObject) != nullptr) {
        opTarget = TemporaryDimensionProxyReference::Create(
            drav::Coordinate3d(driveObject->GetReferencePoint(1), lineDir), 1);
        opOther = TemporaryDimensionProxyReference::Create(
            drav::Coordinate3d(driveObject->GetReferencePoint(0), lineDir), 0);
    } else if (const auto* pElementDriveObject = drav::QueryAs<TemporaryDimensionDriveObject>(driveObject)) {
        const drav::IElement* pTargetEle = pElementDriveObject->GetTargetElement();
        if (pTargetEle == nullptr) {
            QV_DEBUG_WARN(L"pTargetEle为空");
            return nullptr;
        }
        const drav::IElementBasicInformation* pBasicInfo = pTargetEle->GetBasicInformation();
        if (pBasicInfo == nullptr) {
            QV_DEBUG_WARN(L"pBasicInfo为空");
            return nullptr;
        }
        drav::UniIdentity category;
        pBasicInfo->GetCategoryUid(category);
        // A grid line has no length of its own to type, nor has an element held at both ends.
        if (category.GetGuid() == drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID.GetGuid()) {
            return nullptr;
        }
        // Both lookups must find an element for the length to be dropped. With a join at one end
        // only, the method goes on and makes the dimension.
        if (GetJoinAtPos(pTargetEle, drav::JoinPosition::Start) != nullptr &&
            GetJoinAtPos(pTargetEle, drav::JoinPosition::End) != nullptr) {
            return nullptr;
        }
        pTargetEle->GetElementId(targetElementId);
        opTarget = TemporaryDimensionPositioningReference::Create(
            pTargetEle, PositioningReferenceDirectionType::Tangent, 1.0);
        opOther = TemporaryDimensionPositioningReference::Create(
            pTargetEle, PositioningReferenceDirectionType::Tangent, 0.0);
    }
    // Also reached when the drive object is neither a proxy nor an element-backed one: neither
    // branch ran, so both references are still empty.
    if (!opTarget || !opOther) {
        QV_DEBUG_WARN(L"创建自身长度标注失败");
        return nullptr;
    }
    // The references are moved in, so opTarget and opOther must not be used after this call.
    TemporaryLengthDimension* pDimension =
        TemporaryLengthDimension::Create(pModelView, std::move(opTarget), std::move(opOther),
                                         TemporaryDimensionDrivedType::Self, targetElementId, true);
    if (pDimension == nullptr) {
        QV_DEBUG_WARN(L"创建自身长度标注失败");
        return nullptr;
    }
    // The scale is the world width of one pixel in this view at the moment of creation; nothing
    // here refreshes it after a later zoom.
    pDimension->SetViewScale(drav::UiViewUtility::ComputeWorldWidthFromPixel(uiView, 1));
    return pDimension;
}

// Each reference carries a direction, and the two directions set the angle. A proxy pairs the
// line's direction with the view's X axis; an element pairs a normal of its curve with a constant
// direction, either the view's X axis or the direction found at the join.
TemporaryArcDimension* TemporaryDimensionCreatorUtils::CreateArcDimensionForLinear(
    drav::IUiView* uiView, ITemporaryDimensionDriveObject* driveObject, const drav::Vector3d& lineDir) {
    const drav::IModelView* pModelView = CheckLinearArguments(uiView, driveObject, lineDir, QV_FUNCTION_NAME);
    if (pModelView == nullptr) {
        return nullptr;
    }
    drav::Vector3d xAxis;
    drav::Vector3d yAxis;
    pModelView->GetViewXAxis(xAxis);
    pModelView->GetViewYAxis(yAxis);
    // The order of the product matters: X axis (1, 0, 0) and Y axis (0, 1, 0) give (0, 0, 1), and
    // swapping them would flip it. Both proxy references take the negated normal, here (0, 0, -1),
    // so they share one orientation.
    const drav::Vector3d normal = xAxis.Cross(yAxis);

    ReferencePtr opTarget;
    ReferencePtr opOther;
    drav::ElementId targetElementId = drav::ElementId::InvalidID;
    if (drav::QueryAs<ITemporaryDimensionProxyDriveObject>(driveObject) != nullptr) {
        if (IsAlongViewAxis(lineDir, xAxis, yAxis)) {
            return nullptr;
        }
        opTarget = TemporaryDimensionProxyReference::Create(
            drav::Coordinate3d(driveObject->GetReferencePoint(1), lineDir, -normal), 1);
        opOther = TemporaryDimensionProxyReference::Create(
            drav::Coordinate3d(driveObject->GetReferencePoint(0), xAxis, -normal), 0);
    } else if (const auto* pElementDriveObject = drav::QueryAs<TemporaryDimensionDriveObject>(driveObject)) {
        const drav::IElement* pElement = pElementDriveObject->GetTargetElement();
        if (pElement == nullptr) {
            QV_DEBUG_WARN(L"pElement为空");
            return nullptr;
        }
        pElement->GetElementId(targetElementId);
        const drav::IElement* pStartJoined = GetJoinAtPos(pElement, drav::JoinPosition::Start);
        const drav::IElement* pEndJoined = GetJoinAtPos(pElement, drav::JoinPosition::End);
        if (pStartJoined != nullptr && pEndJoined != nullptr) {
            return nullptr;
        }
        if (pStartJoined == nullptr && pEndJoined == nullptr) {
            // A free line: its angle to the view's X axis, measured from the side the line points to.
            if (IsAlongViewAxis(lineDir, xAxis, yAxis)) {
                return nullptr;
            }
            // The reference goes to the end lying further along the view's Y axis, whichever way
            // the line runs. With Y axis (0, 1, 0), a direction (0.6, 0.8, 0) has dot 0.8 and
            // takes the left normal at factor 1.0, while (0.6, -0.8, 0) has dot -0.8 and takes the
            // right normal at factor 0.0.
            if (drav::MathUtils::IsGreaterThan(lineDir.Dot(yAxis), 0.0, drav::Constants::DOUBLE_EPS)) {
                opTarget = TemporaryDimensionPositioningReference::Create(
                    pElement, PositioningReferenceDirectionType::LeftNormal, 1.0);
            } else {
                opTarget = TemporaryDimensionPositioningReference::Create(
                    pElement, PositioningReferenceDirectionType::RightNormal, 0.0);
            }
            // The X axis is attached at the middle of the curve, so this reference does not depend
            // on which end was chosen above.
            opOther = ConstantDirectionReference(pElement, 0.5, xAxis);
        } else {
            // Joined at one end: its angle to the joined element there, which an arc has no one of.
            const drav::IElement* pJoined = pStartJoined != nullptr ? pStartJoined : pEndJoined;
            if (IsPositionCurveArc(pJoined)) {
                return nullptr;
            }
            // Exactly one of the two joins is non-null here, so this flag alone tells which end is
            // joined.
            const bool isStartJoined = pStartJoined != nullptr;
            drav::Vector3d joinPoint;
            drav::Vector3d direction;
            drav::Vector3d joinDirection;
            // The call fills three values, of which only joinDirection is used below. The end
            // passed in must be the joined one, since the direction sought is that of the
            // neighbour there.
            TemporaryDimensionUtils::GetElementEdgeJoinPointAndDirection(
                pElement, isStartJoined ? drav::JoinPosition::Start : drav::JoinPosition::End, joinPoint,
                direction, joinDirection);
            // The side of the normal and the place of the other reference both follow the joined
            // end. Joined at the start: left normal at 0.5, join direction at 0.0. Joined at the
            // end: right normal at 0.5, join direction at 1.0.
            opTarget = TemporaryDimensionPositioningReference::Create(
                pElement,
                isStartJoined ? PositioningReferenceDirectionType::LeftNormal
                              : PositioningReferenceDirectionType::RightNormal,
                0.5);
            opOther = ConstantDirectionReference(pElement, isStartJoined ? 0.0 : 1.0, joinDirection);
        }
    }
    if (!opTarget || !opOther) {
        QV_DEBUG_WARN(L"创建自身角度标注失败");
        return nullptr;
    }
    TemporaryArcDimension* pDimension =
        TemporaryArcDimension::Create(pModelView, std::move(opTarget), std::move(opOther));
    if (pDimension == nullptr) {
        QV_DEBUG_WARN(L"创建自身角度标注失败");
        return nullptr;
    }
    // The id is valid only after the element branch, so a proxy's dimension keeps the target and
    // driven type that Create gave it.
    if (targetElementId.IsValid()) {
        pDimension->SetTargetElementId(targetElementId);
        pDimension->SetDrivedType(TemporaryDimensionDrivedType::Reference);
    }
    return pDimension;
}

}  // namespace qv
