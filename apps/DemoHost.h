#pragma once

#include <optional>
#include <string>

#include "DemoPlan.h"
#include "DemoReport.h"
#include "DemoScript.h"
#include "Math/Vector3d.h"
#include "QvTemporaryDimensionManager.h"

namespace qv {
class RecordingTemporaryDimensionEditor;
class RecordingTemporaryDimensionEditorCreator;
}  // namespace qv

namespace demo {

// The host application around the module: it installs the architecture strategies and its value editor,
// owns the temporary-dimension manager, subscribes it to the platform's selection and view events and
// performs the user's actions through the module's entry points, in the calling order a host keeps. Its
// dimension event handler moves a selected element to a confirmed value.
class DemoHost {
public:
    explicit DemoHost(const PlacedPlan& plan);
    // Removes the subscriptions before the manager goes.
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    // Performs the action and tells what the view shows afterwards.
    StepRecord Perform(const ScriptStep& step, int index);
    // What the view shows now.
    StepRecord Describe(int index, const std::string& action) const;

private:
    // Told by the module when a typed value was taken.
    class DimensionEventHandler final : public qv::ITemporaryDimensionEventHandler {
    public:
        explicit DimensionEventHandler(DemoHost& host) : m_host(host) {}
        void OnDimensionEnterFinished(drav::IUiView* pUiView,
                                      qv::ITemporaryDimensionDriveObject* pDriveObject) override;
        void OnDimensionValueChanged(drav::IUiView* pUiView,
                                     qv::ITemporaryDimensionDriveObject* pDriveObject) override;

    private:
        DemoHost& m_host;
    };

    void Perform(const SelectAction& select, StepRecord& record);
    void Perform(const PlaceAction& place, StepRecord& record);
    void Perform(const StatusAction& status, StepRecord& record);
    void Perform(const MoveAction& move, StepRecord& record);
    void Perform(const ClickAction& click, StepRecord& record);
    void Perform(const KeyAction& key, StepRecord& record);
    void Perform(const TypeAction& type, StepRecord& record);
    void Perform(const DragGripAction& drag, StepRecord& record);
    void Perform(const DeleteAction& deletion, StepRecord& record);

    void DescribeView(int index, const std::string& action, StepRecord& record) const;
    // The module's n-th editable dimension; null, with a note, when there is none.
    qv::TemporaryDimensionBase* FindEditableDimension(int index, StepRecord& record) const;
    qv::RecordingTemporaryDimensionEditor* GetEditor() const;
    drav::UiView& GetUiView() const;

    const PlacedPlan& m_plan;
    // Owned by the strategy manager.
    qv::RecordingTemporaryDimensionEditorCreator* m_pEditorCreator = nullptr;
    qv::TemporaryDimensionManager m_manager;
    DimensionEventHandler m_dimensionEventHandler;
    std::optional<drav::Vector3d> m_cursor;
    // Whether the point of the placement status has followed the cursor since the status was set.
    bool m_pointFollowsCursor = false;
    // How many times the module told the handler of a value it took.
    int m_toldCount = 0;
    // The step being performed, which the handler adds to.
    StepRecord* m_pRecord = nullptr;
};

}  // namespace demo
