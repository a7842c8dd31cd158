#pragma once

#include <vector>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"

namespace drav {

class IRectPickContext;

// One pick: the graphics nodes it took.
class IPick {
public:
    virtual ~IPick() = default;
    // In the order the nodes were taken; no entry is empty.
    virtual const std::vector<OwnerPtr<IGraphicsNodeReference>>& GetGraphicsNodeReferences() const = 0;
};

class IPickResult {
public:
    virtual ~IPickResult() = default;
    // True when the pick took nothing; then it holds no pick.
    virtual bool IsEmpty() const = 0;
    // No entry is empty.
    virtual const std::vector<OwnerPtr<IPick>>& GetAllPicks() const = 0;
};

class IPicker {
public:
    // First hands the filter a new target, every node kind enabled, through SetPickTargetOption. Then offers
    // each element of the context's document that the pick meets, in ascending id order, to the filter's
    // AllowElement, and each node the pick takes of a kept element, in the shape's order, to
    // AllowGraphicsNode. The references of the kept nodes form one pick; a pick that keeps nothing gives an
    // empty result. The pick takes the visible nodes with an id (nothing could refer to the others) of a
    // kind the target enables that meet the pick volume (crossing pick) or lie in it (window pick), judged
    // by the node's box placed in the world; it meets the elements that are not hidden and of which it
    // takes a node, in a window pick only those whose every visible node lies in the volume. Each reference
    // carries its node, the node's placement in the world and, as its pick point, the frame's origin. The
    // filter must not change the document.
    //
    // The elements are found through an index of their world boxes that the document keeps (made on its
    // first pick and kept current through the document's notifications), so the cost follows the elements
    // near the volume, not the size of the document. A change of an element's graphics must reach the
    // document's observers (Element::SetElementShape and Document::NotifyElementChanged see to it).
    //
    // Null for a null context, one without document (or whose document is not an in-memory Document),
    // rectangle or ray, one whose filter is gone, and while the stand-in withholds picks (PickKnobs).
    static OwnerPtr<IPickResult> PickByRectangle(const IRectPickContext* context);
};

}  // namespace drav
