#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "drav/Foundation/ElementId.h"
#include "drav/Math/Box3d.h"

namespace drav {

// A bounding-volume hierarchy of element boxes, kept balanced as boxes come, move and go: a change costs
// about the logarithm of the number of boxes, a query about that plus the number of boxes it meets.
class BoxTree {
public:
    struct Entry {
        ElementId id;
        Box3d box;
    };

    // Enters or moves the box of `id`; an empty box removes it.
    void Set(const ElementId& id, const Box3d& box);
    void Remove(const ElementId& id);
    // Appends the ids whose box shares a point with `box`, in no particular order.
    void Query(const Box3d& box, std::vector<ElementId>& ids) const;
    // The same, with the box each id was entered with.
    void Query(const Box3d& box, std::vector<Entry>& entries) const;

    std::size_t GetSize() const { return m_leafOf.size(); }
    // Levels below the root; -1 when empty.
    int GetHeight() const { return m_root == NONE ? -1 : m_nodes[m_root].height; }

private:
    static constexpr int NONE = -1;

    struct Node {
        Box3d box;
        int parent = NONE;
        int child1 = NONE;  // NONE for a leaf
        int child2 = NONE;
        int height = 0;  // 0 for a leaf
        ElementId id;    // of a leaf
    };

    bool IsLeaf(int node) const { return m_nodes[node].child1 == NONE; }
    // Calls `take(leaf)` for every leaf whose box shares a point with `box`.
    template <class Take>
    void ForEachLeafMeeting(const Box3d& box, Take take) const;
    int Allocate();
    void Free(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    // Makes `replacement` the child of `parent` that `child` was, or the root without a parent.
    void ReplaceChild(int parent, int child, int replacement);
    // Restores balance, heights and boxes from `node` up to the root.
    void Refit(int node);
    // The height and box of an inner node from its children's.
    void Fit(int node);
    // Rotates the taller child of `node` above it when the children's heights differ by more than one;
    // answers the node now at that place.
    int Balance(int node);

    std::vector<Node> m_nodes;
    std::vector<int> m_freeNodes;
    int m_root = NONE;
    std::unordered_map<ElementId, int> m_leafOf;
};

}  // namespace drav
