#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Pick/ISelection.h"
#include "Pick/Selection.h"

namespace {

drav::OwnerPtr<drav::IGraphicsNodeReference> Reference(int element, int node) {
    return drav::IGraphicsNodeReference::Create(drav::ElementId(element), drav::GraphicsNodeId(node),
                                                drav::GraphicsNodeReferenceType::Node);
}

class CountingHandler final : public drav::ISelectionChangeEventHandler {
    DRAV_OBJECT_KIND(CountingHandler, drav::ISelectionChangeEventHandler)
public:
    void On(drav::ISelectionChangeEventArgs* args) override {
        ++calls;
        sizes.push_back(args != nullptr ? drav::ISelection::Get()->GetGraphicsNodeReferences().size() : 0u);
    }
    int calls = 0;
    std::vector<std::size_t> sizes;
};

TEST(SelectionTest, SelectionHoldsEachReferenceOnceAndTellsEachChangeOnce) {
    drav::ISelectionChangeEvent* event = drav::ISelection::Get()->GetSelectionChangeEvent();
    ASSERT_NE(event, nullptr);
    CountingHandler handler;
    CountingHandler removed;
    EXPECT_TRUE(event->AddHandler(&handler));
    EXPECT_FALSE(event->AddHandler(&handler));
    EXPECT_TRUE(event->AddHandler(&removed));
    EXPECT_TRUE(event->RemoveHandler(&removed));

    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
    references.push_back(Reference(7, 2));
    references.push_back(Reference(3, 1));
    references.push_back(nullptr);
    references.push_back(Reference(7, 2));
    drav::Selection::Instance()->SetGraphicsNodeReferences(std::move(references));

    const drav::GraphicsNodeReferenceSet& selected = drav::ISelection::Get()->GetGraphicsNodeReferences();
    ASSERT_EQ(selected.size(), 2u);
    drav::ElementId first;
    (*selected.begin())->GetElementId(first);
    EXPECT_EQ(first, drav::ElementId(3));

    drav::Selection::Instance()->Clear();
    EXPECT_TRUE(drav::ISelection::Get()->GetGraphicsNodeReferences().empty());
    EXPECT_EQ(handler.sizes, (std::vector<std::size_t>{2u, 0u}));
    EXPECT_EQ(removed.calls, 0);
    event->RemoveHandler(&handler);
}

}  // namespace
