/*
 * Maintains a binary tree of boxes in which each inner node has two children and a box enclosing
 * both. Nodes live in one vector and refer to each other by index, with freed slots reused. Set
 * and Remove find a leaf through the id map, change the links, then let Refit repair balance,
 * heights and boxes up to the root. Queries walk down from the root and skip subtrees whose box
 * misses the one asked for.
 */
#include "Pick/BoxTree.h"

#include <algorithm>

namespace drav {

namespace {

Box3d Union(const Box3d& a, const Box3d& b) {
    Box3d box = a;
    box.Merge(b);
    return box;
}

// The sum of the box's extents: the cost of a box in the tree. Unlike the surface area, it does not vanish
// for flat or thin boxes (plan curves, points), so it still tells such boxes apart.
double Margin(const Box3d& box) {
    const Vector3d extent = box.GetMax() - box.GetMin();
    return extent.X() + extent.Y() + extent.Z();
}

bool SameBox(const Box3d& a, const Box3d& b) {
    return a.GetMin() == b.GetMin() && a.GetMax() == b.GetMax();
}

}  // namespace

void BoxTree::Set(const ElementId& id, const Box3d& box) {
    if (box.IsEmpty()) {
        Remove(id);
        return;
    }
    auto found = m_leafOf.find(id);
    if (found != m_leafOf.end()) {
        const int leaf = found->second;
        if (SameBox(m_nodes[leaf].box, box)) {
            return;
        }
        // RemoveLeaf unlinks the leaf but does not free its slot, so the index in m_leafOf stays
        // valid while the leaf is inserted again elsewhere.
        RemoveLeaf(leaf);
        m_nodes[leaf].box = box;
        InsertLeaf(leaf);
        return;
    }
    const int leaf = Allocate();
    m_nodes[leaf].box = box;
    m_nodes[leaf].id = id;
    InsertLeaf(leaf);
    m_leafOf.emplace(id, leaf);
}

void BoxTree::Remove(const ElementId& id) {
    auto found = m_leafOf.find(id);
    if (found == m_leafOf.end()) {
        return;
    }
    RemoveLeaf(found->second);
    Free(found->second);
    m_leafOf.erase(found);
}

template <class Take>
void BoxTree::ForEachLeafMeeting(const Box3d& box, Take take) const {
    if (m_root == NONE) {
        return;
    }
    std::vector<int> pending{m_root};
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        if (!m_nodes[node].box.Intersects(box)) {
            continue;
        }
        if (IsLeaf(node)) {
            take(m_nodes[node]);
        } else {
            pending.push_back(m_nodes[node].child1);
            pending.push_back(m_nodes[node].child2);
        }
    }
}

void BoxTree::Query(const Box3d& box, std::vector<ElementId>& ids) const {
    ForEachLeafMeeting(box, [&ids](const Node& leaf) { ids.push_back(leaf.id); });
}

void BoxTree::Query(const Box3d& box, std::vector<Entry>& entries) const {
    ForEachLeafMeeting(box, [&entries](const Node& leaf) { entries.push_back({leaf.id, leaf.box}); });
}

int BoxTree::Allocate() {
    if (!m_freeNodes.empty()) {
        const int node = m_freeNodes.back();
        m_freeNodes.pop_back();
        return node;
    }
    // This may move the whole vector, so no reference to a node may be held across a call to
    // Allocate.
    m_nodes.emplace_back();
    return static_cast<int>(m_nodes.size()) - 1;
}

void BoxTree::Free(int node) {
    // Resetting the node makes a reused slot look like a new one: a leaf of height 0 without
    // links.
    m_nodes[node] = Node();
    m_freeNodes.push_back(node);
}

void BoxTree::InsertLeaf(int leaf) {
    if (m_root == NONE) {
        m_root = leaf;
        m_nodes[leaf].parent = NONE;
        return;
    }
    // Walk down to the sibling that costs least: pairing the leaf with a node makes a parent as large as
    // both, and every node above grows by as much as that parent outgrows the node.
    const Box3d box = m_nodes[leaf].box;
    // Along one axis, take leaves 0..1 and 10..11 under a root 0..11, and a new box 11..12.
    // Pairing at the root costs 12. The root's growth of 1 plus the pair costs 1 + 12 = 13 at the
    // first leaf and 1 + 2 = 3 at the second, so the second becomes the sibling.
    int sibling = m_root;
    while (!IsLeaf(sibling)) {
        const Node& node = m_nodes[sibling];
        const double pairHere = Margin(Union(node.box, box));
        const double inherited = pairHere - Margin(node.box);
        // A leaf child would get a new parent, so the whole paired margin counts; an inner child
        // is charged only its growth. Growth above the current node is the same for every choice
        // and is left out.
        auto descend = [&](int child) {
            const Box3d& childBox = m_nodes[child].box;
            const double paired = Margin(Union(childBox, box));
            return inherited + (IsLeaf(child) ? paired : paired - Margin(childBox));
        };
        const double cost1 = descend(node.child1);
        const double cost2 = descend(node.child2);
        if (pairHere <= cost1 && pairHere <= cost2) {
            break;
        }
        sibling = cost1 <= cost2 ? node.child1 : node.child2;
    }

    const int oldParent = m_nodes[sibling].parent;
    const int parent = Allocate();
    m_nodes[parent].parent = oldParent;
    m_nodes[parent].child1 = sibling;
    m_nodes[parent].child2 = leaf;
    m_nodes[sibling].parent = parent;
    m_nodes[leaf].parent = parent;
    ReplaceChild(oldParent, sibling, parent);
    Refit(parent);
}

void BoxTree::RemoveLeaf(int leaf) {
    if (leaf == m_root) {
        m_root = NONE;
        return;
    }
    const int parent = m_nodes[leaf].parent;
    const int grandParent = m_nodes[parent].parent;
    // A parent with one child may not remain, so the sibling moves up into the parent's place. Its
    // own subtree is untouched, and its height and box stay valid.
    const int sibling = m_nodes[parent].child1 == leaf ? m_nodes[parent].child2 : m_nodes[parent].child1;
    ReplaceChild(grandParent, parent, sibling);
    m_nodes[sibling].parent = grandParent;
    m_nodes[leaf].parent = NONE;
    Free(parent);
    Refit(grandParent);
}

void BoxTree::ReplaceChild(int parent, int child, int replacement) {
    if (parent == NONE) {
        m_root = replacement;
    } else if (m_nodes[parent].child1 == child) {
        m_nodes[parent].child1 = replacement;
    } else {
        m_nodes[parent].child2 = replacement;
    }
}

void BoxTree::Refit(int node) {
    while (node != NONE) {
        // Balance may put another node in this place, so fitting and climbing continue from the
        // node it returns.
        node = Balance(node);
        Fit(node);
        node = m_nodes[node].parent;
    }
}

void BoxTree::Fit(int node) {
    Node& current = m_nodes[node];
    current.height = 1 + std::max(m_nodes[current.child1].height, m_nodes[current.child2].height);
    current.box = Union(m_nodes[current.child1].box, m_nodes[current.child2].box);
}

int BoxTree::Balance(int node) {
    // The stored height may predate the change below. A height of 1 meant two leaves, and one
    // insertion raises a child to at most 1, so no rotation can be due.
    if (IsLeaf(node) || m_nodes[node].height < 2) {
        return node;
    }
    const int first = m_nodes[node].child1;
    const int second = m_nodes[node].child2;
    const int imbalance = m_nodes[second].height - m_nodes[first].height;
    if (imbalance >= -1 && imbalance <= 1) {
        return node;
    }
    // The taller child takes the node's place, keeps its own taller child and hands the shorter one down to
    // the node, in its own former place.
    const int up = imbalance > 1 ? second : first;
    // With child heights 0 and 2, where the taller has children of heights 1 and 0, the node takes
    // the 0 and drops to height 1. The risen child then has two children of height 1 and height 2
    // itself, where the node would have had 3.
    const int upFirst = m_nodes[up].child1;
    const int upSecond = m_nodes[up].child2;
    const int kept = m_nodes[upFirst].height > m_nodes[upSecond].height ? upFirst : upSecond;
    const int handed = kept == upFirst ? upSecond : upFirst;

    m_nodes[up].parent = m_nodes[node].parent;
    // Must run before the node's parent link changes below; if the node was the root, this makes
    // the risen child the root.
    ReplaceChild(m_nodes[up].parent, node, up);
    m_nodes[up].child1 = node;
    m_nodes[up].child2 = kept;
    m_nodes[node].parent = up;
    if (m_nodes[node].child1 == up) {
        m_nodes[node].child1 = handed;
    } else {
        m_nodes[node].child2 = handed;
    }
    m_nodes[handed].parent = node;

    // The node is now a child of the risen one, so it must be fitted first.
    Fit(node);
    Fit(up);
    return up;
}

}  // namespace drav
