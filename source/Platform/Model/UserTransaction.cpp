/*
 * Implements a named transaction that reports its name to the document when committed; one that is
 * dropped without a commit records nothing.
 */
#include "drav/Model/UserTransaction.h"

#include "Model/Document.h"

namespace drav {

namespace {

class UserTransaction final : public IUserTransaction {
public:
    UserTransaction(Document* document, std::wstring name) : m_pDocument(document), m_name(std::move(name)) {}
    bool Commit() override {
        // Only the first call records the name; later calls return false.
        if (m_committed) {
            return false;
        }
        m_committed = true;
        m_pDocument->RecordCommittedTransaction(m_name);
        return true;
    }

private:
    // Not owned, so the document must outlive the transaction.
    Document* m_pDocument;
    std::wstring m_name;
    bool m_committed = false;
};

}  // namespace

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* document, const std::wstring& name, bool) {
    Document* concrete = QueryAs<Document>(document);
    if (concrete == nullptr) {
        return nullptr;
    }
    return MakeOwner<UserTransaction>(concrete, name);
}

}  // namespace drav
