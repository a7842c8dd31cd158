#pragma once

#include <cstddef>
#include <vector>

#include "QvTemporaryDimensionInteractionExport.h"
#include "QvTemporaryDimensionReferenceRelationship.h"
#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector3d.h"
#include "drav/Model/DocumentEvent.h"
#include "qv/TemporaryDimension/TemporaryDimensionReference.h"

namespace qv {

// Remembers the references a user re-picked by dragging the grip points of an element's reference
// dimensions, so that the next rebuild of those dimensions attaches them to the same references.
//
// A dimension is known by a key taken from its two references in the current model view: the document's
// run-time id, the self reference's element, the model view and the dimension's direction (the part, along
// the self reference's normal, of the vector from the self reference's origin to the other's). A record
// matches a key with the same ids and a parallel direction; for a single-sided dimension the sense must
// agree too. At most one matching record may hold a modified reference.
//
// A process-wide singleton, made on first use; it subscribes to the platform's document event when made (if
// the platform offers one then) and forgets a document's records on its document events 2 and 4 (closing,
// reloaded).
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionReferenceRelationshipManager
    : public drav::IDocumentEventHandler {
public:
    // Never null.
    static TemporaryDimensionReferenceRelationshipManager* Get();

    ~TemporaryDimensionReferenceRelationshipManager() override;
    TemporaryDimensionReferenceRelationshipManager(const TemporaryDimensionReferenceRelationshipManager&) =
        delete;
    TemporaryDimensionReferenceRelationshipManager& operator=(
        const TemporaryDimensionReferenceRelationshipManager&) = delete;

    // Drops the records that are stale: every record without a modified reference, and those whose elements
    // were deleted, turned away from the recorded direction, or whose two sides changed places.
    void ClearCache();
    // Records a newly built dimension between the two references, which the manager takes.
    bool AddOriginReferenceRelationship(drav::OwnerPtr<TemporaryDimensionReference> opSelfRef,
                                        drav::OwnerPtr<TemporaryDimensionReference> opOtherRef);
    // When exactly one record with a modified reference matches the key of the two references, replaces
    // both by copies of the record's references (a side the user kept comes from the record's origin) and
    // answers true; otherwise answers false and leaves both as they were.
    bool GetModifiedRlationship(drav::OwnerPtr<TemporaryDimensionReference>& opSelfRef,
                                drav::OwnerPtr<TemporaryDimensionReference>& opOtherRef, bool isSingleSide);
    // `pModifiedRef` is the reference a temporary length dimension now holds on the side the user re-picked:
    // the target (self) side, or the other side when `isOtherSide`. Stores it in the records of that
    // dimension, or empties their modified reference where it lies on the plane of the one first built.
    // A re-picked target is stored in one record at most: a later matching record off its plane stays as
    // it was. A dimension whose references cannot be had matches no record.
    bool AddModifiedReferenceRelationship(const TemporaryDimensionReference* pModifiedRef, bool isOtherSide);
    // How many records are kept, so that a host can see they do not pile up.
    std::size_t GetRelationCount() const { return m_relations.size(); }

private:
    TemporaryDimensionReferenceRelationshipManager();

    // True when exactly one record that holds a modified reference matches the key.
    bool FindByIds(const drav::RuntimeId& documentRuntimeId, const drav::ElementId& elementId,
                   const drav::ElementId& modelViewId, drav::Vector3d direction, bool isSingleSide);
    void On(drav::IDocumentEventArgs* pArgs) override;

    std::vector<TemporaryDimensionReferenceRelation> m_relations;

    static drav::OwnerPtr<TemporaryDimensionReferenceRelationshipManager> m_relathionManager;
};

}  // namespace qv
