#pragma once

namespace drav {

class IUiDocument;
class IUiView;
class IUiViewEvent;

// The user interface's documents and views: which are current, and the events of the views.
class IUiDocumentViewManager {
public:
    // Never null.
    static IUiDocumentViewManager* Get();
    virtual ~IUiDocumentViewManager() = default;

    // Null when none is current.
    virtual IUiView* GetCurrentUiView() const = 0;
    virtual IUiDocument* GetCurrentUiDocument() const = 0;
    virtual IUiViewEvent* GetUiViewEvent() = 0;
};

}  // namespace drav
