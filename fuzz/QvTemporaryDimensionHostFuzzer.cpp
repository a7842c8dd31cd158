// Drives the temporary-dimension manager as a host application would, from arbitrary bytes: the bytes pick
// a plan, then a sequence of host calls and platform events. After every call it checks what no host call
// may ever break: each temporary-dimension element in the document is one the manager's drive object lists
// and the reverse, no dimension element is deleted twice, and no pending point is non-finite.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/fuzz/QvTemporaryDimensionHostFuzzer -max_total_time=60 -max_len=1024 -len_control=0 CORPUS_COPY

#include <fuzzer/FuzzedDataProvider.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "DevService/DebugMessageMgr.h"
#include "DevService/DebugMode.h"
#include "DevService/NotificationUtils.h"
#include "DevService/TranslatorManager.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "ListedDimensions.h"
#include "Math/Coordinate3d.h"
#include "Model/Document.h"
#include "Model/IDocumentManager.h"
#include "Pick/ISelection.h"
#include "Pick/Selection.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionDataCacheUint.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionInteractionUtils.h"
#include "QvTemporaryDimensionManager.h"
#include "QvTemporaryDimensionReferenceReporter.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "SceneBuilder/SceneBuilder.h"
#include "Snap/SnapSettings.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "TemporaryDimension/TemporaryDimensionBase.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/UiDocument.h"
#include "UiView/UiDocumentViewManager.h"

namespace {

using drav::ElementId;
using drav::Vector2d;
using drav::Vector3d;
using qv::DriveObjectStatus;

// Turns a string of bytes into a floor plan and a sequence of calls on a
// TemporaryDimensionManager, and aborts as soon as a call leaves the document and the manager at
// odds. Every choice is drawn from one shared FuzzedDataProvider, so the order of the draws
// decides what the bytes mean. FuzzHost builds the plan and connects the manager to the selection,
// view and value events; Run then takes one Step after another until the bytes are used up, and
// Check follows the calls. Strategies, data cache and debug switches are process-wide, so the
// destructor resets them before the next input.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Still a finite number, so it passes IsFinite, but doubling it or squaring it overflows to
// infinity. That reaches code which tests its input and not its results.
constexpr double Largest = std::numeric_limits<double>::max();

// What the document answers when asked to delete an element it no longer has.
const std::wstring ELEMENT_NOT_FOUND = L"element not found";

// The message goes out before abort, whose signal makes libFuzzer report the input as a crash and
// save it. Callers rely on this not returning.
[[noreturn]] void Fail(const std::string& call, const std::string& what) {
    std::fprintf(stderr, "invariant broken after %s: %s\n", call.c_str(), what.c_str());
    std::abort();
}

bool IsFinite(const Vector3d& point) {
    return std::isfinite(point.X()) && std::isfinite(point.Y()) && std::isfinite(point.Z());
}

// Plan coordinates: whole millimetres within a large building.
double PlanCoordinate(FuzzedDataProvider& input) {
    // At most 20 m from the origin on either axis. Once the bytes have run out the provider gives
    // the lower bound, so the result is then -20000.
    return static_cast<double>(input.ConsumeIntegralInRange<int>(-20000, 20000));
}

// A cursor coordinate: mostly ordinary, sometimes huge, tiny or no number at all.
double CursorCoordinate(FuzzedDataProvider& input) {
    // Draws 3 to 9 take the default, so seven in ten are plan coordinates. With no bytes left the
    // draw is 0 and so is the index into the first list, which makes the coordinate 1e12.
    switch (input.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
            return input.PickValueInArray({1e12, -1e12, 1e300, -1e300, Largest, -Largest});
        case 1:
            return input.PickValueInArray({NaN, Infinity, -Infinity});
        case 2:
            return input.PickValueInArray({0.0, 1e-300, -1e-300, 0.5});
        default:
            return PlanCoordinate(input);
    }
}

Vector3d CursorPoint(FuzzedDataProvider& input) {
    // The two draws stand in statements of their own because C++ leaves the order of evaluation of
    // function arguments open; x is thus drawn before y whatever the compiler.
    const double x = CursorCoordinate(input);
    const double y = CursorCoordinate(input);
    // Cursors lie on the work plane, now and then off it.
    const double z = input.ConsumeIntegralInRange<int>(0, 7) == 0 ? CursorCoordinate(input) : 0.0;
    return {x, y, z};
}

// A value typed into a dimension: ordinary, negative, zero, huge, tiny, NaN or infinite.
double TypedValue(FuzzedDataProvider& input) {
    // Draws 4 and 5 take the default, a value from 1.0 to 20000.9 with one decimal, so a third of
    // the typed values are ordinary.
    switch (input.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
            // A draw of 0 is negated to -0.0, which compares equal to 0.0 but keeps its sign, for
            // instance when it is divided by or printed.
            return -static_cast<double>(input.ConsumeIntegralInRange<int>(0, 20000));
        case 1:
            return input.PickValueInArray({0.0, -0.0, 1e-300, 1e-9});
        case 2:
            return input.PickValueInArray({1e12, 1e300, Largest, -Largest});
        case 3:
            return input.PickValueInArray({NaN, Infinity, -Infinity});
        default:
            return static_cast<double>(input.ConsumeIntegralInRange<int>(1, 20000)) +
                   input.ConsumeIntegralInRange<int>(0, 9) / 10.0;
    }
}

// A finite direction the host may hand over, the zero vector included.
Vector3d HostDirection(FuzzedDataProvider& input) {
    // The vectors are deliberately not all of unit length: (3, 4, 0) has length 5, and the square
    // of 1e-300 underflows to 0, so a length computed from squares is 0 although the vector is not
    // the zero vector.
    return input.PickValueInArray<Vector3d>({Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(-1, 0, 0),
                                             Vector3d(0.6, 0.8, 0), Vector3d(0, 0, 1), Vector3d(0, 0, 0),
                                             Vector3d(1e-300, 0, 0), Vector3d(3, 4, 0)});
}

drav::UniIdentity PlacedCategory(FuzzedDataProvider& input) {
    using drav::BuiltInCategoryUniIdentities;
    // The list also holds the category of the temporary dimensions themselves and an invalid id,
    // so a drive object may come with a category that no placement tool would stand for.
    return input.PickValueInArray<drav::UniIdentity>(
        {BuiltInCategoryUniIdentities::BICU_NEW_GRID, BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE,
         BuiltInCategoryUniIdentities::BICU_POINT_FAMILY, BuiltInCategoryUniIdentities::BICU_NEW_DOOR,
         BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
         BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE,
         BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM,
         BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN,
         BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION, drav::UniIdentity::InvalidUid});
}

// The host's handler of typed values, which may act on what it is told, as hosts do.
class FuzzHostHandler final : public qv::ITemporaryDimensionEventHandler {
public:
    // ChangeHost makes a reaction by casting a number from 0 to 4, so a new enumerator is reached
    // only when the range there grows with it.
    enum class Reaction { Nothing, Clear, SelectAgain, NextStatus, DeleteDriveObjectDimensions };

    // FuzzHost declares its manager after the handlers, so the manager is not yet constructed
    // here. The constructor may bind the reference but must not call through it.
    explicit FuzzHostHandler(qv::TemporaryDimensionManager& manager) : m_manager(manager) {}

    void OnDimensionEnterFinished(drav::IUiView*, qv::ITemporaryDimensionDriveObject* pDriveObject) override {
        // The reaction runs while the manager is still busy reporting the typed value. It
        // therefore re-enters the manager, or empties its drive object, in the middle of that
        // call.
        React(pDriveObject);
    }
    void OnDimensionValueChanged(drav::IUiView*, qv::ITemporaryDimensionDriveObject*) override {}

    Reaction reaction = Reaction::Nothing;

private:
    void React(qv::ITemporaryDimensionDriveObject* pDriveObject) {
        switch (reaction) {
            case Reaction::Nothing:
                break;
            case Reaction::Clear:
                m_manager.Clear();
                break;
            case Reaction::SelectAgain:
                m_manager.InitBySelection();
                break;
            case Reaction::NextStatus:
                // The next status is computed as a plain number and is not held to the named ones,
                // so repeated reactions can step past the last of them.
                m_manager.UpdateDriveObjectStatus(
                    static_cast<DriveObjectStatus>(static_cast<int>(pDriveObject->GetStatus()) + 1));
                break;
            case Reaction::DeleteDriveObjectDimensions:
                // This goes straight to the drive object and past the manager, which has to cope
                // with finding the dimensions gone when the handler returns.
                pDriveObject->ClearTemporaryDimensions();
                break;
        }
    }

    qv::TemporaryDimensionManager& m_manager;
};

// One input: a plan, a host with its manager, and the calls.
class FuzzHost {
public:
    // ViewSettings draws the first bytes while the members are being initialised, ahead of the
    // bytes for the plan. A draw added before either one shifts the meaning of all the bytes that
    // follow, and so of a stored corpus.
    FuzzHost(FuzzedDataProvider& input)
        : m_input(input), m_scene(ViewSettings(input)), m_handler(m_manager), m_otherHandler(m_manager) {
        BuildPlan();
        auto editorCreator = drav::MakeOwner<qv::RecordingTemporaryDimensionEditorCreator>();
        // The pointer is taken before the move, which leaves editorCreator empty. From then on the
        // strategy manager owns the creator, and m_pEditorCreator is good only until another
        // creator is set.
        m_pEditorCreator = editorCreator.get();
        Strategies()->SetEditorCreator(std::move(editorCreator));
        m_manager.AddToSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
        m_manager.AddToUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
        m_manager.AddDimensionEventHandler(&m_handler);
        // ChangeHost sets the reaction of m_handler alone, so this second handler does nothing
        // when told. It makes the manager go on to another handler after the first may have
        // cleared or reselected everything.
        m_manager.AddDimensionEventHandler(&m_otherHandler);
        Check("setting up");
    }

    ~FuzzHost() {
        m_manager.RemoveFromSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
        m_manager.RemoveFromUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
        // No editor exists if none was ever created. This has to come before
        // SetEditorCreator(nullptr) below, since Editor() reads through the pointer to the
        // creator.
        if (qv::RecordingTemporaryDimensionEditor* pEditor = Editor()) {
            m_manager.RemoveFromInputEvent(pEditor->GetInputEvent());
        }
        // Clearing here, with the document still whole, lets the invariants be checked once more;
        // what the manager's own destructor does comes too late for Check.
        m_manager.Clear();
        Check("Clear at the end");
        Strategies()->SetEditorCreator(nullptr);
        // ChangeHost may have installed the architecture strategies. They belong to the process
        // and not to this host, so without this the next input would start with them and might not
        // reproduce when run alone.
        InstallStrategies<qv::TemporaryDimensionReferenceStrategyDispatcher,
                          qv::TemporaryDimensionReferenceReporterFactory>();
        qv::TemporaryDimensionDataCacheUint::Get()->DisableCacheDatas();
        qv::g_closeTemporaryDimensionIncrementSnapDebugMode.SetEnabled(false);
        qv::g_modelLineForDimensionDebugMode.SetEnabled(false);
        qv::TemporaryDimensionInteractionUtils::ResetTemporaryReferencePointEnableAndActiveTime();
        // RaiseUiViewEvent may have left the process without a current view.
        drav::UiDocumentViewManager::Instance()->SetCurrentUiView(m_scene.GetUiView());
        ForgetRecords();
    }

    void Run() {
        // Each Step draws at least one byte for its choice of action, so the loop ends. A step
        // that runs out of bytes half-way still finishes, with the lowest value of each range: 0
        // for an index and false for a flag.
        while (m_input.remaining_bytes() > 0) {
            Step();
        }
    }

private:
    static qv::SceneViewSettings ViewSettings(FuzzedDataProvider& input) {
        qv::SceneViewSettings settings;
        // Distances measured in pixels change with this: 5 pixels are 50 mm at 10.0, 500 mm at
        // 100.0 and 0.05 mm at 0.01. The first value is the one used when the input is empty.
        settings.worldWidthOfPixel = input.PickValueInArray({10.0, 1.0, 100.0, 0.01});
        return settings;
    }
    static qv::TemporaryDimensionReferenceStrategyManager* Strategies() {
        return qv::TemporaryDimensionReferenceStrategyManager::Get();
    }
    static void ForgetRecords() {
        drav::DebugMessageMgr::ClearWarnings();
        drav::NotificationUtils::ClearPostedNotifications();
        drav::TranslatorManager::Get()->Reset();
    }

    // Ids are stored and not pointers, because a later step may delete the element; an id can
    // still be looked up then, and gives the host's view of a stale reference. A null element is
    // passed over.
    void Keep(const drav::IElement* element) {
        if (element != nullptr) {
            ElementId id;
            element->GetElementId(id);
            m_planIds.push_back(id);
        }
    }

    // A room of four mitred walls with a T-joined wall inside, a door, a window and a hole in them, an arc
    // wall, grid lines both ways and an arc one, a reference plane, a column, a beam and a point-family
    // instance; then up to four grid lines, reference planes or walls where the input puts them.
    void BuildPlan() {
        qv::Wall* south = m_scene.AddWall({0, 0}, {6000, 0});
        qv::Wall* east = m_scene.AddWall({6000, 0}, {6000, 4000});
        qv::Wall* north = m_scene.AddWall({6000, 4000}, {0, 4000});
        qv::Wall* west = m_scene.AddWall({0, 4000}, {0, 0});
        qv::Wall* inner = m_scene.AddWall({3000, 0}, {3000, 4000});
        // Each wall of the ring starts where the one before it ends, for instance south and east
        // at (6000, 0), so End is joined to Start all the way round.
        m_scene.Join(south, drav::JoinPosition::End, east, drav::JoinPosition::Start);
        m_scene.Join(east, drav::JoinPosition::End, north, drav::JoinPosition::Start);
        m_scene.Join(north, drav::JoinPosition::End, west, drav::JoinPosition::Start);
        m_scene.Join(west, drav::JoinPosition::End, south, drav::JoinPosition::Start);
        // The inner wall starts at (3000, 0), half-way along south, hence Middle. Its other end
        // touches north at (3000, 4000) but is not joined, so the plan has both a joined and an
        // unjoined contact.
        m_scene.Join(inner, drav::JoinPosition::Start, south, drav::JoinPosition::Middle);
        for (const drav::IElement* element :
             std::vector<const drav::IElement*>{south, east, north, west, inner}) {
            Keep(element);
        }
        Keep(m_scene.AddDoor(south, {1500, 0}));
        qv::SceneOpeningSettings window;
        window.openSideType = 3;
        window.sillHeight = 900.0;
        Keep(m_scene.AddWindow(east, {6000, 2000}, window));
        Keep(m_scene.AddWallHole(north, {4500, 4000}));
        Keep(m_scene.AddArcWall({8000, 0}, {8000, 4000}, {9000, 2000}));
        Keep(m_scene.AddGrid({-1000, -3000}, {-1000, 7000}));
        Keep(m_scene.AddGrid({-3000, -1000}, {10000, -1000}));
        Keep(m_scene.AddArcGrid({-2000, 8000}, {10000, 8000}, {4000, 10000}));
        Keep(m_scene.AddReferencePlane({-2000, 5000}, {10000, 5000}));
        Keep(m_scene.AddColumn({4500, 2000}));
        Keep(m_scene.AddBeam({1000, 6000}, {5000, 6000}));
        Keep(m_scene.AddPointFamilyInstance({2000, 2000}));
        // A second grid line at x = 7000, made as a general line element that merely carries the
        // grid category, so code that goes by category meets another kind of element than
        // AddGrid's.
        Keep(m_scene.AddLineElement(drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID, {7000, -3000},
                                    {7000, 7000}));
        const int extras = m_input.ConsumeIntegralInRange<int>(0, 4);
        for (int index = 0; index < extras; ++index) {
            // Nothing keeps start and end apart. With the bytes used up, for example, both are
            // (-20000, -20000), and the scene is asked for an element of no length.
            const Vector2d start(PlanCoordinate(m_input), PlanCoordinate(m_input));
            const Vector2d end(PlanCoordinate(m_input), PlanCoordinate(m_input));
            switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
                case 0:
                    Keep(m_scene.AddGrid(start, end));
                    break;
                case 1:
                    Keep(m_scene.AddReferencePlane(start, end));
                    break;
                default:
                    Keep(m_scene.AddWall(start, end));
                    break;
            }
        }
    }

    drav::Document* Document() const { return m_scene.GetDocument(); }
    drav::IUiView* View() const { return m_scene.GetUiView(); }
    qv::RecordingTemporaryDimensionEditor* Editor() const { return m_pEditorCreator->GetLastEditor(); }

    // The list is read anew from the current drive object each time, because a call to the manager
    // may have replaced that object or its dimensions. The pointers should not be kept across such
    // a call.
    std::vector<qv::TemporaryDimensionBase*> Shown() const {
        return qvtest::ListedDimensions(m_manager.GetDriveObject());
    }
    qv::TemporaryDimensionBase* AShownDimension() {
        const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
        // Without this test size() - 1 would wrap round to the largest std::size_t and the index
        // would run off the empty list. No byte is drawn in this case.
        if (shown.empty()) {
            return nullptr;
        }
        return shown[m_input.ConsumeIntegralInRange<std::size_t>(0, shown.size() - 1)];
    }

    // An element id the host may name: one of the plan (possibly deleted), a shown dimension, one of its
    // grip points, or one the document never had.
    ElementId AnElementId() {
        // Draws 3 to 5 name an element of the plan. Draws 0 and 1 end there too when no dimension
        // is shown or it has no grip points, so a caller gets an id in every case.
        switch (m_input.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                if (qv::TemporaryDimensionBase* pDimension = AShownDimension()) {
                    return pDimension->GetDimensionId();
                }
                break;
            case 1:
                if (qv::TemporaryDimensionBase* pDimension = AShownDimension()) {
                    drav::IElement* grips[2] = {nullptr, nullptr};
                    // The grips are read only when the call returns true; on false the array may
                    // still hold its null pointers.
                    if (qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(
                            Document(), pDimension->GetDimensionId(), grips[0], grips[1])) {
                        ElementId id;
                        grips[m_input.ConsumeIntegralInRange<int>(0, 1)]->GetElementId(id);
                        return id;
                    }
                }
                break;
            case 2:
                // The range takes in negative ids and small positive ones, which may happen to
                // belong to an element, a dimension or nothing at all.
                return ElementId(m_input.ConsumeIntegralInRange<std::int64_t>(-2, 400));
            default:
                break;
        }
        // The list must not be empty here, or size() - 1 would wrap round. BuildPlan sees to that
        // with its fixed elements, whatever the input says.
        return m_planIds[m_input.ConsumeIntegralInRange<std::size_t>(0, m_planIds.size() - 1)];
    }
    // The node number is drawn without asking the element, so the reference may name a node that
    // the element does not have, or an element that is gone.
    drav::OwnerPtr<drav::IGraphicsNodeReference> NodeReference(const ElementId& id) {
        return drav::IGraphicsNodeReference::Create(
            id, drav::GraphicsNodeId(m_input.ConsumeIntegralInRange<int>(0, 6)),
            drav::GraphicsNodeReferenceType::Node);
    }
    // The result is null when the id names no element, for instance one that Delete removed;
    // callers have to allow for it.
    const drav::IElement* AnElement() { return Document()->GetElement(AnElementId()); }

    void Step() {
        // The range has to match the cases: 3 and 15 both move the mouse, which gives it two draws
        // in sixteen and the other actions one each. Adding or reordering a case changes what
        // stored inputs do.
        switch (m_input.ConsumeIntegralInRange<int>(0, 15)) {
            case 0:
                return Select();
            case 1:
                return Place();
            case 2:
                return ChangeStatus();
            case 3:
                return MoveMouse();
            case 4:
                return Click();
            case 5:
                return PressKey();
            case 6:
                return TypeValue();
            case 7:
                return RaiseUiViewEvent();
            case 8:
                return Delete();
            case 9:
                return RaiseDocumentEvent();
            case 10:
                return DragGrip();
            case 11:
                return SwitchDataCache();
            case 12:
                return ClearOrEdit();
            case 13:
                return ChangeHost();
            case 14:
                return ChangeSettings();
            default:
                // Mouse moves are what a placement is made of.
                return MoveMouse();
        }
    }

    // None, one, several, a rejected one or an entry that is no element.
    void Select() {
        std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
        // Half of the draws give a single reference, the ordinary selection. The references are
        // drawn independently, so two of them may name the same element.
        const int count = m_input.PickValueInArray({0, 1, 1, 1, 2, 3});
        for (int index = 0; index < count; ++index) {
            references.push_back(NodeReference(AnElementId()));
        }
        // The manager is not called here. It hears of the new selection through the event it was
        // connected to in the constructor, and Check then judges what it made of it.
        drav::Selection::Instance()->SetGraphicsNodeReferences(std::move(references));
        Check("a selection change");
    }

    drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> MakeDriveObject() {
        // The category is drawn before the kind and so uses a byte even when the default case
        // below has no need of it.
        const drav::UniIdentity category = PlacedCategory(m_input);
        switch (m_input.ConsumeIntegralInRange<int>(0, 4)) {
            case 0: {
                auto opProxy = drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(category);
                // The width may be zero, negative or as large as 1e12, and each is combined with a
                // direction that may be the zero vector, so an opening's two sides can coincide or
                // change places.
                opProxy->SetWidth(m_input.PickValueInArray({0.0, 900.0, 1200.0, -900.0, 1e12}));
                opProxy->SetObjectDir(HostDirection(m_input));
                // The enumeration is cast from a bare number, -1 among them, as a host could do;
                // the receiving code cannot count on one of its own enumerators.
                opProxy->SetOnHostObjectInsertType(
                    static_cast<qv::OnHostObjectInsertType>(m_input.PickValueInArray({0, 1, 2, 3, -1})));
                opProxy->SetOpenDirection(HostDirection(m_input));
                SetHost(*opProxy);
                return opProxy;
            }
            case 1: {
                auto opProxy = drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(category);
                SetHost(*opProxy);
                return opProxy;
            }
            case 2: {
                auto opProxy = drav::MakeOwner<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(category);
                SetHost(*opProxy);
                return opProxy;
            }
            case 3: {
                auto opProxy =
                    drav::MakeOwner<qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject>(category);
                SetHost(*opProxy);
                return opProxy;
            }
            default:
                if (const drav::IElement* element = AnElement()) {
                    // AnElement gives a pointer to const, while the drive object takes one it may
                    // change; the document's element itself is not a const object as far as this
                    // host is concerned.
                    return drav::MakeOwner<qv::TemporaryDimensionDriveObject>(
                        const_cast<drav::IElement*>(element));
                }
                // An element that is gone gives an empty owner, and Place hands that to the
                // manager like any other drive object.
                return {};
        }
    }
    void SetHost(qv::ITemporaryDimensionProxyDriveObject& proxy) {
        // The two choices are independent, so all four combinations occur. The host id may name a
        // deleted element or one that cannot be a host, while the target point is always finite
        // and on the work plane.
        if (m_input.ConsumeBool()) {
            proxy.SetIsOnHost(true);
            proxy.SetHostId(AnElementId());
        }
        if (m_input.ConsumeBool()) {
            proxy.SetIsUseTargetPointToCreateDimension(true);
            proxy.SetTargetPoint({PlanCoordinate(m_input), PlanCoordinate(m_input), 0.0});
        }
    }

    // The host's placement tool hands over a drive object; Init with the view (or none), or Reset.
    void Place() {
        // Ownership passes to the manager in whichever case is taken, so opDriveObject is empty
        // afterwards and must not be used.
        drav::OwnerPtr<qv::ITemporaryDimensionDriveObject> opDriveObject = MakeDriveObject();
        switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                m_manager.Reset(std::move(opDriveObject));
                Check("Reset");
                break;
            case 1:
                m_manager.Init(nullptr, std::move(opDriveObject));
                Check("Init without a view");
                break;
            default:
                m_manager.Init(View(), std::move(opDriveObject));
                Check("Init");
                break;
        }
        // Half of the placements go straight on to the first point, so that the mouse moves that
        // follow find a placement under way without needing ChangeStatus to draw that one status.
        if (m_input.ConsumeBool()) {
            m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
            Check("UpdateDriveObjectStatus");
        }
    }

    void ChangeStatus() {
        // Half of the draws stay between 0 and 6; the rest may be any 32-bit number, negative ones
        // included, which is then cast to the enumeration unchecked.
        const int status = m_input.ConsumeBool() ? m_input.ConsumeIntegralInRange<int>(0, 6)
                                                 : m_input.ConsumeIntegral<std::int32_t>();
        m_manager.UpdateDriveObjectStatus(static_cast<DriveObjectStatus>(status));
        Check("UpdateDriveObjectStatus");
    }

    void MoveMouse() {
        const Vector3d cursor = CursorPoint(m_input);
        drav::OwnerPtr<drav::ISnap> opSnap;
        if (m_input.ConsumeBool()) {
            // The list ends with 0 and 99, to try numbers beside the named snap types.
            const int snapType =
                m_input.PickValueInArray({drav::SnapType::EndPoint, drav::SnapType::MiddlePoint,
                                          drav::SnapType::Nearest, drav::SnapType::Perpendicular, 0, 99});
            // The snap point may lie elsewhere than the cursor, and the element snapped to may be
            // null, so the three need not agree with each other.
            const Vector3d snapPoint = m_input.ConsumeBool() ? cursor : CursorPoint(m_input);
            opSnap = m_scene.MakeSnap(snapType, snapPoint, AnElement(), cursor);
        }
        drav::IUiView* pUiView = m_input.ConsumeIntegralInRange<int>(0, 15) == 0 ? nullptr : View();
        // The starting value is finite on purpose: if the manager returns true without writing the
        // point, the test below does not take that for a non-finite result.
        Vector3d out(-1.0, -1.0, -1.0);
        const bool wantsPoint = m_input.ConsumeBool();
        const bool moved =
            m_manager.ProcessMouseMove(pUiView, cursor, opSnap.get(), wantsPoint ? &out : nullptr);
        Check("ProcessMouseMove");
        // The point counts only when the manager says that it handled the move and was asked for
        // one. The rule holds for a NaN or infinite cursor too: such a move may be refused, but
        // not answered with a non-finite point.
        if (moved && wantsPoint && !IsFinite(out)) {
            Fail("ProcessMouseMove", "the point handed back to the host is not finite");
        }
    }

    // On the text of a shown dimension, or anywhere.
    void Click() {
        Vector3d position = CursorPoint(m_input);
        if (m_input.ConsumeBool()) {
            if (const qv::TemporaryDimensionBase* pDimension = AShownDimension()) {
                drav::Coordinate3d frame;
                pDimension->GetCoordinate(frame);
                // The click lands on the Y axis of the dimension's own frame, 0 to 150 units from
                // its origin, so it follows the dimension wherever it is placed and turned. The
                // cursor drawn above is then dropped.
                position =
                    frame.GetOrigin() + frame.GetY() * m_input.PickValueInArray({0.0, 50.0, 100.0, 150.0});
            }
        }
        // The flag goes in either way, since another handler may have dealt with the click before
        // the manager sees it.
        bool handled = m_input.ConsumeBool();
        m_manager.MouseClick(m_input.ConsumeIntegralInRange<int>(0, 15) == 0 ? nullptr : View(), position,
                             handled);
        Check("MouseClick");
    }

    void PressKey() {
        // One half of the keys comes from a short list, the other half may be any int, negative
        // ones included.
        const int key = m_input.ConsumeBool()
                            ? m_input.PickValueInArray({0x30, 0x35, 0x39, 0x60, 0x69, 0x2F, 0x3A, 0x6A})
                            : m_input.ConsumeIntegral<int>();
        m_manager.ProcessKeyEvent(View(), key);
        Check("ProcessKeyEvent");
    }

    // What the value editor sends: a value for a dimension (or another element), of kind 0, 1 or another;
    // now and then a record that holds something else.
    void TypeValue() {
        qv::RecordingTemporaryDimensionEditor* pEditor = Editor();
        // There is no editor until one has been created, and then nothing is sent to the manager,
        // so there is nothing to check either.
        if (pEditor == nullptr) {
            return;
        }
        const int kind = m_input.PickValueInArray({0, 1, 1, 2, -1});
        if (m_input.ConsumeIntegralInRange<int>(0, 15) == 0) {
            // One time in sixteen the std::any holds a plain int. A receiver that casts it to the
            // expected record without testing the type would throw or read a null pointer.
            pEditor->RaiseInput(std::any(m_input.ConsumeIntegral<int>()), kind);
        } else {
            // Mostly into a shown dimension, as the editor was asked to.
            const qv::TemporaryDimensionBase* pDimension =
                m_input.ConsumeIntegralInRange<int>(0, 3) != 0 ? AShownDimension() : nullptr;
            // When no dimension is shown, or one draw in four says so, the value goes to another
            // id, which may be a wall or an element that is gone.
            const ElementId id = pDimension != nullptr ? pDimension->GetDimensionId() : AnElementId();
            pEditor->TypeValue(id, TypedValue(m_input), kind);
        }
        Check("a typed value");
    }

    void RaiseUiViewEvent() {
        drav::UiDocumentViewManager* pViews = drav::UiDocumentViewManager::Instance();
        switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                // The user leaves the view, or comes back to it.
                pViews->SetCurrentUiView(pViews->GetCurrentUiView() != nullptr ? nullptr : View());
                Check("a change of the current view");
                break;
            default: {
                // Half of the event types come from the short list, the others from -1 to 8, so
                // that numbers at both ends of the range are tried as well.
                const int type = m_input.ConsumeBool() ? m_input.PickValueInArray({2, 3, 6})
                                                       : m_input.ConsumeIntegralInRange<int>(-1, 8);
                pViews->RaiseUiViewEvent(type,
                                         m_input.ConsumeIntegralInRange<int>(0, 7) == 0 ? nullptr : View());
                Check("a UI-view event");
                break;
            }
        }
    }

    // A referenced, selected or dimension element, or a grip point: an undo, a purge, a delete key.
    void Delete() {
        // The id is drawn first in any case; it stays in use when the selection turns out to be
        // empty.
        ElementId id = AnElementId();
        if (m_input.ConsumeIntegralInRange<int>(0, 3) == 0) {
            const drav::GraphicsNodeReferenceSet& selected =
                drav::ISelection::Get()->GetGraphicsNodeReferences();
            if (!selected.empty()) {
                (*selected.begin())->GetElementId(id);
            }
        }
        std::wstring errorText;
        // The answer and errorText are left unread, because asking for an element that is already
        // gone is a call a host may make. Check looks at the recorded warnings instead.
        Document()->DeleteElement(id, errorText);
        Check("a deletion");
    }

    void RaiseDocumentEvent() {
        // The document is the scene's own, but nothing need have happened to it: the event comes
        // without the change that it would normally announce.
        drav::IDocumentManager::Get()->RaiseDocumentEvent(m_input.ConsumeIntegralInRange<int>(-1, 6),
                                                          Document());
        Check("a document event");
    }

    // The host's grip action: the grip of a shown length dimension dropped on a node, which the action's
    // pick filter allowed or not; then the selection is shown again, as after an edit.
    void DragGrip() {
        qv::TemporaryDimensionBase* pDimension = AShownDimension();
        // Leaving without Check is right here and at the next return, as the manager's state has
        // not been touched.
        if (pDimension == nullptr) {
            return;
        }
        drav::IElement* grips[2] = {nullptr, nullptr};
        if (!qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(
                Document(), pDimension->GetDimensionId(), grips[0], grips[1])) {
            return;
        }
        drav::IElement* pGrip = grips[m_input.ConsumeIntegralInRange<int>(0, 1)];
        if (m_input.ConsumeIntegralInRange<int>(0, 7) == 0) {
            // One time in eight the grip is put back instead of dropped on a new node, and the
            // step ends there.
            qv::TemporaryDimensionInteractionUtils::ResetTemporaryDimensionGripPoint(pGrip);
            Check("ResetTemporaryDimensionGripPoint");
            return;
        }
        ElementId gripId;
        pGrip->GetElementId(gripId);
        drav::OwnerPtr<drav::IGraphicsNodeReference> opPicked = NodeReference(AnElementId());
        // Half of the drops ask the filter first, as an interactive pick would, and end when it
        // refuses. The other half skip it, so the update also meets nodes that the filter would
        // have turned down.
        if (m_input.ConsumeBool()) {
            drav::OwnerPtr<drav::IPickFilter> opFilter =
                qv::TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(Document(),
                                                                                                 gripId);
            ElementId pickedId;
            opPicked->GetElementId(pickedId);
            if (!opFilter->AllowElement(pickedId) || !opFilter->AllowGraphicsNode(*opPicked)) {
                return;
            }
        }
        // One time in sixteen the grip is dropped on nothing, and the update gets a null
        // reference.
        qv::TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(
            pGrip, m_input.ConsumeIntegralInRange<int>(0, 15) == 0 ? nullptr : opPicked.get());
        Check("UpdateTemporaryDimensionGripPoint");
        // Without this second call the manager keeps the dimensions it had, so the steps after it
        // work on a dragged grip whose selection was not shown again.
        if (m_input.ConsumeBool()) {
            m_manager.InitBySelection();
            Check("a selection change after a grip drag");
        }
    }

    void SwitchDataCache() {
        qv::TemporaryDimensionDataCacheUint* pCache = qv::TemporaryDimensionDataCacheUint::Get();
        switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
            case 0: {
                qv::TemporaryDimensionDataCacheUint::DataCacheOption option;
                // The two caches are switched separately, both off included. Since this can happen
                // between any two steps, an element may be cached first and deleted later.
                option.cacheInstanceBrepBodies = m_input.ConsumeBool();
                option.cacheWallSideFaces = m_input.ConsumeBool();
                pCache->EnableCacheDatas(option);
                break;
            }
            case 1:
                pCache->DisableCacheDatas();
                break;
            default:
                // Drops what is cached in the middle of the sequence, so that the next query has
                // to fill it again.
                pCache->ClearCachedDatas();
                break;
        }
        Check("a data-cache switch");
    }

    void ClearOrEdit() {
        switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
            case 0:
                m_manager.Clear();
                Check("Clear");
                break;
            case 1:
                m_manager.ClearTemporaryDimensions();
                Check("ClearTemporaryDimensions");
                break;
            default:
                // The id need not belong to a temporary dimension: the element may be a wall, a
                // grip point or null.
                m_manager.EditTemporaryDimension(Document()->GetElement(AnElementId()));
                Check("EditTemporaryDimension");
                break;
        }
    }

    template <class Dispatcher, class ReporterFactory>
    static void InstallStrategies() {
        // Dispatcher and reporter factory are replaced together, so that no step runs with one
        // from the architecture set and the other from the default set. Both ChangeHost and the
        // destructor go through here.
        Strategies()->SetStrategyDispatcher(drav::MakeOwner<Dispatcher>());
        Strategies()->SetReferenceReporterFactory(drav::MakeOwner<ReporterFactory>());
    }
    // The host's strategies, value editors and handler.
    void ChangeHost() {
        switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                InstallStrategies<qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher,
                                  qv::ArchitectureTemporaryDimensionReferenceReporterFactory>();
                break;
            case 1:
                InstallStrategies<qv::TemporaryDimensionReferenceStrategyDispatcher,
                                  qv::TemporaryDimensionReferenceReporterFactory>();
                break;
            case 2:
                // One time in four the creator stops making editors, and the manager then has to
                // do without one until a later draw turns it on again.
                m_pEditorCreator->SetCreatesEditors(m_input.ConsumeIntegralInRange<int>(0, 3) != 0);
                break;
            default:
                // The reaction stays in force until this case is drawn again; it acts when a typed
                // value is reported and not now.
                m_handler.reaction =
                    static_cast<FuzzHostHandler::Reaction>(m_input.ConsumeIntegralInRange<int>(0, 4));
                break;
        }
        Check("a change of the host's strategies or handlers");
    }

    void ChangeSettings() {
        // These settings belong to the scene and go with it. The debug modes and the
        // reference-point switch in the later cases are process-wide, which is why the destructor
        // sets them back.
        drav::SnapSettings& snapSettings = m_scene.GetSnapSettings();
        switch (m_input.ConsumeIntegralInRange<int>(0, 4)) {
            case 0:
                snapSettings.SetAllowsIncrementSnap(m_input.ConsumeBool());
                break;
            case 1:
                snapSettings.SetBlocksIncrementSnap(m_input.ConsumeBool());
                break;
            case 2:
                qv::g_closeTemporaryDimensionIncrementSnapDebugMode.SetEnabled(m_input.ConsumeBool());
                break;
            case 3:
                qv::g_modelLineForDimensionDebugMode.SetEnabled(m_input.ConsumeBool());
                break;
            default:
                qv::TemporaryDimensionInteractionUtils::SetTemporaryReferencePointEnable(
                    m_input.ConsumeBool());
                break;
        }
        Check("a settings change");
    }

    // The invariants of every host call. With QV_FUZZ_TRACE set, each call is named as it is checked.
    void Check(const std::string& call) {
        // The environment is read once per process. The name is printed after the call has
        // returned, so when the manager itself crashes, the call to look for is the one after the
        // last name printed.
        static const bool trace = std::getenv("QV_FUZZ_TRACE") != nullptr;
        if (trace) {
            std::fprintf(stderr, "%s\n", call.c_str());
        }
        // The ids are gathered from the document itself and not from the manager, so a dimension
        // that the manager has lost track of still shows up.
        std::set<ElementId> inDocument;
        Document()->ForEachElement([&](const drav::IElement* element) {
            if (qv::TemporaryDimensionUtils::IsTemporaryDimension(element) != nullptr) {
                ElementId id;
                element->GetElementId(id);
                inDocument.insert(id);
            }
        });
        std::set<ElementId> listed;
        for (const qv::TemporaryDimensionBase* pDimension : Shown()) {
            // insert gives false for an id that is already there. This has to be caught here,
            // since the set would swallow the duplicate and the comparison below would still
            // succeed.
            if (!listed.insert(pDimension->GetDimensionId()).second) {
                Fail(call, "a dimension is listed twice");
            }
        }
        // The sets are compared by id and not by size: ids 5 and 6 in the document against 5 and 7
        // in the list fail, although the message then names 2 on both sides.
        if (listed != inDocument) {
            Fail(call, "the document holds " + std::to_string(inDocument.size()) +
                           " temporary dimensions, the drive object lists " + std::to_string(listed.size()) +
                           " of them or others");
        }
        // The warnings are those since the last Check, because ForgetRecords below empties them
        // each time. Only this exact text fails; other warnings are let through.
        for (const std::wstring& warning : drav::DebugMessageMgr::GetWarningMessages()) {
            if (warning == ELEMENT_NOT_FOUND) {
                Fail(call, "an element was deleted that was gone already");
            }
        }
        // Pending points belong to a placement, so a drive object for an existing element, which
        // is no proxy, has none to test.
        if (const auto* pProxy =
                drav::QueryAs<qv::ITemporaryDimensionProxyDriveObject>(m_manager.GetDriveObject())) {
            for (int index = 0; index < pProxy->GetReferencePointCount(); ++index) {
                if (!IsFinite(pProxy->GetReferencePoint(index))) {
                    Fail(call, "pending point " + std::to_string(index) + " is not finite");
                }
            }
        }
        // Runs at the very end, after the warnings have been read; earlier it would erase the
        // evidence, and without it a later call could be blamed for an old warning.
        ForgetRecords();
    }

    // The provider belongs to the caller and has to outlive the host, whose actions all draw from
    // it.
    FuzzedDataProvider& m_input;
    qv::SceneBuilder m_scene;
    // Ids stay in the list after their element is deleted, so later steps go on naming it.
    std::vector<ElementId> m_planIds;
    // Not owned. It is null until the constructor's body sets it, so Editor() must not be called
    // before then.
    qv::RecordingTemporaryDimensionEditorCreator* m_pEditorCreator = nullptr;
    // Both handlers are declared before the manager and so are destroyed after it, which keeps the
    // pointers it was given valid for its whole life.
    FuzzHostHandler m_handler;
    FuzzHostHandler m_otherHandler;
    // Last, so that it goes first: its drive object deletes its dimensions from the scene's document.
    qv::TemporaryDimensionManager m_manager;
};

}  // namespace

// Each input gets a host of its own. It is declared after the provider and so destroyed first,
// while its last Check can still run; a broken rule ends the process in Fail, and reaching the
// return means that none was found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzHost host(input);
    host.Run();
    return 0;
}
