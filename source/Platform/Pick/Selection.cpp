#include "Pick/Selection.h"

#include <utility>

namespace drav {

namespace {

class SelectionChangeEventArgs final : public ISelectionChangeEventArgs {
    DRAV_OBJECT_KIND(SelectionChangeEventArgs, ISelectionChangeEventArgs)
};

}  // namespace

ISelection* ISelection::Get() {
    return Selection::Instance();
}

Selection* Selection::Instance() {
    static Selection selection;
    return &selection;
}

void Selection::SetGraphicsNodeReferences(std::vector<OwnerPtr<IGraphicsNodeReference>> references) {
    m_references.clear();
    for (OwnerPtr<IGraphicsNodeReference>& reference : references) {
        if (reference) {
            m_references.insert(std::move(reference));
        }
    }
    SelectionChangeEventArgs args;
    m_event.Raise(&args);
}

}  // namespace drav
