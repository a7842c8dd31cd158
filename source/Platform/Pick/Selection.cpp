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
    // Never destroyed, so that objects held in statics (a scene builder in a benchmark) may still clear it
    // when they go.
    static Selection* const selection = new Selection();
    return selection;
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
