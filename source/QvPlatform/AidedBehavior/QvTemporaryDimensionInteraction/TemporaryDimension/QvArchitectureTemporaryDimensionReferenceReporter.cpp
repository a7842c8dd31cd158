/*
 * Builds the references a temporary dimension can attach to, starting from one candidate element:
 * a wall, or an opening set into a wall. The factory picks a reporter by category, and the
 * reporter checks the element and its context before appending to the caller's list. For a wall,
 * the reference kind selects one helper, which draws on the corner and side-face searches of
 * ArchitectureTemporaryDimensionUtils or on the element's reference points. For an opening, the
 * category selects the corner search and the open side selects one pair from its result. The list
 * is not cleared first, and a false return can leave references already added to it.
 */
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceReporter.h"

#include <string>
#include <utility>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "Foundation/Constants.h"
#include "GraphicsNode/IGraphicsNodePathCollector.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Math/Coordinate3d.h"
#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionReferenceReports.h"
#include "QvTemporaryDimensionStrategyTables.h"
#include "Structure/ElementUtils.h"
#include "Structure/WallOpenings.h"
#include "TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionNodePaths.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"

namespace qv {

namespace {

using drav::BuiltInCategoryUniIdentities;
using CornerPairs = std::vector<std::pair<drav::Vector3d, drav::Vector3d>>;
using References = std::vector<drav::OwnerPtr<TemporaryDimensionReference>>;

// Direction references at the wall's corners on both sides of the dimension's start, each pointing from its
// corner towards the start; a corner at the start itself gives none.
void ReportWallCorners(const IReferenceReportContext& context, const drav::IInstance* wall,
                       References& references) {
    // The outcome is read from the list, which holds none, one or two corners, and not from the
    // search's return value, which covers the side against the direction alone.
    std::vector<drav::Vector3d> corners;
    ArchitectureTemporaryDimensionUtils::FindWallCornerPointsInDoubleSide(
        context.pModelView, wall, context.point, context.direction, corners);
    for (const drav::Vector3d& corner : corners) {
        drav::Vector3d towardsStart = context.point - corner;
        // The length test has to come before Normalize, because a vector of almost no length has
        // no direction. With the start at (5, 0, 0) and a corner at (2, 0, 0), the difference (3,
        // 0, 0) becomes the direction (1, 0, 0).
        if (towardsStart.IsZero(drav::Constants::DOUBLE_EPS)) {
            continue;
        }
        towardsStart.Normalize();
        references.push_back(
            TemporaryDimensionDirectionReference::Create(drav::Coordinate3d(corner, towardsStart)));
    }
}

// The node and transform of the face's node in the wall's shape, when no side-face search gave it.
bool FindFaceNodeAndTransform(const drav::IInstance* wall, const drav::GraphicsNodeId& nodeId,
                              const std::string& function, drav::GraphicsNodeAndTransform& nodeAndTransform) {
    const drav::IGraphicsElementShape* pShape = ElementUtils::GetGraphicsElementShape(wall);
    if (pShape == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pShape为空");
        return false;
    }
    const drav::OwnerPtr<drav::IGraphicsNodePathCollector> opCollecter =
        drav::IGraphicsNodePathCollector::Create(wall->GetDocument(), pShape);
    if (!opCollecter) {
        QV_DEBUG_WARN_IN(function, L"collecter为空");
        return false;
    }
    return GetSingleNodeAndTransform(*opCollecter, nodeId, L"查找节点失败", function, nodeAndTransform);
}

// Graphics-node references to the wall's side faces, reached as the side-face search found them.
bool ReportWallFaces(const drav::IInstance* wall, const std::string& function, References& references) {
    // The wall must not be null, which Report has checked by now. Success is judged by the faces
    // that arrive: with none, the loop does nothing and the result is still true.
    std::vector<const drav::IGraphicsBRepFace*> sideFaces;
    GraphicsNodeTransforms nodeTransforms;
    ArchitectureTemporaryDimensionUtils::GetWallSideFaces(wall, sideFaces, nodeTransforms);
    drav::ElementId wallId;
    wall->GetElementId(wallId);
    for (const drav::IGraphicsBRepFace* face : sideFaces) {
        if (face == nullptr) {
            QV_DEBUG_WARN_IN(function, L"face为空");
            continue;
        }
        drav::GraphicsNodeId nodeId;
        face->GetGraphicsNodeId(nodeId);
        drav::OwnerPtr<drav::IGraphicsNodeReference> opNodeReference =
            drav::IGraphicsNodeReference::Create(wallId, nodeId, drav::GraphicsNodeReferenceType::Node);
        // The transforms are keyed by the node id the search looked up, while the lookup here uses
        // the id the face itself gives. Only when the two do not meet is the wall's shape searched
        // again.
        drav::GraphicsNodeAndTransform nodeAndTransform;
        const auto found = nodeTransforms.find(nodeId);
        if (found != nodeTransforms.end()) {
            nodeAndTransform = found->second;
        } else if (!FindFaceNodeAndTransform(wall, nodeId, function, nodeAndTransform)) {
            // One face without a node ends the whole report, although references of earlier faces
            // stay in the list. A null face, in contrast, is just skipped.
            return false;
        }
        opNodeReference->SetNodeAndTransform(drav::Vector3d::Zero(), nodeAndTransform.GetNode(),
                                             nodeAndTransform.GetTransform(), 0, {}, nullptr);
        references.push_back(TemporaryDimensionGraphicsNodeReference::Create(std::move(opNodeReference)));
    }
    return true;
}

// The two normals at the middle of the wall's location line; nothing for any other shape of location.
bool ReportWallLocation(const IReferenceReportContext& context, References& references) {
    std::vector<drav::Vector3d> points;
    OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(context.pElement, points, context.pModelView);
    // The points serve only as a test that the location has two ends; the normals are then worked
    // out from the element itself. Any other count gives false without a warning.
    if (points.size() != 2) {
        return false;
    }
    TemporaryDimensionReferenceReports::ReportLineNormals(context.pElement, references);
    return true;
}

// Leaves the pairs untouched when the instance, its basic information or a fitting category is
// missing. The caller passes an empty list, so its range check turns each of these cases into a
// failure.
void GetCornerPoints(const drav::IModelView* modelView, const drav::IInstance* instance,
                     const drav::Vector2d& position, CornerPairs& cornerPoints) {
    if (instance == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return;
    }
    const drav::IElementBasicInformation* pBasicInfo = instance->GetBasicInformation();
    if (pBasicInfo == nullptr) {
        QV_DEBUG_WARN(L"pBasicInfo为空");
        return;
    }
    drav::UniIdentity category;
    pBasicInfo->GetCategoryUid(category);
    // Wall holes are among the opening categories too, so they must be picked out before the
    // general opening test, which would send them to the window search.
    if (category == BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE) {
        TemporaryDimensionUtils::GetWallHoleCornerPoints(modelView, instance, position, cornerPoints);
    } else if (TemporaryDimensionStrategyTables::Contains(
                   TemporaryDimensionStrategyTables::OpeningCategories(), category)) {
        // The other openings, doors and windows, have their corners found alike.
        TemporaryDimensionUtils::GetWindowCornerPoints(modelView, instance, position, cornerPoints);
    } else {
        QV_DEBUG_WARN(L"异常状态");
    }
}

// Open-side values 2 and 3 take the second pair of corners; every other value the first.
int GetOpenCornerIndex(const drav::IInstance* instance) {
    if (instance == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return 0;
    }
    // Value 3 gives index 1, while 0, 1 and 4 give index 0. An instance that is neither door nor
    // window also ends with 0. The caller still has to compare the index with the number of pairs
    // found.
    const auto indexOf = [](int openSideType) { return openSideType == 2 || openSideType == 3 ? 1 : 0; };
    if (const IQvDoor* pDoor = IQvDoor::Get(instance)) {
        return indexOf(pDoor->GetOpenSideType());
    }
    if (const IQvWindow* pWindow = IQvWindow::Get(instance)) {
        return indexOf(pWindow->GetOpenSideType());
    }
    return 0;
}

}  // namespace

bool ArchitectureTemporaryDimensionWallReferenceReporter::Report(const IReferenceReportContext& context,
                                                                 References& references) const {
    const drav::IElement* pElement = context.pElement;
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return false;
    }
    // The proxy of a linked element is turned away quietly, before the instance cast below, whose
    // failure is reported with a warning.
    if (drav::QueryAs<drav::ILinkElementProxy>(pElement) != nullptr) {
        return false;
    }
    const drav::IInstance* pWallInstance = drav::QueryAs<drav::IInstance>(pElement);
    if (pWallInstance == nullptr) {
        QV_DEBUG_WARN(L"pWallInstance为空");
        return false;
    }
    switch (context.referenceType) {
        case TemporaryDimensionReferenceType::WallCorner:
            // Finding no corner still counts as a completed report, so the caller has to look at
            // the list to see whether anything was added.
            ReportWallCorners(context, pWallInstance, references);
            return true;
        case TemporaryDimensionReferenceType::WallFace:
            // The function name is taken here and handed down, so that warnings raised in the
            // helpers are reported under this method.
            return ReportWallFaces(pWallInstance, QV_FUNCTION_NAME, references);
        case TemporaryDimensionReferenceType::GridOrReferencePlane:
        case TemporaryDimensionReferenceType::WallLocation:
            return ReportWallLocation(context, references);
        case TemporaryDimensionReferenceType::PositionPointFactor: {
            std::vector<drav::Vector3d> points;
            OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(pElement, points, context.pModelView);
            return TemporaryDimensionReferenceReports::ReportPositionPointFactors(context, points, references,
                                                                                  QV_FUNCTION_NAME);
        }
        default:
            // Walls are not measured to walls as elements of their own kind.
            return false;
    }
}

// Checks the view, its document, the element and its host in turn, each with a warning on failure,
// and only then looks for corners. Both references are added together at the end, so a false
// return leaves the list as it was.
bool ArchitectureTemporaryDimensionWindowDoorHoleReferenceReporter::Report(
    const IReferenceReportContext& context, References& references) const {
    const drav::IModelView* pModelView = context.pModelView;
    if (pModelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView为空");
        return false;
    }
    const drav::IDocument* pDoc = pModelView->GetDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return false;
    }
    const drav::IElement* pElement = context.pElement;
    if (pElement == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return false;
    }
    const drav::IInstance* pInstance = drav::QueryAs<drav::IInstance>(pElement);
    if (pInstance == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return false;
    }
    drav::ElementId hostId;
    pInstance->GetHostElementId(hostId);
    // The host must resolve to an instance in the view's document. Only its presence matters here;
    // nothing is read from it. The same goes for the element position tested next.
    if (drav::QueryAs<drav::IInstance>(pDoc->GetElement(hostId)) == nullptr) {
        QV_DEBUG_WARN(L"pWall为空");
        return false;
    }
    if (pInstance->GetElementPosition() == nullptr) {
        QV_DEBUG_WARN(L"posBehavior为空");
        return false;
    }
    const drav::IPositionPointComponent* pPositionPoints = pInstance->GetPositionPointComponent();
    // Without position points there is nothing to measure the corners from. That counts as success
    // with no references, and no warning is given.
    if (pPositionPoints == nullptr) {
        return true;
    }
    drav::Vector3d position;
    pPositionPoints->GetPositionPoint(position, 0);

    CornerPairs cornerPoints;
    // The corner search takes the position in plan, without Z, while the offsets below are formed
    // from the full three-dimensional point.
    GetCornerPoints(pModelView, pInstance, position.Vec2d(), cornerPoints);
    const int openSide = GetOpenCornerIndex(pInstance);
    // This also catches an empty result: index 0 against size 0 fails, as does index 1 when only
    // one pair was found.
    if (openSide < 0 || openSide >= static_cast<int>(cornerPoints.size())) {
        QV_DEBUG_WARN(L"cornerPoints[openSide]为空");
        return false;
    }
    const auto& [first, second] = cornerPoints[openSide];
    // Each offset runs from the position point to a corner. With the position at (10, 0, 0) and
    // corners at (9, 0, 0) and (11, 0, 0), the offsets are (-1, 0, 0) and (1, 0, 0).
    references.push_back(TemporaryDimensionPositioningReference::Create(
        pElement, PositioningReferenceDirectionType::LocalX, first - position));
    references.push_back(TemporaryDimensionPositioningReference::Create(
        pElement, PositioningReferenceDirectionType::LocalX, second - position));
    return true;
}

// Makes a new reporter on every call and hands its ownership to the caller. A category in neither
// list falls through to the generic reporter, so no category is refused.
drav::OwnerPtr<ITemporaryDimensionReferenceReporter>
ArchitectureTemporaryDimensionReferenceReporterFactory::CreateReporter(
    const drav::UniIdentity& category) const {
    if (TemporaryDimensionStrategyTables::Contains(TemporaryDimensionStrategyTables::WallCategories(),
                                                   category)) {
        return drav::MakeOwner<ArchitectureTemporaryDimensionWallReferenceReporter>();
    }
    if (TemporaryDimensionStrategyTables::Contains(TemporaryDimensionStrategyTables::OpeningCategories(),
                                                   category)) {
        return drav::MakeOwner<ArchitectureTemporaryDimensionWindowDoorHoleReferenceReporter>();
    }
    return drav::MakeOwner<TemporaryDimensionReferenceReporter>();
}

}  // namespace qv
