#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DevService/DebugMode.h"
#include "DevService/WeakReferenceable.h"
#include "Foundation/OwnerPtr.h"
#include "Math/Vector3d.h"
#include "Pick/ISelection.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionInteractionExport.h"
#include "TemporaryDimensionUI/TemporaryDimensionInputEvent.h"
#include "UiView/IUiView.h"
#include "UiView/UiViewEvent.h"

namespace drav {
class IElement;
class ISnap;
}  // namespace drav

namespace qv {

class ITemporaryDimensionCreator;
class ITemporaryDimensionEditor;
class TemporaryDimensionManager;
class TemporaryDimensionReferenceSelector;

// The module's debug modes, constructed when the library loads ("CloseTemporaryDimensionIncrementSnap"
// first) and destroyed when it unloads. Their flags are read afresh at each use; the module never switches
// them, a developer does (drav::DebugMode::Find).
//
// When on, the increment snap never moves a placed point.
extern drav::DebugMode g_closeTemporaryDimensionIncrementSnapDebugMode;
// When on, a click draws the text boxes of the dimensions it tests as model lines.
extern drav::DebugMode g_modelLineForDimensionDebugMode;

// Implemented by the host: told of the values the user types. When either is called, the drive object holds
// the id of the dimension just edited and the value typed for it.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ITemporaryDimensionEventHandler {
public:
    ITemporaryDimensionEventHandler() = default;
    ITemporaryDimensionEventHandler(const ITemporaryDimensionEventHandler&) = default;
    ITemporaryDimensionEventHandler& operator=(const ITemporaryDimensionEventHandler&) = default;
    virtual ~ITemporaryDimensionEventHandler() = default;

    // A typed value was confirmed and accepted by the drive object. Applying it to an existing element is
    // the host's.
    virtual void OnDimensionEnterFinished(drav::IUiView* pUiView,
                                          ITemporaryDimensionDriveObject* pDriveObject) = 0;
    // A value was accepted while the user goes on editing; only for drive objects that update at once.
    virtual void OnDimensionValueChanged(drav::IUiView* pUiView,
                                         ITemporaryDimensionDriveObject* pDriveObject) = 0;
};

}  // namespace qv

// The manager's three platform event handlers. Each forwards one callback to the manager that made it.
class TemporaryDimensionInputEventHandler : public qv::ITemporaryDimensionInputEventHandler {
public:
    explicit TemporaryDimensionInputEventHandler(qv::TemporaryDimensionManager* pManager)
        : m_pManager(pManager) {}
    void On(qv::TemporaryDimensionInputEventArgs* pArgs) override;

private:
    qv::TemporaryDimensionManager* m_pManager;
};

class TemporaryDimensionSelectionChangeEventHandler : public drav::ISelectionChangeEventHandler {
    DRAV_OBJECT_KIND(TemporaryDimensionSelectionChangeEventHandler, drav::ISelectionChangeEventHandler)
public:
    explicit TemporaryDimensionSelectionChangeEventHandler(qv::TemporaryDimensionManager* pManager)
        : m_pManager(pManager) {}
    void On(drav::ISelectionChangeEventArgs* pArgs) override;

private:
    qv::TemporaryDimensionManager* m_pManager;
};

class TemporaryDimensionUiViewEventHandler : public drav::IUiViewEventHandler {
    DRAV_OBJECT_KIND(TemporaryDimensionUiViewEventHandler, drav::IUiViewEventHandler)
public:
    explicit TemporaryDimensionUiViewEventHandler(qv::TemporaryDimensionManager* pManager)
        : m_pManager(pManager) {}
    void On(drav::IUiViewEventArgs* pArgs) override;

private:
    qv::TemporaryDimensionManager* m_pManager;
};

namespace qv {

// The host's entry point: it shows the temporary dimensions of the selected element, or of the element
// being placed, and routes the values typed into them.
//
// Calling order. For selection: construct, AddToSelectionChangeEvent, AddToUiViewEvent and any number of
// AddDimensionEventHandler; the platform's events then drive everything. For a placement: Init(view, proxy)
// (or Reset(proxy) once the manager has its view), UpdateDriveObjectStatus as the placement advances,
// ProcessMouseMove on every cursor move (taking the returned first point), Clear to let go. Before
// destroying the manager, remove the three subscriptions: destruction removes none and ends no edit.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionManager {
public:
    // Makes the three event handlers; subscribes nothing.
    TemporaryDimensionManager();
    // Releases the members in reverse order: the drive object's dimensions leave the document, unredrawn.
    ~TemporaryDimensionManager();
    // The handlers point back at their manager.
    TemporaryDimensionManager(const TemporaryDimensionManager&) = delete;
    TemporaryDimensionManager& operator=(const TemporaryDimensionManager&) = delete;

    // Binds the view and the drive object and builds the selector, the creator and, when an editor creator
    // is installed, a new value editor. The drive object is owned from the call on: a failure before the old
    // one is cleared releases it, a later one keeps what was reached.
    bool Init(drav::IUiView* pUiView, drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject);
    // Replaces the drive object, keeping the view and the value editor; an empty one changes nothing.
    void Reset(drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject);
    // Shows the dimensions of the one selected element of the current view; any other number of selected
    // entries clears them, and an entry that is no element, or one the strategies reject, leaves them.
    void InitBySelection();
    void OnSelectionChangeEvent(drav::ISelectionChangeEventArgs* pArgs);
    // The host's placement advances the status; the manager never does.
    void UpdateDriveObjectStatus(DriveObjectStatus status);
    ITemporaryDimensionDriveObject* GetDriveObject() const { return m_opDriveObject.get(); }
    // Rebuilds a placement's dimensions by status in the view passed. While the first point is picked,
    // pOutPosition (may be null) receives that point as the increment snap may have moved it.
    bool ProcessMouseMove(drav::IUiView* pUiView, const drav::Vector3d& position, const drav::ISnap* pSnap,
                          drav::Vector3d* pOutPosition);
    // ClearTemporaryDimensions, then lets go of the drive object, the creator and the selector.
    void Clear();
    // Ends an active edit, deletes the drive object's dimensions and redraws the manager's view.
    void ClearTemporaryDimensions();

    void AddToSelectionChangeEvent(drav::ISelectionChangeEvent* pSelectionEvent);
    void RemoveFromSelectionChangeEvent(drav::ISelectionChangeEvent* pSelectionEvent);
    void AddToUiViewEvent(drav::IUiViewEvent* pUiViewEvent);
    void RemoveFromUiViewEvent(drav::IUiViewEvent* pUiViewEvent);
    void AddToInputEvent(ITemporaryDimensionInputEvent* pInputEvent);
    void RemoveFromInputEvent(ITemporaryDimensionInputEvent* pInputEvent);
    // Not owned; each handler once, in the order added, for the manager's life.
    void AddDimensionEventHandler(ITemporaryDimensionEventHandler* pHandler);

    // A click (world position) on the text of an editable dimension starts the editor there. The caller
    // sets `handled` beforehand: a failed check leaves it as it was.
    void MouseClick(drav::IUiView* pUiView, const drav::Vector3d& position, bool& handled);
    // Starts the editor on that temporary dimension's element, then on the drive object's other editable
    // dimensions.
    bool EditTemporaryDimension(drav::IElement* pElement);
    // A digit key (virtual-key code) starts the editor on the editable dimensions; any other key does not.
    bool ProcessKeyEvent(drav::IUiView* pUiView, int key);
    void OnTemporaryDimensionInputEvent(TemporaryDimensionInputEventArgs* pArgs);
    void OnUiViewEvent(drav::IUiViewEventArgs* pArgs);

private:
    bool ProcessSelectedStatus(drav::IUiView* pUiView);
    bool ProcessSelectingFirstPointStatus(drav::IUiView* pUiView, const drav::Vector3d& position,
                                          const drav::ISnap* pSnap, drav::Vector3d* pOutPosition);
    bool ProcessSelectingSecondPointStatus(drav::IUiView* pUiView, const drav::Vector3d& position,
                                           const drav::ISnap* pSnap);
    bool ProcessSelectingThirdPointStatus(drav::IUiView* pUiView, const drav::Vector3d& position,
                                          const drav::ISnap* pSnap);
    // The second and third points: the pending point follows the cursor, then the self dimensions.
    bool ProcessSelectingNextPointStatus(DriveObjectStatus status, drav::IUiView* pUiView,
                                         const drav::Vector3d& position, const drav::ISnap* pSnap,
                                         const std::string& function);
    void UpdateView();

    void OnDimensionEnterFinished();
    void OnDimensionValueChanged();
    // Calls `notify` of every host handler with the view and drive object held when it starts, and stops
    // early when a handler made the manager let go of either.
    void NotifyDimensionEventHandlers(
        void (ITemporaryDimensionEventHandler::*notify)(drav::IUiView*, ITemporaryDimensionDriveObject*),
        const std::string& function);
    // Every change of the drive object goes through here, so that a loop over the host's handlers can tell
    // that a handler replaced it, even by one at the same address.
    void SetDriveObject(drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject);

    drav::WeakPtr<drav::IUiView> m_uiView;
    drav::OwnerPtr<ITemporaryDimensionEditor> m_dimensionEditor;
    drav::OwnerPtr<ITemporaryDimensionDriveObject> m_opDriveObject;
    drav::OwnerPtr<ITemporaryDimensionCreator> m_opTemporaryDimensionCreator;
    drav::OwnerPtr<TemporaryDimensionReferenceSelector> m_opTemporaryDimensionReferenceSelector;
    drav::OwnerPtr<TemporaryDimensionInputEventHandler> m_opInputEventHandler;
    drav::OwnerPtr<TemporaryDimensionSelectionChangeEventHandler> m_opSelectionChangeEventHandler;
    drav::OwnerPtr<TemporaryDimensionUiViewEventHandler> m_opUiViewEventHandler;
    std::vector<ITemporaryDimensionEventHandler*> m_dimensionEventHandlers;
    // Changes whenever the drive object does.
    std::uint64_t m_driveObjectSerial = 0;
};

}  // namespace qv
