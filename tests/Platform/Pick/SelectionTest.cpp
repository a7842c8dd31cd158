/*
 * Exercises the selection that the whole process shares, and the change event it sends. References
 * go in through the concrete singleton and are read back through the interface, while a handler
 * notes the size of the selection at each event. The tests cover removal of duplicates, one event
 * per change, and the link to the current document, whose deletions must take elements out of the
 * selection. As the selection and its event outlive each test, both tests clear the selection and
 * remove their handlers before they end.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../UiView/ViewTestScene.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Pick/ISelection.h"
#include "Pick/Selection.h"
#include "UiView/UiDocumentViewManager.h"

namespace {

drav::OwnerPtr<drav::IGraphicsNodeReference> Reference(int element, int node) {
    return drav::IGraphicsNodeReference::Create(drav::ElementId(element), drav::GraphicsNodeId(node),
                                                drav::GraphicsNodeReferenceType::Node);
}

// Reads the selection from inside the event, so the recorded sizes also show that the change was
// already made when handlers were told.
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
    // A handler can be registered once; had the second call counted, each change would be recorded
    // twice below.
    EXPECT_FALSE(event->AddHandler(&handler));
    EXPECT_TRUE(event->AddHandler(&removed));
    EXPECT_TRUE(event->RemoveHandler(&removed));

    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
    // Four entries go in, with one null and one repeat, and two must come out.
    references.push_back(Reference(7, 2));
    references.push_back(Reference(3, 1));
    references.push_back(nullptr);
    references.push_back(Reference(7, 2));
    drav::Selection::Instance()->SetGraphicsNodeReferences(std::move(references));

    const drav::GraphicsNodeReferenceSet& selected = drav::ISelection::Get()->GetGraphicsNodeReferences();
    ASSERT_EQ(selected.size(), 2u);
    drav::ElementId first;
    (*selected.begin())->GetElementId(first);
    // Element 3 was added after element 7 but comes first, so the set is ordered by id and not by
    // entry.
    EXPECT_EQ(first, drav::ElementId(3));

    drav::Selection::Instance()->Clear();
    EXPECT_TRUE(drav::ISelection::Get()->GetGraphicsNodeReferences().empty());
    EXPECT_EQ(handler.sizes, (std::vector<std::size_t>{2u, 0u}));
    EXPECT_EQ(removed.calls, 0);
    // The handler is a local variable, so it is taken off the shared event before it goes out of
    // scope.
    event->RemoveHandler(&handler);
}

// A real platform's selection forgets what the user's document deletes, and says so.
TEST(SelectionTest, ElementsDeletedFromTheCurrentDocumentLeaveTheSelectionWithOneChangeEvent) {
    // Both scenes are built alike, so their plan views get the same element id. That lets the test
    // tell apart deletions in the current document and in another one.
    viewtest::ViewScene current;
    viewtest::ViewScene other;
    drav::UiDocumentViewManager::Instance()->SetCurrentUiDocument(current.m_opUiDocument.get());
    drav::ModelView* kept = drav::ModelView::CreatePlanView(current.m_pDocument, 3000.0);
    drav::ElementId deletedId;
    drav::ElementId keptId;
    current.m_pPlanView->GetElementId(deletedId);
    kept->GetElementId(keptId);
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
    references.push_back(drav::IGraphicsNodeReference::Create(deletedId, drav::GraphicsNodeId(1),
                                                              drav::GraphicsNodeReferenceType::Node));
    references.push_back(drav::IGraphicsNodeReference::Create(keptId, drav::GraphicsNodeId(1),
                                                              drav::GraphicsNodeReferenceType::Node));
    drav::Selection::Instance()->SetGraphicsNodeReferences(std::move(references));
    CountingHandler handler;
    // The handler is added after the selection is filled, so that first change is not counted.
    drav::ISelection::Get()->GetSelectionChangeEvent()->AddHandler(&handler);

    std::wstring error;
    drav::ElementId sameIdElsewhere;
    other.m_pPlanView->GetElementId(sameIdElsewhere);
    ASSERT_EQ(sameIdElsewhere, deletedId);
    // This deletes an element with a selected id from the document that is not current, and must
    // leave the selection alone.
    EXPECT_TRUE(other.m_pDocument->DeleteElement(sameIdElsewhere, error));
    EXPECT_TRUE(current.m_pDocument->DeleteElement(deletedId, error));
    // This view is created and deleted without having been selected, so its deletion must not send
    // an event.
    drav::ModelView* unselected = drav::ModelView::CreatePlanView(current.m_pDocument, 6000.0);
    drav::ElementId unselectedId;
    unselected->GetElementId(unselectedId);
    EXPECT_TRUE(current.m_pDocument->DeleteElement(unselectedId, error));

    // Of the three deletions just one changed the selection, going from two references to one.
    EXPECT_EQ(handler.sizes, (std::vector<std::size_t>{1u}));
    drav::ElementId left;
    (*drav::ISelection::Get()->GetGraphicsNodeReferences().begin())->GetElementId(left);
    EXPECT_EQ(left, keptId);
    drav::ISelection::Get()->GetSelectionChangeEvent()->RemoveHandler(&handler);
    drav::Selection::Instance()->Clear();
    // The shared objects are reset before the two local scenes are destroyed.
    drav::UiDocumentViewManager::Instance()->SetCurrentUiDocument(nullptr);
}

}  // namespace
