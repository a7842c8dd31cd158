/*
 * Keeps the temporary dimensions a drive object has put up, and deletes them from their documents
 * when it clears its list or is destroyed. The list holds pairs of document run-time id and
 * element id, not pointers, so a use of an entry starts with a fresh lookup and a dimension
 * deleted elsewhere reads as null. Deletion can set off handlers that come back into the object,
 * so entries leave the list before their elements are deleted. The proxy kind adds the points
 * picked so far for an element being placed; a status change sets how many there are, and
 * subclasses read them through checked getters.
 */
#include "QvITemporaryDimensionDriveObject.h"

#include <string>

#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "Model/IDocumentManager.h"
#include "Model/IElement.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "Snap/ISnap.h"
#include "TemporaryDimension/TemporaryDimensionBase.h"

namespace qv {

ITemporaryDimensionDriveObject::ITemporaryDimensionDriveObject(DriveObjectType type) : m_type(type) {}

// Copies the settings only. The list starts empty because a drive object deletes what it lists:
// two objects listing the same dimensions would each delete them.
ITemporaryDimensionDriveObject::ITemporaryDimensionDriveObject(const ITemporaryDimensionDriveObject& other)
    : ITemporaryDimensionDriveObject(other.m_type) {
    CopySettingsFrom(other);
}

ITemporaryDimensionDriveObject& ITemporaryDimensionDriveObject::operator=(
    const ITemporaryDimensionDriveObject& other) {
    // Without this test, assigning an object to itself would delete its own dimensions.
    if (this != &other) {
        ClearTemporaryDimensions();
        CopySettingsFrom(other);
    }
    return *this;
}

ITemporaryDimensionDriveObject::~ITemporaryDimensionDriveObject() {
    ClearTemporaryDimensions();
}

// The dimension list and the edit in progress are left out on purpose. The status is written
// directly, so OnStatusChanged does not run for it.
void ITemporaryDimensionDriveObject::CopySettingsFrom(const ITemporaryDimensionDriveObject& other) {
    m_strategyGroup = other.m_strategyGroup;
    m_status = other.m_status;
    m_type = other.m_type;
    m_autoUpdateWhenSwitchDimension = other.m_autoUpdateWhenSwitchDimension;
}

// Only records which dimension is being edited and the value typed; nothing in the model changes
// here, and the view is not used. An id that is not found leaves the earlier edit as it was.
bool ITemporaryDimensionDriveObject::Update(const drav::IModelView*, const drav::ElementId& dimensionId,
                                            double value) {
    if (FindTemporaryDimensionById(dimensionId) == nullptr) {
        QV_DEBUG_WARN(L"dimensionId无效");
        return false;
    }
    m_editingTemporaryDimensionId = dimensionId;
    m_editingTemporaryDimensionValue = value;
    return true;
}

drav::ElementId ITemporaryDimensionDriveObject::GetHostId() const {
    return drav::ElementId::InvalidID;
}

double ITemporaryDimensionDriveObject::GetWidth() const {
    return 0.0;
}

void ITemporaryDimensionDriveObject::OnStatusChanged() {}

// Drops the null and invalid entries, so positions here need not match those of
// GetTemporaryDimensions: with the second of three deleted, the third is at index 1 here and at
// index 2 there.
std::vector<TemporaryDimensionBase*> ITemporaryDimensionDriveObject::GetEditableTemporaryDimensions() const {
    std::vector<TemporaryDimensionBase*> editable;
    for (TemporaryDimensionBase* dimension : GetTemporaryDimensions()) {
        if (dimension != nullptr && dimension->IsValid()) {
            editable.push_back(dimension);
        }
    }
    return editable;
}

bool ITemporaryDimensionDriveObject::IsValid() {
    return m_strategyGroup.Valid();
}

void ITemporaryDimensionDriveObject::SetStatus(DriveObjectStatus status) {
    // Stored before the hook runs, because an override reads the new status through GetStatus. The
    // hook runs even when the status is the same as before.
    m_status = status;
    OnStatusChanged();
}

void ITemporaryDimensionDriveObject::AddTemporaryDimension(TemporaryDimensionBase* dimension) {
    if (dimension == nullptr) {
        return;
    }
    // A dimension lives in its view's document.
    const drav::IModelView* modelView = dimension->GetModelView();
    const drav::IDocument* document = modelView != nullptr ? modelView->GetDocument() : nullptr;
    ListedTemporaryDimension listed;
    if (document != nullptr) {
        document->GetRuntimeId(listed.documentId);
        listed.dimensionId = dimension->GetDimensionId();
    }
    // Pushed even when the view or its document is gone. The entry then keeps its default ids but
    // still takes a position, so the list follows the order of the calls.
    m_temporaryDimensions.push_back(listed);
}

// Gives one item for each listed entry, null where the dimension can no longer be found, so
// callers must test each pointer.
std::vector<TemporaryDimensionBase*> ITemporaryDimensionDriveObject::GetTemporaryDimensions() const {
    std::vector<TemporaryDimensionBase*> dimensions;
    dimensions.reserve(m_temporaryDimensions.size());
    for (const ListedTemporaryDimension& listed : m_temporaryDimensions) {
        dimensions.push_back(FindListedDimension(listed));
    }
    return dimensions;
}

// Counts only the dimensions still found, so it can be less than the size of
// GetTemporaryDimensions: three listed and one deleted give 2 here and a vector of 3.
int ITemporaryDimensionDriveObject::GetTemporaryDimensionCount() {
    int count = 0;
    for (const ListedTemporaryDimension& listed : m_temporaryDimensions) {
        count += FindListedDimension(listed) != nullptr ? 1 : 0;
    }
    return count;
}

void ITemporaryDimensionDriveObject::ClearTemporaryDimensions() {
    // Unlisted before the first deletion: deleting a selected dimension changes the selection, whose
    // handlers may clear this object again, or release it, before the walk is over.
    std::vector<ListedTemporaryDimension> listed;
    listed.swap(m_temporaryDimensions);
    m_editingTemporaryDimensionId = drav::ElementId::InvalidID;
    m_editingTemporaryDimensionValue = 0.0;
    for (const ListedTemporaryDimension& entry : listed) {
        // Looked up one entry at a time, since deleting an earlier one may have removed this one
        // too.
        TemporaryDimensionBase* dimension = FindListedDimension(entry);
        if (dimension == nullptr) {
            continue;
        }
        drav::IDocument* document = dimension->GetDocument();
        if (document == nullptr) {
            QV_DEBUG_WARN(L"pDoc为空");
            continue;
        }
        const drav::IElement* element = dimension->GetOwnerElement();
        if (element == nullptr) {
            QV_DEBUG_WARN(L"pElement为空");
            continue;
        }
        // The id is copied out first: deleting the element destroys the dimension with it, so
        // neither pointer may be used after the call.
        drav::ElementId elementId;
        element->GetElementId(elementId);
        std::wstring errorText;
        if (!document->DeleteElement(elementId, errorText)) {
            QV_DEBUG_WARN(errorText);
        }
    }
}

// True means nothing is left to delete: a null dimension and one that is not listed both count as
// success. False comes only from a deletion that failed.
bool ITemporaryDimensionDriveObject::RemoveTemporaryDimension(TemporaryDimensionBase* dimension) {
    if (dimension == nullptr) {
        return true;
    }
    const drav::ElementId dimensionId = dimension->GetDimensionId();
    for (ListedTemporaryDimension& listed : m_temporaryDimensions) {
        TemporaryDimensionBase* entry = FindListedDimension(listed);
        if (entry == nullptr || entry->GetDimensionId() != dimensionId) {
            continue;
        }
        // Unlisted before anything can fail, so that nothing ever tries to delete it again.
        const ListedTemporaryDimension removed = listed;
        // The entry is blanked, not erased, so the others keep their positions. The copy above is
        // needed because `listed` refers to this very entry.
        listed = ListedTemporaryDimension();
        // Returns at once: handlers of the deletion may have changed the list, so the loop must
        // not go on.
        return DeleteUnlistedDimension(removed, QV_FUNCTION_NAME);
    }
    return true;
}

bool ITemporaryDimensionDriveObject::RemoveInvalidTemporaryDimension() {
    // Every invalid dimension is unlisted before the first is deleted, and the deletions touch nothing of
    // this object: deleting a selected dimension changes the selection, whose handlers may clear this
    // object again, or release it.
    std::vector<ListedTemporaryDimension> invalid;
    for (ListedTemporaryDimension& listed : m_temporaryDimensions) {
        const TemporaryDimensionBase* dimension = FindListedDimension(listed);
        // An entry whose dimension is already gone has nothing to delete and stays as it is. With
        // a valid, an invalid and a deleted dimension listed, only the second is blanked and the
        // list keeps its length of 3.
        if (dimension != nullptr && !dimension->IsValid()) {
            invalid.push_back(listed);
            listed = ListedTemporaryDimension();
        }
    }
    for (const ListedTemporaryDimension& removed : invalid) {
        DeleteUnlistedDimension(removed, QV_FUNCTION_NAME);
    }
    return true;
}

// `removed` must not refer into m_temporaryDimensions, which the handlers of a deletion may
// change; both callers pass a local copy. A dimension already gone counts as success. `function`
// names the caller in the warnings.
bool ITemporaryDimensionDriveObject::DeleteUnlistedDimension(const ListedTemporaryDimension& removed,
                                                             const std::string& function) {
    // Looked up again: what an earlier deletion set off may have deleted it already.
    const TemporaryDimensionBase* dimension = FindListedDimension(removed);
    if (dimension == nullptr) {
        return true;
    }
    drav::IDocument* document = dimension->GetDocument();
    if (document == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pDoc为空");
        return false;
    }
    std::wstring errorText;
    if (!document->DeleteElement(removed.dimensionId, errorText)) {
        QV_DEBUG_WARN_IN(function, errorText);
        return false;
    }
    return true;
}

TemporaryDimensionBase* ITemporaryDimensionDriveObject::GetEditingTemporaryDimensionById(
    const drav::ElementId& id) const {
    return FindTemporaryDimensionById(id);
}

// An element id has meaning only within its document, hence the pair. Null when the document is no
// longer open, so an entry may outlive it.
drav::IElement* ITemporaryDimensionDriveObject::FindElement(drav::RuntimeId documentId,
                                                            const drav::ElementId& elementId) {
    const drav::IDocument* document = drav::IDocumentManager::Get()->GetDocumentByRuntimeId(documentId);
    return document != nullptr ? document->GetElement(elementId) : nullptr;
}

TemporaryDimensionBase* ITemporaryDimensionDriveObject::FindListedDimension(
    const ListedTemporaryDimension& listed) {
    const auto* element =
        drav::QueryAs<drav::IGenericElement>(FindElement(listed.documentId, listed.dimensionId));
    return element != nullptr ? drav::QueryAs<TemporaryDimensionBase>(element->GetExternalObject()) : nullptr;
}

// Compares the id of the owner element, so a dimension that reports no owner element is passed
// over even if its own id would match. The first match in list order wins.
TemporaryDimensionBase* ITemporaryDimensionDriveObject::FindTemporaryDimensionById(
    const drav::ElementId& id) const {
    for (TemporaryDimensionBase* dimension : GetTemporaryDimensions()) {
        if (dimension == nullptr) {
            continue;
        }
        const drav::IElement* element = dimension->GetOwnerElement();
        if (element == nullptr) {
            continue;
        }
        drav::ElementId elementId;
        element->GetElementId(elementId);
        if (elementId == id) {
            return dimension;
        }
    }
    return nullptr;
}

// The strategy group is looked up once by category, and IsValid later answers from it.
ITemporaryDimensionProxyDriveObject::ITemporaryDimensionProxyDriveObject(const drav::UniIdentity& categoryUid,
                                                                         DriveObjectType type)
    : ITemporaryDimensionDriveObject(type), m_categoryUid(categoryUid) {
    m_strategyGroup = TemporaryDimensionReferenceStrategyManager::Get()->GetStrategyGroup(categoryUid);
}

ITemporaryDimensionProxyDriveObject::~ITemporaryDimensionProxyDriveObject() = default;

// The index may replace a point or add the next one, but leave no gap: with two points, 0 and 1
// replace, 2 appends and 3 is refused with a warning.
void ITemporaryDimensionProxyDriveObject::SetReferencePoint(int index, const drav::Vector3d& point) {
    if (index < 0 || static_cast<std::size_t>(index) > m_points.size()) {
        QV_DEBUG_WARN(L"index无效");
        return;
    }
    if (static_cast<std::size_t>(index) == m_points.size()) {
        m_points.push_back(point);
    } else {
        m_points[static_cast<std::size_t>(index)] = point;
    }
}

int ITemporaryDimensionProxyDriveObject::GetReferencePointCount() const {
    return static_cast<int>(m_points.size());
}

drav::Vector3d ITemporaryDimensionProxyDriveObject::GetReferencePoint(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_points.size()) {
        QV_DEBUG_WARN(L"index无效");
        return drav::Vector3d::Zero();
    }
    return m_points[static_cast<std::size_t>(index)];
}

drav::Vector3d ITemporaryDimensionProxyDriveObject::GetObjectDir(const drav::IModelView*) const {
    // A direction needs exactly two points, so one or three give zero. From (0, 0, 0) to (3, 4, 0)
    // it is (0.6, 0.8, 0).
    if (m_points.size() != 2) {
        return drav::Vector3d::Zero();
    }
    drav::Vector3d direction = m_points[1] - m_points[0];
    direction.Normalize();
    return direction;
}

void ITemporaryDimensionProxyDriveObject::OnStatusChanged() {
    std::size_t count = 0;
    switch (GetStatus()) {
        case DriveObjectStatus::SelectingFirstPoint:
            count = 1;
            break;
        case DriveObjectStatus::SelectingSecondPoint:
            count = 2;
            break;
        case DriveObjectStatus::SelectingThirdPoint:
            count = 3;
            break;
        default:
            break;
    }
    // Points already picked are kept when the count grows, and the new one starts at zero: going
    // from the first to the second point turns {p} into {p, zero}. Any status outside the three
    // cases empties the list.
    m_points.resize(count, drav::Vector3d::Zero());
}

void ITemporaryDimensionProxyDriveObject::UpdatePoint(int index, const drav::Vector3d& point,
                                                      const drav::ISnap* snap) {
    if (snap != m_opSnap.get()) {
        // Keeps its own clone, so it does not depend on how long the caller's snap lives; null
        // drops the one held. This happens before the index is checked, so it holds for a refused
        // index too.
        m_opSnap = snap != nullptr ? snap->Clone() : drav::OwnerPtr<drav::ISnap>();
    }
    // Compared as unsigned, so a negative index is refused too.
    const auto position = static_cast<std::size_t>(static_cast<unsigned int>(index));
    if (position < m_points.size()) {
        m_points[position] = point;
    } else if (position == m_points.size()) {
        m_points.push_back(point);
    } else {
        QV_DEBUG_WARN(L"index异常");
    }
}

// The target point has meaning only while m_isUseTargetPointToCreateDimension is set, so callers
// should test that first; otherwise they get a default vector and a warning.
drav::Vector3d ITemporaryDimensionProxyDriveObject::GetTargetPoint() const {
    if (!m_isUseTargetPointToCreateDimension) {
        QV_DEBUG_WARN(L"状态异常");
        return drav::Vector3d();
    }
    return m_targetPoint;
}

bool ITemporaryDimensionProxyDriveObject::HasPoints(std::size_t count, bool exactly,
                                                    const std::string& function) const {
    // With three points and a count of 2, the check fails if `exactly` is set and passes if it is
    // not.
    if (exactly ? m_points.size() != count : m_points.size() < count) {
        QV_DEBUG_WARN_IN(function, L"m_points个数异常");
        return false;
    }
    return true;
}

bool ITemporaryDimensionProxyDriveObject::GetPickedPoint(std::size_t index, std::size_t count, bool exactly,
                                                         drav::Vector3d& point,
                                                         const std::string& function) const {
    if (!HasPoints(count, exactly, function)) {
        return false;
    }
    // The index itself is not checked: callers must pass an index below `count`, which HasPoints
    // has just shown to be within the list. On failure `point` is left untouched.
    point = m_points[index];
    return true;
}

}  // namespace qv
