/*
 * Remembers which references the user re-picked for temporary dimensions, so that a rebuilt
 * dimension can get them back. A record is appended with the references first built, a later
 * re-pick attaches a clone to the matching record, and a lookup replaces the caller's fresh
 * references with clones of the current ones. These three steps build their key the same way, from
 * the current view and the pair of references, so a record is found only while its own view is
 * current. ClearCache drops records the model has outgrown, and the document event handler drops
 * those of a given document. Both work on the one shared list of records.
 */
#include "QvTemporaryDimensionReferenceRelationshipManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Foundation/Constants.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/IPlane.h"
#include "Math/Coordinate3d.h"
#include "Math/Intervald.h"
#include "Math/Vector2d.h"
#include "Math/Vector3dUtils.h"
#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "Model/IDocumentManager.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/IUiView.h"

namespace qv {

namespace {

// Follows the chain from view manager to UI view to model view and gives null at the first missing
// link. Keys and the frames behind them depend on this view, so the same dimension gets a
// different key when another view is current.
const drav::IModelView* GetCurrentModelView() {
    drav::IUiDocumentViewManager* pUiDocumentViewManager = drav::IUiDocumentViewManager::Get();
    if (pUiDocumentViewManager == nullptr) {
        QV_DEBUG_WARN(L"pUiDocumentViewManager为什么会无效");
        return nullptr;
    }
    const drav::IUiView* pUiView = pUiDocumentViewManager->GetCurrentUiView();
    if (pUiView == nullptr) {
        QV_DEBUG_WARN(L"pUiView为什么会无效");
        return nullptr;
    }
    const drav::IModelView* pModelView = pUiView->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为什么会无效");
        return nullptr;
    }
    return pModelView;
}

// Each id is written as soon as it is known, so a failure leaves the ones found so far.
void GetDocumentAndElementAndModelViewIds(const TemporaryDimensionReference* pTargetRef,
                                          drav::RuntimeId& documentRuntimeId, drav::ElementId& elementId,
                                          drav::ElementId& modelViewId) {
    if (pTargetRef == nullptr) {
        QV_DEBUG_WARN(L"pTargetRef无效");
        return;
    }
    // The view comes first because the document is reached through it; the element id needs
    // neither, but is read last and so stays invalid when the view or the document fails.
    const drav::IModelView* pModelView = GetCurrentModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView无效");
        return;
    }
    pModelView->GetElementId(modelViewId);
    if (modelViewId.AsInt64() < 0) {
        QV_DEBUG_WARN(L"modelViewId无效");
        return;
    }
    const drav::IDocument* pDoc = pModelView->GetDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc无效");
        return;
    }
    pDoc->GetRuntimeId(documentRuntimeId);
    if (documentRuntimeId < 0) {
        QV_DEBUG_WARN(L"documentId无效");
        return;
    }
    elementId = pTargetRef->GetReferencedElementId();
    if (elementId.AsInt64() < 0) {
        QV_DEBUG_WARN(L"elementIdId无效");
    }
}

// `direction` stays as the caller set it on every failure but the last, where the zero result is written.
bool GetDimensionDirection(const TemporaryDimensionReference* pTargetRef,
                           const TemporaryDimensionReference* pOtherRef, drav::Vector3d& direction) {
    if (pTargetRef == nullptr) {
        QV_DEBUG_WARN(L"pTargetRef为空");
        return false;
    }
    if (pOtherRef == nullptr) {
        QV_DEBUG_WARN(L"pOtherRef为空");
        return false;
    }
    const drav::IModelView* pModelView = GetCurrentModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    drav::OwnerPtr<drav::IPlane> opWorkPlane;
    pModelView->GetWorkPlane(opWorkPlane);
    if (!opWorkPlane) {
        QV_DEBUG_WARN(L"opWorkPlane为空");
        return false;
    }
    // Both frames are taken in the same view, so their origins and axes can be compared and
    // subtracted below.
    drav::Coordinate3d targetFrame;
    pTargetRef->GetReferenceCoordinate(targetFrame, pModelView);
    drav::Coordinate3d otherFrame;
    pOtherRef->GetReferenceCoordinate(otherFrame, pModelView);
    // The Z axis serves as the measuring axis. If the two axes differ there is no single direction
    // to measure along, and the split below, which uses only the target's axis, would depend on
    // which side is called the target.
    if (!drav::Vector3dUtils::IsParallel(targetFrame.GetZ(), otherFrame.GetZ(),
                                         drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"标注参照方向错误");
        return false;
    }
    // Both references must lie where the view's work plane can take them.
    drav::Vector2d uv;
    drav::Vector3d projected;
    // Only the success of the two projections counts: the second overwrites the results of the
    // first, and the direction below is taken from the unprojected origins.
    if (!drav::AlgorithmProject::Project(otherFrame.GetOrigin(), opWorkPlane.get(), uv, projected) ||
        !drav::AlgorithmProject::Project(targetFrame.GetOrigin(), opWorkPlane.get(), uv, projected)) {
        QV_DEBUG_WARN(L"投影失败");
        return false;
    }
    drav::Vector3d along;
    drav::Vector3d rest;
    // Keeps the part of the offset that runs along the target's axis and turns it to point from
    // target to other. With the target at (0,0,0), the other at (5,3,0) and the axis (1,0,0), the
    // offset is (-5,-3,0), its part along the axis (-5,0,0) and the direction (5,0,0). The
    // sideways 3 is dropped, so sliding a reference within its own plane does not change the key.
    drav::Vector3dUtils::Decompose(targetFrame.GetOrigin() - otherFrame.GetOrigin(), targetFrame.GetZ(),
                                   along, rest);
    direction = -along;
    if (direction.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"投影向量不应该为0向量");
        return false;
    }
    return true;
}

// Clones of the references of the temporary length dimension that holds `pRef`; a failure leaves what was
// written so far.
void GetTargetAndOtherRef(const TemporaryDimensionReference* pRef,
                          drav::OwnerPtr<TemporaryDimensionReference>& opTargetRef,
                          drav::OwnerPtr<TemporaryDimensionReference>& opOtherRef, bool& isSingleSide) {
    // The pointer is used without a test; AddModifiedReferenceRelationship has already refused
    // null.
    const drav::ElementId dimensionId = pRef->GetTemporaryDimensionId();
    if (dimensionId.AsInt64() < 0) {
        QV_DEBUG_WARN(L"临时尺寸无效");
        return;
    }
    const drav::IModelView* pModelView = GetCurrentModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return;
    }
    const drav::IDocument* pDoc = pModelView->GetDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return;
    }
    const drav::IElement* temDimension = pDoc->GetElement(dimensionId);
    if (temDimension == nullptr) {
        QV_DEBUG_WARN(L"temDimension为空");
        return;
    }
    const drav::IGenericElement* pGenericElement = drav::QueryAs<drav::IGenericElement>(temDimension);
    if (pGenericElement == nullptr) {
        QV_DEBUG_WARN(L"pGenericElement为空");
        return;
    }
    // The length dimension is not the element itself but the external object that a generic
    // element carries, hence the two casts in a row.
    const TemporaryLengthDimension* pTemLengthDimension =
        drav::QueryAs<TemporaryLengthDimension>(pGenericElement->GetExternalObject());
    if (pTemLengthDimension == nullptr) {
        QV_DEBUG_WARN(L"应该可以转换为pTemLengthDimension");
        return;
    }
    // Written before the references are looked at, so the caller may get this flag together with
    // empty pointers.
    isSingleSide = pTemLengthDimension->GetIsSingleSide();
    const TemporaryDimensionReference* pTargetRef = pTemLengthDimension->GetTargetRef();
    if (pTargetRef == nullptr) {
        QV_DEBUG_WARN(L"opTargetRef为空");
        return;
    }
    // The dimension keeps its own reference; the clone is what a record can later take ownership
    // of.
    opTargetRef = pTargetRef->Clone();
    if (!opTargetRef) {
        QV_DEBUG_WARN(L"opTargetRef为空");
        return;
    }
    const TemporaryDimensionReference* pOtherRef = pTemLengthDimension->GetOtherRef();
    if (pOtherRef == nullptr) {
        QV_DEBUG_WARN(L"pOtherRef为空");
        return;
    }
    opOtherRef = pOtherRef->Clone();
    if (!opOtherRef) {
        QV_DEBUG_WARN(L"opOtherRef为空");
    }
}

// The open document of the relation; null, reported as a failure of `function`, once it is closed.
const drav::IDocument* GetRelationDocument(const TemporaryDimensionReferenceRelation& relation,
                                           const std::string& function) {
    const drav::IDocument* pDoc =
        drav::IDocumentManager::Get()->GetDocumentByRuntimeId(relation.GetDocumentRuntimeId());
    if (pDoc == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pDoc为空");
    }
    return pDoc;
}

// Resolves the view stored in the record, not the current one, so ClearCache can judge records of
// several views and documents in one pass.
const drav::IModelView* GetModelViewByRelation(const TemporaryDimensionReferenceRelation& relation) {
    const drav::IDocument* pDoc = GetRelationDocument(relation, QV_FUNCTION_NAME);
    if (pDoc == nullptr) {
        return nullptr;
    }
    const drav::IElement* pElement = pDoc->GetElement(relation.GetModelViewId());
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return nullptr;
    }
    const drav::IModelView* pModelView = drav::QueryAs<drav::IModelView>(pElement);
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"转换失败");
        return nullptr;
    }
    return pModelView;
}

// Whether the element of `reference`, one of the record's, is gone from the record's document; unknown once
// the document is closed or without the reference (reported as `missingReference`), both reported as
// failures of `function`.
std::optional<bool> IsReferencedElementGone(const TemporaryDimensionReferenceRelation& relation,
                                            const TemporaryDimensionReference* reference,
                                            const wchar_t* missingReference, const std::string& function) {
    // The document is asked for before the reference is tested, so with both missing only the
    // closed document is reported.
    const drav::IDocument* pDoc = GetRelationDocument(relation, function);
    if (pDoc == nullptr) {
        return std::nullopt;
    }
    if (reference == nullptr) {
        QV_DEBUG_WARN_IN(function, missingReference);
        return std::nullopt;
    }
    return pDoc->GetElement(reference->GetReferencedElementId()) == nullptr;
}

// Looks at the first built self reference and, if there is one, the re-picked other reference. The
// first built other reference is left out here: its element may be gone while the record is still
// of use, a case AddModifiedReferenceRelationship handles through IsOriginRefDeleted. An answer
// that cannot be had counts as not deleted.
bool IsElementDeleted(const TemporaryDimensionReferenceRelation& relation) {
    const std::string function = QV_FUNCTION_NAME;
    // The function name is taken once here and passed down, so that a warning raised in the helper
    // names this check and not the helper.
    const std::optional<bool> isTargetGone =
        IsReferencedElementGone(relation, relation.GetOriginSelfRef(), L"pTargetRef为空", function);
    if (!isTargetGone.has_value() || *isTargetGone) {
        return isTargetGone.value_or(false);
    }
    // The document is open here, so a modified other reference is always told.
    const TemporaryDimensionReference* pModifiedOtherRef = relation.GetModifiedOtherRef();
    return pModifiedOtherRef != nullptr &&
           IsReferencedElementGone(relation, pModifiedOtherRef, L"", function).value_or(false);
}

// A turn shows as a reference axis that is no longer parallel to the stored direction. The first
// built self reference is tested, then the re-picked other one if present. A missing view or self
// reference gives false, which keeps the record.
bool IsElementRotate(const TemporaryDimensionReferenceRelation& relation) {
    const drav::IModelView* pModelView = GetModelViewByRelation(relation);
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView无效");
        return false;
    }
    const TemporaryDimensionReference* pSelfRef = relation.GetOriginSelfRef();
    if (pSelfRef == nullptr) {
        QV_DEBUG_WARN(L"pSelfRef为空");
        return false;
    }
    const drav::Vector3d& direction = relation.GetRefDirection();
    drav::Coordinate3d selfFrame;
    pSelfRef->GetReferenceCoordinate(selfFrame, pModelView);
    if (!drav::Vector3dUtils::IsParallel(selfFrame.GetZ(), direction, drav::Constants::DOUBLE_EPS)) {
        return true;
    }
    const TemporaryDimensionReference* pModifiedOtherRef = relation.GetModifiedOtherRef();
    if (pModifiedOtherRef == nullptr) {
        return false;
    }
    drav::Coordinate3d otherFrame;
    pModifiedOtherRef->GetReferenceCoordinate(otherFrame, pModelView);
    return !drav::Vector3dUtils::IsParallel(otherFrame.GetZ(), direction, drav::Constants::DOUBLE_EPS);
}

// The reference a side stands on now: the one the user re-picked, else the one first built.
const TemporaryDimensionReference* GetCurrentRef(const TemporaryDimensionReference* pModifiedRef,
                                                 const TemporaryDimensionReference* pOriginRef) {
    return pModifiedRef != nullptr ? pModifiedRef : pOriginRef;
}

// Compares the present positions with the direction stored earlier, which points from self to
// other. With direction (5,0,0), self at (0,0,0) and other at (5,3,0) the dot product is 25 and
// the order holds; once the other is at (-2,3,0) it is -10 and the sides have swapped. The
// re-picked references are preferred, since they are the ones the dimension would be rebuilt from.
bool IsElementMoveReverse(const TemporaryDimensionReferenceRelation& relation) {
    const drav::IModelView* pModelView = GetModelViewByRelation(relation);
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView无效");
        return false;
    }
    const TemporaryDimensionReference* pSelfRef =
        GetCurrentRef(relation.GetModifiedSelfRef(), relation.GetOriginSelfRef());
    if (pSelfRef == nullptr) {
        QV_DEBUG_WARN(L"pSelfRef为空");
        return false;
    }
    const TemporaryDimensionReference* pOtherRef =
        GetCurrentRef(relation.GetModifiedOtherRef(), relation.GetOriginOtherRef());
    if (pOtherRef == nullptr) {
        QV_DEBUG_WARN(L"pOtherRef为空");
        return false;
    }
    const drav::Vector3d& direction = relation.GetRefDirection();
    // A zero direction would make the dot product below 0 and so read as reversed; it is reported
    // and answered with false instead.
    if (direction.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"direction is zero vector");
        return false;
    }
    drav::Coordinate3d selfFrame;
    pSelfRef->GetReferenceCoordinate(selfFrame, pModelView);
    drav::Coordinate3d otherFrame;
    pOtherRef->GetReferenceCoordinate(otherFrame, pModelView);
    // The other reference has crossed to the far side of the self reference (or onto it).
    return (otherFrame.GetOrigin() - selfFrame.GetOrigin()).Dot(direction) <= 0.0;
}

bool IsOriginSameAsModified(const TemporaryDimensionReferenceRelation& relation) {
    if (GetModelViewByRelation(relation) == nullptr) {
        QV_DEBUG_WARN(L"pModelView无效");
    }
    return false;
}

// Concerns only the other side as first built. A closed document or a missing reference also gives
// false, so a caller must still test the reference for null before using it.
bool IsOriginRefDeleted(const TemporaryDimensionReferenceRelation& relation) {
    return IsReferencedElementGone(relation, relation.GetOriginOtherRef(), L"pOtherRef为空", QV_FUNCTION_NAME)
        .value_or(false);
}

// What a record is found by: the current view's document and the view, the target reference's element,
// and the dimension's direction.
struct RelationKey {
    // The initial values are ones the record constructor refuses, so a key that could be filled
    // only in part cannot become a usable record.
    drav::RuntimeId documentRuntimeId = drav::InvalidRuntimeId;
    drav::ElementId elementId = drav::ElementId::InvalidID;
    drav::ElementId modelViewId = drav::ElementId::InvalidID;
    drav::Vector3d direction = drav::Vector3d::Zero();
};

// The key of a dimension from `targetRef` to `otherRef`; a part that cannot be had keeps its initial value.
RelationKey MakeRelationKey(const TemporaryDimensionReference* targetRef,
                            const TemporaryDimensionReference* otherRef) {
    RelationKey key;
    // Neither step stops the other: failures are reported inside the helpers and show here only as
    // values left invalid or zero. The callers go on with such a key and rely on it matching
    // nothing.
    GetDocumentAndElementAndModelViewIds(targetRef, key.documentRuntimeId, key.elementId, key.modelViewId);
    GetDimensionDirection(targetRef, otherRef, key.direction);
    return key;
}

// The match rule of a key; a single-sided dimension needs the same sense, a two-sided one either.
bool IsMatched(const TemporaryDimensionReferenceRelation& relation, const RelationKey& key,
               bool isSingleSide) {
    // Length plays no part, only line and sense. A key direction of (5,0,0) matches a record with
    // (2,0,0) in both modes; against (-3,0,0) the dot product is -15, so it matches only when the
    // dimension is two-sided.
    return relation.GetDocumentRuntimeId() == key.documentRuntimeId &&
           relation.GetElementId() == key.elementId && relation.GetModelViewId() == key.modelViewId &&
           drav::Vector3dUtils::IsParallel(key.direction, relation.GetRefDirection(),
                                           drav::Constants::DOUBLE_EPS) &&
           (key.direction.Dot(relation.GetRefDirection()) > 0.0 || !isSingleSide);
}

bool HasModifiedRef(const TemporaryDimensionReferenceRelation& relation) {
    return relation.GetModifiedSelfRef() != nullptr || relation.GetModifiedOtherRef() != nullptr;
}

// The distance of the reference's origin from the plane of `originRef` (through its origin, across its
// normal), both in the view; false when that plane cannot be made.
bool GetDistanceToOriginPlane(const TemporaryDimensionReference& originRef,
                              const TemporaryDimensionReference& ref, const drav::IModelView* pModelView,
                              double& distance) {
    drav::Coordinate3d originFrame;
    originRef.GetReferenceCoordinate(originFrame, pModelView);
    // Unbounded in both parameters, so a reference far to the side still projects onto the plane
    // instead of missing a finite patch.
    const drav::Intervald infinite(drav::Constants::MATH_NEGINFINITY, drav::Constants::MATH_INFINITY);
    drav::OwnerPtr<drav::IPlane> opOriginPlane =
        drav::IPlane::Create(originFrame.GetOrigin(), originFrame.GetZ(), infinite, infinite);
    if (!opOriginPlane) {
        return false;
    }
    drav::Coordinate3d frame;
    ref.GetReferenceCoordinate(frame, pModelView);
    drav::Vector2d uv;
    drav::Vector3d projected;
    // A plane that takes no projection (a zero normal) is as good as none.
    if (!drav::AlgorithmProject::Project(frame.GetOrigin(), opOriginPlane.get(), uv, projected)) {
        return false;
    }
    // Measures straight across the plane. For a plane through (2,0,0) with normal (1,0,0), a
    // reference at (7,4,0) projects to (2,4,0) and lies 5 away, while one at (2,9,0) gives 0
    // however far it slid sideways.
    distance = drav::Vector3dUtils::Distance(frame.GetOrigin(), projected);
    return true;
}

}  // namespace

// Owns the single manager, which is empty until the first call of Get.
drav::OwnerPtr<TemporaryDimensionReferenceRelationshipManager>
    TemporaryDimensionReferenceRelationshipManager::m_relathionManager;

// The first call also subscribes to the document events, through the constructor. Events before
// that go unseen, but no record can exist by then either.
TemporaryDimensionReferenceRelationshipManager* TemporaryDimensionReferenceRelationshipManager::Get() {
    if (!m_relathionManager) {
        m_relathionManager = drav::OwnerPtr<TemporaryDimensionReferenceRelationshipManager>(
            new TemporaryDimensionReferenceRelationshipManager());
    }
    return m_relathionManager.get();
}

TemporaryDimensionReferenceRelationshipManager::TemporaryDimensionReferenceRelationshipManager() {
    // Subscribes now or never: a source that appears later is not watched.
    if (drav::IDocumentEvent* pDocumentEvent = drav::IDocumentManager::Get()->GetDocumentEvent()) {
        pDocumentEvent->AddHandler(this);
    }
}

TemporaryDimensionReferenceRelationshipManager::~TemporaryDimensionReferenceRelationshipManager() {
    // Takes the handler off again, so the event source is not left with a pointer to a destroyed
    // manager.
    if (drav::IDocumentEvent* pDocumentEvent = drav::IDocumentManager::Get()->GetDocumentEvent()) {
        pDocumentEvent->RemoveHandler(this);
    }
}

// The cheap test comes first: a record without a re-picked reference is dropped before its
// document or view is looked up. The deletion, rotation and reversal checks answer false when they
// cannot be made, so a re-picked record whose document is closed is not removed here but by the
// document event.
void TemporaryDimensionReferenceRelationshipManager::ClearCache() {
    for (auto it = m_relations.begin(); it != m_relations.end();) {
        const bool keep = HasModifiedRef(*it) && !IsElementDeleted(*it) && !IsElementRotate(*it) &&
                          !IsElementMoveReverse(*it) && !IsOriginSameAsModified(*it);
        // The erase yields the position after the removed record, so the step forward is made only
        // when the record stays; stepping in both cases would skip a neighbour.
        it = keep ? it + 1 : m_relations.erase(it);
    }
}

bool TemporaryDimensionReferenceRelationshipManager::AddOriginReferenceRelationship(
    drav::OwnerPtr<TemporaryDimensionReference> opSelfRef,
    drav::OwnerPtr<TemporaryDimensionReference> opOtherRef) {
    if (!opSelfRef) {
        QV_DEBUG_WARN(L"opSelfRef无效");
        return false;
    }
    if (!opOtherRef) {
        QV_DEBUG_WARN(L"opOtherRef无效");
        return false;
    }
    // The key must be made before the pointers are moved into the record below, as it reads both
    // references.
    const RelationKey key = MakeRelationKey(opSelfRef.get(), opOtherRef.get());
    // Appended even when refused: a refused record holds nothing and the next ClearCache drops it.
    m_relations.emplace_back(key.documentRuntimeId, key.elementId, key.modelViewId, key.direction,
                             std::move(opSelfRef), std::move(opOtherRef));
    return true;
}

bool TemporaryDimensionReferenceRelationshipManager::GetModifiedRlationship(
    drav::OwnerPtr<TemporaryDimensionReference>& opSelfRef,
    drav::OwnerPtr<TemporaryDimensionReference>& opOtherRef, bool isSingleSide) {
    if (!opSelfRef) {
        QV_DEBUG_WARN(L"自身参照面为空");
        return false;
    }
    if (!opOtherRef) {
        QV_DEBUG_WARN(L"other参照面为空");
        return false;
    }
    const RelationKey key = MakeRelationKey(opSelfRef.get(), opOtherRef.get());
    // The caller's references are the freshly built ones; false means there is nothing to restore
    // and they stay as they are.
    if (!FindByIds(key.documentRuntimeId, key.elementId, key.modelViewId, key.direction, isSingleSide)) {
        return false;
    }
    // Uses the same rule as FindByIds, which has just counted exactly one hit, so the search
    // cannot end at end() and the result may be dereferenced. Change the two conditions only
    // together.
    const auto found = std::find_if(m_relations.begin(), m_relations.end(), [&](const auto& relation) {
        return IsMatched(relation, key, isSingleSide) && HasModifiedRef(relation);
    });
    const TemporaryDimensionReferenceRelation& relation = *found;

    const TemporaryDimensionReference* pTargetRef =
        GetCurrentRef(relation.GetModifiedSelfRef(), relation.GetOriginSelfRef());
    // Both clones are made before either caller pointer is written. A failure on the second side
    // thus leaves the caller with its original pair and not a mix of old and new; the record keeps
    // its own references for the next rebuild.
    drav::OwnerPtr<TemporaryDimensionReference> opTargetRef =
        pTargetRef != nullptr ? pTargetRef->Clone() : drav::OwnerPtr<TemporaryDimensionReference>();
    if (!opTargetRef) {
        QV_DEBUG_WARN(L"opTargetRef为空");
        return false;
    }
    const TemporaryDimensionReference* pOtherRef =
        GetCurrentRef(relation.GetModifiedOtherRef(), relation.GetOriginOtherRef());
    if (pOtherRef == nullptr) {
        QV_DEBUG_WARN(L"pOtherRef为空");
        return false;
    }
    drav::OwnerPtr<TemporaryDimensionReference> opNewOtherRef = pOtherRef->Clone();
    if (!opNewOtherRef) {
        QV_DEBUG_WARN(L"opOtherRef为空");
        return false;
    }
    opSelfRef = std::move(opTargetRef);
    opOtherRef = std::move(opNewOtherRef);
    return true;
}

bool TemporaryDimensionReferenceRelationshipManager::AddModifiedReferenceRelationship(
    const TemporaryDimensionReference* pModifiedRef, bool isOtherSide) {
    if (pModifiedRef == nullptr) {
        QV_DEBUG_WARN(L"pModifiedRef无效");
        return false;
    }
    drav::OwnerPtr<TemporaryDimensionReference> opTargetRef;
    drav::OwnerPtr<TemporaryDimensionReference> opOtherRef;
    bool isSingleSide = false;
    // The pair comes from the dimension that holds the re-picked reference, so it already shows
    // the new state; which side was changed is told only by isOtherSide.
    GetTargetAndOtherRef(pModifiedRef, opTargetRef, opOtherRef, isSingleSide);

    // Without both references the key's direction is zero, which is parallel to nothing: no record matches,
    // so neither clone is used empty.
    const RelationKey key = MakeRelationKey(opTargetRef.get(), opOtherRef.get());

    // The target clone is stored in one record at most; this stays valid once that record owns it, so the
    // later matching records are still tested against it.
    const TemporaryDimensionReference* pTargetRef = opTargetRef.get();
    // The self side runs through all matching records, while the other side returns at the first
    // match it handles.
    for (TemporaryDimensionReferenceRelation& relation : m_relations) {
        if (!IsMatched(relation, key, isSingleSide)) {
            continue;
        }
        const drav::IModelView* pModelView = GetCurrentModelView();
        if (pModelView == nullptr) {
            QV_DEBUG_WARN(L"pModelView为空");
            return false;
        }
        // Asked for only to make sure the view has a work plane; the distances below are measured
        // to the planes of the first built references.
        drav::OwnerPtr<drav::IPlane> opWorkPlane;
        pModelView->GetWorkPlane(opWorkPlane);
        if (!opWorkPlane) {
            QV_DEBUG_WARN(L"opWorkPlane为空");
            return false;
        }

        if (!isOtherSide) {
            const TemporaryDimensionReference* pOriginSelfRef = relation.GetOriginSelfRef();
            if (pOriginSelfRef == nullptr) {
                QV_DEBUG_WARN(L"pTargetRef为空");
                return false;
            }
            double distance = 0.0;
            if (!GetDistanceToOriginPlane(*pOriginSelfRef, *pTargetRef, pModelView, distance)) {
                QV_DEBUG_WARN(L"opOriginPlane创建失败");
                return false;
            }
            // Compared with exactly zero, without a tolerance. With the first built plane at x =
            // 2, a clone at x = 2 clears the re-pick and one at x = 2.5 is stored. In the zero
            // case the clone is not used up, so a later match can still take it.
            if (distance == 0.0) {
                // The grip was dropped back on the plane of the reference first built.
                relation.SetModifiedSelfRef(drav::OwnerPtr<TemporaryDimensionReference>());
            } else if (opTargetRef) {
                relation.SetModifiedSelfRef(std::move(opTargetRef));
            } else {
                // The clone went to an earlier record: this one stays as it was.
                continue;
            }
            // A two-sided match may have the opposite sense, so the record must take over the new
            // one. If it kept (5,0,0) while the other side now lies at (-3,0,0) from self, the dot
            // product in IsElementMoveReverse would be -15 and the next ClearCache would drop the
            // fresh re-pick.
            relation.SetRefDirection(key.direction);
            continue;
        }

        // With the first built element gone there is no plane to compare against, so the re-pick
        // is stored without a distance test.
        if (IsOriginRefDeleted(relation)) {
            relation.SetModifiedOtherRef(std::move(opOtherRef));
            relation.SetRefDirection(key.direction);
            return true;
        }
        const TemporaryDimensionReference* pOriginOtherRef = relation.GetOriginOtherRef();
        if (pOriginOtherRef == nullptr) {
            QV_DEBUG_WARN(L"pOtherRef为空");
            return false;
        }
        drav::Coordinate3d originFrame;
        pOriginOtherRef->GetReferenceCoordinate(originFrame, pModelView);
        // The first built reference has turned away from the dimension's direction. A distance
        // across its plane would no longer tell whether the grip came back to it, so the re-pick
        // is stored in any case.
        if (!drav::Vector3dUtils::IsParallel(originFrame.GetZ(), relation.GetRefDirection(),
                                             drav::Constants::DOUBLE_EPS)) {
            relation.SetModifiedOtherRef(std::move(opOtherRef));
            relation.SetRefDirection(key.direction);
            return true;
        }
        double distance = 0.0;
        // The clone may be dereferenced here because a match requires a non-zero direction, and
        // that needs both references.
        if (!GetDistanceToOriginPlane(*pOriginOtherRef, *opOtherRef, pModelView, distance)) {
            QV_DEBUG_WARN(L"opOriginPlane创建失败");
            return false;
        }
        // As on the self side, distance 0 means back on the first built plane and empties the
        // field; otherwise the clone goes to the record, and the return below keeps the emptied
        // pointer from being used again.
        relation.SetModifiedOtherRef(distance == 0.0 ? drav::OwnerPtr<TemporaryDimensionReference>()
                                                     : std::move(opOtherRef));
        relation.SetRefDirection(key.direction);
        return true;
    }
    // Reached when no record matched and also after the self side has gone through its matches, so
    // true does not say that something was stored.
    return true;
}

bool TemporaryDimensionReferenceRelationshipManager::FindByIds(const drav::RuntimeId& documentRuntimeId,
                                                               const drav::ElementId& elementId,
                                                               const drav::ElementId& modelViewId,
                                                               drav::Vector3d direction, bool isSingleSide) {
    // Filled by position: element and model view have the same type, so swapping them, or
    // reordering the fields of RelationKey, would still compile and then match nothing or the
    // wrong record.
    const RelationKey key{documentRuntimeId, elementId, modelViewId, direction};
    const auto count = std::count_if(m_relations.begin(), m_relations.end(), [&](const auto& relation) {
        return IsMatched(relation, key, isSingleSide) && HasModifiedRef(relation);
    });
    // With two re-picked records for one key nothing tells which is meant. The lookup then fails,
    // and GetModifiedRlationship leaves the caller's references as built.
    if (count >= 2) {
        QV_DEBUG_WARN(L"最多存在一条记录");
        return false;
    }
    return count == 1;
}

void TemporaryDimensionReferenceRelationshipManager::On(drav::IDocumentEventArgs* pArgs) {
    if (pArgs == nullptr) {
        return;
    }
    const drav::IDocument* pDoc = pArgs->GetDocument();
    if (pDoc == nullptr) {
        return;
    }
    // The three state queries, asked second, third, first.
    if (!pDoc->IsProjectDocument() || pDoc->IsFamilyDocument() || pDoc->IsLinkedDocument()) {
        return;
    }
    const int eventType = pArgs->GetEventType();
    // Event types other than 2 and 4 do not touch the records.
    if (eventType != 2 && eventType != 4) {
        return;
    }
    drav::RuntimeId documentRuntimeId = drav::InvalidRuntimeId;
    pDoc->GetRuntimeId(documentRuntimeId);
    // Survivors are moved to the front and the tail is cut off in one go, keeping their order: for
    // documents 7, 8, 7 an event of document 7 leaves just the record of 8. Re-picked or not, all
    // records of that document go, in whichever view they were made.
    m_relations.erase(
        std::remove_if(m_relations.begin(), m_relations.end(),
                       [documentRuntimeId](const TemporaryDimensionReferenceRelation& relation) {
                           return relation.GetDocumentRuntimeId() == documentRuntimeId;
                       }),
        m_relations.end());
}

}  // namespace qv
