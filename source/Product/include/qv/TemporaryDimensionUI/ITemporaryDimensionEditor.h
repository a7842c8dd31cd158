#pragma once

#include <vector>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/OwnerPtr.h"
#include "qv/TemporaryDimensionUI/TemporaryDimensionInputEvent.h"

namespace qv {

// The host's value editor: the box the user types a dimension's value into.
class ITemporaryDimensionEditor {
public:
    virtual ~ITemporaryDimensionEditor() = default;
    // `input` lives only during the call: the editor copies what it keeps.
    virtual void SetInput(const TemporaryDimensionEditorInput* input) = 0;
    // From Edit until the edit ends.
    virtual bool IsEditing() const = 0;
    // Starts an edit on those dimensions, the first edited first.
    virtual void Edit(const std::vector<drav::ElementId>& dimensionIds) = 0;
    virtual void EndEdit() = 0;
    // The event that carries typed values; null when the editor has none.
    virtual ITemporaryDimensionInputEvent* GetInputEvent() = 0;
};

// Installed by the host; makes the editors.
class ITemporaryDimensionEditorCreator {
public:
    virtual ~ITemporaryDimensionEditorCreator() = default;
    // May be empty.
    virtual drav::OwnerPtr<ITemporaryDimensionEditor> CreateEditor() = 0;
};

}  // namespace qv
