#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../Support/ListedDimensions.h"
#include "../Support/RecordedRecords.h"
#include "Model/Document.h"
#include "Pick/ISelection.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionManager.h"
#include "QvTemporaryDimensionReferenceReporter.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "TemporaryDimension/TemporaryDimensionBase.h"
#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/UiDocument.h"

namespace qvtest {

// What the host's dimension event handlers were told, in the order it happened.
struct HostCall {
    std::string handler;
    std::string event;
    drav::IUiView* pUiView;
    qv::ITemporaryDimensionDriveObject* pDriveObject;
    drav::ElementId editedId;
    double editedValue;
};

class RecordingHostHandler final : public qv::ITemporaryDimensionEventHandler {
public:
    RecordingHostHandler(std::string name, std::vector<HostCall>& calls)
        : m_name(std::move(name)), m_calls(calls) {}

    void OnDimensionEnterFinished(drav::IUiView* pUiView,
                                  qv::ITemporaryDimensionDriveObject* pDriveObject) override {
        Record("finished", pUiView, pDriveObject);
        if (onEnterFinished) {
            onEnterFinished();
        }
    }
    void OnDimensionValueChanged(drav::IUiView* pUiView,
                                 qv::ITemporaryDimensionDriveObject* pDriveObject) override {
        Record("changed", pUiView, pDriveObject);
    }

    // What the host does once told that an entry finished.
    std::function<void()> onEnterFinished;

private:
    void Record(const char* event, drav::IUiView* pUiView, qv::ITemporaryDimensionDriveObject* pDriveObject) {
        m_calls.push_back({m_name, event, pUiView, pDriveObject,
                           pDriveObject->GetEditingTemporaryDimensionId(),
                           pDriveObject->GetEditingTemporaryDimensionValue()});
    }

    std::string m_name;
    std::vector<HostCall>& m_calls;
};

// The host as it uses the module: a scene, the recording value-editor creator installed, a manager
// subscribed to the selection and UI-view events with two dimension event handlers. Everything the test
// installs in process-wide places is taken out again.
class HostTest : public RecordsClearedTest {
protected:
    void SetUp() override {
        RecordsClearedTest::SetUp();
        auto editorCreator = drav::MakeOwner<qv::RecordingTemporaryDimensionEditorCreator>();
        m_pEditorCreator = editorCreator.get();
        Strategies()->SetEditorCreator(std::move(editorCreator));
        m_manager.AddToSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
        m_manager.AddToUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
        m_manager.AddDimensionEventHandler(&m_firstHandler);
        m_manager.AddDimensionEventHandler(&m_secondHandler);
    }
    void TearDown() override {
        m_manager.RemoveFromSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
        m_manager.RemoveFromUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
        if (qv::RecordingTemporaryDimensionEditor* pEditor = Editor()) {
            m_manager.RemoveFromInputEvent(pEditor->GetInputEvent());
        }
        Strategies()->SetEditorCreator(nullptr);
        RecordsClearedTest::TearDown();
    }

    static qv::TemporaryDimensionReferenceStrategyManager* Strategies() {
        return qv::TemporaryDimensionReferenceStrategyManager::Get();
    }
    // The manager's value editor, while it has one.
    qv::RecordingTemporaryDimensionEditor* Editor() const {
        return m_pEditorCreator != nullptr ? m_pEditorCreator->GetLastEditor() : nullptr;
    }

    // The dimensions the manager shows, in the drive object's order.
    std::vector<qv::TemporaryDimensionBase*> Shown() const {
        return ListedDimensions(m_manager.GetDriveObject());
    }
    static std::vector<drav::ElementId> IdsOf(const std::vector<qv::TemporaryDimensionBase*>& dimensions) {
        std::vector<drav::ElementId> ids;
        for (const qv::TemporaryDimensionBase* pDimension : dimensions) {
            ids.push_back(pDimension->GetDimensionId());
        }
        return ids;
    }
    bool InDocument(const drav::ElementId& id) const {
        return m_scene.GetDocument()->GetElement(id) != nullptr;
    }
    int Redraws() const { return m_scene.GetUiDocument()->GetUpdateViewCount(false); }

    // Placement: the host hands over its proxy and sets the first status.
    template <class Proxy>
    Proxy* Place(const drav::UniIdentity& category) {
        auto opProxy = drav::MakeOwner<Proxy>(category);
        Proxy* pProxy = opProxy.get();
        EXPECT_TRUE(m_manager.Init(m_scene.GetUiView(), std::move(opProxy)));
        m_manager.UpdateDriveObjectStatus(qv::DriveObjectStatus::SelectingFirstPoint);
        return pProxy;
    }

    qv::SceneBuilder m_scene;
    std::vector<HostCall> m_hostCalls;
    RecordingHostHandler m_firstHandler{"first", m_hostCalls};
    RecordingHostHandler m_secondHandler{"second", m_hostCalls};
    qv::RecordingTemporaryDimensionEditorCreator* m_pEditorCreator = nullptr;
    // Last, so that it goes first: its drive object deletes its dimensions from the scene's document.
    qv::TemporaryDimensionManager m_manager;
};

// The host with its architecture strategies installed, the defaults put back afterwards.
class ArchitectureHostTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Strategies()->SetStrategyDispatcher(
            drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher>());
        Strategies()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceReporterFactory>());
    }
    void TearDown() override {
        Strategies()->SetStrategyDispatcher(
            drav::MakeOwner<qv::TemporaryDimensionReferenceStrategyDispatcher>());
        Strategies()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
        HostTest::TearDown();
    }
};

}  // namespace qvtest
