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

// Calls `visit(node, toWorld)` for every node below `group` that has no children, depth first in child
// order, with the transform that places it in the world (when `withTransforms`; else `toWorld` as given).
// Nodes with children are walked into. `visit` answers false to stop the walk, and so does this. A
// template, not a std::function: the pick walks every node of every element in view.
template <bool withTransforms, class Visit>
bool ForEachLeaf(const IGraphicsNodeGroup& group, const Matrix4d& toWorld, Visit& visit) {
    for (std::size_t index = 0; index < group.GetChildCount(); ++index) {
        const IGraphicsNode* child = group.GetChild(index);
        if (child == nullptr) {
            continue;
        }
        const Matrix4d childToWorld = withTransforms ? toWorld * group.GetChildTransform(index) : toWorld;
        const IGraphicsNodeGroup* childGroup = QueryAs<IGraphicsNodeGroup>(child);
        if (childGroup != nullptr ? !ForEachLeaf<withTransforms>(*childGroup, childToWorld, visit)
                                  : !visit(*child, childToWorld)) {
            return false;
        }
    }
    return true;
}

// Which nodes of one element a pick takes.
class ElementPick {
public:
    ElementPick(const Matrix4d& toFrame, const Box3d& volume, bool crossing, const IPickTarget& target)
        : m_toFrame(toFrame), m_volume(volume), m_crossing(crossing), m_target(target) {}

    // Whether the pick takes a node of the element whose world box the index holds. Every node lies in
    // that box, so an element wholly inside the volume needs no node placed.
    bool Meets(const IGraphicsElementShape& shape, const Box3d& worldBox) {
        m_wholeInside = Contains(m_volume, worldBox.Transformed(m_toFrame));
        if (m_wholeInside || m_crossing) {
            bool taken = false;
            auto findFirst = [this, &taken](const IGraphicsNode& node, const Matrix4d& toWorld) {
                taken = Takes(node, toWorld);
                return !taken;
            };
            if (m_wholeInside) {
                ForEachLeaf<false>(shape, Matrix4d(), findFirst);
            } else {
                ForEachLeaf<true>(shape, Matrix4d(), findFirst);
            }
            return taken;
        }
        // A window pick takes nothing of an element that reaches out of the volume with a visible node.
        bool taken = false;
        auto allInside = [this, &taken](const IGraphicsNode& node, const Matrix4d& toWorld) {
            if (!node.IsVisible()) {
                return true;
            }
            const Box3d inFrame = PlacedBox(node, toWorld);
            taken = taken || (Contains(m_volume, inFrame) && IsPickable(node));
            return Contains(m_volume, inFrame);
        };
        return ForEachLeaf<true>(shape, Matrix4d(), allInside) && taken;
    }

    // The nodes taken of the element that Meets last judged, in the shape's order, with the transforms that
    // place them in the world.
    template <class Take>
    void ForEachTaken(const IGraphicsElementShape& shape, Take take) const {
        auto visit = [this, &take](const IGraphicsNode& node, const Matrix4d& toWorld) {
            if (Takes(node, toWorld)) {
                take(node, toWorld);
            }
            return true;
        };
        ForEachLeaf<true>(shape, Matrix4d(), visit);
    }

private:
    // A node nothing could refer to, or of a kind the target leaves out, is never taken.
    bool IsPickable(const IGraphicsNode& node) const {
        GraphicsNodeId id;
        node.GetId(id);
        return id.IsValid() && m_target.IsNodeTypeEnabled(node.GetNodeType());
    }

    Box3d PlacedBox(const IGraphicsNode& node, const Matrix4d& toWorld) const {
        Box3d box;
        node.GetBox(box);
        return box.Transformed(m_toFrame * toWorld);
    }

    // Of an element wholly inside the volume every node with an extent meets it and lies in it.
    bool Takes(const IGraphicsNode& node, const Matrix4d& toWorld) const {
        if (!node.IsVisible() || !IsPickable(node)) {
            return false;
        }
        if (m_wholeInside) {
            Box3d box;
            node.GetBox(box);
            return !m_crossing || !box.IsEmpty();
        }
        const Box3d inFrame = PlacedBox(node, toWorld);
        return m_crossing ? inFrame.Intersects(m_volume) : Contains(m_volume, inFrame);
    }

    const Matrix4d& m_toFrame;
    const Box3d& m_volume;
    bool m_crossing;
    const IPickTarget& m_target;
    bool m_wholeInside = false;
};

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

    std::vector<BoxTree::Entry> entries;
    ElementBoxIndex::Of(*document).Query(volume.Transformed(frameToWorld), entries);
    std::sort(entries.begin(), entries.end(),
              [](const BoxTree::Entry& a, const BoxTree::Entry& b) { return a.id < b.id; });

    OwnerPtr<Pick> pick = MakeOwner<Pick>();
    ElementPick elementPick(toFrame, volume, crossing, target);
    for (const BoxTree::Entry& entry : entries) {
        const IElement* element = rectContext->IsHidden(entry.id) ? nullptr : document->GetElement(entry.id);
        const IGraphicsElementShape* shape = element != nullptr ? element->GetElementShape() : nullptr;
        // The nodes of an element the filter refuses are never placed.
        if (shape == nullptr || !elementPick.Meets(*shape, entry.box) ||
            (filter != nullptr && !filter->AllowElement(entry.id))) {
            continue;
        }
        elementPick.ForEachTaken(*shape, [&](const IGraphicsNode& node, const Matrix4d& toWorld) {
            GraphicsNodeId nodeId;
            node.GetId(nodeId);
            OwnerPtr<IGraphicsNodeReference> reference =
                IGraphicsNodeReference::Create(entry.id, nodeId, GraphicsNodeReferenceType::Node);
            reference->SetNodeAndTransform(rectContext->GetFrame().GetOrigin(), &node, toWorld, 0, {},
                                           nullptr);
            if (filter == nullptr || filter->AllowGraphicsNode(*reference)) {
                pick->Add(std::move(reference));
            }
        });
    }
    return MakeOwner<PickResult>(std::move(pick));
}

void PickKnobs::SetPickAvailable(bool available) {
    g_pickAvailable = available;
}

}  // namespace drav
