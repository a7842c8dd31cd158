#pragma once

#include <map>
#include <vector>

#include "Foundation/ElementId.h"
#include "Foundation/OwnerPtr.h"
#include "Foundation/UniIdentity.h"
#include "Math/Vector3d.h"
#include "Pick/IPickFilter.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

namespace drav {
class IDocument;
class IElement;
class IModelView;
class IUiView;
}  // namespace drav

namespace qv {

class ITemporaryDimensionDriveObject;
class TemporaryDimensionReference;

// The elements that may serve each kind of reference, by id, each listed once per kind, in the order found.
// Ids, not pointers: the host may delete a candidate before it is read, and it then reads as missing.
using TemporaryDimensionCandidateMap =
    std::map<TemporaryDimensionReferenceType, std::vector<drav::ElementId>>;

// What a reference search is asked, and its answer.
struct ReferenceSelectionRequest {
    // Without a view nothing is found.
    const drav::IModelView* pModelView = nullptr;
    // The drive object's category, for the callers' own use: the search does not read it.
    drav::UniIdentity categoryUid;
    // Where the dimension starts, and the unit direction along which it is measured.
    drav::Vector3d point;
    drav::Vector3d direction;
    // Only references ahead of the point along the direction count.
    bool forwardOnly = false;
    // Alternatives tried in order: the first list that yields a reference answers.
    std::vector<std::vector<TemporaryDimensionReferenceType>> referenceStrategies;
    // The closest reference; left as it was when none is found.
    drav::OwnerPtr<TemporaryDimensionReference> opResult;
};

// Lets a rectangle pick keep only the elements that a drive object's reference strategies could measure to.
class TemporaryDimensionReferencePickFilter : public drav::IPickFilter {
public:
    // The candidate categories are fixed here; without a drive object the filter allows nothing. The document
    // is found again by its run-time id at every test, so a closed one reads as none.
    TemporaryDimensionReferencePickFilter(drav::IDocument* pDoc,
                                          const ITemporaryDimensionDriveObject* pDriveObject);
    TemporaryDimensionReferencePickFilter(const TemporaryDimensionReferencePickFilter&) = delete;
    TemporaryDimensionReferencePickFilter& operator=(const TemporaryDimensionReferencePickFilter&) = delete;

    bool AllowElement(const drav::ElementId& elementId) override;
    // Every node of an allowed element may be picked.
    bool AllowGraphicsNode(const drav::IGraphicsNodeReference& nodeReference) override;
    bool SetPickTargetOption(drav::IPickTarget* pPickTarget) override;

    // The drive object's host as it is now: a placed object may change host between picks.
    void SetHostId(const drav::ElementId& hostId) { m_hostId = hostId; }

private:
    drav::ElementId m_hostId = drav::ElementId::InvalidID;
    drav::RuntimeId m_documentId = drav::InvalidRuntimeId;
    std::vector<drav::UniIdentity> m_categories;
};

// Finds, for a drive object, the closest reference of the elements visible in a view. A refresh gathers the
// candidates by one pick over the view; any number of searches then read them.
class TemporaryDimensionReferenceSelector {
public:
    // Belongs to the drive object for its whole life; neither the drive object nor the document is owned.
    TemporaryDimensionReferenceSelector(drav::IDocument* pDoc, ITemporaryDimensionDriveObject* pDriveObject);
    TemporaryDimensionReferenceSelector(const TemporaryDimensionReferenceSelector&) = delete;
    TemporaryDimensionReferenceSelector& operator=(const TemporaryDimensionReferenceSelector&) = delete;

    // Replaces the candidates with the qualifying elements visible in the view.
    void RefreshCandidates(drav::IUiView* pUiView);
    const TemporaryDimensionCandidateMap& GetCandidates() const { return m_candidates; }

    // The closest reference among the candidates, into the request's result.
    void SelectFromCandidates(ReferenceSelectionRequest& request) const;
    // The closest reference of the element, competing with the candidates when `useCandidates` is true.
    // The candidates themselves stay as they are.
    void SelectFromElement(ReferenceSelectionRequest& request, const drav::IElement* pElement,
                           bool useCandidates) const;

private:
    void PickAllVisibleCandidateElements(drav::IUiView* pCurrentView);

    TemporaryDimensionCandidateMap m_candidates;
    // The document the candidates were picked in.
    drav::RuntimeId m_candidateDocumentId = drav::InvalidRuntimeId;
    ITemporaryDimensionDriveObject* m_pDriveObject;
    drav::OwnerPtr<TemporaryDimensionReferencePickFilter> m_opPickFilter;
};

}  // namespace qv
