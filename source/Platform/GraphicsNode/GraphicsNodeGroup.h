/*
 * Stores owned children with their transforms for group-like nodes, whichever interface they
 * implement. AddChild() is the way in and refuses empty children, so the other methods use the
 * stored nodes without a null check.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "GraphicsNode/GraphicsNode.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsNodeGroup.h"

namespace drav {

// The children of an in-memory group-like node, owned, each with its transform.
template <class Interface>
class GraphicsNodeGroupOf : public GraphicsNode<Interface> {
public:
    std::size_t GetChildCount() const override { return m_children.size(); }
    const IGraphicsNode* GetChild(std::size_t index) const override {
        return index < m_children.size() ? m_children[index].node.get() : nullptr;
    }
    const Matrix4d& GetChildTransform(std::size_t index) const override {
        // Returned by reference, so the fallback for an index out of range must outlive the call.
        static const Matrix4d identity;
        return index < m_children.size() ? m_children[index].transform : identity;
    }
    void GetBox(Box3d& box) const override {
        box = Box3d();
        for (const Child& child : m_children) {
            Box3d childBox;
            child.node->GetBox(childBox);
            // A child's box is in the child's own coordinates and has to be moved into this node's
            // before merging.
            box.Merge(childBox.Transformed(child.transform));
        }
    }

    // Adds a child placed by `transform` (child -> this node's coordinates). False, and nothing added, for an
    // empty child.
    bool AddChild(OwnerPtr<IGraphicsNode> child, const Matrix4d& transform) {
        if (!child) {
            return false;
        }
        m_children.push_back({std::move(child), transform});
        return true;
    }

private:
    struct Child {
        OwnerPtr<IGraphicsNode> node;
        Matrix4d transform;
    };
    // Adding a child may move the entries, which ends references from GetChildTransform(); the
    // nodes themselves stay in place.
    std::vector<Child> m_children;
};

class GraphicsNodeGroup final : public GraphicsNodeGroupOf<IGraphicsNodeGroup> {
    DRAV_OBJECT_KIND(GraphicsNodeGroup, IGraphicsNodeGroup)
public:
    int GetNodeType() const override { return GraphicsNodeType::Group; }
};

}  // namespace drav
