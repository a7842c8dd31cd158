#pragma once

#include "GraphicsNode/IGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionReference.h"

namespace drav {
class IDocument;
}  // namespace drav

namespace qv {

// A straight piece of an element's graphics, as the view sees it: a curve node holding a segment, or a face
// seen edge-on (perpendicular to the view's work plane). The node is found afresh at every call, by the
// element and node ids, in the view's document; when the element's graphics were rebuilt with new node ids,
// the id is followed through the element's history (a node split into several, or removed, has no place).
// A reference made for a document belongs to it, and so do its clones: in a view of another document the same
// ids name something else, so there it has no place. A reference made without a document is placed in any
// document's view; its clones belong to the document it was first placed in.
// The frame's origin is the middle of the segment on the work plane; Z is in the view plane, across the
// segment: the face's normal for a face, n × the segment's direction for a curve (n the view normal).
class TemporaryDimensionGraphicsNodeReference final : public TemporaryDimensionReference {
    DRAV_OBJECT_KIND(TemporaryDimensionGraphicsNodeReference, TemporaryDimensionReference)
public:
    // Empty for an empty node reference.
    static drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> Create(
        drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference);
    // A reference to a node of an element of `document`. Empty for an empty node reference or no document.
    static drav::OwnerPtr<TemporaryDimensionGraphicsNodeReference> Create(
        drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference, const drav::IDocument* document);

    bool GetReferenceCoordinate(drav::Coordinate3d& frame, const drav::IModelView* modelView) const override;
    // The element of the node.
    drav::ElementId GetReferencedElementId() const override;
    drav::OwnerPtr<TemporaryDimensionReference> Clone() const override;

private:
    // Only through Create, which refuses an empty node reference.
    explicit TemporaryDimensionGraphicsNodeReference(
        drav::OwnerPtr<drav::IGraphicsNodeReference> nodeReference);

    drav::OwnerPtr<drav::IGraphicsNodeReference> m_opNodeReference;
    // The document the ids belong to; InvalidRuntimeId for a reference placed in any document's view.
    drav::RuntimeId m_documentId = drav::InvalidRuntimeId;
    // The document of the first view the reference was placed in; InvalidRuntimeId before.
    mutable drav::RuntimeId m_placedDocumentId = drav::InvalidRuntimeId;
};

}  // namespace qv
