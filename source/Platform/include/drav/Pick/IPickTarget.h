#pragma once

#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"

namespace drav {

// Which kinds of graphics nodes (GraphicsNodeType) a pick may take. The switches add to or clear what is
// enabled; they are applied in the order given.
class IPickTarget : public IObject {
    DRAV_ROOT_OBJECT_KIND(IPickTarget)
public:
    virtual ~IPickTarget() = default;

    // A target with every node type enabled; empty while the stand-in withholds it (PickKnobs).
    static OwnerPtr<IPickTarget> Create();

    // No node type.
    virtual void DisableAll() = 0;
    // Every node type.
    virtual void EnableAll() = 0;
    // Graphics curves (GraphicsNodeType::Curve).
    virtual void EnableCurve() = 0;
    // Boundary-representation faces (GraphicsNodeType::BRepFace).
    virtual void EnableFace() = 0;

    virtual bool IsNodeTypeEnabled(int nodeType) const = 0;
};

}  // namespace drav
