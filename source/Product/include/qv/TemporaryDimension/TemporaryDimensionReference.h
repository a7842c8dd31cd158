#pragma once

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Coordinate3d.h"

namespace drav {
class IModelView;
}  // namespace drav

namespace qv {

// Where a dimension measures from or to. Its frame in a view has the reference point as origin and, as Z, the
// normal along which a length dimension measures. A frame always shows the model as it is: what it is made
// from is kept with its element only until the element changes (the document tells its observers).
class TemporaryDimensionReference : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(TemporaryDimensionReference)
public:
    virtual ~TemporaryDimensionReference() = default;

    // False, with the default frame ("no place in that view"), when the reference cannot be placed in the
    // view: its element or node is gone, its geometry gives no frame, or the kind needs a view and has none.
    virtual bool GetReferenceCoordinate(drav::Coordinate3d& frame,
                                        const drav::IModelView* modelView) const = 0;
    // InvalidID for kinds that refer to no element.
    virtual drav::ElementId GetReferencedElementId() const = 0;
    // A deep copy of the same kind, the dimension id included.
    virtual drav::OwnerPtr<TemporaryDimensionReference> Clone() const = 0;

    // The dimension that holds the reference; InvalidID while none does.
    drav::ElementId GetTemporaryDimensionId() const { return m_temporaryDimensionId; }
    void SetTemporaryDimensionId(const drav::ElementId& id) { m_temporaryDimensionId = id; }

private:
    drav::ElementId m_temporaryDimensionId;
};

}  // namespace qv
