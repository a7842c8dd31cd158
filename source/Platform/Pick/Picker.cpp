#include <algorithm>
#include <utility>
#include <vector>

#include "Model/Document.h"
#include "Pick/ElementBoxIndex.h"
#include "Pick/PickKnobs.h"
#include "Pick/PickTarget.h"
#include "drav/DevService/WeakReferenceable.h"
#include "drav/Geometry/ICurve3d.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"
#include "drav/Math/Box3d.h"
#include "drav/Math/Matrix4d.h"
#include "drav/Pick/IPickFilter.h"
#include "drav/Pick/IPicker.h"
#include "drav/Pick/IRectPickContext.h"

namespace drav {

namespace {

class RectPickContext final : public IRectPickContext {
    DRAV_OBJECT_KIND(RectPickContext, IRectPickContext)
public:
    void SetDocument(IDocument* document) override { m_pDocument = document; }
    void SetPickTolerance(double tolerance) override { m_tolerance = tolerance; }
    void SetHiddenElementIds(const std::vector<ElementId>& hiddenElementIds) override {
        m_hiddenElementIds = hiddenElementIds;
        std::sort(m_hiddenElementIds.begin(), m_hiddenElementIds.end());
    }
    void SetPickRay(const ICurve3d* ray) override {
        m_hasRay = ray != nullptr;
        if (m_hasRay) {
            ray->GetStartPoint(m_rayStart);
            ray->GetEndPoint(m_rayEnd);
        }
    }
    void SetRectangle(const Vector3d& corner, const Vector3d& oppositeCorner,
                      const Coordinate3d& frame) override {
        m_hasRectangle = true;
        m_corner = corner;
        m_oppositeCorner = oppositeCorner;
        m_frame = frame;
    }
    void SetPickCrossing(bool crossing) override { m_crossing = crossing; }
    void SetPickFilter(IPickFilter* filter) override {
        m_hasFilter = filter != nullptr;
        m_filter = filter;
    }

    IDocument* GetDocument() const { return m_pDocument; }
    bool IsComplete() const { return m_pDocument != nullptr && m_hasRectangle && m_hasRay; }
    const Coordinate3d& GetFrame() const { return m_frame; }
    bool IsCrossing() const { return m_crossing; }
    bool IsHidden(const ElementId& id) const {
        return std::binary_search(m_hiddenElementIds.begin(), m_hiddenElementIds.end(), id);
    }
    // False when a filter was set and is gone; `filter` is then null, as it is when none was set.
    bool GetFilter(IPickFilter*& filter) const {
        filter = m_filter.Get();
        return !m_hasFilter || filter != nullptr;
    }
    // The pick volume in the frame's coordinates.
    Box3d GetVolume(const Matrix4d& toFrame) const {
        const Vector3d corner = toFrame.TransformPoint(m_corner);
        const Vector3d opposite = toFrame.TransformPoint(m_oppositeCorner);
        const Vector3d rayStart = toFrame.TransformPoint(m_rayStart);
        const Vector3d rayEnd = toFrame.TransformPoint(m_rayEnd);
        Box3d volume;
        volume.MergePoint({std::min(corner.X(), opposite.X()) - m_tolerance,
                           std::min(corner.Y(), opposite.Y()) - m_tolerance,
                           std::min(rayStart.Z(), rayEnd.Z())});
        volume.MergePoint({std::max(corner.X(), opposite.X()) + m_tolerance,
                           std::max(corner.Y(), opposite.Y()) + m_tolerance,
                           std::max(rayStart.Z(), rayEnd.Z())});
        return volume;
    }

private:
    IDocument* m_pDocument = nullptr;
    double m_tolerance = 0.0;
    std::vector<ElementId> m_hiddenElementIds;
    bool m_hasRay = false;
    Vector3d m_rayStart;
    Vector3d m_rayEnd;
    bool m_hasRectangle = false;
    Vector3d m_corner;
    Vector3d m_oppositeCorner;
    Coordinate3d m_frame;
    bool m_crossing = false;
    bool m_hasFilter = false;
    WeakPtr<IPickFilter> m_filter;
};

class Pick final : public IPick {
public:
    const std::vector<OwnerPtr<IGraphicsNodeReference>>& GetGraphicsNodeReferences() const override {
        return m_references;
    }
    void Add(OwnerPtr<IGraphicsNodeReference> reference) { m_references.push_back(std::move(reference)); }
    bool IsEmpty() const { return m_references.empty(); }

private:
    std::vector<OwnerPtr<IGraphicsNodeReference>> m_references;
};

class PickResult final : public IPickResult {
public:
    explicit PickResult(OwnerPtr<Pick> pick) {
        if (!pick->IsEmpty()) {
            m_picks.push_back(std::move(pick));
        }
    }
    bool IsEmpty() const override { return m_picks.empty(); }
    const std::vector<OwnerPtr<IPick>>& GetAllPicks() const override { return m_picks; }

private:
    std::vector<OwnerPtr<IPick>> m_picks;
};

// An empty box lies anywhere.
bool Contains(const Box3d& outer, const Box3d& inner) {
    if (inner.IsEmpty()) {
        return true;
    }
    const Vector3d& min = inner.GetMin();
    const Vector3d& max = inner.GetMax();
    return outer.GetMin().X() <= min.X() && outer.GetMin().Y() <= min.Y() && outer.GetMin().Z() <= min.Z() &&
           max.X() <= outer.GetMax().X() && max.Y() <= outer.GetMax().Y() && max.Z() <= outer.GetMax().Z();
}

struct NodeInVolume {
    const IGraphicsNode* node;
    Matrix4d toWorld;
    GraphicsNodeId id;
};

// The nodes of the shape that the pick may take; empty when it takes none, in a window pick also when a
// visible node reaches out of the volume.
std::vector<NodeInVolume> FindNodesInVolume(const IGraphicsElementShape& shape, const Matrix4d& toFrame,
                                            const Box3d& volume, bool crossing, const IPickTarget& target) {
    std::vector<NodeInVolume> found;
    bool allInside = true;
    shape.VisitNodes([&](const IGraphicsNode& node, const Matrix4d& toWorld) {
        if (!node.IsVisible()) {
            return;
        }
        Box3d box;
        node.GetBox(box);
        const Box3d inFrame = box.Transformed(toFrame * toWorld);
        const bool inside = Contains(volume, inFrame);
        allInside = allInside && inside;
        GraphicsNodeId id;
        node.GetId(id);
        if ((crossing ? inFrame.Intersects(volume) : inside) && id.IsValid() &&
            target.IsNodeTypeEnabled(node.GetNodeType())) {
            found.push_back({&node, toWorld, id});
        }
    });
    if (!crossing && !allInside) {
        found.clear();
    }
    return found;
}

bool g_pickAvailable = true;

}  // namespace

OwnerPtr<IRectPickContext> IRectPickContext::Create() {
    return MakeOwner<RectPickContext>();
}

OwnerPtr<IPickResult> IPicker::PickByRectangle(const IRectPickContext* context) {
    const RectPickContext* rectContext = QueryAs<RectPickContext>(context);
    Document* document = rectContext != nullptr ? QueryAs<Document>(rectContext->GetDocument()) : nullptr;
    IPickFilter* filter = nullptr;
    if (!g_pickAvailable || document == nullptr || !rectContext->IsComplete() ||
        !rectContext->GetFilter(filter)) {
        return nullptr;
    }
    const Matrix4d frameToWorld = Matrix4d::FromFrame(rectContext->GetFrame());
    const Matrix4d toFrame = frameToWorld.Inverse();
    const Box3d volume = rectContext->GetVolume(toFrame);
    const bool crossing = rectContext->IsCrossing();

    PickTarget target;
    if (filter != nullptr) {
        filter->SetPickTargetOption(&target);
    }

    std::vector<ElementId> ids;
    ElementBoxIndex::Of(*document).Query(volume.Transformed(frameToWorld), ids);
    std::sort(ids.begin(), ids.end());

    OwnerPtr<Pick> pick = MakeOwner<Pick>();
    for (const ElementId& id : ids) {
        const IElement* element = rectContext->IsHidden(id) ? nullptr : document->GetElement(id);
        const IGraphicsElementShape* shape = element != nullptr ? element->GetElementShape() : nullptr;
        if (shape == nullptr) {
            continue;
        }
        const std::vector<NodeInVolume> nodes = FindNodesInVolume(*shape, toFrame, volume, crossing, target);
        if (nodes.empty() || (filter != nullptr && !filter->AllowElement(id))) {
            continue;
        }
        for (const NodeInVolume& node : nodes) {
            OwnerPtr<IGraphicsNodeReference> reference =
                IGraphicsNodeReference::Create(id, node.id, GraphicsNodeReferenceType::Node);
            reference->SetNodeAndTransform(rectContext->GetFrame().GetOrigin(), node.node, node.toWorld, 0,
                                           {}, nullptr);
            if (filter == nullptr || filter->AllowGraphicsNode(*reference)) {
                pick->Add(std::move(reference));
            }
        }
    }
    return MakeOwner<PickResult>(std::move(pick));
}

void PickKnobs::SetPickAvailable(bool available) {
    g_pickAvailable = available;
}

}  // namespace drav
