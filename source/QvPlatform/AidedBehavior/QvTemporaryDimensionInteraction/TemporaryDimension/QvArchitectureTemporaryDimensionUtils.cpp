/*
 * Finds the places on a wall that a temporary dimension can hold to: corners along a direction,
 * and the exterior and interior side faces. The corner search gathers straight-edge end points of
 * the wall and the elements joined to it, moves them to the view's height, keeps those on the ray
 * and chooses one. The side-face search reads node ids from parameters, traces them through the
 * history where needed and resolves them in the wall's shape. Both go through the shared
 * TemporaryDimensionDataCacheUint, the first for bodies and the second for faces.
 */
#include "TemporaryDimension/QvArchitectureTemporaryDimensionUtils.h"

#include <set>
#include <string>
#include <utility>

#include "Foundation/Constants.h"
#include "Geometry/ICurve3d.h"
#include "GraphicsNode/GraphicsNodeIdHistoryUtils.h"
#include "GraphicsNode/IGraphicsBRepBody.h"
#include "GraphicsNode/IGraphicsNodePathCollector.h"
#include "Math/Vector3dUtils.h"
#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "Model/ModelView.h"
#include "Model/Parameters.h"
#include "ModelBase/TirnGraphicsNodeUtils.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "Structure/ElementUtils.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionNodePaths.h"

namespace qv {

namespace {

// One candidate corner: an edge end point at the view's height and the elements whose edges end there.
struct IntersectPointInfo {
    // Z is replaced by the view's height, so end points above one another in the body become the
    // same point here.
    drav::Vector3d point;
    // A set counts an element once, however many of its edges end at the point. Its size later
    // tells a corner of one element from a shared one.
    std::set<drav::ElementId> elementIds;
};

// The direction must have unit length, since the normalised way to the candidate is compared with
// it directly. From (0, 0, 0) along (1, 0, 0), the point (3, 0, 0) is kept; (3, 1, 0) has a
// positive dot product too, but normalises to about (0.95, 0.32, 0) and is dropped.
void AddIntersectPoint(const IntersectPointInfo& candidate, const drav::Vector3d& basePoint,
                       const drav::Vector3d& direction, std::vector<IntersectPointInfo>& points) {
    if (drav::Vector3dUtils::IsEqual(candidate.point, basePoint, drav::Constants::DOUBLE_EPS)) {
        return;
    }
    // A point met again, exactly, is shared with the elements that met it first.
    for (IntersectPointInfo& point : points) {
        // Whatever is in the list has already passed the ray test, so a match only needs its
        // element ids merged.
        if (point.point == candidate.point) {
            point.elementIds.insert(candidate.elementIds.begin(), candidate.elementIds.end());
            return;
        }
    }
    drav::Vector3d towardsCandidate = candidate.point - basePoint;
    // A point behind the base point or beside it is far from the ray: no need to normalise.
    if (towardsCandidate.Dot(direction) <= 0.0) {
        return;
    }
    towardsCandidate.Normalize();
    if (drav::Vector3dUtils::IsEqual(towardsCandidate, direction, drav::Constants::DOUBLE_EPS)) {
        points.push_back(candidate);
    }
}

// Adds the end points of the element's straight edges that lie on the ray from the base point along the
// (unit) direction.
bool GetInstanceIntersectPoints(const drav::IModelView* modelView, const drav::ElementId& elementId,
                                const drav::Vector3d& basePoint, const drav::Vector3d& direction,
                                std::vector<IntersectPointInfo>& points) {
    if (modelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView is nullPtr");
        return false;
    }
    drav::Vector3d viewOrigin;
    modelView->GetOrigin(viewOrigin);
    // Every candidate gets this Z. With a horizontal direction, the base point therefore has to
    // lie at the same height, or no candidate passes the ray test.
    const double height = viewOrigin.Z();
    // This may be the wall itself or an element joined to it, as the caller runs the same search
    // for both.
    const drav::IElement* pWall = ElementUtils::GetElement(modelView->GetDocument(), elementId);
    if (pWall == nullptr) {
        QV_DEBUG_WARN(L"pWall is nullPtr");
        return false;
    }
    const drav::IGraphicsBRepBody* pBrepBody =
        TemporaryDimensionDataCacheUint::Get()->CacheInstanceBrepBody(drav::QueryAs<drav::IInstance>(pWall));
    // Without caching the body is built for this search alone.
    drav::OwnerPtr<drav::IGraphicsBRepBody> opBrepBody;
    if (pBrepBody == nullptr) {
        const drav::IGraphicsElementShape* pModelGrep = ElementUtils::GetGraphicsElementShape(pWall);
        if (pModelGrep == nullptr) {
            QV_DEBUG_WARN(L"pModelGrep为空");
            return false;
        }
        opBrepBody = TirnGraphicsNodeUtils::GetGRepBody(pWall->GetDocument(), pModelGrep);
        if (!opBrepBody) {
            QV_DEBUG_WARN(L"opBrepBody为空");
            return false;
        }
        // The owner is declared outside this block so that the body outlives it and can still be
        // read in the edge loop below.
        pBrepBody = opBrepBody.get();
    }
    std::vector<const drav::IGraphicsBRepEdge*> edges;
    pBrepBody->GetEdges(edges);
    // One candidate for every end point in turn.
    IntersectPointInfo candidate{drav::Vector3d::Zero(), {elementId}};
    for (const drav::IGraphicsBRepEdge* edge : edges) {
        if (edge == nullptr) {
            QV_DEBUG_WARN(L"edge为空");
            continue;
        }
        // Curved edges add no candidates, not even their end points.
        if (edge->GetCurveType() != drav::GraphicsBRepEdgeCurveType::LineSegment) {
            continue;
        }
        drav::OwnerPtr<drav::IGraphicsCurve3d> opGCurve3d;
        edge->GetGraphicsCurve(opGCurve3d);
        const drav::ICurve3d* pCurve = opGCurve3d ? opGCurve3d->GetGeometryCurve() : nullptr;
        // A straight edge without a curve ends the search with a failure, unlike a null edge,
        // which is skipped. Points added before that stay in the list, but the caller gives up on
        // the whole corner search.
        if (pCurve == nullptr) {
            QV_DEBUG_WARN(L"opGCurve3d为空");
            return false;
        }
        drav::Vector3d start;
        drav::Vector3d end;
        pCurve->GetStartPoint(start);
        pCurve->GetEndPoint(end);
        // A vertical edge from (2, 0, 0) to (2, 0, 3) seen at height 1 yields (2, 0, 1) twice; if
        // it lies on the ray, the second is merged into the first.
        for (const drav::Vector3d& endPoint : {start, end}) {
            candidate.point = endPoint;
            candidate.point.SetZ(height);
            AddIntersectPoint(candidate, basePoint, direction, points);
        }
    }
    return true;
}

// The element a join ties the wall to.
drav::ElementId GetOtherJoinedElementId(const drav::IElementJoin& join, const drav::ElementId& wallId) {
    drav::ElementId firstId;
    drav::ElementId secondId;
    join.GetFirstElementId(firstId);
    join.GetSecondElementId(secondId);
    // For wall 7, a join of 4 and 7 gives 4, and a join of 7 and 9 gives 9.
    return secondId == wallId ? firstId : secondId;
}

// Only the first join at an end of the wall is used. The invalid id stands for an end without
// joins.
drav::ElementId GetFirstJoinId(const std::vector<drav::ElementId>& joinIds) {
    return joinIds.empty() ? drav::ElementId::InvalidID : joinIds.front();
}

// Of exactly two candidates the one of a single element wins over a shared one; between equals the nearer,
// and on a tie the second.
const drav::Vector3d& ChooseOfTwoCandidates(const IntersectPointInfo& first, const IntersectPointInfo& second,
                                            const drav::Vector3d& point) {
    // A candidate of one element 5 away beats a shared one 2 away. If both belong to equally many
    // elements, distances 5 and 2 give the one at 2. The result refers into the candidate list, so
    // it has to be copied before that list goes.
    if (first.elementIds.size() == second.elementIds.size()) {
        return drav::Vector3dUtils::Distance(first.point, point) <
                       drav::Vector3dUtils::Distance(second.point, point)
                   ? first.point
                   : second.point;
    }
    return first.elementIds.size() == 1 ? first.point : second.point;
}

// The ids of the side faces whose node id the parameter of `definition` holds: that id, or with
// `traceHistory` the ids it has become since. Failures are reported as failures of `function`; a missing
// parameter with `missingParameterMessage`.
bool GetSideFaceNodeIds(const drav::IInstance& wall, const drav::IParameterDefinition* definition,
                        bool traceHistory, const wchar_t* missingParameterMessage,
                        const std::string& function, std::vector<drav::GraphicsNodeId>& nodeIds) {
    // The face parameters are read from the owner element named by the basic information, not from
    // the instance itself.
    const drav::IElementBasicInformation* pBasicInfo = wall.GetBasicInformation();
    const drav::IElement* pOwner = pBasicInfo != nullptr ? pBasicInfo->GetOwnerElement() : nullptr;
    const drav::IElementParameters* pParameters =
        pOwner != nullptr ? pOwner->GetElementParameters() : nullptr;
    drav::IParameterDefinitionLibrary* pLibrary =
        pOwner != nullptr ? drav::IParameterDefinitionLibrary::Get(pOwner->GetDocument(), nullptr) : nullptr;
    // Whatever part of the way to the parameter is missing, the parameter cannot be had.
    drav::OwnerPtr<drav::IParameter> opParameter;
    if (definition != nullptr && pParameters != nullptr && pLibrary != nullptr) {
        drav::UniIdentity uid;
        definition->GetUid(uid);
        pParameters->GetParameterById(opParameter, pLibrary->GetParameterDefinitionIdByUid(uid));
    }
    // A missing definition, owner, library or parameter all end here, so one message covers them.
    if (!opParameter || !opParameter->IsValidParameter()) {
        QV_DEBUG_WARN_IN(function, missingParameterMessage);
        return false;
    }
    const drav::GraphicsNodeId nodeId(opParameter->GetValueAsInt());
    if (!traceHistory) {
        // The list is replaced, not extended, so the caller needs a separate list for each
        // parameter.
        nodeIds = {nodeId};
        return true;
    }
    // Tracing can yield several ids for one stored id, which is why the result is a list. Getting
    // none back counts as a failure even if the call itself succeeds.
    if (!drav::GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(&wall, nodeId, nodeIds) ||
        nodeIds.empty()) {
        QV_DEBUG_WARN_IN(function, L"侧面ID追溯与预期不符");
        return false;
    }
    return true;
}

}  // namespace

bool GetSingleNodeAndTransform(const drav::IGraphicsNodePathCollector& collector,
                               const drav::GraphicsNodeId& nodeId, const wchar_t* message,
                               const std::string& function,
                               drav::GraphicsNodeAndTransform& nodeAndTransform) {
    drav::OwnerPtr<drav::IGraphicsNodePathResult> opPathResult;
    collector.CollectPaths(opPathResult, nodeId);
    // The size is tested before front() is called, since front() on an empty list is undefined.
    // With several paths it would be open which transform applies, so that case fails too. On
    // failure the output is left unchanged.
    if (!opPathResult || opPathResult->GetPaths().size() != 1 ||
        opPathResult->GetPaths().front() == nullptr) {
        QV_DEBUG_WARN_IN(function, message);
        return false;
    }
    opPathResult->GetPaths().front()->GetNodeAndTransform(nodeAndTransform);
    return true;
}

// Collects candidates from the joined elements and then the wall into one list, and chooses a
// corner from it. A failed search of any one element fails the whole call. The corner is written
// only once candidates exist, and it must come in as zero, because the final loop reads zero as
// nothing chosen yet.
bool ArchitectureTemporaryDimensionUtils::FindWallCornerPoint(const drav::IModelView* modelView,
                                                              const drav::IInstance* wall,
                                                              const drav::Vector3d& point,
                                                              const drav::Vector3d& direction,
                                                              drav::Vector3d& corner) {
    if (wall == nullptr) {
        QV_DEBUG_WARN(L"pWallInstance is nullPtr");
        return false;
    }
    if (modelView == nullptr) {
        QV_DEBUG_WARN(L"pModelView is nullPtr");
        return false;
    }
    const drav::IDocument* pDoc = wall->GetDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc is nullPtr");
        return false;
    }
    drav::Vector3d unitDirection = direction;
    // The ray test compares unit vectors, so callers may pass a direction of any length except
    // zero.
    unitDirection.Normalize();
    std::vector<IntersectPointInfo> candidates;

    const drav::IGeometryRepresentationComponent* pGeometryRepCpt =
        wall->GetGeometryRepresentationComponent();
    if (pGeometryRepCpt == nullptr) {
        QV_DEBUG_WARN(L"没有连接?");
        return false;
    }
    drav::ElementId wallId;
    wall->GetElementId(wallId);
    // Taken outside the lambda, so that its warning is reported under this method.
    const std::string function = QV_FUNCTION_NAME;
    const auto searchElement = [&](const drav::ElementId& elementId) {
        if (!GetInstanceIntersectPoints(modelView, elementId, point, unitDirection, candidates)) {
            QV_DEBUG_WARN_IN(function, L"could not find proper point");
            return false;
        }
        return true;
    };
    // A wall without a join component is searched on its own.
    if (const drav::IElementJoinComponent* pJoinCpt = pGeometryRepCpt->GetJoinComponent()) {
        const drav::ElementId startJoinId = GetFirstJoinId(pJoinCpt->GetStartJoinIds());
        const drav::ElementId endJoinId = GetFirstJoinId(pJoinCpt->GetEndJoinIds());
        const std::vector<drav::ElementId> middleJoinIds = pJoinCpt->GetMiddleJoinIds();
        const drav::IElementJoin* pStartJoin =
            drav::QueryAs<drav::IElementJoin>(ElementUtils::GetElement(pDoc, startJoinId));
        const drav::IElementJoin* pEndJoin =
            drav::QueryAs<drav::IElementJoin>(ElementUtils::GetElement(pDoc, endJoinId));
        for (const drav::IElementJoin* pJoinAtEnd : {pStartJoin, pEndJoin}) {
            // An end without a join is normal and passed over; only a failed search of an existing
            // join's element stops the call.
            if (pJoinAtEnd != nullptr && !searchElement(GetOtherJoinedElementId(*pJoinAtEnd, wallId))) {
                return false;
            }
        }
        for (const drav::ElementId& middleJoinId : middleJoinIds) {
            const drav::IElementJoin* pJoinAtMiddle =
                drav::QueryAs<drav::IElementJoin>(ElementUtils::GetElement(pDoc, middleJoinId));
            // Here the id comes from the wall's own list, so a join that cannot be found is a
            // failure, unlike a missing join at an end.
            if (pJoinAtMiddle == nullptr) {
                QV_DEBUG_WARN(L"pJoinAtMiddle is nullPtr");
                return false;
            }
            if (!searchElement(GetOtherJoinedElementId(*pJoinAtMiddle, wallId))) {
                return false;
            }
        }
    }
    // Searched last, the wall adds its id to candidates its neighbours have already supplied,
    // which marks those corners as shared. The order also decides which candidate counts as second
    // when two are equally far away.
    if (!searchElement(wallId)) {
        return false;
    }

    // No edge end on the ray is an ordinary outcome and gives no warning.
    if (candidates.empty()) {
        return false;
    }
    if (candidates.size() == 2) {
        corner = ChooseOfTwoCandidates(candidates[0], candidates[1], point);
        return true;
    }
    // With one candidate, or more than two, sharing plays no part and the nearest wins. A later
    // one must be strictly nearer to take over: distances 6, 4 and 4 end with the second.
    for (const IntersectPointInfo& candidate : candidates) {
        if (corner.IsZero(drav::Constants::DOUBLE_EPS) ||
            drav::Vector3dUtils::Distance(candidate.point, point) <
                drav::Vector3dUtils::Distance(corner, point)) {
            corner = candidate.point;
        }
    }
    return true;
}

bool ArchitectureTemporaryDimensionUtils::FindWallCornerPointsInDoubleSide(
    const drav::IModelView* modelView, const drav::IInstance* wall, const drav::Vector3d& point,
    const drav::Vector3d& direction, std::vector<drav::Vector3d>& corners) {
    drav::Vector3d corner = drav::Vector3d::Zero();
    if (FindWallCornerPoint(modelView, wall, point, direction, corner)) {
        corners.push_back(corner);
    }
    // The reset matters because the search treats a non-zero corner as already chosen. A corner
    // kept from the first side, 2 away, would hold its place against candidates 5 away on this
    // side.
    corner = drav::Vector3d::Zero();
    const bool foundAgainst = FindWallCornerPoint(modelView, wall, point, -direction, corner);
    if (foundAgainst) {
        corners.push_back(corner);
    }
    // Corners found along the direction come first in the list. If the list started empty and now
    // holds one corner, true means it lies against the direction and false that it lies along it.
    return foundAgainst;
}

bool ArchitectureTemporaryDimensionUtils::GetWallSideFaces(
    const drav::IInstance* wall, std::vector<const drav::IGraphicsBRepFace*>& sideFaces,
    GraphicsNodeTransforms& nodeTransforms) {
    if (wall == nullptr) {
        QV_DEBUG_WARN(L"pInstance为空");
        return false;
    }
    TemporaryDimensionDataCacheUint* pCache = TemporaryDimensionDataCacheUint::Get();
    WallSideFace cached = pCache->GetCachedWallSideFaces(wall);
    // Moving out of the local result avoids copying the containers again. Both outputs are
    // overwritten here, so whatever the caller had in them is gone even if the search then fails.
    sideFaces = std::move(cached.sideFaces);
    nodeTransforms = std::move(cached.nodeTransforms);
    // An empty list is taken to mean nothing is cached, and the full search follows.
    if (!sideFaces.empty()) {
        return true;
    }
    const drav::IDocument* pDoc = wall->GetDocument();
    if (pDoc == nullptr) {
        QV_DEBUG_WARN(L"pDoc为空");
        return false;
    }
    const drav::IGeometryRepresentationComponent* pGeometryRepCpt =
        wall->GetGeometryRepresentationComponent();
    if (pGeometryRepCpt == nullptr) {
        QV_DEBUG_WARN(L"pGeometryRepCpt为空");
        return false;
    }
    // A cut or an edit gives the wall's faces new node ids, which the face parameters do not follow.
    const drav::IElementCutComponent* pCutCpt = pGeometryRepCpt->GetCutComponent();
    // Either cutting elements or history records are enough to require tracing; a missing
    // component counts as having none.
    bool traceHistory = pCutCpt != nullptr && !pCutCpt->GetCuttingElementIds().empty();
    if (!traceHistory) {
        const drav::IGeometryHistoryComponent* pHistoryCpt = pGeometryRepCpt->GetHistoryComponent();
        traceHistory = pHistoryCpt != nullptr && !pHistoryCpt->GetHistoryRecords().empty();
    }

    const std::string function = QV_FUNCTION_NAME;
    std::vector<drav::GraphicsNodeId> nodeIds;
    if (!GetSideFaceNodeIds(*wall, drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter(), traceHistory,
                            L"没有外墙面参数", function, nodeIds)) {
        return false;
    }
    // A list of its own is needed, because filling nodeIds again would lose the exterior ids.
    // Appending afterwards puts the exterior faces ahead of the interior ones.
    std::vector<drav::GraphicsNodeId> interiorNodeIds;
    if (!GetSideFaceNodeIds(*wall, drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter(), traceHistory,
                            L"没有预期参数", function, interiorNodeIds)) {
        return false;
    }
    nodeIds.insert(nodeIds.end(), interiorNodeIds.begin(), interiorNodeIds.end());

    const drav::IGraphicsElementShape* pShape = ElementUtils::GetGraphicsElementShape(wall);
    if (pShape == nullptr) {
        QV_DEBUG_WARN(L"pShape为空");
        return false;
    }
    const drav::OwnerPtr<drav::IGraphicsNodePathCollector> opCollector =
        drav::IGraphicsNodePathCollector::Create(pDoc, pShape);
    if (!opCollector) {
        return false;
    }
    for (const drav::GraphicsNodeId& nodeId : nodeIds) {
        drav::GraphicsNodeAndTransform nodeAndTransform;
        // Every id has to lead to exactly one face node; the first that does not ends the search,
        // and nothing is cached.
        if (!GetSingleNodeAndTransform(*opCollector, nodeId, L"查找FACE失败", function, nodeAndTransform)) {
            return false;
        }
        const drav::IGraphicsBRepFace* pFace =
            drav::QueryAs<drav::IGraphicsBRepFace>(nodeAndTransform.GetNode());
        if (pFace == nullptr) {
            QV_DEBUG_WARN(L"没有预期参数");
            return false;
        }
        // An invalid face is left out without failing the others. Its transform is left out with
        // it, so the map has an entry for each face listed, under the id that was looked up.
        if (pFace->IsValidFace()) {
            nodeTransforms[nodeId] = nodeAndTransform;
            sideFaces.push_back(pFace);
        }
    }
    // An empty result is not stored, since it would read as uncached anyway. The call still
    // returns true in that case, so callers have to check the list.
    if (!sideFaces.empty()) {
        WallSideFace sideFace;
        sideFace.sideFaces = sideFaces;
        sideFace.nodeTransforms = nodeTransforms;
        pCache->CacheWallSideFaces(wall, sideFace);
    }
    return true;
}

}  // namespace qv
