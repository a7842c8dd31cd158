/*
 * Builds the temporary dimensions of a drive object, in two groups: reference dimensions to its
 * surroundings and self dimensions of its own geometry. TemporaryDimensionCreatorFactory picks the
 * creator class for the kind of geometry, and the creator picks a road: by snap, target point,
 * category or host. A road takes a reference of the object itself, has the selector find a partner
 * for it (or uses the target point), and lets AddReferenceDimension make and list the dimension.
 * Under increment snap some roads run twice for a proxy: the dimensions of the first run serve to
 * move its point, then are replaced.
 */
#include "QvTemporaryDimensionCreator.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DevService/DebugMessageMgr.h"
#include "Foundation/Constants.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/IArc3d.h"
#include "Geometry/ILine3d.h"
#include "Geometry/IPlane.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Math/Coordinate3d.h"
#include "Math/MathUtils.h"
#include "Math/Vector2d.h"
#include "Math/Vector3dUtils.h"
#include "Model/IDocument.h"
#include "Model/IElement.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionCreatorUtils.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDriveObjectReferenceReporter.h"
#include "QvTemporaryDimensionInteractionUtils.h"
#include "QvTemporaryDimensionReferenceRelationshipManager.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionSnapUtils.h"
#include "Snap/ISnap.h"
#include "TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"
#include "UiView/IUiDocument.h"
#include "UiView/IUiView.h"
#include "UiView/UiViewUtility.h"

namespace qv {

namespace {

using ReferencePtr = drav::OwnerPtr<TemporaryDimensionReference>;
using References = std::vector<ReferencePtr>;
using Road = std::function<bool()>;
using Strategies = std::vector<std::vector<TemporaryDimensionReferenceType>>;

// The checks the operations here begin with, each reported as a failure of `function`.
bool CheckView(const drav::IUiView* view, const std::string& function) {
    if (view == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pCurrentView为空");
        return false;
    }
    return true;
}

bool CheckDriveObject(const ITemporaryDimensionDriveObject* driveObject, const std::string& function) {
    if (driveObject == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pDriveObject为空");
        return false;
    }
    return true;
}

// The view is looked at first and a missing one ends the check, so a call reports at most one
// failure: with both pointers null, only the view is named.
bool CheckViewAndSelector(const drav::IUiView* view, const TemporaryDimensionReferenceSelector* selector,
                          const std::string& function) {
    if (!CheckView(view, function)) {
        return false;
    }
    if (selector == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pSelector为空");
        return false;
    }
    return true;
}

// After true, both pointers may be dereferenced. The view's model view is not covered: a road that
// dereferences it has to test it itself.
bool CheckViewAndDriveObject(const drav::IUiView* view, const ITemporaryDimensionDriveObject* driveObject,
                             const std::string& function) {
    return CheckView(view, function) && CheckDriveObject(driveObject, function);
}

// The checks of the roads that ask the selector.
bool CheckViewSelectorAndDriveObject(const drav::IUiView* view,
                                     const TemporaryDimensionReferenceSelector* selector,
                                     const ITemporaryDimensionDriveObject* driveObject,
                                     const std::string& function) {
    return CheckViewAndSelector(view, selector, function) && CheckDriveObject(driveObject, function);
}

// The model view's work plane; empty, reported as `message` of `function`, when it has none.
drav::OwnerPtr<drav::IPlane> GetWorkPlane(const drav::IModelView* modelView, const std::wstring& message,
                                          const std::string& function) {
    drav::OwnerPtr<drav::IPlane> opPlane;
    // `modelView` must not be null here. The plane comes back in an owner, so callers keep that
    // owner alive for as long as they pass its raw pointer to the projections.
    modelView->GetWorkPlane(opPlane);
    if (!opPlane) {
        QV_DEBUG_WARN_IN(function, message);
    }
    return opPlane;
}

// What a road needs of the view besides its model view: the view's documents, checked in this order and
// reported as failures of `function`.
struct ViewDocuments {
    // Both pointers stay null until GetViewDocuments fills them. After a failed call the model
    // view may be set while the document is still null, so they are to be used only when the call
    // returned true.
    const drav::IModelView* pModelView = nullptr;
    const drav::IDocument* pDoc = nullptr;
};
bool GetViewDocuments(const drav::IUiView* view, ViewDocuments& documents, const std::string& function) {
    // `view` is dereferenced without a test: both roads that call this have passed it through
    // CheckView before.
    const drav::IUiDocument* pUiDoc = view->GetUiDocument();
    if (pUiDoc == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pUiDoc为空");
        return false;
    }
    documents.pModelView = view->GetModelView();
    if (documents.pModelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pModelView为空");
        return false;
    }
    documents.pDoc = pUiDoc->GetDbDocument();
    if (documents.pDoc == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pDoc为空");
        return false;
    }
    return true;
}

drav::ElementId IdOf(const drav::IElement* element) {
    // `element` must not be null; the callers test it first. Returning the id instead of filling
    // an out parameter lets it go straight into a call such as SetElementSelfDimension.
    drav::ElementId id;
    element->GetElementId(id);
    return id;
}

// A request for the closest reference to a drive object's point along a direction, in these strategies.
ReferenceSelectionRequest MakeSelectionRequest(const drav::IModelView* modelView,
                                               const ITemporaryDimensionDriveObject* driveObject,
                                               const drav::Vector3d& point, const drav::Vector3d& direction,
                                               bool forwardOnly, Strategies strategies) {
    // The request carries its own answer: SelectFromCandidates or SelectFromElement fills
    // `opResult`, which the caller then moves out. The strategies are taken by value and moved in,
    // so both a list written in the call and the strategy group's list can be passed.
    ReferenceSelectionRequest request;
    request.pModelView = modelView;
    request.categoryUid = driveObject->GetCategoryUid();
    request.point = point;
    request.direction = direction;
    request.forwardOnly = forwardOnly;
    request.referenceStrategies = std::move(strategies);
    return request;
}

// A new reference dimension from `target` to `other`, scaled to the view and listed in the drive object;
// null, reported as a failure of `function`, when the library makes none. Every reference dimension is a
// reference-driven length.
TemporaryLengthDimension* AddReferenceDimension(drav::IUiView* view, const drav::IModelView* modelView,
                                                ITemporaryDimensionDriveObject* driveObject,
                                                ReferencePtr target, ReferencePtr other,
                                                const drav::ElementId& targetElementId, bool isSingleSide,
                                                std::optional<TemporaryLengthDimensionTextSideType> textSide,
                                                const std::string& function) {
    // Both references are given up to the library here, also when no dimension comes back.
    // Whatever a road still needs from its own reference, such as the frame or the text side, has
    // to be read before it calls this function.
    TemporaryLengthDimension* pLengthDimension = TemporaryLengthDimension::Create(
        modelView, std::move(target), std::move(other), TemporaryDimensionDrivedType::Reference,
        targetElementId, isSingleSide);
    if (pLengthDimension == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pLengthDimension为空");
        return nullptr;
    }
    // The scale is the world width of one pixel: where 200 pixels span 1000 units, it is 5.
    pLengthDimension->SetViewScale(drav::UiViewUtility::ComputeWorldWidthFromPixel(view, 1));
    // Without a value the dimension keeps the side it was created with. Only the road by host
    // passes one.
    if (textSide) {
        pLengthDimension->SetTextSideType(*textSide);
    }
    // The drive object keeps ids, not this pointer, and from here on its ClearTemporaryDimensions
    // deletes the dimension. The pointer returned below serves the caller's null test and carries
    // no ownership.
    driveObject->AddTemporaryDimension(pLengthDimension);
    return pLengthDimension;
}

// The two references of a new dimension of an existing element, brought in line with what the user
// re-picked before. When no record matched, `opSelfOrigin` and `opOtherOrigin` receive copies of them,
// to be recorded once the dimension stands; otherwise they stay empty. False, reported as a failure of
// `function`, when there is no relationship manager or a copy fails.
bool ApplyReferenceRelationship(ReferencePtr& opSelf, ReferencePtr& opOther, bool isSingleSide,
                                ReferencePtr& opSelfOrigin, ReferencePtr& opOtherOrigin,
                                const std::string& function) {
    TemporaryDimensionReferenceRelationshipManager* pRelationshipManager =
        TemporaryDimensionReferenceRelationshipManager::Get();
    if (pRelationshipManager == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pRelationshipManager为空");
        return false;
    }
    // The lookup runs before the copies are taken, so the copies show the references as they stand
    // after it.
    const bool isModified = pRelationshipManager->GetModifiedRlationship(opSelf, opOther, isSingleSide);
    ReferencePtr opSelfClone = opSelf ? opSelf->Clone() : ReferencePtr();
    ReferencePtr opOtherClone = opOther ? opOther->Clone() : ReferencePtr();
    // A missing reference on either side counts as a failed copy, so true also guarantees that
    // both references exist. The copies are made even when a record matched, so a reference that
    // cannot be cloned stops the road in both cases.
    if (!opSelfClone || !opOtherClone) {
        QV_DEBUG_WARN_IN(function, L"没有转换成功啊");
        return false;
    }
    // Copies are needed because the dimension takes the originals over. When a record matched they
    // are simply dropped here, and the empty out parameters tell AddOriginRelationship that there
    // is nothing to record.
    if (!isModified) {
        opSelfOrigin = std::move(opSelfClone);
        opOtherOrigin = std::move(opOtherClone);
    }
    return true;
}

// Records the references a dimension was first built with, so that a later grip drag on it is known.
void AddOriginRelationship(ReferencePtr opSelfOrigin, ReferencePtr opOtherOrigin) {
    // A pair is recorded whole or not at all. The manager is not tested again, because the two
    // copies exist only after ApplyReferenceRelationship has found it.
    if (opSelfOrigin && opOtherOrigin) {
        TemporaryDimensionReferenceRelationshipManager::Get()->AddOriginReferenceRelationship(
            std::move(opSelfOrigin), std::move(opOtherOrigin));
    }
}

// The element id a reference dimension is given: the element's for an existing element, none for an
// element being placed. False, reported as a failure of `function`, for an element drive object without
// its element.
bool GetTargetElementId(const ITemporaryDimensionDriveObject* driveObject, drav::ElementId& targetElementId,
                        const std::string& function) {
    // Set before the query, so that a proxy, which leaves through the first return, already has
    // the invalid id that its dimensions are created with.
    targetElementId = drav::ElementId::InvalidID;
    const auto* pElementDriveObject = drav::QueryAs<TemporaryDimensionDriveObject>(driveObject);
    if (pElementDriveObject == nullptr) {
        return true;
    }
    const drav::IElement* pTargetElement = pElementDriveObject->GetTargetElement();
    if (pTargetElement == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pTargetElement为空");
        return false;
    }
    targetElementId = IdOf(pTargetElement);
    return true;
}

// Searches the selector's candidates with the drive object's own strategies, where the road by
// host asks a single element. Null means either a failed check or no reference found; the roads
// treat the two alike.
drav::OwnerPtr<TemporaryDimensionReference> SelectReferenceByDir(
    drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
    ITemporaryDimensionDriveObject* driveObject, const drav::Vector3d& point, const drav::Vector3d& direction,
    bool forwardOnly) {
    if (!CheckViewSelectorAndDriveObject(view, selector, driveObject, QV_FUNCTION_NAME)) {
        return nullptr;
    }
    ReferenceSelectionRequest request =
        MakeSelectionRequest(view->GetModelView(), driveObject, point, direction, forwardOnly,
                             driveObject->GetStrategyGroup().GetReferenceStrategies());
    selector->SelectFromCandidates(request);
    // The result is a member of a local object, which a plain return would try to copy rather than
    // move, so the owner has to be moved out explicitly.
    return std::move(request.opResult);
}

// Makes one dimension for each own reference that finds a partner. Finding none is no failure:
// with four own references and partners for three of them, three dimensions are listed and the
// result is true. A real failure ends the loop at once and leaves the dimensions listed so far in
// place, for the drive object to clear.
bool CreateReferenceDimensionByCategory(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                        ITemporaryDimensionDriveObject* driveObject) {
    if (!CheckViewAndDriveObject(view, driveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::IModelView* pModelView = view->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    bool isSingleSide = false;
    References ownReferences;
    // The flag set here is used twice, as the search's forwardOnly and as the new dimension's
    // isSingleSide, so that a dimension meant for one side is never paired with a reference
    // searched for on both.
    TemporaryDimensionDriveObjectReferenceReporter::Report(pModelView, driveObject, isSingleSide,
                                                           ownReferences);
    // Done once, ahead of the loop. Inside it, the call would fall between the
    // AddOriginRelationship of one reference and the lookup for the next.
    TemporaryDimensionReferenceRelationshipManager::Get()->ClearCache();

    // Proxies skip the relationship step. Their two origin pointers then stay empty, and
    // AddOriginRelationship does nothing for them.
    const bool isElement = drav::QueryAs<TemporaryDimensionDriveObject>(driveObject) != nullptr;
    for (ReferencePtr& opOwnReference : ownReferences) {
        drav::Coordinate3d frame;
        opOwnReference->GetReferenceCoordinate(frame, pModelView);
        // The frame of the own reference states the whole search: its origin is the point measured
        // from and its Z axis the direction to look in.
        ReferencePtr opFound =
            SelectReferenceByDir(view, selector, driveObject, frame.GetOrigin(), frame.GetZ(), isSingleSide);
        if (!opFound) {
            continue;
        }
        ReferencePtr opSelfOrigin;
        ReferencePtr opOtherOrigin;
        if (isElement && !ApplyReferenceRelationship(opOwnReference, opFound, isSingleSide, opSelfOrigin,
                                                     opOtherOrigin, QV_FUNCTION_NAME)) {
            return false;
        }
        drav::ElementId targetElementId;
        if (!GetTargetElementId(driveObject, targetElementId, QV_FUNCTION_NAME)) {
            return false;
        }
        if (AddReferenceDimension(view, pModelView, driveObject, std::move(opOwnReference),
                                  std::move(opFound), targetElementId, isSingleSide, std::nullopt,
                                  QV_FUNCTION_NAME) == nullptr) {
            return false;
        }
        // Reached only once the dimension has been made and listed, so no origin is recorded for a
        // dimension that does not exist.
        AddOriginRelationship(std::move(opSelfOrigin), std::move(opOtherOrigin));
    }
    return true;
}

// The side of a hosted object's dimension line its text stands on: the side the own reference lies off
// the line (a jamb's offset, a placed point's X axis), else the opposite side.
TemporaryLengthDimensionTextSideType GetHostedTextSide(const TemporaryDimensionReference& ownReference,
                                                       const drav::Coordinate3d& frame,
                                                       const drav::Vector3d& planeNormal) {
    // `across` lies in the work plane at right angles to the dimension line. With the plane normal
    // (0,0,1) and the line along (1,0,0) it is (0,1,0). A positioning offset of (5,2,0) then gives
    // a side of 2, hence NormalSide; (5,-2,0) gives -2, hence OppositeSide.
    const drav::Vector3d across = planeNormal.Cross(frame.GetZ());
    double side = 0.0;
    if (const auto* pPositioning = drav::QueryAs<TemporaryDimensionPositioningReference>(&ownReference)) {
        drav::Vector3d alongPart;
        drav::Vector3d acrossPart;
        drav::Vector3dUtils::Decompose(pPositioning->GetRefPointOffsets(), frame.GetZ(), alongPart,
                                       acrossPart);
        side = across.Dot(acrossPart);
    } else if (drav::QueryAs<TemporaryDimensionProxyReference>(&ownReference) != nullptr) {
        // A proxy reference has no offset to measure, so the X axis of its frame stands in: only
        // the sign of its share along `across` matters.
        side = frame.GetX().Dot(across);
    }
    // A reference lying exactly on the line, or one of neither type above, leaves the side at 0
    // and so gets OppositeSide.
    return drav::MathUtils::IsGreaterThan(side, 0.0, drav::Constants::DOUBLE_EPS)
               ? TemporaryLengthDimensionTextSideType::NormalSide
               : TemporaryLengthDimensionTextSideType::OppositeSide;
}

// Works like the road by category, but asks the selector for references of the host element alone
// and gives every dimension a text side. The drive object must report itself as hosted. A failure
// midway keeps the dimensions already listed, and an own reference without a partner is passed
// over.
bool CreateReferenceDimensionByHost(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                    ITemporaryDimensionDriveObject* driveObject) {
    if (!CheckViewAndSelector(view, selector, QV_FUNCTION_NAME)) {
        return false;
    }
    if (driveObject == nullptr || !driveObject->IsOnHost()) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    const drav::ElementId hostId = driveObject->GetHostId();
    // Being on a host and knowing the host are separate settings, so a drive object may report a
    // host while its id still names none. Negative ids are turned away before the document is
    // asked.
    if (hostId < drav::ElementId(0)) {
        QV_DEBUG_WARN(L"hostId无效");
        return false;
    }
    ViewDocuments documents;
    if (!GetViewDocuments(view, documents, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::IModelView* pModelView = documents.pModelView;
    const drav::IElement* pHostElement = documents.pDoc->GetElement(hostId);
    if (pHostElement == nullptr) {
        QV_DEBUG_WARN(L"pHostElement为空");
        return false;
    }
    bool isSingleSide = false;
    References ownReferences;
    TemporaryDimensionDriveObjectReferenceReporter::Report(pModelView, driveObject, isSingleSide,
                                                           ownReferences);
    // Only an existing element's references (positioning ones) have records to keep current.
    if (!ownReferences.empty() &&
        drav::QueryAs<TemporaryDimensionPositioningReference>(ownReferences.front().get()) != nullptr) {
        TemporaryDimensionReferenceRelationshipManager::Get()->ClearCache();
    }

    for (ReferencePtr& opOwnReference : ownReferences) {
        drav::Coordinate3d frame;
        opOwnReference->GetReferenceCoordinate(frame, pModelView);
        ReferenceSelectionRequest request =
            MakeSelectionRequest(pModelView, driveObject, frame.GetOrigin(), frame.GetZ(), isSingleSide,
                                 driveObject->GetStrategyGroup().GetReferenceStrategies());
        selector->SelectFromElement(request, pHostElement, true);
        // The host may offer nothing in this direction while it does in another, so the remaining
        // own references still get their turn.
        if (!request.opResult) {
            continue;
        }
        ReferencePtr opFound = std::move(request.opResult);
        drav::ElementId targetElementId;
        if (!GetTargetElementId(driveObject, targetElementId, QV_FUNCTION_NAME)) {
            return false;
        }
        const drav::OwnerPtr<drav::IPlane> opPlane =
            GetWorkPlane(pModelView, L"opPlane为空", QV_FUNCTION_NAME);
        if (!opPlane) {
            return false;
        }
        drav::Vector3d planeNormal;
        opPlane->GetNormal(planeNormal);
        // Worked out from the reference as it was reported: before the relationship step, which
        // may bring it in line with an earlier re-pick, and before AddReferenceDimension takes it
        // over.
        const TemporaryLengthDimensionTextSideType textSide =
            GetHostedTextSide(*opOwnReference, frame, planeNormal);

        ReferencePtr opSelfOrigin;
        ReferencePtr opOtherOrigin;
        // The type is tested for each reference, so a proxy's references go straight on to the
        // dimension without the relationship step.
        if (drav::QueryAs<TemporaryDimensionPositioningReference>(opOwnReference.get()) != nullptr &&
            !ApplyReferenceRelationship(opOwnReference, opFound, isSingleSide, opSelfOrigin, opOtherOrigin,
                                        QV_FUNCTION_NAME)) {
            return false;
        }
        if (AddReferenceDimension(view, pModelView, driveObject, std::move(opOwnReference),
                                  std::move(opFound), targetElementId, isSingleSide, textSide,
                                  QV_FUNCTION_NAME) == nullptr) {
            return false;
        }
        AddOriginRelationship(std::move(opSelfOrigin), std::move(opOtherOrigin));
    }
    return true;
}

// The element the cursor snapped to, when it snapped to exactly one.
drav::IElement* GetSnappedElement(drav::IUiView* view, const drav::ISnap* snap) {
    if (!CheckView(view, QV_FUNCTION_NAME)) {
        return nullptr;
    }
    if (snap == nullptr) {
        QV_DEBUG_WARN(L"pSnap为空");
        return nullptr;
    }
    const std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>>& snappedReferences =
        snap->GetSnappedReferences();
    // No reference at all, or two and more, leaves no single element to measure along. That is an
    // ordinary cursor position, so it ends without a warning.
    if (snappedReferences.size() != 1) {
        return nullptr;
    }
    const drav::IGraphicsNodeReference* gNodeRef = snappedReferences.front().get();
    if (gNodeRef == nullptr) {
        QV_DEBUG_WARN(L"gNodeRef为空");
        return nullptr;
    }
    drav::ElementId elementId;
    gNodeRef->GetElementId(elementId);
    const drav::IUiDocument* pUiDoc = view->GetUiDocument();
    if (pUiDoc == nullptr) {
        QV_DEBUG_WARN(L"pUiDoc为空");
        return nullptr;
    }
    const drav::IDocument* pDoc = pUiDoc->GetDbDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return nullptr;
    }
    return pDoc->GetElement(elementId);
}

// The ends of the element's position geometry when it is straight.
bool GetSnappedElementEndPts(const drav::IElement* element, const drav::IModelView* modelView,
                             drav::Vector3d& start, drav::Vector3d& end) {
    if (element == nullptr) {
        QV_DEBUG_WARN(L"pGeom为空");
        return false;
    }
    if (modelView == nullptr) {
        QV_DEBUG_WARN(L"workPlane为空");
        return false;
    }
    const drav::OwnerPtr<drav::ICurve3d> opGeometry =
        OxaTemporaryDimensionCommonUtils::GetElementPositionGeometry(element, modelView);
    if (!opGeometry) {
        return false;
    }
    const drav::OwnerPtr<drav::IPlane> opPlane = GetWorkPlane(modelView, L"opPlane为空", QV_FUNCTION_NAME);
    if (!opPlane) {
        return false;
    }
    // A curved element leaves here without a warning, since it has no one direction to measure
    // along. GetReferenceDirBySnap then fails, and the road by snap makes no dimension.
    const auto* pLine = drav::QueryAs<drav::ILine3d>(opGeometry.get());
    if (pLine == nullptr) {
        return false;
    }
    pLine->GetStartPoint(start);
    pLine->GetEndPoint(end);
    return true;
}

// The direction of a reference dimension from a point snapped onto a straight element: along the element,
// or across it when the snapped point lies off the line abreast of one of its ends. Not normalised.
bool GetReferenceDirBySnap(drav::IUiView* view, const drav::ISnap* snap, drav::Vector3d& direction) {
    // Tested ahead of the view, so the frequent case of a cursor that is not snapped to an
    // element's line ends quietly.
    if (snap == nullptr || !IsSnapOntoElementLine(*snap)) {
        return false;
    }
    if (!CheckView(view, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::IElement* pElement = GetSnappedElement(view, snap);
    if (pElement == nullptr) {
        return false;
    }
    const drav::IModelView* pModelView = view->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    drav::Vector3d start;
    drav::Vector3d end;
    if (!GetSnappedElementEndPts(pElement, pModelView, start, end)) {
        return false;
    }
    const drav::OwnerPtr<drav::IPlane> opPlane = GetWorkPlane(pModelView, L"opPlane为空", QV_FUNCTION_NAME);
    if (!opPlane) {
        return false;
    }
    drav::Vector3d snapPoint;
    snap->GetSnapPoint(snapPoint);
    drav::Vector2d uv;
    drav::Vector3d projectedStart;
    drav::Vector3d projectedEnd;
    drav::Vector3d projectedSnap;
    // The points go onto the work plane first, so that differences in height do not spoil the
    // right-angle test. On the plane z = 0, take the line from (0,0,3) to (10,0,0) and the snap
    // (0,2,0): unprojected, the dot product of (0,2,-3) and (10,0,-3) is 9; projected, that of
    // (0,2,0) and (10,0,0) is 0, so the snap counts as abreast of the start. `uv` is only there
    // because the call wants it.
    if (!drav::AlgorithmProject::Project(start, opPlane.get(), uv, projectedStart) ||
        !drav::AlgorithmProject::Project(end, opPlane.get(), uv, projectedEnd) ||
        !drav::AlgorithmProject::Project(snapPoint, opPlane.get(), uv, projectedSnap)) {
        QV_DEBUG_WARN(L"投影失败");
        return false;
    }
    const drav::Vector3d fromStart = projectedSnap - projectedStart;
    const drav::Vector3d fromEnd = projectedSnap - projectedEnd;
    const drav::Vector3d line = projectedEnd - projectedStart;
    direction = line;
    // For a line from (0,0,0) to (10,0,0), a snap at (4,0,0) keeps the direction (10,0,0). A snap
    // at (0,3,0) is at right angles to the line as seen from its start, so with the normal (0,0,1)
    // the direction becomes (0,10,0). A snap on an end itself is kept out by the zero tests,
    // because a zero vector has a zero dot product with every line and would pass as
    // perpendicular.
    if (!fromStart.IsZero(drav::Constants::DOUBLE_EPS) && !fromEnd.IsZero(drav::Constants::DOUBLE_EPS) &&
        (drav::Vector3dUtils::IsPerpendicular(fromStart, line, drav::Constants::DOUBLE_EPS) ||
         drav::Vector3dUtils::IsPerpendicular(fromEnd, line, drav::Constants::DOUBLE_EPS))) {
        drav::Vector3d planeNormal;
        opPlane->GetNormal(planeNormal);
        direction = planeNormal.Cross(line);
    }
    return true;
}

// The closest of the snapped element's own reference points along the direction.
drav::OwnerPtr<TemporaryDimensionReference> CreateReferenceWithSnappedElement(
    drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
    ITemporaryDimensionProxyDriveObject* proxy, const drav::Vector3d& point,
    const drav::Vector3d& direction) {
    if (!CheckViewSelectorAndDriveObject(view, selector, proxy, QV_FUNCTION_NAME)) {
        return nullptr;
    }
    const drav::IElement* pElement = GetSnappedElement(view, proxy->GetSnap());
    if (pElement == nullptr) {
        return nullptr;
    }
    // Looks to both sides of the point and for one reference type only; the drive object's own
    // strategy group plays no part here.
    ReferenceSelectionRequest request =
        MakeSelectionRequest(view->GetModelView(), proxy, point, direction, false,
                             {{TemporaryDimensionReferenceType::PositionPointFactor}});
    selector->SelectFromElement(request, pElement, false);
    return std::move(request.opResult);
}

// Makes at most one dimension, from the point being placed. False also stands for having nothing
// to measure, as with no snap or a curved element, so it must not be read as an error by itself;
// the linear and arc creators ignore it for that reason and still return true.
bool CreateReferenceDimensionBySnap(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                    ITemporaryDimensionProxyDriveObject* proxy) {
    if (!CheckViewAndDriveObject(view, proxy, QV_FUNCTION_NAME)) {
        return false;
    }
    ViewDocuments documents;
    if (!GetViewDocuments(view, documents, QV_FUNCTION_NAME)) {
        return false;
    }
    const drav::IModelView* pModelView = documents.pModelView;
    drav::Vector3d direction;
    if (!GetReferenceDirBySnap(view, proxy->GetSnap(), direction)) {
        return false;
    }
    // The point being placed is the last one: with two points picked so far it is index 1. That
    // index also goes into the proxy reference below, which ties the dimension to this point of
    // the proxy.
    const int currentPointIndex = proxy->GetReferencePointCount() - 1;
    if (currentPointIndex < 0) {
        QV_DEBUG_WARN(L"currentPointIndex无效");
        return false;
    }
    const drav::Vector3d point = proxy->GetReferencePoint(currentPointIndex);
    // The search through the candidates has precedence. The snapped element's own points are tried
    // only when it finds nothing, so a snap onto an isolated element can still give a dimension.
    ReferencePtr opFound = SelectReferenceByDir(view, selector, proxy, point, direction, false);
    if (!opFound) {
        opFound = CreateReferenceWithSnappedElement(view, selector, proxy, point, direction);
    }
    if (!opFound) {
        return false;
    }
    // The object has no element in the document yet, hence the invalid id. The references are
    // built in the call itself, so nothing is left to clean up when the dimension is not made.
    return AddReferenceDimension(view, pModelView, proxy,
                                 TemporaryDimensionProxyReference::Create(
                                     drav::Coordinate3d(point, direction), currentPointIndex),
                                 std::move(opFound), drav::ElementId::InvalidID, true, std::nullopt,
                                 QV_FUNCTION_NAME) != nullptr;
}

// Needs no selector, because the partner is known beforehand: it is the target point. The flag has
// to be tested before GetTargetPoint is read, as the proxy offers that point only while the flag
// is set.
bool CreateReferenceDimensionByTargetPoint(drav::IUiView* view,
                                           TemporaryDimensionPointProxyDriveObject* pointProxy) {
    if (!CheckViewAndDriveObject(view, pointProxy, QV_FUNCTION_NAME)) {
        return false;
    }
    if (!pointProxy->GetIsUseTargetPointToCreateDimension()) {
        QV_DEBUG_WARN(L"状态异常");
        return false;
    }
    const drav::IModelView* pModelView = view->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    const drav::Vector3d objectDir = pointProxy->GetObjectDir(pModelView).GetNormalized();
    // Frames on a zero axis would measure along nothing.
    if (objectDir.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"objectDir无效");
        return false;
    }
    const drav::Vector3d targetPoint = pointProxy->GetTargetPoint();
    const drav::Vector3d placedPoint = pointProxy->GetReferencePoint(0);
    // The insert type decides which edge of the object is measured. For a point placed at
    // (10,0,0), the direction (1,0,0) and a width of 4, half the width is (2,0,0): Start measures
    // from (8,0,0), Center from (10,0,0) and End from (12,0,0).
    const drav::Vector3d halfWidth = objectDir * pointProxy->GetWidth() / 2.0;
    drav::Vector3d anchor;
    switch (pointProxy->GetOnHostObjectInsertType()) {
        case OnHostObjectInsertType::Start:
            anchor = placedPoint - halfWidth;
            break;
        case OnHostObjectInsertType::Center:
            anchor = placedPoint;
            break;
        case OnHostObjectInsertType::End:
            anchor = placedPoint + halfWidth;
            break;
        default:
            QV_DEBUG_WARN(L"未知的插入类型");
            return false;
    }
    // Both frames share the same axis, so the dimension runs along the object's direction even
    // when the target point lies off the line through the anchor.
    return AddReferenceDimension(
               view, pModelView, pointProxy,
               TemporaryDimensionProxyReference::Create(drav::Coordinate3d(anchor, objectDir), 0),
               TemporaryDimensionDirectionReference::Create(drav::Coordinate3d(targetPoint, objectDir)),
               drav::ElementId::InvalidID, true, std::nullopt, QV_FUNCTION_NAME) != nullptr;
}

// Which dimensions the increment snap may measure in a redo: every listed one, or the first one made.
enum class IncrementSnapDimensions { All, First };

// The road run again from the proxy's point 0 moved by the increment snap: the dimensions of the first run
// are deleted and the point moved first. `firstResult` stands when there is no dimension to measure.
bool RedoWithIncrementSnap(drav::IUiView* view, ITemporaryDimensionProxyDriveObject* proxy,
                           IncrementSnapDimensions dimensions, const Road& road, bool firstResult) {
    // The ids are gathered, and the adjusted point is worked out, while the dimensions of the
    // first run still stand. Clearing them any earlier would leave nothing to measure.
    std::vector<drav::ElementId> ids;
    if (dimensions == IncrementSnapDimensions::All) {
        ids = TemporaryDimensionInteractionUtils::GetAllTemporaryDimensionIds(proxy);
    } else {
        const std::vector<TemporaryDimensionBase*> listed = proxy->GetTemporaryDimensions();
        // A removed dimension leaves its slot empty: then there is no first dimension to measure.
        if (listed.empty() || listed.front() == nullptr) {
            return firstResult;
        }
        ids.push_back(listed.front()->GetDimensionId());
    }
    const drav::Vector3d adjusted =
        TemporaryDimensionInteractionUtils::GetPointAjustedByTemporaryDimensionIncrementSnap(
            view, proxy->GetReferencePoint(0), proxy, ids);
    // AddTemporaryDimension does not look for duplicates, so without this the second run would add
    // its dimensions to those of the first, which were measured from the old point.
    proxy->ClearTemporaryDimensions();
    // The proxy's own snap is handed back to it: UpdatePoint keeps a snap it already holds, while
    // a null would drop it and take the snap away from the second run.
    proxy->UpdatePoint(0, adjusted, proxy->GetSnap());
    // The road reads the proxy's point anew and so measures from the moved one. Its result
    // replaces that of the first run, and no further adjustment follows.
    return road();
}

// Null is accepted because the point creator passes the outcome of a type query, which is null for
// an existing element. Such an object is never moved by the increment snap.
bool IsIncrementSnapApplied(const ITemporaryDimensionProxyDriveObject* proxy) {
    return proxy != nullptr &&
           TemporaryDimensionInteractionUtils::IsAjustByTemporaryDimensionIncrementSnap(proxy->GetSnap());
}

// The proxy, when the drive object is one whose reference dimensions come from the snap.
ITemporaryDimensionProxyDriveObject* AsSnapProxy(ITemporaryDimensionDriveObject* driveObject) {
    // Null covers two cases, an existing element and a proxy that does not measure by its snap.
    // The creators then go on to their other roads.
    auto* pProxy = drav::QueryAs<ITemporaryDimensionProxyDriveObject>(driveObject);
    return pProxy != nullptr && pProxy->IsUseSnapCreateDimension() ? pProxy : nullptr;
}

// The side of a line's length dimension that its text stands on: away from the angle's arc; without an
// angle, the side that the line's sense along a view axis gives (Y tried first), the library's default
// for any other line.
TemporaryLengthDimensionTextSideType GetLinearTextSide(const drav::IModelView* modelView,
                                                       const drav::Vector3d& lineDir,
                                                       const drav::Vector3d& start,
                                                       const TemporaryArcDimension* angleDimension) {
    const auto isPositive = [](double value) {
        return drav::MathUtils::IsGreaterThan(value, 0.0, drav::Constants::DOUBLE_EPS);
    };
    if (angleDimension != nullptr) {
        drav::Coordinate3d angleFrame;
        angleDimension->GetCoordinate(angleFrame);
        const drav::Vector3d towardsAngle = (angleFrame.GetOrigin() - start).GetNormalized();
        // For a line along (1,0,0) from the origin and an angle frame at (1,1,0), the cross
        // product points along (0,0,1). Against an angle frame Z of (0,0,1) that is positive, so
        // the text goes to NormalSide. An angle origin lying on the line itself gives 0 and hence
        // OppositeSide.
        return isPositive(lineDir.Cross(towardsAngle).Dot(angleFrame.GetZ()))
                   ? TemporaryLengthDimensionTextSideType::NormalSide
                   : TemporaryLengthDimensionTextSideType::OppositeSide;
    }
    drav::Vector3d xAxis;
    drav::Vector3d yAxis;
    modelView->GetViewXAxis(xAxis);
    modelView->GetViewYAxis(yAxis);
    // With the view's Y axis at (0,1,0), a line drawn along (0,1,0) gets OppositeSide and one
    // along (0,-1,0) NormalSide. The two are one line in opposite senses, so the text stays on the
    // same side of it whichever end was picked first. The X axis works the same way.
    for (const drav::Vector3d& axis : {yAxis, xAxis}) {
        if (drav::Vector3dUtils::IsParallel(lineDir, axis, drav::Constants::DOUBLE_EPS)) {
            return isPositive(lineDir.Dot(axis)) ? TemporaryLengthDimensionTextSideType::OppositeSide
                                                 : TemporaryLengthDimensionTextSideType::NormalSide;
        }
    }
    return TemporaryLengthDimensionTextSideType::Default;
}

// Marks a self dimension as the element's own.
void SetElementSelfDimension(TemporaryDimensionBase* dimension, const drav::ElementId& elementId) {
    // Called only where an existing element is at hand; the arc dimensions of a proxy are left as
    // the library created them.
    dimension->SetTargetElementId(elementId);
    dimension->SetDrivedType(TemporaryDimensionDrivedType::Self);
}

}  // namespace

// Lists the length and the angle of the segment between points 0 and 1, for an element and a proxy
// alike. There is no partner to look for, so the selector goes unused and may be null.
bool ITemporaryDimensionCreator::CreateSelfDimensionAsLinear(
    drav::IUiView* view, TemporaryDimensionReferenceSelector* /*selector*/,
    ITemporaryDimensionDriveObject* driveObject) {
    if (!CheckViewAndDriveObject(view, driveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    if (driveObject->GetReferencePointCount() != 2) {
        QV_DEBUG_WARN(L"参考点个数异常");
        return false;
    }
    const drav::IModelView* pModelView = view->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    const drav::OwnerPtr<drav::IPlane> opWorkPlane =
        GetWorkPlane(pModelView, L"opWorkPlane为空", QV_FUNCTION_NAME);
    if (!opWorkPlane) {
        return false;
    }
    const drav::Vector3d start = driveObject->GetReferencePoint(0);
    const drav::Vector3d end = driveObject->GetReferencePoint(1);
    drav::Vector2d uv;
    drav::Vector3d projectedStart;
    drav::Vector3d projectedEnd;
    if (!drav::AlgorithmProject::Project(start, opWorkPlane.get(), uv, projectedStart) ||
        !drav::AlgorithmProject::Project(end, opWorkPlane.get(), uv, projectedEnd)) {
        QV_DEBUG_WARN(L"投影失败");
        return false;
    }
    // The two points may coincide on the plane, for instance before the cursor has moved away from
    // the first one. There is no direction to normalise then, and having no dimension is the right
    // outcome, not a failure.
    if (projectedStart == projectedEnd) {
        return true;
    }
    const drav::Vector3d lineDir = (projectedEnd - projectedStart).GetNormalized();
    TemporaryLengthDimension* pLengthDimension =
        TemporaryDimensionCreatorUtils::CreateLengthDimensionForLinear(view, driveObject, lineDir);
    // The angle has to exist before the text side of the length is chosen, because
    // GetLinearTextSide reads its frame to keep the text clear of it.
    TemporaryArcDimension* pAngleDimension =
        TemporaryDimensionCreatorUtils::CreateArcDimensionForLinear(view, driveObject, lineDir);
    if (pLengthDimension != nullptr) {
        pLengthDimension->SetTextSideType(GetLinearTextSide(pModelView, lineDir, start, pAngleDimension));
    }
    // Either pointer may be null, which the drive object ignores. The length is listed before the
    // angle, and GetTemporaryDimensions returns them in that order.
    driveObject->AddTemporaryDimension(pLengthDimension);
    driveObject->AddTemporaryDimension(pAngleDimension);
    return true;
}

// Lists up to two dimensions of an arc given by three points: one through the start, the end and a
// point on the arc, and one for the radius. The references differ by kind of drive object: a
// proxy's are fixed frames with a point index, an existing element's are positions along its
// geometry.
bool ITemporaryDimensionCreator::CreateSelfDimensionAsArc(drav::IUiView* view,
                                                          TemporaryDimensionReferenceSelector* /*selector*/,
                                                          ITemporaryDimensionDriveObject* driveObject) {
    if (driveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    if (view == nullptr) {
        QV_DEBUG_WARN(L"pCurrentView为空");
        return false;
    }
    const drav::IModelView* pModelView = view->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    if (driveObject->GetReferencePointCount() != 3) {
        QV_DEBUG_WARN(L"参考点个数异常");
        return false;
    }
    drav::Vector3d start;
    drav::Vector3d end;
    drav::Vector3d onArc;
    if (!driveObject->GetStartPoint(start)) {
        QV_DEBUG_WARN(L"获取起点失败");
        return false;
    }
    if (!driveObject->GetEndPoint(end)) {
        QV_DEBUG_WARN(L"获取终点失败");
        return false;
    }
    if (!driveObject->GetOnArcPoint(onArc)) {
        QV_DEBUG_WARN(L"获取弧上点失败");
        return false;
    }
    // A drive object that is neither a proxy nor an element drive object passes these tests, gets
    // no references below, and so ends with true but without dimensions.
    const bool isProxy = drav::QueryAs<ITemporaryDimensionProxyDriveObject>(driveObject) != nullptr;
    const auto* pElementDriveObject = drav::QueryAs<TemporaryDimensionDriveObject>(driveObject);
    const drav::IElement* pTargetElement = nullptr;
    if (pElementDriveObject != nullptr) {
        pTargetElement = pElementDriveObject->GetTargetElement();
        if (pTargetElement == nullptr) {
            QV_DEBUG_WARN(L"pTargetElement为空");
            return false;
        }
    }
    // An arc whose ends meet is not determined by these three points, so it ends here, before the
    // arc is built, and counts as success.
    if (drav::Vector3dUtils::IsEqual(start, end, drav::Constants::DOUBLE_EPS)) {
        return true;
    }
    drav::Vector3d xAxis;
    drav::Vector3d yAxis;
    pModelView->GetViewXAxis(xAxis);
    pModelView->GetViewYAxis(yAxis);
    // The view's normal: X (1,0,0) and Y (0,1,0) give (0,0,1). The frames of the proxy's
    // references are built on it.
    const drav::Vector3d normal = xAxis.Cross(yAxis);
    const auto alongArc = [pTargetElement](double factor) -> ReferencePtr {
        return TemporaryDimensionPositioningReference::Create(
            pTargetElement, PositioningReferenceDirectionType::LeftNormal, factor);
    };

    ReferencePtr opFirst;
    ReferencePtr opSecond;
    ReferencePtr opThird;
    // The two branches name the same places in the same order. The start is index 0 or factor 0.0,
    // the end is index 1 or factor 1.0, and the point on the arc is index 2 or, for an element,
    // the halfway factor 0.5.
    if (isProxy) {
        opFirst = TemporaryDimensionProxyReference::Create(drav::Coordinate3d(start, normal), 0);
        opSecond = TemporaryDimensionProxyReference::Create(drav::Coordinate3d(end, normal), 1);
        opThird = TemporaryDimensionProxyReference::Create(drav::Coordinate3d(onArc, normal), 2);
    } else if (pTargetElement != nullptr) {
        opFirst = alongArc(0.0);
        opSecond = alongArc(1.0);
        opThird = alongArc(0.5);
    }
    // If a reference is missing, or the library makes no dimension, only this dimension is left
    // out. The radius below is still tried.
    if (opFirst && opSecond && opThird) {
        TemporaryArc3PtsDimension* pArcDimension = TemporaryArc3PtsDimension::Create(
            pModelView, std::move(opFirst), std::move(opSecond), std::move(opThird));
        if (pArcDimension != nullptr) {
            driveObject->AddTemporaryDimension(pArcDimension);
            if (pTargetElement != nullptr) {
                SetElementSelfDimension(pArcDimension, IdOf(pTargetElement));
            }
        }
    }

    // The point on the arc is the last argument, after both ends. When no arc comes back the
    // function fails, although the three-point dimension may already be listed.
    const drav::OwnerPtr<drav::IArc3d> opArc = drav::IArc3d::Create(start, end, onArc);
    if (!opArc) {
        QV_DEBUG_WARN(L"生成圆弧失败");
        return false;
    }
    drav::Vector3d centre;
    opArc->GetCenter(centre);
    // A quarter of the way along the arc, whose parameter starts at 0 on this platform.
    drav::Vector3d radiusPoint;
    // With parameters running from 0 to 4, the point is taken at 1.
    opArc->GetPoint(0.25 * (opArc->GetEndParameter() - opArc->GetStartParameter()), radiusPoint);

    ReferencePtr opOnArc;
    ReferencePtr opCentre;
    if (isProxy) {
        opOnArc = TemporaryDimensionProxyReference::Create(drav::Coordinate3d(radiusPoint, normal), 0);
        opCentre = TemporaryDimensionProxyReference::Create(drav::Coordinate3d(centre, normal), 1);
    } else if (pTargetElement != nullptr) {
        drav::OwnerPtr<TemporaryDimensionPositioningReference> opPositioning =
            TemporaryDimensionPositioningReference::Create(pTargetElement,
                                                           PositioningReferenceDirectionType::Tangent, 0.0);
        // The element's reference is moved to the same quarter of the arc as `radiusPoint`, so the
        // radius is measured at the same place for an element as for a proxy.
        if (opPositioning) {
            opPositioning->SetReferenceFactor(0.25);
        }
        opOnArc = std::move(opPositioning);
        // The centre is not a point on the element's curve and so has no factor along it. It is
        // given as a frame at the centre computed above.
        opCentre = TemporaryDimensionDirectionReference::Create(drav::Coordinate3d(centre, normal));
    }
    if (opOnArc && opCentre) {
        TemporaryRadiuDimension* pRadiusDimension =
            TemporaryRadiuDimension::Create(pModelView, std::move(opOnArc), std::move(opCentre));
        if (pRadiusDimension != nullptr) {
            driveObject->AddTemporaryDimension(pRadiusDimension);
            if (pTargetElement != nullptr) {
                SetElementSelfDimension(pRadiusDimension, IdOf(pTargetElement));
            }
        }
    }
    return true;
}

// The order of the tests decides the road. A proxy that measures by its snap comes first and has
// no second run. A proxy with a target point follows, ahead of the host test, so the target point
// wins for a hosted object as well. What remains goes by category when free and by host when
// hosted.
bool TemporaryDimensionPointCreator::CreateReferenceDimension(drav::IUiView* view,
                                                              TemporaryDimensionReferenceSelector* selector,
                                                              ITemporaryDimensionDriveObject* driveObject) {
    if (!CheckViewAndDriveObject(view, driveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    if (ITemporaryDimensionProxyDriveObject* pSnapProxy = AsSnapProxy(driveObject)) {
        return CreateReferenceDimensionBySnap(view, selector, pSnapProxy);
    }
    auto* pPointProxy = drav::QueryAs<TemporaryDimensionPointProxyDriveObject>(driveObject);
    if (pPointProxy != nullptr && pPointProxy->GetIsUseTargetPointToCreateDimension()) {
        const Road byTargetPoint = [view, pPointProxy] {
            return CreateReferenceDimensionByTargetPoint(view, pPointProxy);
        };
        const bool result = byTargetPoint();
        // This road makes a single dimension, so the first one is all there is to measure. If it
        // made none, the result of the first run is returned unchanged.
        return IsIncrementSnapApplied(pPointProxy)
                   ? RedoWithIncrementSnap(view, pPointProxy, IncrementSnapDimensions::First, byTargetPoint,
                                           result)
                   : result;
    }
    if (!driveObject->IsOnHost()) {
        const Road byCategory = [view, selector, driveObject] {
            return CreateReferenceDimensionByCategory(view, selector, driveObject);
        };
        if (!byCategory()) {
            QV_DEBUG_WARN(L"创建临时尺寸失败");
            return false;
        }
        // A free point's dimensions run along both view axes: each corrects it along its own.
        return IsIncrementSnapApplied(pPointProxy)
                   ? RedoWithIncrementSnap(view, pPointProxy, IncrementSnapDimensions::All, byCategory, true)
                   : true;
    }
    const Road byHost = [view, selector, driveObject] {
        return CreateReferenceDimensionByHost(view, selector, driveObject);
    };
    // Unlike the free case, a failed first run does not end the work here. The increment snap may
    // still apply, but with nothing listed the redo returns this same result.
    const bool result = byHost();
    return IsIncrementSnapApplied(pPointProxy)
               ? RedoWithIncrementSnap(view, pPointProxy, IncrementSnapDimensions::First, byHost, result)
               : result;
}

// A point has no extent of its own to measure, so there is nothing to make and the step counts as
// done.
bool TemporaryDimensionPointCreator::CreateSelfDimension(drav::IUiView* /*view*/,
                                                         TemporaryDimensionReferenceSelector* /*selector*/,
                                                         ITemporaryDimensionDriveObject* /*driveObject*/) {
    return true;
}

// Past the checks the result is true whatever the road gave, because a line with nothing around it
// to measure to is an ordinary state.
bool TemporaryDimensionLinearCreator::CreateReferenceDimension(drav::IUiView* view,
                                                               TemporaryDimensionReferenceSelector* selector,
                                                               ITemporaryDimensionDriveObject* driveObject) {
    if (!CheckViewAndDriveObject(view, driveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    if (ITemporaryDimensionProxyDriveObject* pSnapProxy = AsSnapProxy(driveObject)) {
        const Road bySnap = [view, selector, pSnapProxy] {
            return CreateReferenceDimensionBySnap(view, selector, pSnapProxy);
        };
        const bool result = bySnap();
        if (IsIncrementSnapApplied(pSnapProxy)) {
            // The second run's result is dropped like that of the first. What counts is the
            // proxy's moved point and its new list of dimensions.
            RedoWithIncrementSnap(view, pSnapProxy, IncrementSnapDimensions::All, bySnap, result);
        }
    } else {
        CreateReferenceDimensionByCategory(view, selector, driveObject);
    }
    return true;
}

bool TemporaryDimensionLinearCreator::CreateSelfDimension(drav::IUiView* view,
                                                          TemporaryDimensionReferenceSelector* selector,
                                                          ITemporaryDimensionDriveObject* driveObject) {
    return CreateSelfDimensionAsLinear(view, selector, driveObject);
}

// Takes the same two roads as the linear creator, but without a second run: the increment snap
// does not move an arc's point here.
bool TemporaryDimensionArcCreator::CreateReferenceDimension(drav::IUiView* view,
                                                            TemporaryDimensionReferenceSelector* selector,
                                                            ITemporaryDimensionDriveObject* driveObject) {
    if (!CheckViewAndDriveObject(view, driveObject, QV_FUNCTION_NAME)) {
        return false;
    }
    if (ITemporaryDimensionProxyDriveObject* pSnapProxy = AsSnapProxy(driveObject)) {
        CreateReferenceDimensionBySnap(view, selector, pSnapProxy);
    } else {
        CreateReferenceDimensionByCategory(view, selector, driveObject);
    }
    return true;
}

// An object whose type is not Arc at this moment gets no self dimension, and that counts as
// success. The type can be changed through SetType, so it is tested on every call.
bool TemporaryDimensionArcCreator::CreateSelfDimension(drav::IUiView* view,
                                                       TemporaryDimensionReferenceSelector* selector,
                                                       ITemporaryDimensionDriveObject* driveObject) {
    if (driveObject == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    if (driveObject->GetType() != DriveObjectType::Arc) {
        return true;
    }
    // An existing element always goes the arc way, whatever its number of points;
    // CreateSelfDimensionAsArc itself insists on three. Its result is not passed on.
    if (drav::QueryAs<ITemporaryDimensionProxyDriveObject>(driveObject) == nullptr) {
        CreateSelfDimensionAsArc(view, selector, driveObject);
        return true;
    }
    // While the second point is placed the arc is still a segment.
    switch (driveObject->GetReferencePointCount()) {
        case 2:
            return CreateSelfDimensionAsLinear(view, selector, driveObject);
        case 3:
            return CreateSelfDimensionAsArc(view, selector, driveObject);
        // Any other number of points gives no dimension, but does not fail the step.
        default:
            QV_DEBUG_WARN(L"异常状态");
            return true;
    }
}

// A rectangle takes part in the scheme without getting dimensions. Both of its operations report
// success, so a caller need not treat this type apart.
bool TemporaryDimensionRectCreator::CreateReferenceDimension(
    drav::IUiView* /*view*/, TemporaryDimensionReferenceSelector* /*selector*/,
    ITemporaryDimensionDriveObject* /*driveObject*/) {
    return true;
}

bool TemporaryDimensionRectCreator::CreateSelfDimension(drav::IUiView* /*view*/,
                                                        TemporaryDimensionReferenceSelector* /*selector*/,
                                                        ITemporaryDimensionDriveObject* /*driveObject*/) {
    return true;
}

// The caller owns the creator and has to expect null. Undetermined gives null quietly, as an
// object whose kind is not settled yet.
drav::OwnerPtr<ITemporaryDimensionCreator> TemporaryDimensionCreatorFactory::Create(DriveObjectType type) {
    switch (type) {
        case DriveObjectType::Undetermined:
            return nullptr;
        case DriveObjectType::Point:
            return drav::MakeOwner<TemporaryDimensionPointCreator>();
        case DriveObjectType::Linear:
            return drav::MakeOwner<TemporaryDimensionLinearCreator>();
        case DriveObjectType::Arc:
            return drav::MakeOwner<TemporaryDimensionArcCreator>();
        case DriveObjectType::Rect:
            return drav::MakeOwner<TemporaryDimensionRectCreator>();
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type. The
    // switch has no default, so that compilers can point out an enumerator added later without a
    // case.
    QV_DEBUG_WARN(L"异常类型");
    return nullptr;
}

}  // namespace qv
