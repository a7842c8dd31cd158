/*
 * Drives the temporary dimension manager through clicks, keys, host requests and typed values, and
 * checks what reaches the recording editor, the drive object and the host's two handlers. A typed
 * value travels from the editor to the manager, which validates it, hands it to the drive object
 * and then tells the first and the second handler. The first fixture works on a pending point,
 * which follows typed values itself; the second works on a selected element, where the host
 * applies them. View events and handlers that change the selection or close the view can cut this
 * path short, and several tests do so in the middle of a round. Warnings are compared as complete
 * lists, so an extra or reordered warning fails a test too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../Support/GeometryMatchers.h"
#include "DevService/DebugMode.h"
#include "DevService/TranslatorManager.h"
#include "Geometry/ICurve3d.h"
#include "Model/ModelLine.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionHostTest.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsUtils.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/UiDocumentViewManager.h"

namespace {

using drav::BuiltInCategoryUniIdentities;
using drav::Vector3d;
using qv::DriveObjectStatus;
using qvtest::HostCall;
using qvtest::Messages;
using qvtest::SamePoint;
using qvtest::SamePoints;
using qvtest::Warnings;

// The input kind of a value still being typed. A kind that is neither this nor the next one is
// ignored, which a test below shows with 2.
constexpr int VALUE_CHANGED = 0;
constexpr int ENTRY_FINISHED = 1;

// Flattens the recorded calls into strings such as "first changed", so one comparison covers which
// handlers ran, for which event and in which order.
std::vector<std::string> EventsOf(const std::vector<HostCall>& calls) {
    std::vector<std::string> events;
    for (const HostCall& call : calls) {
        events.push_back(call.handler + " " + call.event);
    }
    return events;
}

// A point-family instance being placed at (500, 2350) between two grid lines through the origin, so that it
// shows two editable dimensions: first 500 along X, then 2350 along Y. With the text 10.6 pixels a
// character and 10 mm a pixel, the first one's box ("500") is 150 wide and 100 high around (250, 2250),
// spanning x from 175 to 325 and y from 2200 to 2300; the second one's ("2350") is 210 long along Y and 100
// wide around (400, 1175).
class ValueEditingTest : public qvtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        m_scene.AddGrid({0, -8000}, {0, 8000});
        m_pEastWestGrid = m_scene.AddGrid({-8000, 0}, {8000, 0});
        m_pProxy = Place<qv::TemporaryDimensionPointProxyDriveObject>(
            BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
        // The cursor is at (510, 2340), yet the point settles at (500, 2350). The two value checks
        // below pin this down, since the click positions in the tests are derived from 500 and
        // 2350 and would miss the boxes otherwise.
        ASSERT_TRUE(m_manager.ProcessMouseMove(View(), {510, 2340, 0}, nullptr, nullptr));
        const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
        // A fatal check, because the next lines index the list.
        ASSERT_EQ(shown.size(), 2u);
        m_pAlongX = shown[0];
        m_pAlongY = shown[1];
        ASSERT_NEAR(m_pAlongX->GetValue(), 500.0, 1e-6);
        ASSERT_NEAR(m_pAlongY->GetValue(), 2350.0, 1e-6);
        // The ids are copied while the dimensions exist; tests use them after the dimension
        // objects may be gone.
        m_xId = m_pAlongX->GetDimensionId();
        m_yId = m_pAlongY->GetDimensionId();
        m_pEditor = Editor();
        ASSERT_NE(m_pEditor, nullptr);
    }

    drav::UiView* View() const { return m_scene.GetUiView(); }
    // Clicks with `handled` set beforehand to what a failed check leaves alone.
    bool Click(const Vector3d& position, bool handledBefore = true) {
        // With the default of true, a returned false proves that the manager wrote the flag. A
        // returned true may mean a hit or an untouched flag, so tests that expect a hit pass false
        // or look at the recorded edits as well.
        bool handled = handledBefore;
        m_manager.MouseClick(View(), position, handled);
        return handled;
    }
    // One entry for each started edit, oldest first, holding the ids given to the editor with the
    // one to edit at the front. The list grows over a test, so loops compare sizes before and
    // after.
    std::vector<std::vector<drav::ElementId>> Edits() const { return m_pEditor->GetEdits(); }
    // Kept by value: the dimensions go with the next clear.
    drav::ElementId XId() const { return m_xId; }
    drav::ElementId YId() const { return m_yId; }

    qv::GridNew* m_pEastWestGrid = nullptr;
    qv::TemporaryDimensionPointProxyDriveObject* m_pProxy = nullptr;
    // These two point at dimensions of the current drive object and must not be used once it has
    // been cleared or replaced.
    qv::TemporaryDimensionBase* m_pAlongX = nullptr;
    qv::TemporaryDimensionBase* m_pAlongY = nullptr;
    drav::ElementId m_xId;
    drav::ElementId m_yId;
    // Belongs to the manager, and Init replaces it. Tests that call Init or Place must fetch
    // Editor() again instead of using this pointer.
    qv::RecordingTemporaryDimensionEditor* m_pEditor = nullptr;
};

// Both clicks offer the same two dimensions; only the order differs, with the clicked one moved to
// the front.
TEST_F(ValueEditingTest, AClickInATextBoxEditsThatDimensionFirst) {
    EXPECT_TRUE(Click({250, 2250, 0}, false));
    EXPECT_TRUE(Click({400, 1175, 0}, false));

    EXPECT_EQ(Edits(), (std::vector<std::vector<drav::ElementId>>{{XId(), YId()}, {YId(), XId()}}));
    EXPECT_EQ(Warnings(), Messages{});
}

// The box's sizes are truncated to whole pixels before they become world lengths: 15.9 pixels wide gives
// 150, not 160, and 10.6 high gives 100, not 110.
TEST_F(ValueEditingTest, TheTextBoxIsTruncatedToWholePixelsAndItsBorderCounts) {
    // A box 160 wide would span x from 170 to 330 and one 110 high y from 2195 to 2305. The clicks
    // at x 172 and 328 and at y 2197 and 2303 would then hit, so these four misses prove the
    // truncation. The clicks at x 175 and y 2300 lie exactly on the border.
    struct Case {
        Vector3d click;
        bool hit;
    };
    const Case cases[] = {
        {{178, 2250, 0}, true}, {{172, 2250, 0}, false}, {{322, 2250, 0}, true},  {{328, 2250, 0}, false},
        {{250, 2203, 0}, true}, {{250, 2197, 0}, false}, {{250, 2297, 0}, true},  {{250, 2303, 0}, false},
        {{175, 2250, 0}, true}, {{250, 2300, 0}, true},  {{250, 2190, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qvtest::Text(c.click));
        const std::size_t editsBefore = Edits().size();
        EXPECT_EQ(Click(c.click), c.hit);
        // Checks the edit as well as the flag, because the flag starts as true and so could not
        // show a hit by itself.
        EXPECT_EQ(Edits().size(), editsBefore + (c.hit ? 1u : 0u));
    }
    EXPECT_EQ(Warnings(), Messages{});
}

// The first click starts an edit; the second lies outside both boxes and must neither start
// another nor end the running one.
TEST_F(ValueEditingTest, AMissedClickIsNotHandledAndLeavesARunningEditAlone) {
    ASSERT_TRUE(Click({250, 2250, 0}));

    EXPECT_FALSE(Click({3000, 3000, 0}));

    EXPECT_EQ(Edits().size(), 1u);
    EXPECT_TRUE(m_pEditor->IsEditing());
    EXPECT_EQ(m_pEditor->GetEndEditCount(), 0u);
}

TEST_F(ValueEditingTest, WithModelLinesOnEachTestedBoxEdgeIsDrawnInATransactionOfItsOwn) {
    drav::DebugMode* pMode = drav::DebugMode::Find(L"ModelLineForDimension");
    ASSERT_NE(pMode, nullptr);
    // The transactions are named with a translatable text. Registering a translation makes the
    // expected name "Box test" and shows that the name passes through the translator under this
    // domain.
    drav::TranslatorManager::Get()->AddTranslation(L"QvTemporaryDimensionInteraction", L"测试", L"Box test");
    // Which transactions were committed when each model line appeared.
    class ModelLineWatcher final : public drav::IDocumentObserver {
        DRAV_OBJECT_KIND(ModelLineWatcher, drav::IDocumentObserver)
    public:
        explicit ModelLineWatcher(const drav::Document* pDocument) : m_pDocument(pDocument) {}
        void OnElementAdded(const drav::IElement* element) override {
            if (const auto* pLine = drav::QueryAs<drav::IModelLine>(element)) {
                lines.push_back(pLine);
                // The count is taken while the line is being added, so its own transaction is not
                // yet included. One transaction per edge gives 0, 1, 2 and so on; a shared one
                // would give the same number for several lines.
                committedBefore.push_back(m_pDocument->GetCommittedTransactions().size());
            }
        }
        void OnElementChanged(const drav::IElement*) override {}
        void OnElementDeleting(const drav::IElement*) override {}

        std::vector<const drav::IModelLine*> lines;
        std::vector<std::size_t> committedBefore;

    private:
        const drav::Document* m_pDocument;
    };
    auto opWatcher = drav::MakeOwner<ModelLineWatcher>(m_scene.GetDocument());
    // The document takes ownership of the observer, so this plain pointer is the way to read its
    // records later.
    ModelLineWatcher* pWatcher = opWatcher.get();
    m_scene.GetDocument()->AddObserver(std::move(opWatcher));

    // The mode is looked up by name and outlives the test, so it is on just for this one click.
    // Nothing that could leave the test early may stand between the two calls.
    pMode->SetEnabled(true);
    const bool handled = Click({400, 1175, 0});
    pMode->SetEnabled(false);

    // Both boxes were tested: the first missed, the second hit.
    EXPECT_TRUE(handled);
    // Two boxes with four edges each make eight lines. The n-th line, counted from 0, sees n
    // commits, so each edge was committed before the next one was begun.
    EXPECT_EQ(pWatcher->committedBefore, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m_scene.GetDocument()->GetCommittedTransactions(), std::vector<std::wstring>(8, L"Box test"));
    ASSERT_EQ(pWatcher->lines.size(), 8u);
    const std::vector<Vector3d> firstBox = {{175, 2200, 0}, {325, 2200, 0}, {325, 2300, 0}, {175, 2300, 0}};
    // Compares the first box alone, which fills entries 0 to 3. The modulo closes the outline:
    // edge 3 runs from corner 3 to corner (3 + 1) % 4 = 0.
    for (std::size_t edge = 0; edge < 4; ++edge) {
        SCOPED_TRACE(edge);
        Vector3d start;
        Vector3d end;
        pWatcher->lines[edge]->GetCurve()->GetStartPoint(start);
        pWatcher->lines[edge]->GetCurve()->GetEndPoint(end);
        EXPECT_TRUE(SamePoints({start, end}, {firstBox[edge], firstBox[(edge + 1) % 4]}));
    }
    // Without the mode a click draws nothing.
    Click({400, 1175, 0});
    EXPECT_EQ(pWatcher->lines.size(), 8u);
}

// Each click meets a different obstacle, and each flag is switched back on before the next click
// so that just one check fails at a time. The flag keeps its earlier value in all of these cases,
// unlike after a plain miss, which sets it to false.
TEST_F(ValueEditingTest, ClicksThatCannotBeTestedReportWhyAndLeaveHandledAlone) {
    bool handled = true;
    m_manager.MouseClick(nullptr, {250, 2250, 0}, handled);
    EXPECT_TRUE(handled);
    m_scene.GetUiView()->SetModelViewAvailable(false);
    EXPECT_TRUE(Click({250, 2250, 0}));
    m_scene.GetUiView()->SetModelViewAvailable(true);
    m_scene.GetModelView()->SetWorkPlaneAvailable(false);
    EXPECT_TRUE(Click({250, 2250, 0}));
    m_scene.GetModelView()->SetWorkPlaneAvailable(true);
    // From the box's first corner to itself there is no segment to project: no further box is tested.
    EXPECT_TRUE(Click({175, 2200, 0}));
    // The same click with the flag starting as false: together with the line above it shows that
    // the flag is not written in either direction.
    EXPECT_FALSE(Click({175, 2200, 0}, false));

    EXPECT_EQ(Warnings(), (Messages{L"pCurrentView为空", L"pModelView为空", L"opWorkPlane为空",
                                    L"opClikPtToBoxPt1Curve为空", L"opClikPtToBoxPt1Curve为空"}));
    EXPECT_TRUE(Edits().empty());
}

TEST_F(ValueEditingTest, AHitDimensionWithoutElementOrAManagerWithoutEditorIsNotHandled) {
    // The click hits the box, but there is no element to start an edit with, so the flag changes
    // from true to false and the editor records nothing.
    m_pAlongX->SetReportsNoOwnerElement(true);
    EXPECT_FALSE(Click({250, 2250, 0}));
    m_pAlongX->SetReportsNoOwnerElement(false);
    EXPECT_TRUE(Edits().empty());

    // This manager was never initialised, so it has no editor. It still writes the flag, and does
    // so without a warning.
    qv::TemporaryDimensionManager withoutEditor;
    bool handled = true;
    withoutEditor.MouseClick(View(), {250, 2250, 0}, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ValueEditingTest, DigitKeysStartTheEditorOnEveryEditableDimension) {
    struct Case {
        int key;
        bool starts;
    };
    // Takes both ends of the two accepted ranges, 0x30 to 0x39 and 0x60 to 0x69, and the code just
    // outside each end, so a range wrong by one shows up.
    const Case cases[] = {{0x30, true},  {0x39, true},  {0x60, true},  {0x69, true},
                          {0x2F, false}, {0x3A, false}, {0x5F, false}, {0x6A, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::size_t editsBefore = Edits().size();
        EXPECT_EQ(m_manager.ProcessKeyEvent(View(), c.key), c.starts);
        // Fatal, because back() below must not be called on an empty list.
        ASSERT_EQ(Edits().size(), editsBefore + (c.starts ? 1u : 0u));
        if (c.starts) {
            EXPECT_EQ(Edits().back(), (std::vector<drav::ElementId>{XId(), YId()}));
        }
    }

    // A digit while nothing is editable starts nothing, and still answers true.
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    m_manager.ClearTemporaryDimensions();
    EXPECT_TRUE(m_manager.ProcessKeyEvent(View(), 0x35));
    // The four edits are those of the accepted keys in the table; the last digit added none.
    EXPECT_EQ(Edits().size(), 4u);
    // Without a drive object, or without an editor, no key does anything.
    m_manager.Clear();
    EXPECT_FALSE(m_manager.ProcessKeyEvent(View(), 0x35));
    qv::TemporaryDimensionManager withoutEditor;
    EXPECT_FALSE(withoutEditor.ProcessKeyEvent(View(), 0x35));
    // Two refused keys give one warning. The second manager lacks both editor and drive object and
    // stays silent, so the editor is looked at first and its absence is not reported.
    EXPECT_EQ(Warnings(), Messages{L"m_opDriveObject为空"});
}

TEST_F(ValueEditingTest, TheHostsRequestEditsTheDimensionItNamesFirstAndEachDimensionOnce) {
    // The host names the dimension by its owner element, not by its id.
    EXPECT_TRUE(m_manager.EditTemporaryDimension(m_pAlongY->GetOwnerElement()));
    // Any temporary dimension may come first, also one that is not the drive object's.
    qv::TemporaryLengthDimension* pForeign = qv::TemporaryLengthDimension::Create(
        m_scene.GetModelView(),
        qv::TemporaryDimensionDirectionReference::Create(
            drav::Coordinate3d(Vector3d(0, 0, 0), Vector3d::UnitX())),
        qv::TemporaryDimensionDirectionReference::Create(
            drav::Coordinate3d(Vector3d(1000, 0, 0), Vector3d::UnitX())),
        qv::TemporaryDimensionDrivedType::Reference, drav::ElementId::InvalidID, false);
    ASSERT_NE(pForeign, nullptr);
    EXPECT_TRUE(m_manager.EditTemporaryDimension(pForeign->GetOwnerElement()));

    // The foreign dimension is put in front of the drive object's two, while a dimension that is
    // already among them is moved and not listed twice.
    EXPECT_EQ(Edits(), (std::vector<std::vector<drav::ElementId>>{
                           {YId(), XId()}, {pForeign->GetDimensionId(), XId(), YId()}}));
    // A grid and a null element fail alike: neither leads to a temporary dimension, and each gives
    // the same warning.
    EXPECT_FALSE(m_manager.EditTemporaryDimension(m_pEastWestGrid));
    EXPECT_FALSE(m_manager.EditTemporaryDimension(nullptr));
    m_manager.Clear();
    // The foreign dimension does not belong to the drive object, so it is still usable after the
    // clear.
    EXPECT_FALSE(m_manager.EditTemporaryDimension(pForeign->GetOwnerElement()));
    qv::TemporaryDimensionManager withoutEditor;
    EXPECT_FALSE(withoutEditor.EditTemporaryDimension(pForeign->GetOwnerElement()));
    // One warning for each refused call, in call order. The last manager has no drive object
    // either but reports the editor, so the editor is checked first.
    EXPECT_EQ(Warnings(), (Messages{L"pTemporaryDimension为空", L"pTemporaryDimension为空",
                                    L"m_opDriveObject为空", L"m_dimensionEditor为空"}));
    EXPECT_EQ(Edits().size(), 2u);
}

TEST_F(ValueEditingTest, ATypedValueMovesThePendingPointAndTellsTheHandlersInOrder) {
    // The live update asserted here is what lets a changing value move the point; the end of the
    // test switches it off.
    ASSERT_TRUE(m_pProxy->GetAutoUpdateWhenSwitchDimension());
    const int redrawsBefore = Redraws();

    // While the user types, the point follows at once.
    m_pEditor->TypeValue(XId(), 800.0, VALUE_CHANGED);
    // Only x changes: the value 800 replaces the distance of 500 from the north-south grid, and y
    // stays at 2350.
    EXPECT_TRUE(SamePoints({m_pProxy->GetReferencePoint(0)}, {{800, 2350, 0}}));
    EXPECT_EQ(EventsOf(m_hostCalls), (std::vector<std::string>{"first changed", "second changed"}));
    // A value still being typed moves the point without a redraw from the manager; the finished
    // entry below adds exactly one.
    EXPECT_EQ(Redraws(), redrawsBefore);

    m_pEditor->TypeValue(YId(), 3000.0, ENTRY_FINISHED);
    EXPECT_TRUE(SamePoints({m_pProxy->GetReferencePoint(0)}, {{800, 3000, 0}}));
    EXPECT_EQ(EventsOf(m_hostCalls), (std::vector<std::string>{"first changed", "second changed",
                                                               "first finished", "second finished"}));
    for (const HostCall& call : m_hostCalls) {
        EXPECT_EQ(call.pUiView, View());
        EXPECT_EQ(call.pDriveObject, m_pProxy);
    }
    // Calls 0 and 1 come from the first entry and 2 and 3 from the second, so these checks cover
    // the first handler of one and the second handler of the other.
    EXPECT_EQ(m_hostCalls[0].editedId, XId());
    EXPECT_EQ(m_hostCalls[0].editedValue, 800.0);
    EXPECT_EQ(m_hostCalls[3].editedId, YId());
    EXPECT_EQ(m_hostCalls[3].editedValue, 3000.0);
    EXPECT_EQ(Redraws(), redrawsBefore + 1);

    // Without live update only a finished entry counts; other kinds never do.
    m_pProxy->SetAutoUpdateWhenSwitchDimension(false);
    m_pEditor->TypeValue(XId(), 900.0, VALUE_CHANGED);
    m_pEditor->TypeValue(XId(), 900.0, 2);
    // 900 was sent twice, first as a change and then with an unknown kind, and the point is still
    // at x = 800.
    EXPECT_TRUE(SamePoints({m_pProxy->GetReferencePoint(0)}, {{800, 3000, 0}}));
    EXPECT_EQ(m_hostCalls.size(), 4u);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ValueEditingTest, InputTheDriveObjectRefusesOrThatHoldsNoValueReachesNoHandler) {
    const int redrawsBefore = Redraws();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Five inputs that fail at different depths: an id that is not shown, a value that is not a
    // number, and three payloads that are not an id paired with a double. The float pair is among
    // these because an any is opened by exact type, without conversion.
    m_pEditor->TypeValue(drav::ElementId(987654), 800.0, ENTRY_FINISHED);
    m_pEditor->TypeValue(XId(), nan, ENTRY_FINISHED);
    m_pEditor->RaiseInput(std::wstring(L"800"), ENTRY_FINISHED);
    m_pEditor->RaiseInput(drav::any(), VALUE_CHANGED);
    m_pEditor->RaiseInput(std::pair<drav::ElementId, float>(XId(), 800.0f), ENTRY_FINISHED);

    EXPECT_EQ(Warnings(), (Messages{L"dimensionId无效", L"Update 失败", L"value无效", L"inputValue无效",
                                    L"inputValue无效", L"inputValue无效"}));
    EXPECT_TRUE(m_hostCalls.empty());
    EXPECT_TRUE(SamePoints({m_pProxy->GetReferencePoint(0)}, {{500, 2350, 0}}));
    EXPECT_EQ(Redraws(), redrawsBefore);
    // A refused input leaves the dimensions standing, so the user can go on editing.
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(ValueEditingTest, InputWithoutDriveObjectOrViewIsReported) {
    m_manager.OnTemporaryDimensionInputEvent(nullptr);
    m_manager.Clear();
    // The editor survives the clear and is still heard, so its input arrives and fails on the
    // missing drive object.
    m_pEditor->TypeValue(XId(), 800.0, ENTRY_FINISHED);
    m_manager.OnUiViewEvent(nullptr);

    EXPECT_EQ(Warnings(), (Messages{L"pArguments为空", L"m_opDriveObject为空", L"pArgs为空"}));
    EXPECT_TRUE(m_hostCalls.empty());
}

// A host that does not listen to view events still gets its manager's input after the view is closed.
TEST_F(ValueEditingTest, InputAfterTheViewClosedBehindTheManagersBackIsReported) {
    drav::UiView* pOther = m_scene.GetUiDocument()->CreateUiView(m_scene.GetModelView(), 800, 600, 10.0);
    ASSERT_TRUE(m_manager.Init(pOther, drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                                           BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)));
    // Init made a new editor, so the fixture's pointer no longer serves.
    qv::RecordingTemporaryDimensionEditor* pEditor = Editor();
    // Must come before the close. If the manager heard of the closing view, it would detach and
    // drop its editor, and the input below could not be sent.
    m_manager.RemoveFromUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
    m_scene.GetUiDocument()->CloseUiView(pOther);

    pEditor->TypeValue(XId(), 800.0, ENTRY_FINISHED);

    // The missing view is reported before the id is examined, so the id from the earlier drive
    // object gives no warning of its own.
    EXPECT_EQ(Warnings(), Messages{L"m_uiView为空"});
    EXPECT_TRUE(m_hostCalls.empty());
}

TEST_F(ValueEditingTest, ADeactivatedViewEndsTheEditAndCutsTheEditorOffWhateverTheView) {
    drav::UiView* pOther = m_scene.GetUiDocument()->CreateUiView(m_scene.GetModelView(), 800, 600, 10.0);
    // Runs with a foreign view and then with the manager's own, since the outcome must be the same
    // for both.
    for (drav::IUiView* pView : {static_cast<drav::IUiView*>(pOther), static_cast<drav::IUiView*>(View())}) {
        SCOPED_TRACE(pView == View() ? "own view" : "other view");
        // A fresh drive object and editor for each round, because the previous round has left its
        // editor cut off and with counts of its own.
        Place<qv::TemporaryDimensionPointProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
        qv::RecordingTemporaryDimensionEditor* pEditor = Editor();
        ASSERT_TRUE(m_manager.ProcessMouseMove(View(), {510, 2340, 0}, nullptr, nullptr));
        // Starts an edit, so that there is one for the deactivation to end.
        ASSERT_TRUE(m_manager.ProcessKeyEvent(View(), 0x31));
        const drav::ElementId typedInto = Shown()[0]->GetDimensionId();
        m_hostCalls.clear();

        drav::UiDocumentViewManager::Instance()->RaiseUiViewEvent(drav::UiViewEventType::Deactivating, pView);

        EXPECT_FALSE(pEditor->IsEditing());
        EXPECT_EQ(pEditor->GetEndEditCount(), 1u);
        pEditor->TypeValue(typedInto, 800.0, ENTRY_FINISHED);
        EXPECT_TRUE(m_hostCalls.empty());
        EXPECT_EQ(m_manager.GetDriveObject()->GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);
        // The editor stays: keys still start it, deaf as it is.
        EXPECT_TRUE(m_manager.ProcessKeyEvent(View(), 0x31));
        // One edit from the key before the deactivation and one from the key after it.
        EXPECT_EQ(pEditor->GetEdits().size(), 2u);
    }
    // The next Init makes an editor that is heard again.
    Place<qv::TemporaryDimensionPointProxyDriveObject>(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY);
    ASSERT_TRUE(m_manager.ProcessMouseMove(View(), {510, 2340, 0}, nullptr, nullptr));
    Editor()->TypeValue(Shown()[0]->GetDimensionId(), 800.0, ENTRY_FINISHED);
    EXPECT_EQ(EventsOf(m_hostCalls), (std::vector<std::string>{"first finished", "second finished"}));
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(ValueEditingTest, ClosingTheManagersViewDetachesItAndActivatingAViewRebuildsFromTheSelection) {
    drav::UiView* pOther = m_scene.GetUiDocument()->CreateUiView(m_scene.GetModelView(), 800, 600, 10.0);
    drav::UiView* pMine = m_scene.GetUiDocument()->CreateUiView(m_scene.GetModelView(), 800, 600, 10.0);
    ASSERT_TRUE(m_manager.Init(pMine, drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(
                                          BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)));
    // Kept to show below that closing the view drops the editor and the dimensions but not the
    // drive object.
    const qv::ITemporaryDimensionDriveObject* pDriveObject = m_manager.GetDriveObject();
    m_manager.UpdateDriveObjectStatus(DriveObjectStatus::SelectingFirstPoint);
    ASSERT_TRUE(m_manager.ProcessMouseMove(pMine, {510, 2340, 0}, nullptr, nullptr));
    // Ids rather than pointers, because the dimensions are deleted when the view closes.
    const std::vector<drav::ElementId> shown = IdsOf(Shown());
    ASSERT_EQ(shown.size(), 2u);

    // Another view closing, or a view activated while the manager has its own, changes nothing.
    m_scene.GetUiDocument()->CloseUiView(pOther);
    drav::UiDocumentViewManager::Instance()->RaiseUiViewEvent(drav::UiViewEventType::Activated, View());
    EXPECT_EQ(IdsOf(Shown()), shown);
    EXPECT_NE(Editor(), nullptr);

    m_scene.GetUiDocument()->CloseUiView(pMine);

    for (const drav::ElementId& id : shown) {
        EXPECT_FALSE(InDocument(id));
    }
    EXPECT_EQ(m_manager.GetDriveObject(), pDriveObject);
    EXPECT_EQ(Editor(), nullptr);
    // Without an editor both calls answer false and, as the final check shows, without a warning.
    EXPECT_FALSE(Click({250, 2250, 0}));
    EXPECT_FALSE(m_manager.ProcessKeyEvent(View(), 0x31));

    // Activated without a view of its own, the manager takes the current view and selection.
    drav::ReferencePlane* pSelected = m_scene.AddReferencePlane({3000, -4000}, {3000, 4000});
    // Unsubscribed while selecting, so the selection change cannot rebuild anything. What is found
    // afterwards must therefore come from the activation event.
    m_manager.RemoveFromSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
    m_scene.Select({pSelected});
    m_manager.AddToSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
    drav::UiDocumentViewManager::Instance()->RaiseUiViewEvent(drav::UiViewEventType::Activated, View());

    // The earlier drive object served a point being placed; a successful query for this type shows
    // that it was replaced by one for a selected element.
    const auto* pSelectedObject =
        drav::QueryAs<qv::TemporaryDimensionDriveObject>(m_manager.GetDriveObject());
    ASSERT_NE(pSelectedObject, nullptr);
    EXPECT_EQ(pSelectedObject->GetTargetElement(), pSelected);
    EXPECT_FALSE(Shown().empty());
    EXPECT_NE(Editor(), nullptr);
    EXPECT_EQ(Warnings(), Messages{});
}

// A selection scene: the host applies typed values to the selected element when the entry is finished.
class SelectedValueEditingTest : public qvtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The grid stands at x = 0 and the plane at x = 3000. Both must exist before the
        // selection, which makes the manager build the dimensions.
        m_pGrid = m_scene.AddGrid({0, -4000}, {0, 4000});
        m_pPlane = m_scene.AddReferencePlane({3000, -4000}, {3000, 4000});
        m_scene.Select({m_pPlane});
        const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
        ASSERT_EQ(shown.size(), 2u);
        // The order matters: the second dimension is the one that refers to the grid, so deleting
        // the grid invalidates it and not the first.
        m_pLength = shown[0];
        m_pToGrid = shown[1];
        m_pEditor = Editor();
        ASSERT_NE(m_pEditor, nullptr);
    }

    qv::GridNew* m_pGrid = nullptr;
    drav::ReferencePlane* m_pPlane = nullptr;
    qv::TemporaryDimensionBase* m_pLength = nullptr;
    qv::TemporaryDimensionBase* m_pToGrid = nullptr;
    qv::RecordingTemporaryDimensionEditor* m_pEditor = nullptr;
};

TEST_F(SelectedValueEditingTest, OnlyAFinishedEntryReachesTheHostThenInvalidDimensionsGo) {
    qv::ITemporaryDimensionDriveObject* pDriveObject = m_manager.GetDriveObject();
    const drav::ElementId toGrid = m_pToGrid->GetDimensionId();
    m_pEditor->TypeValue(toGrid, 2500.0, VALUE_CHANGED);
    EXPECT_TRUE(m_hostCalls.empty());
    // An unfinished value leaves no trace in the drive object either: no dimension counts as being
    // edited.
    EXPECT_EQ(pDriveObject->GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);

    // The first handler's host change takes the grid away, so the dimension to it turns invalid.
    m_firstHandler.onEnterFinished = [this] {
        drav::ElementId gridId;
        m_pGrid->GetElementId(gridId);
        std::wstring error;
        m_scene.GetDocument()->DeleteElement(gridId, error);
    };
    const int redrawsBefore = m_scene.GetUiDocument()->GetUpdateViewCount(false);
    m_pEditor->TypeValue(toGrid, 2500.0, ENTRY_FINISHED);

    EXPECT_EQ(EventsOf(m_hostCalls), (std::vector<std::string>{"first finished", "second finished"}));
    EXPECT_EQ(m_hostCalls[1].pDriveObject, pDriveObject);
    // The second handler still gets the id of the dimension that has just turned invalid; invalid
    // dimensions are removed after the handlers have been told.
    EXPECT_EQ(m_hostCalls[1].editedId, toGrid);
    EXPECT_EQ(m_hostCalls[1].editedValue, 2500.0);
    EXPECT_FALSE(InDocument(toGrid));
    EXPECT_TRUE(InDocument(m_pLength->GetDimensionId()));
    // The finished entry costs one redraw, even though a dimension was removed as well.
    EXPECT_EQ(m_scene.GetUiDocument()->GetUpdateViewCount(false), redrawsBefore + 1);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(SelectedValueEditingTest, AValueForADimensionNotItsOwnOrOfNoNumberReachesNoHandler) {
    m_pEditor->TypeValue(drav::ElementId(987654), 2500.0, ENTRY_FINISHED);
    m_pEditor->TypeValue(m_pToGrid->GetDimensionId(), std::numeric_limits<double>::infinity(),
                         ENTRY_FINISHED);

    EXPECT_TRUE(m_hostCalls.empty());
    // For a selected element a refused value gives one warning, without the additional "Update 失败"
    // seen for the pending point.
    EXPECT_EQ(Warnings(), (Messages{L"dimensionId无效", L"value无效"}));
    EXPECT_EQ(m_manager.GetDriveObject()->GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);
}

// A handler that changes the selection replaces the drive object under the loop: the other handlers are
// not handed the new one, and the new one's dimensions are not touched.
TEST_F(SelectedValueEditingTest, AHandlerThatChangesTheSelectionEndsTheRound) {
    // Selecting the same plane again is enough: the manager builds a new drive object even for an
    // unchanged element.
    m_firstHandler.onEnterFinished = [this] { m_scene.Select({m_pPlane}); };
    const drav::ElementId toGrid = m_pToGrid->GetDimensionId();
    // Serves for comparison by address alone. The object it points to is gone after the round, so
    // it must not be dereferenced.
    const qv::ITemporaryDimensionDriveObject* pEdited = m_manager.GetDriveObject();

    m_pEditor->TypeValue(toGrid, 2500.0, ENTRY_FINISHED);

    ASSERT_EQ(EventsOf(m_hostCalls), std::vector<std::string>{"first finished"});
    EXPECT_EQ(m_hostCalls[0].pDriveObject, pEdited);
    EXPECT_FALSE(InDocument(toGrid));
    const std::vector<qv::TemporaryDimensionBase*> rebuilt = Shown();
    ASSERT_EQ(rebuilt.size(), 2u);
    for (const qv::TemporaryDimensionBase* pDimension : rebuilt) {
        EXPECT_TRUE(InDocument(pDimension->GetDimensionId()));
    }
    // Asks the new drive object: the edited id was set on the old one and must not carry over.
    EXPECT_EQ(m_manager.GetDriveObject()->GetEditingTemporaryDimensionId(), drav::ElementId::InvalidID);
    EXPECT_EQ(Warnings(), Messages{});
}

// Emptying the selection keeps the drive object: the round goes on with it.
TEST_F(SelectedValueEditingTest, AHandlerThatClearsTheSelectionLetsTheOthersBeTold) {
    m_firstHandler.onEnterFinished = [this] { m_scene.Select({}); };

    m_pEditor->TypeValue(m_pToGrid->GetDimensionId(), 2500.0, ENTRY_FINISHED);

    EXPECT_EQ(EventsOf(m_hostCalls), (std::vector<std::string>{"first finished", "second finished"}));
    // The dimensions are gone although the drive object stayed, and the second handler was told
    // all the same.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Warnings(), Messages{});
}

// Closing the manager's view from a handler leaves no view to hand the others.
TEST_F(SelectedValueEditingTest, AHandlerThatClosesTheViewEndsTheRound) {
    drav::UiView* pMine = m_scene.GetUiDocument()->CreateUiView(m_scene.GetModelView(), 800, 600, 10.0);
    // The order matters: the view must be current before the selection, so that the manager
    // attaches to it and the handler closes the manager's own view.
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(pMine);
    m_scene.Select({m_pPlane});
    // Fetched after the selection, which gave the manager a new editor.
    qv::RecordingTemporaryDimensionEditor* pEditor = Editor();
    const drav::ElementId toGrid = Shown()[1]->GetDimensionId();
    m_firstHandler.onEnterFinished = [this, pMine] { m_scene.GetUiDocument()->CloseUiView(pMine); };

    pEditor->TypeValue(toGrid, 2500.0, ENTRY_FINISHED);

    EXPECT_EQ(EventsOf(m_hostCalls), std::vector<std::string>{"first finished"});
    EXPECT_FALSE(InDocument(toGrid));
    // The current view was closed in the handler, so the scene's own view is made current again
    // before the fixture is torn down.
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(m_scene.GetUiView());
    EXPECT_EQ(Warnings(), Messages{});
}

}  // namespace
