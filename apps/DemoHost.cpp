/*
 * Plays the host of the temporary-dimension module and performs scripted user actions on it. The
 * constructor installs strategies and editor creator and subscribes the manager; the destructor
 * undoes the subscriptions. The public Perform clears old messages, sends the action to the
 * overload for its type, then gathers messages and describes the view in a StepRecord. While an
 * action runs, m_pRecord lets the dimension event handler add to the same record, and m_toldCount
 * shows whether the module took a typed value. The editor and the editable dimensions are looked
 * up afresh for each action, because an action may replace them.
 */
#include "DemoHost.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "DemoElementMover.h"
#include "DevService/DebugMessageMgr.h"
#include "DevService/NotificationUtils.h"
#include "GraphicsNode/IGraphicsElementShape.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "ModelBase/ElementPositionUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "Pick/IPickFilter.h"
#include "Pick/IPickTarget.h"
#include "Pick/ISelection.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionInteractionUtils.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "Snap/ISnap.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "TemporaryDimension/TemporaryDimensionBase.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsUtils.h"
#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"
#include "UiView/IUiDocumentViewManager.h"
#include "UiView/UiDocument.h"
#include "UiView/UiViewUtility.h"

namespace demo {

namespace {

// The input point a perpendicular snap starts from: the point picked before the one now moving.
std::optional<drav::Vector3d> PreviousInputPoint(const qv::ITemporaryDimensionDriveObject* driveObject) {
    const auto* proxy = drav::QueryAs<qv::ITemporaryDimensionProxyDriveObject>(driveObject);
    // Turns the status into the zero-based index of the point now moving: status 2 gives 1, and
    // the result is reference point 0. Without a proxy the index is 0, so the test below returns
    // before the null proxy is used.
    const int moving = proxy != nullptr ? static_cast<int>(proxy->GetStatus()) - 1 : 0;
    if (moving < 1 || moving > 2 || proxy->GetReferencePointCount() < moving) {
        return std::nullopt;
    }
    return proxy->GetReferencePoint(moving - 1);
}

// Where the platform's snap draws the cursor onto the element: onto its curve, nearest the cursor or at
// the foot of the perpendicular from the previous input point; onto its point for a point element.
std::optional<drav::Vector3d> SnapPoint(const drav::IElement& element, SnapKind kind,
                                        const drav::Vector3d& cursor,
                                        const std::optional<drav::Vector3d>& previous) {
    if (const drav::ICurve2d* curve = qv::ElementPositionUtils::GetPositionCurve(&element, nullptr)) {
        // A perpendicular snap without an earlier input point falls back to the point nearest the
        // cursor.
        const bool perpendicular = kind == SnapKind::Perpendicular && previous.has_value();
        double factor = 0.0;
        if (!qv::PlanCurveUtils::GetFactorOfFoot(*curve, (perpendicular ? *previous : cursor).Vec2d(),
                                                 factor)) {
            return std::nullopt;
        }
        if (!perpendicular) {
            // Nearest stays on the curve: a factor of 1.3 becomes 1.0, the curve's end. A
            // perpendicular foot is left as found and may lie on the extension beyond an end.
            factor = std::clamp(factor, 0.0, 1.0);
        }
        // The snapped point takes the cursor's height, since the factor was found in plan only.
        return qv::PlanCurveUtils::AtHeight(qv::PlanCurveUtils::GetPointAtFactor(*curve, factor), cursor.Z());
    }
    std::vector<drav::Vector3d> points;
    // An element without a position curve snaps to its first control point, whatever the snap
    // kind.
    if (!qv::ElementPositionUtils::GetControlPoints(&element, cursor.Z(), points) || points.empty()) {
        return std::nullopt;
    }
    return points.front();
}

// Builds the drive object that stands for an element still being placed. Only the point shape
// needs a width, directions and an insert type up front; the line and arc shapes start from the
// category alone.
drav::OwnerPtr<qv::ITemporaryDimensionProxyDriveObject> MakeProxy(const PlaceAction& place) {
    const auto toVector = [](const drav::Vector2d& direction) {
        return drav::Vector3d(direction.X(), direction.Y(), 0.0);
    };
    switch (place.shape) {
        case PlacementShape::Point: {
            auto point = drav::MakeOwner<qv::TemporaryDimensionPointProxyDriveObject>(place.category);
            point->SetWidth(place.width);
            point->SetObjectDir(toVector(place.direction));
            point->SetOpenDirection(toVector(place.openDirection));
            // The cast carries the number over unchanged, so the values of the script's enum must
            // agree with those of qv::OnHostObjectInsertType.
            point->SetOnHostObjectInsertType(static_cast<qv::OnHostObjectInsertType>(place.insert));
            return point;
        }
        case PlacementShape::Line:
            return drav::MakeOwner<qv::TemporaryDimensionLinearProxyDriveObject>(place.category);
        case PlacementShape::ArcBy3Points:
            return drav::MakeOwner<qv::TemporaryDimensionArcBy3PtsProxyDriveObject>(place.category);
        // Leaves the switch for the return below it, so that the function returns an object on
        // every path.
        case PlacementShape::ArcByCentreEnd:
            break;
    }
    return drav::MakeOwner<qv::TemporaryDimensionArcByCenterEndPtProxyDriveObject>(place.category);
}

}  // namespace

// The strategies go to the shared strategy manager before the manager is subscribed, so they are
// in place when the first event arrives. Each event subscription made here has its counterpart in
// the destructor.
DemoHost::DemoHost(const PlacedPlan& plan) : m_plan(plan), m_dimensionEventHandler(*this) {
    qv::TemporaryDimensionReferenceStrategyManager* strategies =
        qv::TemporaryDimensionReferenceStrategyManager::Get();
    strategies->SetStrategyDispatcher(
        drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher>());
    strategies->SetReferenceReporterFactory(
        drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceReporterFactory>());
    drav::OwnerPtr<qv::RecordingTemporaryDimensionEditorCreator> creator =
        drav::MakeOwner<qv::RecordingTemporaryDimensionEditorCreator>();
    // The raw pointer must be taken before the move, which leaves the local owner empty. GetEditor
    // relies on it for the host's whole life, so the strategy manager must keep this creator.
    m_pEditorCreator = creator.get();
    strategies->SetEditorCreator(std::move(creator));

    m_manager.AddToSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
    m_manager.AddToUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
    m_manager.AddDimensionEventHandler(&m_dimensionEventHandler);
}

DemoHost::~DemoHost() {
    m_manager.RemoveFromSelectionChangeEvent(drav::ISelection::Get()->GetSelectionChangeEvent());
    m_manager.RemoveFromUiViewEvent(drav::IUiDocumentViewManager::Get()->GetUiViewEvent());
    // The last editor, if there is one, has an input event of its own from which the manager must
    // be detached too.
    if (qv::RecordingTemporaryDimensionEditor* editor = GetEditor()) {
        if (qv::ITemporaryDimensionInputEvent* inputEvent = editor->GetInputEvent()) {
            m_manager.RemoveFromInputEvent(inputEvent);
        }
    }
}

StepRecord DemoHost::Perform(const ScriptStep& step, int index) {
    // Emptied first, so that what is collected after the action belongs to this step alone.
    drav::NotificationUtils::ClearPostedNotifications();
    drav::DebugMessageMgr::ClearWarnings();
    StepRecord record;
    // Set only while the action runs: the handler, called from inside the module, finds its record
    // through this pointer and adds nothing when it is null.
    m_pRecord = &record;
    // The overload is chosen by the type held in the variant, so a new kind of action does not
    // compile until it has an overload.
    std::visit([this, &record](const auto& action) { Perform(action, record); }, step.action);
    m_pRecord = nullptr;
    for (const drav::PostedNotification& notification : drav::NotificationUtils::GetPostedNotifications()) {
        record.notifications.push_back(ToUtf8(notification.text));
    }
    for (const drav::DebugWarning& warning : drav::DebugMessageMgr::GetWarnings()) {
        record.notes.push_back("debug warning in " + warning.function + ": " + ToUtf8(warning.message));
    }
    // Comes last so that the record shows the view as the action left it.
    DescribeView(index, DescribeAction(step.action), record);
    return record;
}

// Only reads state, so Describe can use it without performing a step. Selection, shown dimensions,
// pending points and the open editor are each taken from their source at the time of the call.
void DemoHost::DescribeView(int index, const std::string& action, StepRecord& record) const {
    record.index = index;
    record.action = action;
    ViewState& view = record.view;
    view.caption = "step " + std::to_string(index) + ": " + action;
    view.cursor = m_cursor;
    const qv::ITemporaryDimensionDriveObject* driveObject = m_manager.GetDriveObject();
    // Stays empty when nothing is selected or placed; FindShownDimensions is still called and gets
    // no editable ids.
    std::vector<drav::ElementId> editable;
    if (driveObject != nullptr) {
        for (const qv::TemporaryDimensionBase* dimension : driveObject->GetEditableTemporaryDimensions()) {
            editable.push_back(dimension->GetDimensionId());
        }
    }
    view.dimensions =
        FindShownDimensions(*m_plan.GetScene().GetDocument(), *m_plan.GetScene().GetModelView(), editable);
    for (const auto& reference : drav::ISelection::Get()->GetGraphicsNodeReferences()) {
        drav::ElementId id;
        reference->GetElementId(id);
        view.selected.push_back(id);
    }
    if (const auto* proxy = drav::QueryAs<qv::ITemporaryDimensionProxyDriveObject>(driveObject)) {
        // The point now being placed has no place of its own until the mouse moves.
        const int selecting = static_cast<int>(proxy->GetStatus());
        // With status 2 and no mouse move yet, at most 2 - 1 = 1 point is listed, even if the
        // proxy reports two. Once the point follows the cursor, or for a status outside 1 to 3,
        // all reported points are listed.
        const int count = m_pointFollowsCursor || selecting < 1 || selecting > 3
                              ? proxy->GetReferencePointCount()
                              : std::min(proxy->GetReferencePointCount(), selecting - 1);
        for (int point = 0; point < count; ++point) {
            view.pendingPoints.push_back(proxy->GetReferencePoint(point));
        }
        drav::Vector3d start;
        drav::Vector3d end;
        drav::Vector3d onArc;
        // A shape needs two listed points. The point on the arc is added only with exactly three,
        // so placedShape holds two points or three, in the order start, end, on arc.
        if (view.pendingPoints.size() >= 2 && proxy->GetStartPoint(start) && proxy->GetEndPoint(end)) {
            view.placedShape = {start, end};
            if (view.pendingPoints.size() == 3 && proxy->GetOnArcPoint(onArc)) {
                view.placedShape.push_back(onArc);
            }
        }
    }
    const qv::RecordingTemporaryDimensionEditor* editor = GetEditor();
    // The emptiness tests must precede back() and front(). What is shown is the first entry of the
    // latest edit, and only while the editor is open.
    if (editor != nullptr && editor->IsEditing() && !editor->GetEdits().empty() &&
        !editor->GetEdits().back().empty()) {
        view.editing = editor->GetEdits().back().front();
    }
}

// Performs nothing and collects no messages, so notes and notifications in this record stay empty.
StepRecord DemoHost::Describe(int index, const std::string& action) const {
    StepRecord record;
    DescribeView(index, action, record);
    return record;
}

// A name that is no longer found is noted and left out while the others are still selected. If
// none is left, the empty list is passed on as well.
void DemoHost::Perform(const SelectAction& select, StepRecord& record) {
    std::vector<const drav::IElement*> elements;
    for (const std::string& name : select.elements) {
        if (const drav::IElement* element = m_plan.Find(name)) {
            elements.push_back(element);
        } else {
            record.notes.push_back(name + " is gone: it was deleted");
        }
    }
    // The platform tells the manager through the selection-change event.
    m_plan.GetScene().Select(elements);
}

// Starts a placement by giving the manager a new proxy as its drive object; later status and move
// actions then work on that proxy.
void DemoHost::Perform(const PlaceAction& place, StepRecord& record) {
    drav::OwnerPtr<qv::ITemporaryDimensionProxyDriveObject> proxy = MakeProxy(place);
    if (place.host) {
        drav::ElementId hostId;
        if (const drav::IElement* host = m_plan.Find(*place.host)) {
            host->GetElementId(hostId);
        }
        proxy->SetIsOnHost(true);
        proxy->SetHostId(hostId);
    }
    // Forgets the cursor of earlier steps, so that the view shows no point until the mouse moves
    // in this placement.
    m_cursor.reset();
    m_pointFollowsCursor = false;
    // Ownership of the proxy goes to the manager here, so everything on it must be set before this
    // line.
    if (!m_manager.Init(&GetUiView(), drav::OwnerPtr<qv::ITemporaryDimensionDriveObject>(std::move(proxy)))) {
        record.notes.push_back("the module refused the placement");
    }
}

void DemoHost::Perform(const StatusAction& status, StepRecord& record) {
    if (m_manager.GetDriveObject() == nullptr) {
        record.notes.push_back("nothing is being placed or selected");
    }
    m_manager.UpdateDriveObjectStatus(static_cast<qv::DriveObjectStatus>(status.status));
    // The new status starts a point that has not followed the mouse yet; DescribeView leaves it
    // out until the next move action sets the flag.
    m_pointFollowsCursor = false;
}

void DemoHost::Perform(const MoveAction& move, StepRecord& record) {
    // Script points are plan points; the level's elevation supplies the missing height.
    drav::Vector3d position = qv::PlanCurveUtils::AtHeight(move.to, m_plan.GetPlan().view.levelElevation);
    drav::OwnerPtr<drav::ISnap> snap;
    if (move.snap) {
        const drav::IElement* element = m_plan.Find(move.snap->element);
        const std::optional<drav::Vector3d> snapped =
            element != nullptr ? SnapPoint(*element, move.snap->kind, position,
                                           PreviousInputPoint(m_manager.GetDriveObject()))
                               : std::nullopt;
        // The snap object gets both the snapped point and the raw cursor position, so it must be
        // made before position is overwritten.
        if (snapped) {
            const int type = move.snap->kind == SnapKind::Nearest ? drav::SnapType::Nearest
                                                                  : drav::SnapType::Perpendicular;
            snap = m_plan.GetScene().MakeSnap(type, *snapped, element, position);
            position = *snapped;
        } else {
            // A failed snap does not end the action: the move goes on with the raw cursor position
            // and a null snap.
            record.notes.push_back("the cursor cannot snap onto " + move.snap->element);
        }
    }
    const qv::ITemporaryDimensionDriveObject* driveObject = m_manager.GetDriveObject();
    // Read before the mouse move is processed, so that it tells the state the move started from.
    const bool firstPoint =
        driveObject != nullptr && driveObject->GetStatus() == qv::DriveObjectStatus::SelectingFirstPoint;
    // Starts as the position passed in, so a module that leaves it alone hands back the same
    // point.
    drav::Vector3d handedBack = position;
    // The cursor and the flag are set before the module answers, and they stay set when it does
    // not take the move.
    m_cursor = position;
    m_pointFollowsCursor = true;
    if (!m_manager.ProcessMouseMove(&GetUiView(), position, snap.get(), &handedBack)) {
        record.notes.push_back("the module did not take the mouse move");
    } else if (firstPoint) {
        record.handedBackPoint = handedBack;
    }
}

// The click goes to a given plan point or, without one, to the text of an editable dimension. If
// that dimension does not exist, FindEditableDimension has already left a note and the manager is
// not called.
void DemoHost::Perform(const ClickAction& click, StepRecord& record) {
    drav::Vector3d position;
    if (click.at) {
        position = qv::PlanCurveUtils::AtHeight(*click.at, m_plan.GetPlan().view.levelElevation);
    } else if (const qv::TemporaryDimensionBase* dimension =
                   FindEditableDimension(*click.dimension, record)) {
        // The middle of the value's text box: one text height off the frame's origin.
        drav::Coordinate3d frame;
        dimension->GetCoordinate(frame);
        // The text height is in pixels and is converted at the view's present scale, so the click
        // keeps hitting the text when the zoom changes. The shift runs along the Y axis of the
        // dimension's frame.
        const int textHeight = static_cast<int>(qv::TemporaryDimensionGraphicsUtils::GetTextCharSize());
        position = frame.GetOrigin() +
                   frame.GetY() * drav::UiViewUtility::ComputeWorldWidthFromPixel(&GetUiView(), textHeight);
    } else {
        return;
    }
    m_cursor = position;
    bool handled = false;
    m_manager.MouseClick(&GetUiView(), position, handled);
    record.notes.push_back(handled ? "the click opened the value editor"
                                   : "the click is on no dimension's text: the placement tool takes it");
}

void DemoHost::Perform(const KeyAction& key, StepRecord& record) {
    const qv::RecordingTemporaryDimensionEditor* editor = GetEditor();
    // An opened editor is recognised by a growing edit count, for example from 0 to 1. No editor
    // yet counts as 0 edits.
    const std::size_t editsBefore = editor != nullptr ? editor->GetEdits().size() : 0;
    const bool taken = m_manager.ProcessKeyEvent(&GetUiView(), key.keyCode);
    // Asked for again because the key may have created the first editor or a new one.
    editor = GetEditor();
    if (editor != nullptr && editor->GetEdits().size() > editsBefore) {
        record.notes.push_back("the key opened the value editor");
    } else {
        // Reached when no edit was added: the return value then tells a digit that had nothing to
        // edit from a key the module does not handle.
        record.notes.push_back(taken ? "the key opened nothing: no dimension is editable"
                                     : "the key is no digit: the module leaves it to the host");
    }
}

// Types into the open editor as a user would. A missing dimension has already been noted by the
// lookup; a missing editor is noted here.
void DemoHost::Perform(const TypeAction& type, StepRecord& record) {
    const qv::TemporaryDimensionBase* dimension = FindEditableDimension(type.dimension, record);
    qv::RecordingTemporaryDimensionEditor* editor = GetEditor();
    if (dimension == nullptr) {
        return;
    }
    if (editor == nullptr) {
        record.notes.push_back("no value editor is open");
        return;
    }
    // Both handler methods raise the count, so an unchanged count after typing means that the
    // module refused the value.
    const int toldBefore = m_toldCount;
    // The handler may move the element during this call, so the dimension found above is not used
    // after it.
    editor->TypeValue(dimension->GetDimensionId(), type.value, type.confirm ? 1 : 0);
    if (m_toldCount == toldBefore) {
        record.notes.push_back("the module did not take the value");
    }
    // The host's editor closes once a confirmed value is taken; the handlers may have replaced it meanwhile.
    editor = GetEditor();
    // The editor stays open for an unconfirmed or refused value, so that another one can be typed.
    if (type.confirm && m_toldCount != toldBefore && editor != nullptr && editor->IsEditing()) {
        editor->EndEdit();
    }
}

// Drops one of a dimension's two grips onto another element. It finds the grip, gathers the
// element's pickable nodes, and offers them one by one until the module accepts one.
void DemoHost::Perform(const DragGripAction& drag, StepRecord& record) {
    const qv::TemporaryDimensionBase* dimension = FindEditableDimension(drag.dimension, record);
    drav::Document* document = m_plan.GetScene().GetDocument();
    drav::IElement* grips[2] = {nullptr, nullptr};
    if (dimension == nullptr) {
        return;
    }
    if (!qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(document, dimension->GetDimensionId(),
                                                                      grips[0], grips[1])) {
        record.notes.push_back("dimension " + std::to_string(drag.dimension) + " has no grip points");
        return;
    }
    // drag.grip indexes the pair filled in above, so it must be 0 or 1.
    drav::IElement* grip = grips[drag.grip];
    drav::ElementId gripId;
    grip->GetElementId(gripId);
    // The grip action picks with the module's filter and target, and reports the first node they let through.
    const drav::OwnerPtr<drav::IPickFilter> filter =
        qv::TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(document, gripId);
    const drav::OwnerPtr<drav::IPickTarget> target =
        qv::TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickTarget();
    const drav::IElement* onto = m_plan.Find(drag.onto);
    if (!filter || !target || onto == nullptr || onto->GetElementShape() == nullptr) {
        record.notes.push_back("the grip cannot be dropped onto " + drag.onto);
        return;
    }
    // The filter is told of the pick target before it is asked about the element and its nodes.
    filter->SetPickTargetOption(target.get());
    drav::ElementId ontoId;
    onto->GetElementId(ontoId);
    // Nodes are gathered first and offered later, so the shape is not being visited while the
    // module updates the grip. Nodes without a valid id or of a type the target does not enable
    // are left out.
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> picked;
    onto->GetElementShape()->VisitNodes([&](const drav::IGraphicsNode& node, const drav::Matrix4d&) {
        drav::GraphicsNodeId nodeId;
        node.GetId(nodeId);
        if (nodeId.IsValid() && target->IsNodeTypeEnabled(node.GetNodeType())) {
            picked.push_back(
                drav::IGraphicsNodeReference::Create(ontoId, nodeId, drav::GraphicsNodeReferenceType::Node));
        }
    });
    // The element as a whole must pass before its nodes are tried. Nodes are offered in visiting
    // order, and the first one that passes the filter and is accepted by the update ends the
    // action.
    if (filter->AllowElement(ontoId)) {
        for (const drav::OwnerPtr<drav::IGraphicsNodeReference>& node : picked) {
            if (filter->AllowGraphicsNode(*node) &&
                qv::TemporaryDimensionInteractionUtils::UpdateTemporaryDimensionGripPoint(grip, node.get())) {
                // The module neither redraws nor commits: the grip action does.
                GetUiView().GetUiDocument()->UpdateView(false);
                record.notes.push_back("the dimension now ends on " + drag.onto);
                return;
            }
        }
    }
    // Reached when the filter rejects the element, when no node was gathered, or when every node
    // was turned down.
    record.notes.push_back("the module lets the grip land nowhere on " + drag.onto);
}

void DemoHost::Perform(const DeleteAction& deletion, StepRecord& record) {
    const drav::IElement* element = m_plan.Find(deletion.element);
    if (element == nullptr) {
        record.notes.push_back(deletion.element + " is gone already");
        return;
    }
    drav::ElementId id;
    element->GetElementId(id);
    std::wstring refusal;
    // The document fills in the reason when it refuses; a successful deletion leaves no note.
    if (!m_plan.GetScene().GetDocument()->DeleteElement(id, refusal)) {
        record.notes.push_back("the document refused to delete " + deletion.element + ": " + ToUtf8(refusal));
    }
}

qv::TemporaryDimensionBase* DemoHost::FindEditableDimension(int index, StepRecord& record) const {
    const qv::ITemporaryDimensionDriveObject* driveObject = m_manager.GetDriveObject();
    const std::vector<qv::TemporaryDimensionBase*> editable =
        driveObject != nullptr ? driveObject->GetEditableTemporaryDimensions()
                               : std::vector<qv::TemporaryDimensionBase*>();
    // Indexes count from 0: with two editable dimensions, 0 and 1 are valid and 2 gives a note and
    // null. The index must not be negative. Without a drive object the list is empty, so every
    // index ends here.
    if (index >= static_cast<int>(editable.size())) {
        record.notes.push_back("there is no editable dimension " + std::to_string(index) +
                               ": the module shows " + std::to_string(editable.size()));
        return nullptr;
    }
    return editable[static_cast<std::size_t>(index)];
}

// Callers must test for null and should not keep the pointer across calls into the module, since a
// newer editor may take its place.
qv::RecordingTemporaryDimensionEditor* DemoHost::GetEditor() const {
    return m_pEditorCreator->GetLastEditor();
}

drav::UiView& DemoHost::GetUiView() const {
    return *m_plan.GetScene().GetUiView();
}

void DemoHost::DimensionEventHandler::OnDimensionEnterFinished(
    drav::IUiView* pUiView, qv::ITemporaryDimensionDriveObject* pDriveObject) {
    // Counted before any early return, so that the type action learns the value was taken even
    // when no element can be moved.
    ++m_host.m_toldCount;
    StepRecord* record = m_host.m_pRecord;
    // The cast separates the two uses: it succeeds for a selected element and gives null for a
    // proxy, whose point the module moves by itself.
    const auto* selected = drav::QueryAs<qv::TemporaryDimensionDriveObject>(pDriveObject);
    const drav::IModelView* modelView = pUiView != nullptr ? pUiView->GetModelView() : nullptr;
    if (record == nullptr) {
        return;
    }
    if (selected == nullptr || modelView == nullptr) {
        record->notes.push_back("the module moved the point being placed to the value");
        return;
    }
    std::string refusal;
    // Either the move or the reason for not moving goes into the record.
    if (std::optional<MovedElement> moved = MoveToTypedValue(m_host.m_plan, *modelView, *selected, refusal)) {
        record->moved.push_back(*moved);
    } else {
        record->notes.push_back(refusal);
    }
}

// An unconfirmed value is only counted and noted; the element moves when the value is confirmed.
void DemoHost::DimensionEventHandler::OnDimensionValueChanged(drav::IUiView*,
                                                              qv::ITemporaryDimensionDriveObject*) {
    ++m_host.m_toldCount;
    if (m_host.m_pRecord != nullptr) {
        m_host.m_pRecord->notes.push_back("the module took the value while it is typed");
    }
}

}  // namespace demo
