#include "QvTemporaryDimensionReferenceSelector.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/AlgorithmProject.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/Geometry/IPlane.h"
#include "drav/Math/Coordinate3d.h"
#include "drav/Math/Coordinate3dUtils.h"
#include "drav/Math/MathUtils.h"
#include "drav/Math/Vector3dUtils.h"
#include "drav/Model/ElementJoinUtils.h"
#include "drav/Model/ElementKinds.h"
#include "drav/Model/IDocument.h"
#include "drav/Model/IDocumentManager.h"
#include "drav/Model/IModelView.h"
#include "drav/Pick/IPickTarget.h"
#include "drav/Pick/IPicker.h"
#include "drav/Pick/IRectPickContext.h"
#include "drav/UiView/IUiDocument.h"
#include "drav/UiView/IUiView.h"
#include "drav/UiView/UiViewUtility.h"
#include "qv/ModelBase/CategoryUniIdentities.h"
#include "qv/PlatformInterface/IGridNew.h"
#include "qv/Structure/ElementUtils.h"
#include "qv/TemporaryDimension/TemporaryDimensionReference.h"

namespace qv {

namespace {

using References = std::vector<drav::OwnerPtr<TemporaryDimensionReference>>;

// A reference kept for the search, with its frame in the view read once: the search runs on every mouse
// move, and resolving a frame is most of its cost.
struct PlacedReference {
    drav::OwnerPtr<TemporaryDimensionReference> reference;
    drav::Coordinate3d frame;
};
using PlacedReferences = std::vector<PlacedReference>;
using ReferenceTypes = std::vector<TemporaryDimensionReferenceType>;

// How far the pick reaches in front of and behind the view's depth range.
constexpr double PICK_RAY_EXTENSION = 50000.0;

bool ContainsCategory(const std::vector<drav::UniIdentity>& categories, const drav::UniIdentity& category) {
    return std::any_of(categories.begin(), categories.end(), [&category](const drav::UniIdentity& listed) {
        return listed.HasSameValue(category);
    });
}

// Any negative id names no element, not only InvalidID, the one id that ElementId::IsValid refuses.
bool IsValidElementId(const drav::ElementId& id) {
    return id.AsInt64() >= 0;
}

bool HasJoinOrCutRelationship(const drav::IDocument* pDoc, const drav::ElementId& hostId,
                              const drav::ElementId& elementId) {
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return false;
    }
    if (drav::ElementJoinUtils::HasElementJoin(pDoc, hostId, elementId)) {
        return true;
    }
    const drav::IElement* pElment1 = ElementUtils::GetElement(pDoc, hostId);
    if (pElment1 == nullptr) {
        QV_DEBUG_WARN(L"pElment1为空");
        return false;
    }
    const drav::IGeometryRepresentationComponent* pGeometryRepCpt =
        pElment1->GetGeometryRepresentationComponent();
    const drav::IElementCutComponent* pCutCpt =
        pGeometryRepCpt != nullptr ? pGeometryRepCpt->GetCutComponent() : nullptr;
    if (pCutCpt == nullptr) {
        return false;
    }
    for (const drav::ElementId& cutId : pCutCpt->GetCuttingElementIds()) {
        const auto* pCut = drav::QueryAs<drav::IElementCut>(ElementUtils::GetElement(pDoc, cutId));
        if (pCut == nullptr) {
            continue;
        }
        // The host's first cut relation alone decides.
        drav::ElementId cuttingId;
        drav::ElementId cutElementId;
        pCut->GetCuttingElementId(cuttingId);
        pCut->GetCutElementId(cutElementId);
        return cuttingId == elementId || cutElementId == elementId;
    }
    return false;
}

// The types of the drive object's strategy group whose candidate categories hold a category, in the group's
// order (a type in several lists as often as it occurs), asked of the strategy manager once per category:
// a refresh meets few categories but many nodes.
class CandidateTypes {
public:
    explicit CandidateTypes(const ITemporaryDimensionDriveObject& driveObject) : m_driveObject(driveObject) {}

    const ReferenceTypes& Of(const drav::UniIdentity& category) {
        for (const auto& [known, types] : m_typesByCategory) {
            if (known.HasSameValue(category)) {
                return types;
            }
        }
        const TemporaryDimensionReferenceStrategyManager* pStrategyManager =
            TemporaryDimensionReferenceStrategyManager::Get();
        const drav::UniIdentity driveObjectCategory = m_driveObject.GetCategoryUid();
        ReferenceTypes matching;
        for (const ReferenceTypes& types : m_driveObject.GetStrategyGroup().GetReferenceStrategies()) {
            for (const TemporaryDimensionReferenceType type : types) {
                if (ContainsCategory(pStrategyManager->GetReferenceCategoryByType(type, driveObjectCategory),
                                     category)) {
                    matching.push_back(type);
                }
            }
        }
        m_typesByCategory.emplace_back(category, std::move(matching));
        return m_typesByCategory.back().second;
    }

private:
    const ITemporaryDimensionDriveObject& m_driveObject;
    // A deque, so that the types handed out stay where they are as categories come.
    std::deque<std::pair<drav::UniIdentity, ReferenceTypes>> m_typesByCategory;
};

// The types an element is listed under as a candidate of the drive object; null, with the warning, when it
// cannot be listed.
const ReferenceTypes* GetCandidateTypes(const drav::IElement* pElement,
                                        const ITemporaryDimensionDriveObject* pDriveObject,
                                        CandidateTypes* pCandidateTypes) {
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return nullptr;
    }
    if (pDriveObject == nullptr || pCandidateTypes == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return nullptr;
    }
    const drav::IElementBasicInformation* pBasicInfo = pElement->GetBasicInformation();
    if (pBasicInfo == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return nullptr;
    }
    drav::UniIdentity category;
    pBasicInfo->GetCategoryUid(category);
    return &pCandidateTypes->Of(category);
}

// What a refresh keeps while it adds candidates: the types of each category, and the entries made, so that
// an element met again (once for each of its picked nodes) is found in constant time.
class CandidateCollector {
public:
    CandidateCollector(const ITemporaryDimensionDriveObject* pDriveObject,
                       TemporaryDimensionCandidateMap& candidates)
        : m_pDriveObject(pDriveObject), m_candidates(candidates) {
        if (pDriveObject != nullptr) {
            m_candidateTypes.emplace(*pDriveObject);
        }
    }

    const ITemporaryDimensionDriveObject* GetDriveObject() const { return m_pDriveObject; }
    CandidateTypes* GetCandidateTypes() { return m_candidateTypes ? &*m_candidateTypes : nullptr; }
    // Appends the element to the type's list unless it is there already.
    void List(TemporaryDimensionReferenceType type, const drav::ElementId& elementId) {
        if (m_listed.emplace(type, elementId).second) {
            m_candidates[type].push_back(elementId);
        }
    }

private:
    struct EntryHash {
        std::size_t operator()(
            const std::pair<TemporaryDimensionReferenceType, drav::ElementId>& entry) const {
            return std::hash<drav::ElementId>()(entry.second) * 8 + static_cast<std::size_t>(entry.first);
        }
    };

    const ITemporaryDimensionDriveObject* m_pDriveObject;
    TemporaryDimensionCandidateMap& m_candidates;
    std::optional<CandidateTypes> m_candidateTypes;
    std::unordered_set<std::pair<TemporaryDimensionReferenceType, drav::ElementId>, EntryHash> m_listed;
};

// False when the element could not be listed.
bool AddCandidate(const drav::IElement* pElement, CandidateCollector& collector) {
    const ReferenceTypes* pTypes =
        GetCandidateTypes(pElement, collector.GetDriveObject(), collector.GetCandidateTypes());
    if (pTypes == nullptr) {
        return false;
    }
    drav::ElementId elementId;
    pElement->GetElementId(elementId);
    for (const TemporaryDimensionReferenceType type : *pTypes) {
        collector.List(type, elementId);
    }
    return true;
}

// `frame` receives the reference's frame in the view when there is one to read.
bool IsReferencePerpendicularToDir(const drav::IModelView* pModelView,
                                   const TemporaryDimensionReference* pDimensionRef,
                                   const drav::Vector3d& direction, drav::Coordinate3d& frame) {
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    if (pDimensionRef == nullptr) {
        QV_DEBUG_WARN(L"pDimensionRef为空");
        return false;
    }
    pDimensionRef->GetReferenceCoordinate(frame, pModelView);
    const drav::Vector3d& normal = frame.GetZ();
    if (normal.IsZero(drav::Constants::DOUBLE_EPS)) {
        return false;
    }
    return drav::Vector3dUtils::IsParallel(direction, normal, drav::Constants::DOUBLE_EPS);
}

// The reference nearest to the point along the direction, moved out of `references`; on equal distances the
// one nearer within the work plane, then the earlier one. One pass, so that a search per mouse move stays
// linear in the references.
drav::OwnerPtr<TemporaryDimensionReference> FindClosestReference(
    const drav::IModelView* pModelView, const drav::Vector3d& point, const drav::Vector3d& direction,
    bool forwardOnly, PlacedReferences& references, double& distance) {
    if (references.empty()) {
        return nullptr;
    }
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return nullptr;
    }
    drav::OwnerPtr<drav::IPlane> opPlane;
    pModelView->GetWorkPlane(opPlane);
    if (!opPlane) {
        QV_DEBUG_WARN(L"opPlane为空");
        return nullptr;
    }
    constexpr double eps = drav::Constants::DOUBLE_EPS;
    drav::Vector2d uv;
    drav::Vector3d projectedPoint;
    if (!drav::AlgorithmProject::Project(point, opPlane.get(), uv, projectedPoint)) {
        QV_DEBUG_WARN(L"投影失败");
        return nullptr;
    }
    distance = drav::Constants::MATH_INFINITY;
    double bestInPlane = drav::Constants::MATH_INFINITY;
    std::size_t best = references.size();
    const drav::Coordinate3d noPlace;
    for (std::size_t i = 0; i < references.size(); ++i) {
        const drav::Coordinate3d& frame = references[i].frame;
        if (drav::Coordinate3dUtils::IsEqual(frame, noPlace, eps)) {
            continue;
        }
        drav::Vector3d projectedOrigin;
        if (!drav::AlgorithmProject::Project(frame.GetOrigin(), opPlane.get(), uv, projectedOrigin)) {
            // A reference that cannot be placed in the plane makes the whole comparison unreliable.
            QV_DEBUG_WARN(L"投影失败");
            return nullptr;
        }
        const double signedDistance = (projectedOrigin - projectedPoint).Dot(direction);
        // A reference through the start point measures nothing: the drive object's own references never
        // answer.
        if (drav::MathUtils::IsEqual(signedDistance, 0.0, eps)) {
            continue;
        }
        if (forwardOnly && drav::MathUtils::IsLessThan(signedDistance, 0.0, eps)) {
            continue;
        }
        const double absoluteDistance = std::fabs(signedDistance);
        if (drav::MathUtils::IsEqual(absoluteDistance, distance, eps)) {
            const double inPlane = drav::Vector3dUtils::Distance(projectedOrigin, projectedPoint);
            if (drav::MathUtils::IsLessThan(inPlane, bestInPlane, eps)) {
                best = i;
                distance = absoluteDistance;
                bestInPlane = inPlane;
            }
        } else if (drav::MathUtils::IsLessThan(absoluteDistance, distance, eps)) {
            best = i;
            distance = absoluteDistance;
            bestInPlane = drav::Vector3dUtils::Distance(projectedOrigin, projectedPoint);
        }
    }
    if (best == references.size()) {
        return nullptr;
    }
    return std::move(references[best].reference);
}

// The open document with that run-time id; null once it was closed.
drav::IDocument* FindDocument(drav::RuntimeId documentId) {
    return drav::IDocumentManager::Get()->GetDocumentByRuntimeId(documentId);
}

// One element searched beside the candidates, as if listed last under each of `types` that it is not
// listed under already.
struct ExtraCandidate {
    drav::ElementId id;
    const ReferenceTypes* types;
};

// The reporter of each category met in one search, made once: a search asks for the references of many
// candidates of few categories.
class Reporters {
public:
    const ITemporaryDimensionReferenceReporter* Of(const drav::UniIdentity& category) {
        for (const auto& [known, opReporter] : m_reporters) {
            if (known.HasSameValue(category)) {
                return opReporter.get();
            }
        }
        m_reporters.emplace_back(
            category, TemporaryDimensionReferenceStrategyManager::Get()->GetReferenceReporter(category));
        return m_reporters.back().second.get();
    }

private:
    std::vector<std::pair<drav::UniIdentity, drav::OwnerPtr<ITemporaryDimensionReferenceReporter>>>
        m_reporters;
};

// Pools the references of the candidates of every type of the list that face the direction, and takes the
// closest: types do not rank within a list. The candidates are looked up in `pDoc`; one that is no longer
// there (or every one, without a document) counts as missing.
drav::OwnerPtr<TemporaryDimensionReference> SelectClosestFromCandidates(
    const drav::IModelView* pModelView, const drav::IDocument* pDoc,
    const TemporaryDimensionCandidateMap& candidates, const ReferenceTypes& types,
    const drav::Vector3d& point, const drav::Vector3d& direction, bool forwardOnly,
    const ExtraCandidate* pExtra = nullptr) {
    Reporters reporters;
    PlacedReferences kept;
    References reported;
    const auto report = [&](const drav::ElementId& candidateId, TemporaryDimensionReferenceType type) {
        const drav::IElement* candidate = pDoc != nullptr ? pDoc->GetElement(candidateId) : nullptr;
        if (candidate == nullptr) {
            QV_DEBUG_WARN(L"candidate为空");
            return;
        }
        const drav::IElementBasicInformation* pBasicInfo = candidate->GetBasicInformation();
        if (pBasicInfo == nullptr) {
            QV_DEBUG_WARN(L"pBasicInfo为空");
            return;
        }
        drav::UniIdentity category;
        pBasicInfo->GetCategoryUid(category);
        const ITemporaryDimensionReferenceReporter* pReporter = reporters.Of(category);
        if (pReporter == nullptr) {
            return;
        }
        IReferenceReportContext context;
        context.pElement = candidate;
        context.referenceType = type;
        context.pModelView = pModelView;
        context.point = point;
        context.direction = direction;
        // What the reporter appended counts even when it reports a failure.
        reported.clear();
        pReporter->Report(context, reported);
        for (drav::OwnerPtr<TemporaryDimensionReference>& reference : reported) {
            drav::Coordinate3d frame;
            if (IsReferencePerpendicularToDir(pModelView, reference.get(), direction, frame)) {
                kept.push_back(PlacedReference{std::move(reference), frame});
            }
        }
    };
    static const std::vector<drav::ElementId> none;
    for (const TemporaryDimensionReferenceType type : types) {
        const auto entry = candidates.find(type);
        const std::vector<drav::ElementId>& listed = entry != candidates.end() ? entry->second : none;
        for (const drav::ElementId& candidateId : listed) {
            report(candidateId, type);
        }
        if (pExtra != nullptr &&
            std::find(pExtra->types->begin(), pExtra->types->end(), type) != pExtra->types->end() &&
            std::find(listed.begin(), listed.end(), pExtra->id) == listed.end()) {
            report(pExtra->id, type);
        }
    }
    double distance = drav::Constants::MATH_INFINITY;
    return FindClosestReference(pModelView, point, direction, forwardOnly, kept, distance);
}

}  // namespace

TemporaryDimensionReferencePickFilter::TemporaryDimensionReferencePickFilter(
    drav::IDocument* pDoc, const ITemporaryDimensionDriveObject* pDriveObject) {
    if (pDoc != nullptr) {
        pDoc->GetRuntimeId(m_documentId);
    }
    if (pDriveObject == nullptr) {
        return;
    }
    m_hostId = pDriveObject->GetHostId();
    const TemporaryDimensionReferenceStrategyManager* pStrategyManager =
        TemporaryDimensionReferenceStrategyManager::Get();
    const drav::UniIdentity driveObjectCategory = pDriveObject->GetCategoryUid();
    for (const ReferenceTypes& types : pDriveObject->GetStrategyGroup().GetReferenceStrategies()) {
        for (const TemporaryDimensionReferenceType type : types) {
            for (const drav::UniIdentity& category :
                 pStrategyManager->GetReferenceCategoryByType(type, driveObjectCategory)) {
                if (!ContainsCategory(m_categories, category)) {
                    m_categories.push_back(category);
                }
            }
        }
    }
}

bool TemporaryDimensionReferencePickFilter::AllowElement(const drav::ElementId& elementId) {
    const drav::IDocument* pDoc = FindDocument(m_documentId);
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"m_pDoc为空");
        return false;
    }
    const drav::IElement* pElement = pDoc->GetElement(elementId);
    if (pElement == nullptr) {
        return false;
    }
    const drav::IElementBasicInformation* pBasicInfo = pElement->GetBasicInformation();
    if (pBasicInfo == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return false;
    }
    if (pBasicInfo->IsExcluded()) {
        return false;
    }
    if (drav::QueryAs<drav::IFamily>(pElement) != nullptr ||
        drav::QueryAs<drav::IInstanceType>(pElement) != nullptr) {
        return false;
    }
    drav::UniIdentity category;
    pBasicInfo->GetCategoryUid(category);
    if (!ContainsCategory(m_categories, category)) {
        return false;
    }
    if (IsValidElementId(m_hostId)) {
        drav::ElementId ownHostId;
        pElement->GetHostElementId(ownHostId);
        // Elements on another host than the drive object's never qualify; those on the same host do.
        if (IsValidElementId(ownHostId) && ownHostId != m_hostId) {
            return false;
        }
        if (elementId != m_hostId) {
            const drav::IElement* pHost = pDoc->GetElement(m_hostId);
            if (pHost == nullptr) {
                QV_DEBUG_WARN(L"pHost为空");
                return false;
            }
            const drav::IElementBasicInformation* pHostBasicInfo = pHost->GetBasicInformation();
            if (pHostBasicInfo == nullptr) {
                QV_DEBUG_WARN(L"pHostBasicInfo为空");
                return false;
            }
            drav::UniIdentity hostCategory;
            pHostBasicInfo->GetCategoryUid(hostCategory);
            // Of the host's own kind only what is joined to it or cut with it: a door is measured to the wall
            // it is in, not to a parallel wall behind it.
            if (hostCategory.HasSameValue(category)) {
                return HasJoinOrCutRelationship(pDoc, m_hostId, elementId);
            }
        }
    }
    if (category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID)) {
        return IGridNew::GetGrid(pElement) != nullptr;
    }
    if (category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE)) {
        return drav::QueryAs<drav::IReferencePlane>(pElement) != nullptr;
    }
    return true;
}

bool TemporaryDimensionReferencePickFilter::AllowGraphicsNode(const drav::IGraphicsNodeReference&) {
    return true;
}

bool TemporaryDimensionReferencePickFilter::SetPickTargetOption(drav::IPickTarget* pPickTarget) {
    if (pPickTarget != nullptr) {
        // Cleared first like every target the module sets up, then open to every kind of node: any visible
        // part of an element makes it a candidate.
        pPickTarget->DisableAll();
        pPickTarget->EnableAll();
    }
    return true;
}

TemporaryDimensionReferenceSelector::TemporaryDimensionReferenceSelector(
    drav::IDocument* pDoc, ITemporaryDimensionDriveObject* pDriveObject)
    : m_pDriveObject(pDriveObject),
      m_opPickFilter(drav::MakeOwner<TemporaryDimensionReferencePickFilter>(pDoc, pDriveObject)) {}

void TemporaryDimensionReferenceSelector::RefreshCandidates(drav::IUiView* pUiView) {
    m_candidates.clear();
    PickAllVisibleCandidateElements(pUiView);
}

void TemporaryDimensionReferenceSelector::PickAllVisibleCandidateElements(drav::IUiView* pCurrentView) {
    if (pCurrentView == nullptr) {
        QV_DEBUG_WARN(L"pCurrentView为空");
        return;
    }
    if (!m_opPickFilter) {
        QV_DEBUG_WARN(L"m_opPickFilter为空");
        return;
    }
    if (m_pDriveObject == nullptr) {
        QV_DEBUG_WARN(L"m_pDriveObject为空");
        return;
    }
    m_opPickFilter->SetHostId(m_pDriveObject->GetHostId());

    const drav::IUiDocument* pUiDoc = pCurrentView->GetUiDocument();
    if (pUiDoc == nullptr) {
        QV_DEBUG_WARN(L"pUiDoc为空");
        return;
    }
    drav::IDocument* pDbDoc = pUiDoc->GetDbDocument();
    if (pDbDoc == nullptr) {
        QV_DEBUG_WARN(L"pDbDoc为空");
        return;
    }
    pDbDoc->GetRuntimeId(m_candidateDocumentId);
    const drav::ICanvas* pCanvas = pCurrentView->GetCanvas();
    if (pCanvas == nullptr) {
        QV_DEBUG_WARN(L"pCanvas为空");
        return;
    }
    const drav::ICamera* pCamera = pCanvas->GetCamera();
    if (pCamera == nullptr) {
        QV_DEBUG_WARN(L"pCamera为空");
        return;
    }
    drav::Vector3d cameraDirection;
    drav::Vector3d upDirection;
    pCamera->GetDirection(cameraDirection);
    pCamera->GetUpDirection(upDirection);
    const drav::Vector3d rectXAxis = cameraDirection.Cross(upDirection).GetNormalized();
    const drav::Vector3d& rectYAxis = upDirection;

    // The whole viewport: its top-left corner at the far end of the depth range, its bottom-right at the
    // near.
    const int width = pCurrentView->GetViewportWidth();
    const int height = pCurrentView->GetViewportHeight();
    const drav::Vector3d corner0 =
        drav::UiViewUtility::ScreenPositionToWorldPosition(pCurrentView, 0, 0, 1.0f);
    const drav::Vector3d corner1 =
        drav::UiViewUtility::ScreenPositionToWorldPosition(pCurrentView, width, height, 0.0f);
    const drav::Vector3d centre = (corner0 + corner1) / 2.0;

    drav::OwnerPtr<drav::IRectPickContext> opContext = drav::IRectPickContext::Create();
    opContext->SetDocument(pDbDoc);
    const drav::OwnerPtr<drav::IViewerContext> pCurrentViewerContext =
        pCurrentView->GetCurrentViewerContext();
    if (!pCurrentViewerContext) {
        QV_DEBUG_WARN(L"pCurrentViewerContext为空");
        return;
    }
    opContext->SetPickTolerance(pCurrentViewerContext->GetPickTolerance());
    opContext->SetHiddenElementIds(pCurrentView->GetHiddenElementIds());

    const drav::Coordinate3d rectFrame(centre, rectXAxis, rectYAxis);
    const drav::OwnerPtr<drav::ILine3d> ray =
        drav::UiViewUtility::WorldPositionToWorldRay(pCurrentView, centre);
    if (!ray) {
        QV_DEBUG_WARN(L"ray为空");
        return;
    }
    // Elements in front of and behind the view's depth range are visible candidates too.
    ray->SetRange(ray->GetStartParameter() - PICK_RAY_EXTENSION, ray->GetEndParameter() + PICK_RAY_EXTENSION);

    opContext->SetPickRay(ray.get());
    opContext->SetRectangle(corner1, corner0, rectFrame);
    opContext->SetPickCrossing(true);
    opContext->SetPickFilter(m_opPickFilter.get());

    const drav::OwnerPtr<drav::IPickResult> pickResults = drav::IPicker::PickByRectangle(opContext.get());
    if (!pickResults) {
        QV_DEBUG_WARN(L"pickResults为空");
        return;
    }
    if (pickResults->IsEmpty()) {
        return;
    }
    const std::vector<drav::OwnerPtr<drav::IPick>>& allPicks = pickResults->GetAllPicks();
    if (allPicks.empty()) {
        QV_DEBUG_WARN(L"allPicks为空");
        return;
    }
    const drav::IPick* allPicksFirst = allPicks.front().get();
    if (allPicksFirst == nullptr) {
        QV_DEBUG_WARN(L"allPicksFirst为空");
        return;
    }
    CandidateCollector collector(m_pDriveObject, m_candidates);
    std::optional<drav::ElementId> lastListedId;
    for (const drav::OwnerPtr<drav::IGraphicsNodeReference>& graphicNode :
         allPicksFirst->GetGraphicsNodeReferences()) {
        if (!graphicNode) {
            QV_DEBUG_WARN(L"graphicNode为空");
            continue;
        }
        drav::ElementId elementId;
        graphicNode->GetElementId(elementId);
        // The nodes of an element come one after another: once listed, the element needs no second look.
        if (elementId == lastListedId) {
            continue;
        }
        if (AddCandidate(pDbDoc->GetElement(elementId), collector)) {
            lastListedId = elementId;
        }
    }
}

void TemporaryDimensionReferenceSelector::SelectFromCandidates(ReferenceSelectionRequest& request) const {
    const drav::IDocument* pDoc = FindDocument(m_candidateDocumentId);
    for (const ReferenceTypes& types : request.referenceStrategies) {
        drav::OwnerPtr<TemporaryDimensionReference> opReference =
            SelectClosestFromCandidates(request.pModelView, pDoc, m_candidates, types, request.point,
                                        request.direction, request.forwardOnly);
        if (opReference) {
            request.opResult = std::move(opReference);
            return;
        }
    }
}

void TemporaryDimensionReferenceSelector::SelectFromElement(ReferenceSelectionRequest& request,
                                                            const drav::IElement* pElement,
                                                            bool useCandidates) const {
    if (request.pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return;
    }
    if (pElement == nullptr) {
        return;
    }
    std::wstring text;
    if (!request.pModelView->CheckElement(pElement, text)) {
        return;
    }
    // The element and the candidates it competes with are of the element's own document.
    const drav::IDocument* pDoc = pElement->GetDocument();
    drav::ElementId elementId;
    pElement->GetElementId(elementId);
    std::optional<CandidateTypes> candidateTypes;
    if (useCandidates && m_pDriveObject != nullptr) {
        candidateTypes.emplace(*m_pDriveObject);
    }
    static const TemporaryDimensionCandidateMap noCandidates;
    for (const ReferenceTypes& types : request.referenceStrategies) {
        // The element competes with the candidates under the drive object's types that take its category,
        // or alone under every type of the list.
        ExtraCandidate extra{elementId, &types};
        if (useCandidates) {
            extra.types =
                GetCandidateTypes(pElement, m_pDriveObject, candidateTypes ? &*candidateTypes : nullptr);
        }
        // An element that cannot be listed leaves the candidates alone.
        drav::OwnerPtr<TemporaryDimensionReference> opReference = SelectClosestFromCandidates(
            request.pModelView, pDoc, useCandidates ? m_candidates : noCandidates, types, request.point,
            request.direction, request.forwardOnly, extra.types != nullptr ? &extra : nullptr);
        if (opReference) {
            request.opResult = std::move(opReference);
            return;
        }
    }
}

}  // namespace qv
