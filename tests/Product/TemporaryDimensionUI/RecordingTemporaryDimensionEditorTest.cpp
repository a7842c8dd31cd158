/*
 * Follows a typed value from the recording editor to its handlers: TypeValue raises the input
 * event, and the registered handlers receive args that carry the input kind, the view id and an
 * element id with its value. The fixture obtains the editor from a creator, drives it through the
 * public interface and reads its records through the concrete type. The cases cover handler order,
 * changes to the handler list or the editor while an input is being raised, and the switches that
 * withhold the event or new editors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"

namespace {

using Typed = std::pair<drav::ElementId, double>;

// Records what reaches it, tagged with its name so that the order of calls shows.
class RecordingHandler final : public qv::ITemporaryDimensionInputEventHandler {
public:
    // Several handlers share the same two vectors, which is what makes the order between handlers
    // visible; the vectors must outlive the handlers.
    RecordingHandler(int name, std::vector<std::pair<int, int>>& calls, std::vector<Typed>& typed)
        : m_name(name), m_calls(calls), m_typed(typed) {}
    void On(qv::TemporaryDimensionInputEventArgs* args) override {
        m_calls.emplace_back(m_name, args->GetType());
        // The type asked for must be exactly the one the editor stored, a pair of element id and
        // double, since the result is dereferenced straight away.
        m_typed.push_back(*drav::any_cast<Typed>(&args->GetInput().value));
        // Runs after the records are written, so a call that removes a handler or destroys the
        // editor still appears in the log.
        if (m_onCall) {
            m_onCall();
        }
    }
    std::function<void()> m_onCall;

private:
    int m_name;
    std::vector<std::pair<int, int>>& m_calls;
    std::vector<Typed>& m_typed;
};

class RecordingTemporaryDimensionEditorTest : public ::testing::Test {
protected:
    // Relies on m_creator being declared before m_opEditor; in reverse, the editor is destroyed
    // before its creator.
    RecordingTemporaryDimensionEditorTest() : m_opEditor(m_creator.CreateEditor()) {}
    // Asks the creator on each use instead of keeping a pointer. Once the editor is destroyed
    // GetLastEditor returns null, so this must not be called after that.
    qv::RecordingTemporaryDimensionEditor& Editor() { return *m_creator.GetLastEditor(); }

    qv::RecordingTemporaryDimensionEditorCreator m_creator;
    drav::OwnerPtr<qv::ITemporaryDimensionEditor> m_opEditor;
    std::vector<std::pair<int, int>> m_calls;
    std::vector<Typed> m_typed;
};

TEST_F(RecordingTemporaryDimensionEditorTest, TypedPairReachesTheHandlersInOrderUntilRemoved) {
    RecordingHandler first(1, m_calls, m_typed);
    RecordingHandler second(2, m_calls, m_typed);
    qv::ITemporaryDimensionInputEvent* event = m_opEditor->GetInputEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->AddHandler(&first));
    EXPECT_TRUE(event->AddHandler(&second));
    EXPECT_TRUE(event->AddHandler(&first));  // kept once

    Editor().TypeValue(drav::ElementId(7), 1250.0, 0);
    Editor().TypeValue(drav::ElementId(8), 30.0, 1);
    // Each pair is handler name, then input kind: kind 0 reaches handlers 1 and 2 before kind 1 is
    // raised. Adding the first handler twice gives no third call per input.
    EXPECT_EQ(m_calls, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(m_typed, (std::vector<Typed>{{drav::ElementId(7), 1250.0},
                                           {drav::ElementId(7), 1250.0},
                                           {drav::ElementId(8), 30.0},
                                           {drav::ElementId(8), 30.0}}));

    EXPECT_TRUE(event->RemoveHandler(&first));
    EXPECT_FALSE(event->RemoveHandler(&first));
    m_calls.clear();
    Editor().TypeValue(drav::ElementId(7), 5.0, 4);  // any kind is raised; the receiver decides
    EXPECT_EQ(m_calls, (std::vector<std::pair<int, int>>{{2, 4}}));
}

TEST_F(RecordingTemporaryDimensionEditorTest, HandlersGoneOrRemovedDuringAnInputAreNotCalled) {
    RecordingHandler second(2, m_calls, m_typed);
    {
        // Goes out of scope while still registered, without a RemoveHandler call. Were the event
        // still to reach it, the log would gain an entry named 0.
        RecordingHandler gone(0, m_calls, m_typed);
        m_opEditor->GetInputEvent()->AddHandler(&gone);
    }
    RecordingHandler first(1, m_calls, m_typed);
    // The first handler was added first, so it removes the second before its turn in the same
    // raise; {2, 1} must therefore be missing from the log.
    first.m_onCall = [&] { m_opEditor->GetInputEvent()->RemoveHandler(&second); };
    m_opEditor->GetInputEvent()->AddHandler(&first);
    m_opEditor->GetInputEvent()->AddHandler(&second);

    Editor().TypeValue(drav::ElementId(3), 1.0, 1);
    EXPECT_EQ(m_calls, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(RecordingTemporaryDimensionEditorTest, AHandlerMayDestroyTheEditorWhileAnInputIsRaised) {
    RecordingHandler first(1, m_calls, m_typed);
    RecordingHandler second(2, m_calls, m_typed);
    // The reset happens inside TypeValue of the very editor being destroyed, so after this handler
    // returns the raise must neither use the editor's members nor go on to the second handler.
    first.m_onCall = [&] { m_opEditor.reset(); };
    m_opEditor->GetInputEvent()->AddHandler(&first);
    m_opEditor->GetInputEvent()->AddHandler(&second);

    Editor().TypeValue(drav::ElementId(3), 1.0, 1);
    EXPECT_EQ(m_calls, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(m_creator.GetLastEditor(), nullptr);
}

TEST_F(RecordingTemporaryDimensionEditorTest, RecordsInputEditsAndEndsAndTypesForItsView) {
    EXPECT_EQ(Editor().GetInput(), nullptr);
    {
        // Destroyed at the end of the block, so the 42 read afterwards has to come from what the
        // editor kept itself.
        qv::TemporaryDimensionEditorInput input;
        input.uiViewId = 42;
        m_opEditor->SetInput(&input);
    }
    ASSERT_NE(Editor().GetInput(), nullptr);
    EXPECT_EQ(Editor().GetInput()->uiViewId, 42);

    EXPECT_FALSE(m_opEditor->IsEditing());
    m_opEditor->Edit({drav::ElementId(5), drav::ElementId(6)});
    EXPECT_TRUE(m_opEditor->IsEditing());
    m_opEditor->EndEdit();
    // The second call finds no edit in progress but is still counted, hence the expected count of
    // 2.
    m_opEditor->EndEdit();
    EXPECT_FALSE(m_opEditor->IsEditing());
    EXPECT_EQ(Editor().GetEdits(),
              (std::vector<std::vector<drav::ElementId>>{{drav::ElementId(5), drav::ElementId(6)}}));
    EXPECT_EQ(Editor().GetEndEditCount(), 2u);

    // Starts at 0, so 42 can only arrive through the args, which repeat the view id of the input
    // set earlier.
    int viewId = 0;
    struct ViewHandler final : qv::ITemporaryDimensionInputEventHandler {
        explicit ViewHandler(int& seen) : m_seen(seen) {}
        void On(qv::TemporaryDimensionInputEventArgs* args) override { m_seen = args->GetInput().uiViewId; }
        int& m_seen;
    } handler(viewId);
    m_opEditor->GetInputEvent()->AddHandler(&handler);
    Editor().TypeValue(drav::ElementId(5), 2.0, 0);
    EXPECT_EQ(viewId, 42);
}

TEST_F(RecordingTemporaryDimensionEditorTest, FaultKnobsTakeTheEventAndTheEditorsAway) {
    Editor().SetInputEventAvailable(false);
    EXPECT_EQ(m_opEditor->GetInputEvent(), nullptr);

    m_creator.SetCreatesEditors(false);
    EXPECT_FALSE(m_creator.CreateEditor());
    // The one editor counted is the fixture's own; the refused request adds nothing.
    EXPECT_EQ(m_creator.GetCreatedEditorCount(), 1u);
}

}  // namespace
