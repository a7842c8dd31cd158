#pragma once

#include <cstddef>
#include <vector>

#include "DevService/WeakReferenceable.h"
#include "TemporaryDimensionUI/ITemporaryDimensionEditor.h"

namespace qv {

// A value editor without a box: it records what it is asked to do, and a test or the demo host types values
// into it.
class RecordingTemporaryDimensionEditor final : public ITemporaryDimensionEditor,
                                                public drav::WeakReferenceable {
public:
    void SetInput(const TemporaryDimensionEditorInput* input) override;
    bool IsEditing() const override { return m_editing; }
    void Edit(const std::vector<drav::ElementId>& dimensionIds) override;
    void EndEdit() override;
    ITemporaryDimensionInputEvent* GetInputEvent() override;

    // Raises an input of that kind (0 value changed, 1 entry finished, or any other) for the dimension,
    // whether or not an edit runs, so that a test can show who still listens. The handlers may destroy the
    // editor.
    void TypeValue(const drav::ElementId& dimensionId, double value, int kind);
    // The same with any value in the input record, as a faulty editor might send it.
    void RaiseInput(drav::any value, int kind);

    // Null until SetInput.
    const TemporaryDimensionEditorInput* GetInput() const { return m_hasInput ? &m_input : nullptr; }
    // The ids of every Edit, in order.
    const std::vector<std::vector<drav::ElementId>>& GetEdits() const { return m_edits; }
    std::size_t GetEndEditCount() const { return m_endEditCount; }
    // Fault knob: while off, GetInputEvent answers null.
    void SetInputEventAvailable(bool available) { m_inputEventAvailable = available; }

private:
    TemporaryDimensionInputEvent m_inputEvent;
    TemporaryDimensionEditorInput m_input;
    bool m_hasInput = false;
    bool m_editing = false;
    std::vector<std::vector<drav::ElementId>> m_edits;
    std::size_t m_endEditCount = 0;
    bool m_inputEventAvailable = true;
};

// Makes recording editors and keeps track of the last one, which its owner may destroy at any time.
class RecordingTemporaryDimensionEditorCreator final : public ITemporaryDimensionEditorCreator {
public:
    drav::OwnerPtr<ITemporaryDimensionEditor> CreateEditor() override;

    // Null before the first editor and once the last one is gone.
    RecordingTemporaryDimensionEditor* GetLastEditor() const { return m_lastEditor.Get(); }
    std::size_t GetCreatedEditorCount() const { return m_createdEditorCount; }
    // Fault knob: while off, CreateEditor answers empty.
    void SetCreatesEditors(bool createsEditors) { m_createsEditors = createsEditors; }

private:
    drav::WeakPtr<RecordingTemporaryDimensionEditor> m_lastEditor;
    std::size_t m_createdEditorCount = 0;
    bool m_createsEditors = true;
};

}  // namespace qv
