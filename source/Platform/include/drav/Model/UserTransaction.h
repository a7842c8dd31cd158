#pragma once

#include <string>

#include "drav/Foundation/OwnerPtr.h"

namespace drav {

class IDocument;

// A change of a document that the user can undo.
class IUserTransaction {
public:
    // Empty without a document.
    static OwnerPtr<IUserTransaction> Create(IDocument* document, const std::wstring& name,
                                             bool showInUndoList);
    virtual ~IUserTransaction() = default;
    virtual bool Commit() = 0;
};

}  // namespace drav
