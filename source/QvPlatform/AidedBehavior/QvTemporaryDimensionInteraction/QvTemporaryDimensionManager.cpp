/*
 * Keeps the temporary dimensions of one drive object in step with the selection, the cursor,
 * clicks, keys and typed values. A new selection or a call of Init sets up view, drive object,
 * reference selector, creator and value editor; ProcessSelectedStatus or ProcessMouseMove then
 * refreshes the reference candidates and has the creator build the dimensions. A click on a
 * value's text box or a digit key opens the editor, whose input comes back through
 * OnTemporaryDimensionInputEvent, updates the drive object and is passed on to the registered
 * handlers. Init has to come first: moves, clicks and keys do nothing without a drive object.
 */
#include "QvTemporaryDimensionManager.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "DevService/StringUtil.h"
#include "DevService/TranslatorManager.h"
#include "Foundation/Constants.h"
#include "Geometry/AlgorithmPositionJudge.h"
#include "Geometry/AlgorithmProject.h"
#include "Geometry/ICurve2d.h"
#include "Geometry/ILine3d.h"
#include "Geometry/IPlane.h"
#include "Geometry/IPolyCurve.h"
#include "Geometry/IPolygon.h"
#include "Math/Coordinate3d.h"
#include "Math/Vector2d.h"
#include "Model/IDocument.h"
#include "Model/IElement.h"
#include "Model/ModelLine.h"
#include "Model/ModelView.h"
#include "Model/UserTransaction.h"
#include "QvTemporaryDimensionCreator.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionPointUtils.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "TemporaryDimension/TemporaryDimensionBase.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsUtils.h"
#include "TemporaryDimensionUI/ITemporaryDimensionEditor.h"
#include "UiView/IUiDocument.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/UiViewUtility.h"

// The event is given this small object rather than the manager, so the manager need not be a
// handler itself; each On only forwards to the manager it was built with.
void TemporaryDimensionInputEventHandler::On(qv::TemporaryDimensionInputEventArgs* pArgs) {
    if (m_pManager != nullptr) {
        m_pManager->OnTemporaryDimensionInputEvent(pArgs);
    }
}

// The arguments serve only as a null test. InitBySelection reads the selection from ISelection, so
// what the event says about the change is not used.
void TemporaryDimensionSelectionChangeEventHandler::On(drav::ISelectionChangeEventArgs* pArgs) {
    if (m_pManager != nullptr && pArgs != nullptr) {
        m_pManager->InitBySelection();
    }
}

void TemporaryDimensionUiViewEventHandler::On(drav::IUiViewEventArgs* pArgs) {
    if (m_pManager != nullptr) {
        m_pManager->OnUiViewEvent(pArgs);
    }
}

namespace qv {

namespace {

// The debug-mode group of the temporary-dimension tools.
constexpr auto TemporaryDimensionDebugModeGroup = static_cast<drav::DebugModeGroup::EnDebugModeGroupType>(25);

// What the value editor's input event carries.
constexpr int VALUE_CHANGED_INPUT = 0;
constexpr int ENTRY_FINISHED_INPUT = 1;

// The text box of a dimension's value, for hit testing: a rectangle in the plane of the dimension's frame,
// as wide as half a character per character and one character high, centred one text height above the
// frame's origin. Corners in order, counter-clockwise from the upper right; edge i runs from corner i to
// corner i + 1.
struct TextBox {
    // The size is worked out in pixels and then turned into world lengths for this view, so the
    // box has to be built anew for each test: after a zoom the same text covers another world
    // width.
    static TextBox Of(const drav::IUiView* pUiView, const TemporaryDimensionBase& dimension) {
        drav::Coordinate3d frame;
        dimension.GetCoordinate(frame);
        const double charSize = TemporaryDimensionGraphicsUtils::GetTextCharSize();
        // The value is written out with the dimension's own precision because the decimals count
        // towards the width. With five characters and a character size of 20 the box is 5 * 20 *
        // 0.5 = 50 pixels wide and 20 high; a fraction of a pixel is cut off, so 22.5 becomes 22.
        const std::size_t charCount =
            drav::StringUtil::ToWString(dimension.GetValue(),
                                        TemporaryDimensionGraphicsUtils::GetDimensionPrecision())
                .size();
        const double width = drav::UiViewUtility::ComputeWorldWidthFromPixel(
            pUiView, static_cast<int>(static_cast<double>(charCount) * charSize * 0.5));
        const double height =
            drav::UiViewUtility::ComputeWorldWidthFromPixel(pUiView, static_cast<int>(charSize));
        // At one world unit per pixel, a box 50 wide and 20 high gets its centre at (0, 20) in the
        // frame, and its corners at (25, 30), (-25, 30), (-25, 10) and (25, 10).
        const drav::Vector3d centre = frame.GetOrigin() + frame.GetY() * height;
        const drav::Vector3d halfX = frame.GetX() * (width / 2.0);
        const drav::Vector3d halfY = frame.GetY() * (height / 2.0);
        return {
            {centre + halfX + halfY, centre - halfX + halfY, centre - halfX - halfY, centre + halfX - halfY}};
    }

    // The remainder leads edge 3 from corner 3 back to corner 0, so the four edges close into a
    // loop, as the polygon of the hit test needs.
    drav::OwnerPtr<drav::ILine3d> Edge(std::size_t index) const {
        return drav::ILine3d::Create(corners[index], corners[(index + 1) % 4]);
    }

    drav::Vector3d corners[4];
};

// While "ModelLineForDimension" is on, each tested edge of a text box is drawn as a model line, in a
// transaction of its own.
void DrawModelLineForDimension(drav::IDocument* pDocument, const drav::ICurve3d* edge) {
    drav::OwnerPtr<drav::IUserTransaction> opTransaction = drav::IUserTransaction::Create(
        pDocument, drav::TranslatorManager::Get()->Translate(L"QvTemporaryDimensionInteraction", L"测试"),
        true);
    drav::IModelLine::Create(pDocument, edge, drav::ElementCreationOptions::Normal);
    if (opTransaction) {
        opTransaction->Commit();
    }
}

// Adds the handler to the event, or removes it; a missing event is reported with `message`.
template <class Event, class Handler>
void ChangeSubscription(Event* pEvent, bool (Event::*change)(Handler*), std::common_type_t<Handler>* pHandler,
                        const wchar_t* message, const std::string& function) {
    // The handler type is deduced from the member pointer alone, since common_type_t keeps
    // pHandler out of the deduction; a pointer to a derived handler then converts by itself. The
    // function name is handed in so that the warning names the method that was called and not this
    // helper.
    if (pEvent == nullptr) {
        QV_DEBUG_WARN_IN(function, message);
        return;
    }
    (pEvent->*change)(pHandler);
}

// Covers the digit row and the numeric keypad, whose codes form two separate runs: 0x35 and 0x65
// both mean the digit 5. Letters lie between the runs and are refused.
bool IsDigitKey(int key) {
    constexpr int MAIN_KEYBOARD_0 = 0x30;
    constexpr int MAIN_KEYBOARD_9 = 0x39;
    constexpr int NUMERIC_KEYPAD_0 = 0x60;
    constexpr int NUMERIC_KEYPAD_9 = 0x69;
    return (key >= MAIN_KEYBOARD_0 && key <= MAIN_KEYBOARD_9) ||
           (key >= NUMERIC_KEYPAD_0 && key <= NUMERIC_KEYPAD_9);
}

}  // namespace

// Defined in one translation unit, in this order, so that they are constructed in this order at load.
drav::DebugMode g_closeTemporaryDimensionIncrementSnapDebugMode(L"CloseTemporaryDimensionIncrementSnap",
                                                                L"不使用临时尺寸增量捕捉",
                                                                TemporaryDimensionDebugModeGroup,
                                                                L"QvTemporaryDimensionInteraction",
                                                                L"" __DATE__, L"");
// The empty wide literal in front of __DATE__ makes the joined literal wide; __DATE__ alone is a
// narrow string.
drav::DebugMode g_modelLineForDimensionDebugMode(L"ModelLineForDimension", L"调试显示临时尺寸框",
                                                 TemporaryDimensionDebugModeGroup,
                                                 L"QvTemporaryDimensionInteraction", L"" __DATE__, L"");

// The handlers are made once and live as long as the manager keeps them. Adding and removing pass
// the same pointer, which is how an event can find the handler again, so they must not be made
// anew while subscribed.
TemporaryDimensionManager::TemporaryDimensionManager() {
    m_opInputEventHandler = drav::MakeOwner<TemporaryDimensionInputEventHandler>(this);
    m_opSelectionChangeEventHandler = drav::MakeOwner<TemporaryDimensionSelectionChangeEventHandler>(this);
    m_opUiViewEventHandler = drav::MakeOwner<TemporaryDimensionUiViewEventHandler>(this);
}

TemporaryDimensionManager::~TemporaryDimensionManager() = default;

// Every change of the drive object has to go through here, the change to null included. The serial
// lets a caller see after a callback that the object was replaced, which comparing pointers could
// miss when a new object lands at the old address. An Init raises it twice, once in Clear and once
// for the new object, for example from 7 to 9.
void TemporaryDimensionManager::SetDriveObject(drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject) {
    ++m_driveObjectSerial;
    m_opDriveObject = std::move(opDriveObject);
}

void TemporaryDimensionManager::AddToSelectionChangeEvent(drav::ISelectionChangeEvent* pSelectionEvent) {
    ChangeSubscription(pSelectionEvent, &drav::ISelectionChangeEvent::AddHandler,
                       m_opSelectionChangeEventHandler.get(), L"pSelectionEvent为空", QV_FUNCTION_NAME);
}

void TemporaryDimensionManager::RemoveFromSelectionChangeEvent(drav::ISelectionChangeEvent* pSelectionEvent) {
    ChangeSubscription(pSelectionEvent, &drav::ISelectionChangeEvent::RemoveHandler,
                       m_opSelectionChangeEventHandler.get(), L"pSelectionEvent为空", QV_FUNCTION_NAME);
}

void TemporaryDimensionManager::AddToUiViewEvent(drav::IUiViewEvent* pUiViewEvent) {
    ChangeSubscription(pUiViewEvent, &drav::IUiViewEvent::AddHandler, m_opUiViewEventHandler.get(),
                       L"pUiViewEvent为空", QV_FUNCTION_NAME);
}

void TemporaryDimensionManager::RemoveFromUiViewEvent(drav::IUiViewEvent* pUiViewEvent) {
    ChangeSubscription(pUiViewEvent, &drav::IUiViewEvent::RemoveHandler, m_opUiViewEventHandler.get(),
                       L"pUiViewEvent为空", QV_FUNCTION_NAME);
}

void TemporaryDimensionManager::AddToInputEvent(ITemporaryDimensionInputEvent* pInputEvent) {
    ChangeSubscription(pInputEvent, &ITemporaryDimensionInputEvent::AddHandler, m_opInputEventHandler.get(),
                       L"pInputEvent为空", QV_FUNCTION_NAME);
}

void TemporaryDimensionManager::RemoveFromInputEvent(ITemporaryDimensionInputEvent* pInputEvent) {
    ChangeSubscription(pInputEvent, &ITemporaryDimensionInputEvent::RemoveHandler,
                       m_opInputEventHandler.get(), L"pInputEvent为空", QV_FUNCTION_NAME);
}

// The list holds plain pointers and does not own them, so a handler must outlive its use here.
// Handlers are told in the order they were added, and one added twice is still told once per
// value.
void TemporaryDimensionManager::AddDimensionEventHandler(ITemporaryDimensionEventHandler* pHandler) {
    if (pHandler == nullptr) {
        QV_DEBUG_WARN(L"pHandler为空");
        return;
    }
    if (std::find(m_dimensionEventHandlers.begin(), m_dimensionEventHandlers.end(), pHandler) ==
        m_dimensionEventHandlers.end()) {
        m_dimensionEventHandlers.push_back(pHandler);
    }
}

void TemporaryDimensionManager::OnSelectionChangeEvent(drav::ISelectionChangeEventArgs* pArgs) {
    if (pArgs != nullptr) {
        InitBySelection();
    }
}

// Goes from the current document and view to the single selected node's element, asks the strategy
// manager whether it gets dimensions, and then hands a new drive object to Init and
// ProcessSelectedStatus.
void TemporaryDimensionManager::InitBySelection() {
    drav::IUiDocumentViewManager* pUiDocViewManager = drav::IUiDocumentViewManager::Get();
    drav::IUiDocument* pUiDoc = pUiDocViewManager->GetCurrentUiDocument();
    if (pUiDoc == nullptr) {
        QV_DEBUG_WARN(L"pUiDoc为空");
        return;
    }
    drav::IDocument* pDoc = pUiDoc->GetDbDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return;
    }
    drav::IUiView* pUiView = pUiDocViewManager->GetCurrentUiView();
    if (pUiView == nullptr) {
        QV_DEBUG_WARN(L"pUiView为空");
        return;
    }
    const drav::GraphicsNodeReferenceSet& selected = drav::ISelection::Get()->GetGraphicsNodeReferences();
    // Counts graphics nodes, not elements, so two nodes of one element already count as several.
    // With none or several the dimensions vanish, but drive object, creator and selector stay
    // until the next Init or Clear.
    if (selected.size() != 1) {
        ClearTemporaryDimensions();
        return;
    }
    drav::ElementId elementId;
    (*selected.begin())->GetElementId(elementId);
    drav::IElement* pElement = pDoc->GetElement(elementId);
    if (pElement == nullptr) {
        return;
    }
    if (pElement->GetBasicInformation() == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return;
    }
    if (!TemporaryDimensionReferenceStrategyManager::Get()->NeedToCreateTemporaryDimension(
            pUiView->GetModelView(), pElement)) {
        return;
    }
    drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject =
        drav::MakeOwner<TemporaryDimensionDriveObject>(pElement);
    // A selected element is changed by the host once the entry is finished, not while the user types.
    opDriveObject->SetAutoUpdateWhenSwitchDimension(false);
    // Has to be set before ProcessSelectedStatus, which refuses any other status.
    opDriveObject->SetStatus(DriveObjectStatus::Selected);
    // The result is not needed here: ProcessSelectedStatus tests drive object, selector and
    // creator itself. If only the editor could not be made, the dimensions are still built and
    // shown, they just cannot be typed into.
    Init(pUiView, std::move(opDriveObject));
    ProcessSelectedStatus(pUiView);
}

// Takes over the drive object and makes everything that depends on it. False comes with a debug
// warning; true also covers the case that there is no editor creator.
bool TemporaryDimensionManager::Init(drav::IUiView* pUiView,
                                     drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject) {
    if (pUiView == nullptr) {
        QV_DEBUG_WARN(L"pCurrentView为空");
        return false;
    }
    if (!opDriveObject) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    drav::IUiDocument* pUiDoc = pUiView->GetUiDocument();
    if (pUiDoc == nullptr) {
        QV_DEBUG_WARN(L"pUiDoc为空");
        return false;
    }
    // The tests above come first so that a refused call leaves the present setup as it was. Clear
    // runs before the new view is stored, because its redraw must go to the former view, where the
    // old dimensions were shown.
    Clear();
    m_uiView = pUiView;
    SetDriveObject(std::move(opDriveObject));
    // Uses the member, since the parameter was emptied by the move. The selector is built from the
    // drive object, so the two are replaced together, here as in Reset and Clear.
    m_opTemporaryDimensionReferenceSelector =
        drav::MakeOwner<TemporaryDimensionReferenceSelector>(pUiDoc->GetDbDocument(), m_opDriveObject.get());
    // The creator depends on the kind of drive object. A failure from here on returns false with
    // view, drive object and selector already in place.
    m_opTemporaryDimensionCreator = TemporaryDimensionCreatorFactory::Create(m_opDriveObject->GetType());
    if (!m_opTemporaryDimensionCreator) {
        QV_DEBUG_WARN(L"m_opTemporaryDimensionCreator为空");
        return false;
    }
    ITemporaryDimensionEditorCreator* pEditorCreator =
        TemporaryDimensionReferenceStrategyManager::Get()->GetEditorCreator();
    if (pEditorCreator == nullptr) {
        // Without a creator nothing can be typed; an editor of an earlier Init stays in use.
        return true;
    }
    m_dimensionEditor = pEditorCreator->CreateEditor();
    if (!m_dimensionEditor) {
        QV_DEBUG_WARN(L"m_dimensionEditor为空");
        return false;
    }
    TemporaryDimensionEditorInput input;
    input.uiViewId = pUiView->GetId();
    m_dimensionEditor->SetInput(&input);
    // The same handler object is subscribed to each new editor's event; OnUiViewEvent takes it off
    // again when a view is deactivated.
    AddToInputEvent(m_dimensionEditor->GetInputEvent());
    return true;
}

// Exchanges the drive object but keeps the view and the editor with its subscription, so typed
// values go to the new object from now on. An empty pointer is ignored and changes nothing.
void TemporaryDimensionManager::Reset(drav::OwnerPtr<ITemporaryDimensionDriveObject> opDriveObject) {
    if (!opDriveObject) {
        return;
    }
    Clear();
    SetDriveObject(std::move(opDriveObject));
    // Made before the view is looked at, since it needs only the type. The selector needs the
    // view's document; without a view it stays empty after Clear, and ProcessMouseMove then
    // refuses to work.
    m_opTemporaryDimensionCreator = TemporaryDimensionCreatorFactory::Create(m_opDriveObject->GetType());
    drav::IUiView* pUiView = m_uiView.Get();
    if (pUiView == nullptr) {
        QV_DEBUG_WARN(L"m_uiView为空");
        return;
    }
    drav::IUiDocument* pUiDoc = pUiView->GetUiDocument();
    if (pUiDoc == nullptr) {
        QV_DEBUG_WARN(L"pUiDoc为空");
        return;
    }
    m_opTemporaryDimensionReferenceSelector =
        drav::MakeOwner<TemporaryDimensionReferenceSelector>(pUiDoc->GetDbDocument(), m_opDriveObject.get());
}

// The dimensions have to go first, because they are reached through the drive object that the next
// step lets go. View and editor are kept, which Reset relies on.
void TemporaryDimensionManager::Clear() {
    ClearTemporaryDimensions();
    SetDriveObject(nullptr);
    m_opTemporaryDimensionCreator = nullptr;
    m_opTemporaryDimensionReferenceSelector = nullptr;
}

// Removes the dimensions only; drive object, creator and selector stay, so the next mouse move can
// build new ones from them. It runs on each move while a point is being picked.
void TemporaryDimensionManager::ClearTemporaryDimensions() {
    // The editor was given the ids of dimensions that are about to be cleared, so a running edit
    // is ended while they still exist.
    if (m_dimensionEditor && m_dimensionEditor->IsEditing()) {
        m_dimensionEditor->EndEdit();
    }
    if (m_opDriveObject) {
        m_opDriveObject->ClearTemporaryDimensions();
    }
    UpdateView();
}

// A missing view is normal here and gets no warning: Init calls Clear before it stores its view.
void TemporaryDimensionManager::UpdateView() {
    drav::IUiView* pUiView = m_uiView.Get();
    if (pUiView == nullptr) {
        return;
    }
    if (drav::IUiDocument* pUiDoc = pUiView->GetUiDocument()) {
        pUiDoc->UpdateView(false);
    }
}

// The status decides which branch ProcessMouseMove takes. That method makes no SetStatus call of
// its own, so the host has to move it on after each picked point.
void TemporaryDimensionManager::UpdateDriveObjectStatus(DriveObjectStatus status) {
    if (m_opDriveObject) {
        m_opDriveObject->SetStatus(status);
    }
}

// Builds the dimensions of a selected element: first those of the element itself, then those to
// its references. If the second step fails, what the first one made is not undone here.
bool TemporaryDimensionManager::ProcessSelectedStatus(drav::IUiView* pUiView) {
    if (!m_opDriveObject) {
        QV_DEBUG_WARN(L"m_opDriveObject为空");
        return false;
    }
    if (m_opDriveObject->GetStatus() != DriveObjectStatus::Selected) {
        QV_DEBUG_WARN(L"状态不匹配");
        return false;
    }
    // Only the type matters, the pointer is not used further: a drive object of another kind has
    // no selected element to measure.
    if (drav::QueryAs<TemporaryDimensionDriveObject>(m_opDriveObject.get()) == nullptr) {
        QV_DEBUG_WARN(L"pDriveObject为空");
        return false;
    }
    if (!m_opTemporaryDimensionReferenceSelector) {
        QV_DEBUG_WARN(L"m_opTemporaryDimensionReferenceSelector为空");
        return false;
    }
    // Has to run before the creator, which takes its references from the selector.
    m_opTemporaryDimensionReferenceSelector->RefreshCandidates(pUiView);
    if (!m_opTemporaryDimensionCreator) {
        QV_DEBUG_WARN(L"m_opTemporaryDimensionCreator为空");
        return false;
    }
    if (!m_opTemporaryDimensionCreator->CreateSelfDimension(
            pUiView, m_opTemporaryDimensionReferenceSelector.get(), m_opDriveObject.get())) {
        QV_DEBUG_WARN(L"创建自身尺寸标注失败");
        return false;
    }
    if (!m_opTemporaryDimensionCreator->CreateReferenceDimension(
            pUiView, m_opTemporaryDimensionReferenceSelector.get(), m_opDriveObject.get())) {
        QV_DEBUG_WARN(L"创建参照尺寸标注失败");
        return false;
    }
    return true;
}

// False means that a precondition or the step itself failed; a status that asks for no work gives
// true. pOutPosition is written only while the first point is picked and otherwise keeps the
// caller's value, so the caller should set it beforehand.
bool TemporaryDimensionManager::ProcessMouseMove(drav::IUiView* pUiView, const drav::Vector3d& position,
                                                 const drav::ISnap* pSnap, drav::Vector3d* pOutPosition) {
    if (!m_opDriveObject) {
        QV_DEBUG_WARN(L"m_opDriveObject为空");
        return false;
    }
    if (!m_opTemporaryDimensionReferenceSelector) {
        QV_DEBUG_WARN(L"m_opTemporaryDimensionReferenceSelector为空");
        return false;
    }
    // A cursor at no place would become a pending point, and every dimension built from it would be void.
    if (!IsFinitePoint(position)) {
        QV_DEBUG_WARN(L"position无效");
        return false;
    }
    m_opTemporaryDimensionReferenceSelector->RefreshCandidates(pUiView);
    bool updated = true;
    switch (m_opDriveObject->GetStatus()) {
        case DriveObjectStatus::Initial:
            return true;
        case DriveObjectStatus::SelectingFirstPoint:
            updated = ProcessSelectingFirstPointStatus(pUiView, position, pSnap, pOutPosition);
            break;
        case DriveObjectStatus::SelectingSecondPoint:
            updated = ProcessSelectingSecondPointStatus(pUiView, position, pSnap);
            break;
        case DriveObjectStatus::SelectingThirdPoint:
            updated = ProcessSelectingThirdPointStatus(pUiView, position, pSnap);
            break;
        case DriveObjectStatus::Selected:
            QV_DEBUG_WARN(L"异常状态");
            return true;
        default: {
            // The host may set 5 and 6, which mean nothing here; any other value is a fault.
            const auto status = static_cast<std::int32_t>(m_opDriveObject->GetStatus());
            if (status != 5 && status != 6) {
                QV_DEBUG_WARN(L"异常状态");
            }
            return true;
        }
    }
    if (!updated) {
        QV_DEBUG_WARN(L"状态更新失败");
        return false;
    }
    return true;
}

// Shows the distances from the pending first point to its references. There is no dimension of the
// element itself yet, since that takes at least two points.
bool TemporaryDimensionManager::ProcessSelectingFirstPointStatus(drav::IUiView* pUiView,
                                                                 const drav::Vector3d& position,
                                                                 const drav::ISnap* pSnap,
                                                                 drav::Vector3d* pOutPosition) {
    if (!m_opDriveObject) {
        QV_DEBUG_WARN(L"m_opDriveObject为空");
        return false;
    }
    if (m_opDriveObject->GetStatus() != DriveObjectStatus::SelectingFirstPoint) {
        QV_DEBUG_WARN(L"状态不匹配");
        return false;
    }
    if (!m_opTemporaryDimensionCreator) {
        QV_DEBUG_WARN(L"m_opTemporaryDimensionCreator为空");
        return false;
    }
    ClearTemporaryDimensions();
    auto* pProxyDriveObject = drav::QueryAs<ITemporaryDimensionProxyDriveObject>(m_opDriveObject.get());
    if (pProxyDriveObject == nullptr) {
        QV_DEBUG_WARN(L"proxyDriveObject为空");
        return false;
    }
    // Must precede the creation: the creator is not given the cursor position and can only learn
    // it from the drive object. Created first, the dimensions would measure from the place of the
    // previous move.
    pProxyDriveObject->UpdatePoint(0, position, pSnap);
    if (!m_opTemporaryDimensionCreator->CreateReferenceDimension(
            pUiView, m_opTemporaryDimensionReferenceSelector.get(), pProxyDriveObject)) {
        QV_DEBUG_WARN(L"创建参照尺寸标注失败");
        return false;
    }
    if (pOutPosition != nullptr) {
        // The increment snap may have moved the point the cursor gave.
        *pOutPosition = pProxyDriveObject->GetReferencePoint(0);
    }
    return true;
}

bool TemporaryDimensionManager::ProcessSelectingSecondPointStatus(drav::IUiView* pUiView,
                                                                  const drav::Vector3d& position,
                                                                  const drav::ISnap* pSnap) {
    return ProcessSelectingNextPointStatus(DriveObjectStatus::SelectingSecondPoint, pUiView, position, pSnap,
                                           QV_FUNCTION_NAME);
}

bool TemporaryDimensionManager::ProcessSelectingThirdPointStatus(drav::IUiView* pUiView,
                                                                 const drav::Vector3d& position,
                                                                 const drav::ISnap* pSnap) {
    return ProcessSelectingNextPointStatus(DriveObjectStatus::SelectingThirdPoint, pUiView, position, pSnap,
                                           QV_FUNCTION_NAME);
}

// Common part of the second and third point. Once a first point stands, the element's own
// dimensions are shown in place of those to references. The caller passes its own name in so that
// warnings tell the two apart.
bool TemporaryDimensionManager::ProcessSelectingNextPointStatus(DriveObjectStatus status,
                                                                drav::IUiView* pUiView,
                                                                const drav::Vector3d& position,
                                                                const drav::ISnap* pSnap,
                                                                const std::string& function) {
    if (!m_opDriveObject) {
        QV_DEBUG_WARN_IN(function, L"m_opDriveObject为空");
        return false;
    }
    if (m_opDriveObject->GetStatus() != status) {
        QV_DEBUG_WARN_IN(function, L"状态不匹配");
        return false;
    }
    if (!m_opTemporaryDimensionCreator) {
        QV_DEBUG_WARN_IN(function, L"m_opTemporaryDimensionCreator为空");
        return false;
    }
    auto* pProxyDriveObject = drav::QueryAs<ITemporaryDimensionProxyDriveObject>(m_opDriveObject.get());
    if (pProxyDriveObject == nullptr) {
        QV_DEBUG_WARN_IN(function, L"proxyDriveObject为空");
        return false;
    }
    // The pending point is the one after those already picked: 1 for the second point, 2 for the third.
    const int pendingIndex =
        static_cast<int>(status) - static_cast<int>(DriveObjectStatus::SelectingFirstPoint);
    // The index holds only while the three picking statuses have consecutive values in this order;
    // a status inserted between them would send the cursor to the wrong point.
    pProxyDriveObject->UpdatePoint(pendingIndex, position, pSnap);
    ClearTemporaryDimensions();
    if (!m_opTemporaryDimensionCreator->CreateSelfDimension(
            pUiView, m_opTemporaryDimensionReferenceSelector.get(), pProxyDriveObject)) {
        QV_DEBUG_WARN_IN(function, L"创建自身尺寸标注失败");
        return false;
    }
    return true;
}

// Opens the editor when the click falls on the text box of an editable dimension. The boxes are
// tested in list order and the first one hit wins, so where two overlap the earlier dimension is
// edited.
void TemporaryDimensionManager::MouseClick(drav::IUiView* pUiView, const drav::Vector3d& position,
                                           bool& handled) {
    if (pUiView == nullptr) {
        QV_DEBUG_WARN(L"pCurrentView为空");
        return;
    }
    if (!m_opDriveObject || !m_dimensionEditor) {
        handled = false;
        return;
    }
    drav::IModelView* pModelView = pUiView->GetModelView();
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return;
    }
    // The test is made in two dimensions: box and click are both projected onto this plane, so a
    // difference in depth between them does not matter.
    drav::OwnerPtr<drav::IPlane> opWorkPlane;
    pModelView->GetWorkPlane(opWorkPlane);
    if (!opWorkPlane) {
        QV_DEBUG_WARN(L"opWorkPlane为空");
        return;
    }
    for (TemporaryDimensionBase* pDimension : m_opDriveObject->GetEditableTemporaryDimensions()) {
        if (pDimension == nullptr) {
            continue;
        }
        const TextBox box = TextBox::Of(pUiView, *pDimension);
        std::vector<drav::OwnerPtr<drav::ICurve2d>> projectedEdges;
        for (std::size_t index = 0; index < 4; ++index) {
            const drav::OwnerPtr<drav::ILine3d> edge = box.Edge(index);
            projectedEdges.push_back(drav::AlgorithmProject::Project(edge.get(), opWorkPlane.get()));
            // These lines are committed to the document and stay there. Testing stops at the first
            // hit, so a click into the second dimension's box leaves 8 lines, one into the first
            // leaves 4.
            if (g_modelLineForDimensionDebugMode.IsEnabled()) {
                DrawModelLineForDimension(pModelView->GetDocument(), edge.get());
            }
        }
        // Projection works on curves, so the click is carried along as the start point of a line;
        // the corner merely gives that line its other end.
        const drav::OwnerPtr<drav::ILine3d> clickToCorner = drav::ILine3d::Create(position, box.corners[0]);
        const drav::OwnerPtr<drav::ICurve2d> opClikPtToBoxPt1Curve =
            drav::AlgorithmProject::Project(clickToCorner.get(), opWorkPlane.get());
        if (!opClikPtToBoxPt1Curve) {
            QV_DEBUG_WARN(L"opClikPtToBoxPt1Curve为空");
            return;
        }
        drav::Vector2d clickPoint;
        opClikPtToBoxPt1Curve->GetStartPoint(clickPoint);
        drav::OwnerPtr<drav::IPolygon> opPolygon = drav::IPolygon::Create();
        opPolygon->AddPolyCurve(drav::IPolyCurve::Create(std::move(projectedEdges)));
        // The edges were added in loop order, which makes them one closed outline. A click on the
        // outline, within the tolerance, counts as a hit as well.
        const drav::PointPolygonPositionTypes position2d = drav::AlgorithmPositionJudge::GetPosition(
            clickPoint, opPolygon.get(), drav::Constants::DISTANCE_ITERATION_EPS);
        if (position2d != drav::PointPolygonPositionTypes::Inside &&
            position2d != drav::PointPolygonPositionTypes::OnBorder) {
            continue;
        }
        drav::IElement* pElement = pDimension->GetOwnerElement();
        if (pElement == nullptr) {
            handled = false;
            return;
        }
        EditTemporaryDimension(pElement);
        handled = true;
        return;
    }
    // Reached when no box was hit, also with an empty list, so the host can use the click for
    // something else.
    handled = false;
}

// Gives the editor a list of ids with the wanted dimension in front. With A, B and C editable and
// B asked for, the list is B, A, C.
bool TemporaryDimensionManager::EditTemporaryDimension(drav::IElement* pElement) {
    if (!m_dimensionEditor) {
        QV_DEBUG_WARN(L"m_dimensionEditor为空");
        return false;
    }
    // In spite of its name this returns the dimension behind the element, or null when the element
    // is none.
    const TemporaryDimensionBase* pTemporaryDimension =
        TemporaryDimensionUtils::IsTemporaryDimension(pElement);
    if (pTemporaryDimension == nullptr) {
        QV_DEBUG_WARN(L"pTemporaryDimension为空");
        return false;
    }
    if (!m_opDriveObject) {
        QV_DEBUG_WARN(L"m_opDriveObject为空");
        return false;
    }
    // The dimension asked for is edited first; it need not be one of the drive object's own.
    std::vector<drav::ElementId> ids{pTemporaryDimension->GetDimensionId()};
    for (const TemporaryDimensionBase* pDimension : m_opDriveObject->GetEditableTemporaryDimensions()) {
        if (pDimension == nullptr) {
            QV_DEBUG_WARN(L"temporaryDimension为空");
            continue;
        }
        // The wanted dimension is usually in the list too; it already stands in front and must not
        // appear twice.
        if (pDimension->GetDimensionId() != ids.front()) {
            ids.push_back(pDimension->GetDimensionId());
        }
    }
    m_dimensionEditor->Edit(ids);
    return true;
}

// Lets the user start typing a value without clicking a dimension first. True means that the key
// was a digit and counts as used, even when no dimension is editable. The digit itself is not
// passed to the editor here, only the ids in list order.
bool TemporaryDimensionManager::ProcessKeyEvent(drav::IUiView*, int key) {
    if (!m_dimensionEditor) {
        return false;
    }
    if (!m_opDriveObject) {
        QV_DEBUG_WARN(L"m_opDriveObject为空");
        return false;
    }
    if (!IsDigitKey(key)) {
        return false;
    }
    std::vector<drav::ElementId> ids;
    for (const TemporaryDimensionBase* pDimension : m_opDriveObject->GetEditableTemporaryDimensions()) {
        ids.push_back(pDimension->GetDimensionId());
    }
    if (!ids.empty()) {
        m_dimensionEditor->Edit(ids);
    }
    return true;
}

// Takes both kinds of editor input: a value changed while typing and a finished entry. Either one
// goes to the drive object first, and handlers are told only if that update succeeded.
void TemporaryDimensionManager::OnTemporaryDimensionInputEvent(TemporaryDimensionInputEventArgs* pArgs) {
    if (!m_opDriveObject) {
        QV_DEBUG_WARN(L"m_opDriveObject为空");
        return;
    }
    drav::IUiView* pUiView = m_uiView.Get();
    if (pUiView == nullptr) {
        QV_DEBUG_WARN(L"m_uiView为空");
        return;
    }
    if (pArgs == nullptr) {
        QV_DEBUG_WARN(L"pArguments为空");
        return;
    }
    const int kind = pArgs->GetType();
    if (kind != VALUE_CHANGED_INPUT && kind != ENTRY_FINISHED_INPUT) {
        return;
    }
    // The input comes from the host's editor: a record that holds anything but the id and the value is
    // refused, not trusted.
    const auto* pInputValue = drav::any_cast<std::pair<drav::ElementId, double>>(&pArgs->GetInput().value);
    if (pInputValue == nullptr) {
        QV_DEBUG_WARN(L"inputValue无效");
        return;
    }
    const drav::IModelView* pModelView = pUiView->GetModelView();
    if (kind == VALUE_CHANGED_INPUT) {
        // The setting is tested first, so without it the drive object is not touched while the
        // user types. InitBySelection switches it off, hence a selected element changes only with
        // the finished entry.
        if (m_opDriveObject->GetAutoUpdateWhenSwitchDimension() &&
            m_opDriveObject->Update(pModelView, pInputValue->first, pInputValue->second)) {
            OnDimensionValueChanged();
        }
        return;
    }
    if (!m_opDriveObject->Update(pModelView, pInputValue->first, pInputValue->second)) {
        return;
    }
    // Has to be read before the handlers run, as the comparison below would otherwise see the new
    // serial and tidy the wrong object.
    const std::uint64_t editedSerial = m_driveObjectSerial;
    OnDimensionEnterFinished();
    // A handler may have changed the selection, and with it the drive object: the new one has nothing to
    // tidy.
    if (m_opDriveObject && m_driveObjectSerial == editedSerial) {
        m_opDriveObject->RemoveInvalidTemporaryDimension();
        UpdateView();
    }
}

void TemporaryDimensionManager::OnDimensionEnterFinished() {
    NotifyDimensionEventHandlers(&ITemporaryDimensionEventHandler::OnDimensionEnterFinished,
                                 QV_FUNCTION_NAME);
}

void TemporaryDimensionManager::OnDimensionValueChanged() {
    NotifyDimensionEventHandlers(&ITemporaryDimensionEventHandler::OnDimensionValueChanged, QV_FUNCTION_NAME);
}

// Calls one method, chosen by the member pointer, on each registered handler. View and drive
// object are fetched once and handed to all of them, so both must still be the manager's own
// before the next handler is called.
void TemporaryDimensionManager::NotifyDimensionEventHandlers(
    void (ITemporaryDimensionEventHandler::*notify)(drav::IUiView*, ITemporaryDimensionDriveObject*),
    const std::string& function) {
    drav::IUiView* pUiView = m_uiView.Get();
    if (pUiView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"m_uiView为空");
        return;
    }
    ITemporaryDimensionDriveObject* pDriveObject = m_opDriveObject.get();
    if (pDriveObject == nullptr) {
        QV_DEBUG_WARN_IN(function, L"m_opDriveObject为空");
        return;
    }
    const std::uint64_t notifiedSerial = m_driveObjectSerial;
    // Copied: a handler may add handlers, which are told from the next value on.
    const std::vector<ITemporaryDimensionEventHandler*> handlers = m_dimensionEventHandlers;
    for (ITemporaryDimensionEventHandler* pHandler : handlers) {
        if (pHandler == nullptr) {
            QV_DEBUG_WARN_IN(function, L"dimemsionEventHandler为空");
            continue;
        }
        (pHandler->*notify)(pUiView, pDriveObject);
        // A handler that changed the selection or closed the view has made the manager let go of what the
        // others would be handed.
        if (m_driveObjectSerial != notifiedSerial || m_uiView.Get() != pUiView) {
            // Both tests are needed. A new selection changes the serial, while closing the view
            // clears only the dimensions and the view and leaves the drive object, and so the
            // serial, as they were.
            return;
        }
    }
}

// Ties the editor and the dimensions to the life of the view: deactivating ends the edit, closing
// drops the view and the editor, activating may build the dimensions again.
void TemporaryDimensionManager::OnUiViewEvent(drav::IUiViewEventArgs* pArgs) {
    if (pArgs == nullptr) {
        QV_DEBUG_WARN(L"pArgs为空");
        return;
    }
    switch (pArgs->GetType()) {
        case drav::UiViewEventType::Deactivating:
            if (m_dimensionEditor) {
                // The editor stays, deaf to its input until the next Init makes another.
                RemoveFromInputEvent(m_dimensionEditor->GetInputEvent());
                // Ended only after the handler is off, so input raised while the edit closes no
                // longer reaches the drive object.
                m_dimensionEditor->EndEdit();
            }
            break;
        case drav::UiViewEventType::Closing: {
            drav::IUiView* pClosing = pArgs->GetUiView();
            // Other views may close without any effect on the dimensions shown in this one.
            if (pClosing != nullptr && pClosing == m_uiView.Get()) {
                // Needs the view for its redraw and the editor to end the edit, so it runs before
                // both are let go.
                ClearTemporaryDimensions();
                m_uiView = nullptr;
                m_dimensionEditor = nullptr;
            }
            break;
        }
        case drav::UiViewEventType::Activated:
            // Only without a view, as after closing the former one; switching between open views
            // does not rebuild anything. InitBySelection takes the current view from the view
            // manager, not from the event.
            if (pArgs->GetUiView() != nullptr && m_uiView.Get() == nullptr) {
                InitBySelection();
            }
            break;
        default:
            break;
    }
}

}  // namespace qv
