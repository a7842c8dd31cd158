/*
 * Opens a document with a plan view and a UI view on it, then fills it with elements that all take
 * their height from one stored level. Walls, grids and family instances are made by their own
 * create functions, while openings share a template that fits them into the host first. Select and
 * MakeSnap turn elements into node references, the form that selection and snaps work with. The
 * current view, the selection and the snap settings are process-wide, so two builders alive at the
 * same time would overwrite each other's state.
 */
#include "SceneBuilder/SceneBuilder.h"

#include <utility>

#include "Model/Document.h"
#include "Model/DocumentManager.h"
#include "Model/ModelView.h"
#include "ModelBase/ElementBuildUtils.h"
#include "ModelBase/PlanCurveUtils.h"
#include "Pick/Selection.h"
#include "Snap/Snap.h"
#include "Snap/SnapSettings.h"
#include "Structure/FamilyInstances.h"
#include "UiView/UiDocument.h"
#include "UiView/UiDocumentViewManager.h"
#include "drav/Geometry/ILine2d.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"
#include "drav/Model/IDocumentManager.h"

namespace qv {

namespace {

// Shared by columns and beams, so a beam's top is level with the top of a column on the same
// level.
constexpr double MEMBER_HEIGHT = 3000.0;

// The element must not be null; both callers check that first. Without a shape, or when no node
// has an id, the node id stays as constructed and only the element id identifies the target.
drav::OwnerPtr<drav::IGraphicsNodeReference> ReferTo(const drav::IElement* element) {
    drav::ElementId elementId;
    element->GetElementId(elementId);
    drav::GraphicsNodeId nodeId;
    if (const drav::IGraphicsElementShape* shape = element->GetElementShape()) {
        shape->VisitNodes([&nodeId](const drav::IGraphicsNode& node, const drav::Matrix4d&) {
            // Keeps the first valid id. A node without one leaves `nodeId` invalid, so the next
            // node visited gets its turn.
            if (!nodeId.IsValid()) {
                node.GetId(nodeId);
            }
        });
    }
    return drav::IGraphicsNodeReference::Create(elementId, nodeId, drav::GraphicsNodeReferenceType::Node);
}

template <class Opening>
Opening* AddOpening(drav::Document* document, drav::OwnerPtr<Opening> opening, const Wall* host,
                    const drav::Vector2d& at, const SceneOpeningSettings& settings) {
    // Placement comes before the opening is added. When it fails, the opening is destroyed with
    // its owner pointer and the document never holds it.
    if (host == nullptr || !opening->PlaceInWall(*host, at, settings.sillHeight, settings.height)) {
        return nullptr;
    }
    return document->AddElement(std::move(opening));
}

}  // namespace

// The members are initialised in the order the class declares them, and each of the later ones
// uses those before it: the view needs the document, the UI document needs it too, and the UI view
// needs both the UI document and the plan view. Reordering the declarations would pass on pointers
// that are not yet set.
SceneBuilder::SceneBuilder(const SceneViewSettings& settings)
    : m_level(settings.levelElevation),
      m_pDocument(drav::DocumentManager::Get()->CreateDocument()),
      m_pModelView(drav::ModelView::CreatePlanView(m_pDocument, settings.levelElevation)),
      m_opUiDocument(drav::MakeOwner<drav::UiDocument>(m_pDocument)),
      m_pUiView(m_opUiDocument->CreateUiView(m_pModelView, settings.viewportWidth, settings.viewportHeight,
                                             settings.worldWidthOfPixel)) {
    if (m_pUiView != nullptr) {
        // The setting is a plan point, so the level is added as its Z to put the centre in the
        // view's plane.
        m_pUiView->SetCentre({settings.centre.X(), settings.centre.Y(), m_level});
    }
    drav::UiDocumentViewManager::Instance()->SetCurrentUiView(m_pUiView);
    drav::Selection::Instance()->Clear();
    drav::SnapSettings::Instance()->RestoreDefaults();
}

SceneBuilder::~SceneBuilder() {
    // Teardown runs from the users to what they use: the selection refers to elements, so it is
    // emptied while the document is still open.
    drav::Selection::Instance()->Clear();
    drav::UiDocumentViewManager* manager = drav::UiDocumentViewManager::Instance();
    // Resets the current view only if it is still this builder's, so a view that was made current
    // later by other code stays in place.
    if (m_pUiView != nullptr && manager->GetCurrentUiView() == m_pUiView) {
        manager->SetCurrentUiView(nullptr);
    }
    drav::SnapSettings::Instance()->RestoreDefaults();
    // Reset by hand because members are destroyed only after this body has run, which would be
    // after the document it was built on is closed.
    m_opUiDocument.reset();
    drav::RuntimeId runtimeId;
    m_pDocument->GetRuntimeId(runtimeId);
    drav::DocumentManager::Get()->CloseDocument(runtimeId);
}

drav::SnapSettings& SceneBuilder::GetSnapSettings() const {
    return *drav::SnapSettings::Instance();
}

Wall* SceneBuilder::AddWall(const drav::Vector2d& start, const drav::Vector2d& end,
                            const SceneWallSettings& settings) {
    return Wall::Create(m_pDocument, settings.category, drav::ILine2d::Create(start, end), m_level,
                        settings.thickness, settings.height);
}

// `onArc` decides the side of the bulge and so the sense. From (0, 0) to (2000, 0) through (1000,
// 1000) the wall is a half circle of radius 1000 running clockwise, and its left side is the outer
// one.
Wall* SceneBuilder::AddArcWall(const drav::Vector2d& start, const drav::Vector2d& end,
                               const drav::Vector2d& onArc, const SceneWallSettings& settings) {
    return Wall::Create(m_pDocument, settings.category,
                        PlanCurveUtils::CreateArcThroughPoints(start, end, onArc), m_level,
                        settings.thickness, settings.height);
}

drav::ElementJoin* SceneBuilder::Join(Wall* first, drav::JoinPosition firstPosition, Wall* second,
                                      drav::JoinPosition secondPosition) {
    // Lets the results of AddWall be passed on directly, even when one was refused. Wall::Join
    // takes references, so null has to stop here.
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    return Wall::Join(*first, firstPosition, *second, secondPosition);
}

QvDoor* SceneBuilder::AddDoor(Wall* host, const drav::Vector2d& at, const SceneOpeningSettings& settings) {
    return AddOpening(m_pDocument, drav::MakeOwner<QvDoor>(settings.width, settings.openSideType), host, at,
                      settings);
}

QvWindow* SceneBuilder::AddWindow(Wall* host, const drav::Vector2d& at,
                                  const SceneOpeningSettings& settings) {
    return AddOpening(m_pDocument, drav::MakeOwner<QvWindow>(settings.width, settings.openSideType), host, at,
                      settings);
}

// Of the settings, a hole uses the width, sill height and height; `openSideType` has no effect on
// it.
StructureWallHole* SceneBuilder::AddWallHole(Wall* host, const drav::Vector2d& at,
                                             const SceneOpeningSettings& settings) {
    return AddOpening(m_pDocument, drav::MakeOwner<StructureWallHole>(settings.width), host, at, settings);
}

GridNew* SceneBuilder::AddGrid(const drav::Vector2d& start, const drav::Vector2d& end) {
    return GridNew::Create(m_pDocument, drav::ILine2d::Create(start, end), m_level);
}

GridNew* SceneBuilder::AddArcGrid(const drav::Vector2d& start, const drav::Vector2d& end,
                                  const drav::Vector2d& onArc) {
    return GridNew::Create(m_pDocument, PlanCurveUtils::CreateArcThroughPoints(start, end, onArc), m_level);
}

drav::ReferencePlane* SceneBuilder::AddReferencePlane(const drav::Vector2d& start,
                                                      const drav::Vector2d& end) {
    drav::OwnerPtr<drav::ILine2d> line = drav::ILine2d::Create(start, end);
    // Tested before AddElement, so that coincident points do not leave an element without a
    // position in the document.
    if (!line) {
        return nullptr;
    }
    drav::ReferencePlane* plane = m_pDocument->AddElement(
        drav::MakeOwner<drav::ReferencePlane>(drav::BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE));
    ElementBuildUtils::PlaceOnCurve(*plane, std::move(line), m_level);
    return plane;
}

drav::Instance* SceneBuilder::AddLineElement(const drav::UniIdentity& category, const drav::Vector2d& start,
                                             const drav::Vector2d& end) {
    drav::OwnerPtr<drav::ILine2d> line = drav::ILine2d::Create(start, end);
    if (!line) {
        return nullptr;
    }
    // The same order as for a reference plane: first a valid line, then the element, then its
    // placement. The line is moved away in the last step and must not be used after it.
    drav::Instance* element = m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(category));
    ElementBuildUtils::PlaceOnCurve(*element, std::move(line), m_level);
    return element;
}

// `size` serves as both width and depth. Zero or a negative size gives null, as
// CreatePointInstance refuses it.
drav::Instance* SceneBuilder::AddColumn(const drav::Vector2d& at, double size) {
    return FamilyInstanceUtils::CreatePointInstance(m_pDocument,
                                                    drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN,
                                                    {at.X(), at.Y(), m_level}, size, size, MEMBER_HEIGHT);
}

drav::Instance* SceneBuilder::AddPointFamilyInstance(const drav::Vector2d& at) {
    constexpr double size = 300.0;
    return FamilyInstanceUtils::CreatePointInstance(m_pDocument,
                                                    drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY,
                                                    {at.X(), at.Y(), m_level}, size, size, size);
}

drav::Instance* SceneBuilder::AddBeam(const drav::Vector2d& start, const drav::Vector2d& end) {
    // The elevation passed is that of the top face. On level 0 the beam fills the heights from
    // 2600 to 3000.
    return FamilyInstanceUtils::CreateBeam(m_pDocument, start, end, m_level + MEMBER_HEIGHT, 200.0, 400.0);
}

void SceneBuilder::Select(const std::vector<const drav::IElement*>& elements) const {
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
    for (const drav::IElement* element : elements) {
        // Skips null entries, so elements that were refused can be listed without a check. A list
        // with nothing usable in it still replaces the selection, leaving it empty.
        if (element != nullptr) {
            references.push_back(ReferTo(element));
        }
    }
    drav::Selection::Instance()->SetGraphicsNodeReferences(std::move(references));
}

drav::OwnerPtr<drav::ISnap> SceneBuilder::MakeSnap(int snapType, const drav::Vector3d& point,
                                                   const drav::IElement* element,
                                                   const drav::Vector3d& cursor) const {
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
    if (element != nullptr) {
        references.push_back(ReferTo(element));
    }
    // The snapped point and the cursor are kept apart: the point belongs to the snap itself, the
    // cursor to its context.
    return drav::MakeOwner<drav::Snap>(snapType, point, std::move(references),
                                       drav::MakeOwner<drav::SnapContext>(cursor));
}

}  // namespace qv
