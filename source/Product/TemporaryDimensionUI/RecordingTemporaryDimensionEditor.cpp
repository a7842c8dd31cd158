/*
 * Keeps the calls made on a value editor as plain state and sends typed values to the subscribers
 * of its own event. The input from SetInput serves as the template for each event raised. The
 * creator gives away ownership of its editors and keeps a weak pointer to the latest.
 */
#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"

#include <utility>

namespace qv {

void RecordingTemporaryDimensionEditor::SetInput(const TemporaryDimensionEditorInput* input) {
    m_hasInput = input != nullptr;
    // Null resets the record, so later events carry nothing of an earlier input.
    m_input = m_hasInput ? *input : TemporaryDimensionEditorInput();
}

void RecordingTemporaryDimensionEditor::Edit(const std::vector<drav::ElementId>& dimensionIds) {
    m_edits.push_back(dimensionIds);
    m_editing = true;
}

void RecordingTemporaryDimensionEditor::EndEdit() {
    ++m_endEditCount;
    m_editing = false;
}

ITemporaryDimensionInputEvent* RecordingTemporaryDimensionEditor::GetInputEvent() {
    return m_inputEventAvailable ? &m_inputEvent : nullptr;
}

void RecordingTemporaryDimensionEditor::TypeValue(const drav::ElementId& dimensionId, double value,
                                                  int kind) {
    RaiseInput(std::pair<drav::ElementId, double>(dimensionId, value), kind);
}

void RecordingTemporaryDimensionEditor::RaiseInput(drav::any value, int kind) {
    // A copy, so the typed value does not stay in m_input; uiViewId comes from SetInput, or is -1
    // without one.
    TemporaryDimensionEditorInput typed = m_input;
    typed.value = std::move(value);
    TemporaryDimensionInputEventArgs args(kind, std::move(typed));
    // Last: a handler may destroy this editor.
    m_inputEvent.Raise(args);
}

drav::OwnerPtr<ITemporaryDimensionEditor> RecordingTemporaryDimensionEditorCreator::CreateEditor() {
    if (!m_createsEditors) {
        return nullptr;
    }
    auto editor = drav::MakeOwner<RecordingTemporaryDimensionEditor>();
    // Taken before the return, which moves the ownership out to the caller.
    m_lastEditor = drav::WeakPtr<RecordingTemporaryDimensionEditor>(editor.get());
    ++m_createdEditorCount;
    return editor;
}

}  // namespace qv
