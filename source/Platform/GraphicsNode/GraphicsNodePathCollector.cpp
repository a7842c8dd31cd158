/*
 * Finds the nodes of a shape that carry a given id and returns each with its transform to world
 * coordinates. The collector walks the whole shape on each call and fills a new result, which owns
 * its paths. A path keeps its node through a GraphicsNodeAndTransform, which does not own the node
 * and gives null once it is gone.
 */
#include <utility>
#include <vector>

#include "drav/GraphicsNode/IGraphicsNodePathCollector.h"

namespace drav {

namespace {

class GraphicsNodePath final : public IGraphicsNodePath {
    DRAV_OBJECT_KIND(GraphicsNodePath, IGraphicsNodePath)
public:
    explicit GraphicsNodePath(const GraphicsNodeAndTransform& nodeAndTransform)
        : m_nodeAndTransform(nodeAndTransform) {}
    void GetNodeAndTransform(GraphicsNodeAndTransform& nodeAndTransform) const override {
        nodeAndTransform = m_nodeAndTransform;
    }

private:
    GraphicsNodeAndTransform m_nodeAndTransform;
};

class GraphicsNodePathResult final : public IGraphicsNodePathResult {
    DRAV_OBJECT_KIND(GraphicsNodePathResult, IGraphicsNodePathResult)
public:
    void AddPath(const GraphicsNodeAndTransform& nodeAndTransform) {
        m_opPaths.push_back(MakeOwner<GraphicsNodePath>(nodeAndTransform));
        // The pointer is taken from the stored owner, after the move into m_opPaths. Growth of
        // that vector moves the owners, not the paths, so earlier pointers stay good.
        m_paths.push_back(m_opPaths.back().get());
    }
    const std::vector<const IGraphicsNodePath*>& GetPaths() const override { return m_paths; }

private:
    std::vector<OwnerPtr<GraphicsNodePath>> m_opPaths;
    // The same paths in the same order as m_opPaths, kept as plain pointers because GetPaths()
    // returns a reference to such a vector.
    std::vector<const IGraphicsNodePath*> m_paths;
};

class GraphicsNodePathCollector final : public IGraphicsNodePathCollector {
    DRAV_OBJECT_KIND(GraphicsNodePathCollector, IGraphicsNodePathCollector)
public:
    explicit GraphicsNodePathCollector(const IGraphicsElementShape& shape) : m_shape(shape) {}

    void CollectPaths(OwnerPtr<IGraphicsNodePathResult>& result,
                      const GraphicsNodeId& nodeId) const override {
        auto paths = MakeOwner<GraphicsNodePathResult>();
        // An invalid id skips the walk, so nodes without a valid id of their own are not matched
        // by it.
        if (nodeId.IsValid()) {
            VisitGraphicsNodesBelow(m_shape, Matrix4d(),
                                    [&](const IGraphicsNode& node, const Matrix4d& toWorld) {
                                        GraphicsNodeId id;
                                        node.GetId(id);
                                        if (id == nodeId) {
                                            paths->AddPath(GraphicsNodeAndTransform(&node, toWorld));
                                        }
                                        // Goes on after a match too, so a second node with the
                                        // same id gets its own path.
                                        return true;
                                    });
        }
        // The caller gets a result object even when nothing matched, with an empty list of paths.
        result = std::move(paths);
    }

private:
    // Not owned: the shape must live as long as the collector is used.
    const IGraphicsElementShape& m_shape;
};

}  // namespace

OwnerPtr<IGraphicsNodePathCollector> IGraphicsNodePathCollector::Create(const IDocument*,
                                                                        const IGraphicsElementShape* shape) {
    // Without a shape there is no collector at all. The document has no part in the search.
    if (shape == nullptr) {
        return nullptr;
    }
    return MakeOwner<GraphicsNodePathCollector>(*shape);
}

}  // namespace drav
