#pragma once

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"

namespace drav {

class IGraphicsNodeReference;
class IPickTarget;

// Decides, during a pick, what may be picked. The pick holds the filter weakly.
class IPickFilter : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(IPickFilter)
public:
    virtual ~IPickFilter() = default;
    // Asked once for each element the pick meets; true keeps it.
    virtual bool AllowElement(const ElementId& elementId) = 0;
    // Asked for each node of a kept element that the pick meets, with the reference the pick would return
    // (its node and the node's placement in the world already set); true keeps the node.
    virtual bool AllowGraphicsNode(const IGraphicsNodeReference& nodeReference) = 0;
    // Asked once at the start of a pick, with the target the pick will use (never null from the pick
    // itself), to restrict the node kinds. The pick goes on whatever the answer.
    virtual bool SetPickTargetOption(IPickTarget* pickTarget) = 0;
};

}  // namespace drav
