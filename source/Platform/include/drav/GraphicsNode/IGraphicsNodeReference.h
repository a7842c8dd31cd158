#pragma once

#include <vector>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/GraphicsNodeAndTransform.h"
#include "drav/GraphicsNode/GraphicsNodeId.h"
#include "drav/GraphicsNode/IGraphicsNode.h"
#include "drav/Math/Matrix4d.h"
#include "drav/Math/Vector3d.h"

namespace drav {

class IDocument;

// What part of the node a reference designates.
enum class GraphicsNodeReferenceType : int {
    Node = 0,  // the node itself
};

// Designates a graphics node of an element by ids, so that it survives the node; a pick or a snap adds
// where and how the node was met.
//
// References are identified, ordered and compared by element id, then node id, then type; the pick data
// take no part.
class IGraphicsNodeReference : public IObject {
    DRAV_ROOT_OBJECT_KIND(IGraphicsNodeReference)
public:
    virtual ~IGraphicsNodeReference() = default;

    static OwnerPtr<IGraphicsNodeReference> Create(const ElementId& elementId, const GraphicsNodeId& nodeId,
                                                   GraphicsNodeReferenceType type);

    virtual void GetElementId(ElementId& elementId) const = 0;
    virtual void GetGraphicsNodeId(GraphicsNodeId& nodeId) const = 0;
    virtual GraphicsNodeReferenceType GetReferenceType() const = 0;
    // The node in the shape of the element in `document`; null when the document is null, or the element,
    // its shape or the node is missing.
    virtual const IGraphicsNode* GetGraphicsNode(const IDocument* document) const = 0;
    // The node and transform a pick gave; null until SetNodeAndTransform. Valid until the next
    // SetNodeAndTransform or the end of the reference.
    virtual const GraphicsNodeAndTransform* GetGraphicsNodeAndTransform() const = 0;
    // A copy with the same ids and pick data.
    virtual OwnerPtr<IGraphicsNodeReference> Clone() const = 0;

    // Records how the node was met: the picked point, the node (held weakly; null for one already gone) and
    // the transform that places it in the world, the pick's sub-type, the points of the pick, and geometry
    // the pick made beside the node (may be empty).
    virtual void SetNodeAndTransform(const Vector3d& pickPoint, const IGraphicsNode* node,
                                     const Matrix4d& transform, int pickSubType,
                                     const std::vector<Vector3d>& pickPoints,
                                     OwnerPtr<IGraphicsNode> extraGeometry) = 0;
    virtual void GetPickPoint(Vector3d& pickPoint) const = 0;
    virtual int GetPickSubType() const = 0;
    virtual const std::vector<Vector3d>& GetPickPoints() const = 0;
    // Null when none was given.
    virtual const IGraphicsNode* GetExtraGeometry() const = 0;
};

bool operator<(const IGraphicsNodeReference& a, const IGraphicsNodeReference& b);
bool operator==(const IGraphicsNodeReference& a, const IGraphicsNodeReference& b);
inline bool operator!=(const IGraphicsNodeReference& a, const IGraphicsNodeReference& b) {
    return !(a == b);
}

// Orders owned references by what they designate, for sets of them; an empty pointer comes first.
struct GraphicsNodeReferenceLess {
    bool operator()(const OwnerPtr<IGraphicsNodeReference>& a,
                    const OwnerPtr<IGraphicsNodeReference>& b) const {
        return b && (!a || *a < *b);
    }
};

}  // namespace drav
