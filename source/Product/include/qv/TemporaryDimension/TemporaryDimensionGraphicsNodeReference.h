#pragma once

#include "drav/GraphicsNode/IGraphicsNodeReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionReference.h"

namespace drav {
class IDocument;
}  // namespace drav

namespace qv {

// A straight piece of an element's graphics, as the view sees it: a curve node holding a segment, or a face
// seen edge-on (perpendicular to the view's work plane). The node is found by the element and node ids in the
// view's document (its frame in a view is kept with the element until the element changes); when the
// element's graphics were rebuilt with new node ids, the id is followed through the element's history (a node
// split into several, or removed, has no place). The ids belong to the document the reference was made for,
// or else to the document of the first view it is placed in, and its clones keep that document: in a view of
// another document the same ids name something else, so there it has no place. The frame's origin is the
// middle of the segment on the work plane; Z is in the view plane, across the segment: the face's normal for
// a face, n × the segment's direction for a curve (n the view normal).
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
    // The document the ids belong to; none until the reference is first placed in a view, unless it was made
    // for one.
    mutable drav::RuntimeId m_documentId = drav::InvalidRuntimeId;
};

}  // namespace qv
