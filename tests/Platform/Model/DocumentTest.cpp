/*
 * Checks how a document adds, finds and deletes elements, and how the document manager identifies
 * documents and reports their opening and closing. The fixture gives each test its own document in
 * m_pDocument and closes it afterwards. The manager behind Get() is shared by the tests, so a test
 * that opens another document, adds a handler or switches the event source off has to undo that
 * before it ends.
 */
#include <gtest/gtest.h>

#include "Model/Document.h"
#include "Model/DocumentManager.h"
#include "Model/Elements.h"
#include "OpenDocumentTest.h"
#include "drav/Model/DocumentEvent.h"
#include "drav/Model/IDocumentManager.h"

namespace {

const drav::UniIdentity kCategory = drav::UniIdentity::Create("0b5c7e1a-2d3f-4a6b-8c9d-0e1f2a3b4c5d");

class DocumentTest : public dravtest::OpenDocumentTest {
protected:
    // Returns the id rather than the element pointer, so that a test can still ask for the element
    // after deleting it.
    drav::ElementId AddInstance() {
        drav::ElementId id;
        m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(kCategory))->GetElementId(id);
        return id;
    }
};

TEST_F(DocumentTest, DeletedElementAndWhatItOwnsNoLongerResolve) {
    const drav::ElementId owner = AddInstance();
    const drav::ElementId owned = AddInstance();
    const drav::ElementId other = AddInstance();
    // The cast is sound because AddInstance adds nothing but Instance objects. Ownership is
    // recorded as an id on the owner, and it is this entry that makes the deletion below take the
    // second element along.
    auto* ownerElement = static_cast<drav::Instance*>(m_pDocument->GetElement(owner));
    ownerElement->AddOwnedElementId(owned);

    std::wstring error;
    ASSERT_TRUE(m_pDocument->DeleteElement(owner, error));

    EXPECT_EQ(m_pDocument->GetElement(owner), nullptr);
    EXPECT_EQ(m_pDocument->GetElement(owned), nullptr);
    EXPECT_NE(m_pDocument->GetElement(other), nullptr);
    // Deleting an id that is already gone reports failure rather than passing as done.
    EXPECT_FALSE(m_pDocument->DeleteElement(owner, error));
    // Ids are never reused.
    EXPECT_GT(AddInstance(), other);
}

TEST_F(DocumentTest, RefusedDeletionKeepsTheElementAndGivesItsReason) {
    const drav::ElementId id = AddInstance();
    // The refusal is registered for this one id and has to be in place before the attempt; its
    // text comes back unchanged through error.
    m_pDocument->RefuseDeletion(id, L"被锁定");

    std::wstring error;
    EXPECT_FALSE(m_pDocument->DeleteElement(id, error));
    EXPECT_EQ(error, L"被锁定");
    EXPECT_NE(m_pDocument->GetElement(id), nullptr);
}

TEST_F(DocumentTest, ElementsKnowTheirDocumentAndId) {
    const drav::ElementId id = AddInstance();
    const drav::IElement* element = m_pDocument->GetElement(id);
    drav::ElementId reported;
    element->GetElementId(reported);
    EXPECT_EQ(reported, id);
    EXPECT_EQ(element->GetDocument(), m_pDocument);
    // GetOwnerElement here means the element that the basic information belongs to, not an owner
    // in the sense of AddOwnedElementId.
    EXPECT_EQ(element->GetBasicInformation()->GetOwnerElement(), element);
    EXPECT_NE(drav::QueryAs<drav::IInstance>(element), nullptr);
    // QueryAs answers null for an interface the element does not have, so callers must check the
    // result before using it.
    EXPECT_EQ(drav::QueryAs<drav::IReferencePlane>(element), nullptr);
}

TEST_F(DocumentTest, OpenDocumentsHaveDistinctRuntimeIds) {
    drav::Document* second = drav::DocumentManager::Get()->CreateDocument();
    drav::RuntimeId first;
    drav::RuntimeId other;
    m_pDocument->GetRuntimeId(first);
    second->GetRuntimeId(other);
    EXPECT_NE(first, other);
    EXPECT_EQ(drav::IDocumentManager::Get()->GetDocumentByRuntimeId(other), second);

    // The fixture closes only m_pDocument, so the test closes the second document itself. From
    // here on it is looked up by id and its pointer is left alone.
    ASSERT_TRUE(drav::DocumentManager::Get()->CloseDocument(other));
    EXPECT_EQ(drav::IDocumentManager::Get()->GetDocumentByRuntimeId(other), nullptr);
}

// Keeps the events in order of arrival. The document pointer is stored for comparison only,
// because the document may have been closed by the time the list is read.
class RecordingHandler : public drav::IDocumentEventHandler {
public:
    void On(drav::IDocumentEventArgs* args) override {
        m_events.emplace_back(args->GetEventType(), args->GetDocument());
    }
    std::vector<std::pair<int, drav::IDocument*>> m_events;
};

TEST_F(DocumentTest, DocumentEventsReachEveryAddedHandlerOnceAndNoneAfterRemoval) {
    drav::IDocumentEvent* event = drav::IDocumentManager::Get()->GetDocumentEvent();
    ASSERT_NE(event, nullptr);
    RecordingHandler first;
    RecordingHandler second;
    EXPECT_TRUE(event->AddHandler(&first));
    // Adding the same handler twice is refused with false, and the single entry expected in
    // first.m_events shows that it was not registered a second time.
    EXPECT_FALSE(event->AddHandler(&first));
    event->AddHandler(&second);

    drav::DocumentManager::Get()->RaiseDocumentEvent(4, m_pDocument);
    // Removing one handler between the two raises separates the lists: first keeps only type 4,
    // while second gets 4 and then 2.
    event->RemoveHandler(&first);
    drav::DocumentManager::Get()->RaiseDocumentEvent(2, m_pDocument);
    event->RemoveHandler(&second);

    using Events = std::vector<std::pair<int, drav::IDocument*>>;
    EXPECT_EQ(first.m_events, (Events{{4, m_pDocument}}));
    EXPECT_EQ(second.m_events, (Events{{4, m_pDocument}, {2, m_pDocument}}));
}

TEST_F(DocumentTest, ClosingADocumentRaisesTheClosingEvent) {
    RecordingHandler handler;
    // The handler is added before the document is created, so it records the opening as well as
    // the closing, hence two events.
    drav::IDocumentManager::Get()->GetDocumentEvent()->AddHandler(&handler);
    drav::Document* doomed = drav::DocumentManager::Get()->CreateDocument();
    drav::RuntimeId id;
    doomed->GetRuntimeId(id);
    drav::DocumentManager::Get()->CloseDocument(id);
    // The handler is a local object, and the fixture closes its own document after this test body
    // has ended. Were it still registered then, the manager would call an object that no longer
    // exists.
    drav::IDocumentManager::Get()->GetDocumentEvent()->RemoveHandler(&handler);

    ASSERT_EQ(handler.m_events.size(), 2u);
    EXPECT_EQ(handler.m_events[0].first, static_cast<int>(drav::DocumentEventType::Opened));
    // The closed document is compared by address only. The cast to IDocument* gives the pair the
    // same type as the recorded one.
    EXPECT_EQ(handler.m_events[1], std::make_pair(static_cast<int>(drav::DocumentEventType::Closing),
                                                  static_cast<drav::IDocument*>(doomed)));
}

TEST_F(DocumentTest, EventSourceCanBeMissing) {
    drav::DocumentManager::Get()->SetDocumentEventAvailable(false);
    EXPECT_EQ(drav::IDocumentManager::Get()->GetDocumentEvent(), nullptr);
    // The switch acts on the shared manager, so it must be turned on again, or later tests would
    // get null from GetDocumentEvent.
    drav::DocumentManager::Get()->SetDocumentEventAvailable(true);
    EXPECT_NE(drav::IDocumentManager::Get()->GetDocumentEvent(), nullptr);
}

}  // namespace
