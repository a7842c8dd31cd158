/*
 * Keeps a box tree in step with a document's elements, building it on first request and updating
 * it from the document's notifications.
 */
#include "Pick/ElementBoxIndex.h"

#include <utility>

#include "drav/GraphicsNode/IGraphicsElementShape.h"

namespace drav {

const ElementBoxIndex& ElementBoxIndex::Of(Document& document) {
    if (const ElementBoxIndex* index = document.FindObserver<ElementBoxIndex>()) {
        return *index;
    }
    OwnerPtr<ElementBoxIndex> index = MakeOwner<ElementBoxIndex>();
    document.ForEachElement([&index](const IElement* element) { index->Update(element); });
    // Taken before the owner is moved into the document; the index itself stays where it is.
    const ElementBoxIndex& attached = *index;
    document.AddObserver(std::move(index));
    return attached;
}

void ElementBoxIndex::OnElementDeleting(const IElement* element) {
    ElementId id;
    element->GetElementId(id);
    m_tree.Remove(id);
}

void ElementBoxIndex::Update(const IElement* element) {
    ElementId id;
    element->GetElementId(id);
    Box3d box;
    if (const IGraphicsElementShape* shape = element->GetElementShape()) {
        shape->GetWorldBox(box);
    }
    // An empty box makes Set drop the id, so an element that loses its extent leaves the index.
    m_tree.Set(id, box);
}

}  // namespace drav
