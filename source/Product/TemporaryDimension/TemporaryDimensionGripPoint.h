#pragma once

#include "Foundation/ElementId.h"
#include "Foundation/IObject.h"
#include "TemporaryDimension/TemporaryDimensionTypes.h"

namespace drav {
class IDocument;
}  // namespace drav

namespace qv {

class TemporaryDimensionReference;
class TemporaryLengthDimension;

// One end of a length dimension that the user can drag onto another element. It is the external object of a
// drav::GenericElement of the category BICU_TEMPORARY_DIMENSION_GRIP_POINT, owned by its dimension's element.
// It keeps its dimension by id and reads the dimension afresh at every call, so a reference replaced on the
// dimension is never read through a stale pointer. Its position is always the dimension's end on its side
// (TemporaryLengthDimension::GetGripPoints).
class TemporaryDimensionGripPoint final : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(TemporaryDimensionGripPoint)
public:
    TemporaryDimensionGripPoint(const TemporaryDimensionGripPoint&) = delete;
    TemporaryDimensionGripPoint& operator=(const TemporaryDimensionGripPoint&) = delete;

    // A new grip point element in the document, of any type value; it is made owned by the dimension's
    // element when that is in the document. Null without a document that takes elements.
    static TemporaryDimensionGripPoint* Create(drav::IDocument* document, const drav::ElementId& dimensionId,
                                               TemporaryDimensionGripPointType type);

    TemporaryDimensionGripPointType GetGripPointType() const { return m_type; }
    drav::ElementId GetTemporaryDimensionId() const { return m_dimensionId; }
    // The element of the dimension's target reference; InvalidID without dimension, target reference or
    // element.
    drav::ElementId GetTemporaryDimensionTargetRefernceElementId() const;
    // The dimension's reference on the grip's side: the target for type 0, the other for any other type
    // (the library knows no third side, so callers judge the type themselves). Null without dimension.
    const TemporaryDimensionReference* GetTemporaryDimensionReference() const;
    // Puts the grip back at its dimension's end. Its position is never stored, so it is always there: true
    // while the dimension can give that end, false once the dimension is gone or invalid.
    bool Reset() const;

private:
    // Only through Create, so that the grip point lives in the document it points to.
    TemporaryDimensionGripPoint(const drav::IDocument* document, const drav::ElementId& dimensionId,
                                TemporaryDimensionGripPointType type);

    const TemporaryLengthDimension* GetDimension() const;

    const drav::IDocument* m_pDocument;
    drav::ElementId m_dimensionId;
    TemporaryDimensionGripPointType m_type;
};

}  // namespace qv
