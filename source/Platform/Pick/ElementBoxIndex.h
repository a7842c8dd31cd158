#pragma once

#include <vector>

#include "Model/Document.h"
#include "Pick/BoxTree.h"

namespace drav {

// The world boxes of a document's elements, for picking. Owned by the document as one of its observers,
// so that it follows every element added, changed (moved, reshaped) or deleted.
class ElementBoxIndex final : public IDocumentObserver {
    DRAV_OBJECT_KIND(ElementBoxIndex, IDocumentObserver)
public:
    // The document's index; made from the document's elements and attached on the first call.
    static const ElementBoxIndex& Of(Document& document);

    void OnElementAdded(const IElement* element) override { Update(element); }
    void OnElementChanged(const IElement* element) override { Update(element); }
    void OnElementDeleting(const IElement* element) override;

    // Appends the elements whose world box shares a point with `box`, in no particular order.
    void Query(const Box3d& box, std::vector<ElementId>& ids) const { m_tree.Query(box, ids); }
    // The same, with each element's world box.
    void Query(const Box3d& box, std::vector<BoxTree::Entry>& entries) const { m_tree.Query(box, entries); }

private:
    void Update(const IElement* element);

    BoxTree m_tree;
};

}  // namespace drav
