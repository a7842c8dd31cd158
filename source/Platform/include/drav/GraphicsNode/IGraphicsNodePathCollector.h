#pragma once

#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/GraphicsNodeId.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"
#include "drav/GraphicsNode/IGraphicsNodePathResult.h"

namespace drav {

class IDocument;

// Finds the paths from an element's shape to its nodes. The shape is read at each collection and must
// outlive the collector.
class IGraphicsNodePathCollector : public IObject {
    DRAV_ROOT_OBJECT_KIND(IGraphicsNodePathCollector)
public:
    virtual ~IGraphicsNodePathCollector() = default;

    // `document` is the shape's; the shape alone decides the paths. Empty for a null shape.
    static OwnerPtr<IGraphicsNodePathCollector> Create(const IDocument* document,
                                                       const IGraphicsElementShape* shape);

    // Always gives a result: a path to every node below the shape with that id (ids being unique in a
    // shape, at most one), none for an invalid id.
    virtual void CollectPaths(OwnerPtr<IGraphicsNodePathResult>& result,
                              const GraphicsNodeId& nodeId) const = 0;
};

}  // namespace drav
