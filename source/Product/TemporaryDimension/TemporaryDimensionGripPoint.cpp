/*
 * Represents a draggable end of a length dimension as an element in the document. Create adds the
 * element and ties it to the dimension's element, if there is one. The other methods go through
 * GetDimension, which looks the dimension up by id each time, and so they give null, an invalid id
 * or false once it is gone.
 */
#include "TemporaryDimension/TemporaryDimensionGripPoint.h"

#include "Model/Document.h"
#include "Model/Elements.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"

namespace qv {

TemporaryDimensionGripPoint* TemporaryDimensionGripPoint::Create(drav::IDocument* document,
                                                                 const drav::ElementId& dimensionId,
                                                                 TemporaryDimensionGripPointType type) {
    drav::Document* concrete = drav::QueryAs<drav::Document>(document);
    if (concrete == nullptr) {
        return nullptr;
    }
    drav::OwnerPtr<TemporaryDimensionGripPoint> gripPoint(
        new TemporaryDimensionGripPoint(concrete, dimensionId, type));
    // The plain pointer is kept because the move below gives the grip point to the element, which
    // owns it from then on.
    TemporaryDimensionGripPoint* created = gripPoint.get();
    const drav::GenericElement* element = concrete->AddElement(drav::MakeOwner<drav::GenericElement>(
        drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION_GRIP_POINT,
        drav::OwnerPtr<drav::IObject>(std::move(gripPoint))));
    // The grip point is added before this test, so with an unknown dimension id it still exists,
    // but without an owner.
    if (auto* dimensionElement = drav::QueryAs<drav::GenericElement>(concrete->GetElement(dimensionId))) {
        dimensionElement->AddOwnedElementId(element->GetId());
    }
    return created;
}

TemporaryDimensionGripPoint::TemporaryDimensionGripPoint(const drav::IDocument* document,
                                                         const drav::ElementId& dimensionId,
                                                         TemporaryDimensionGripPointType type)
    : m_pDocument(document), m_dimensionId(dimensionId), m_type(type) {}

const TemporaryLengthDimension* TemporaryDimensionGripPoint::GetDimension() const {
    // The id leads to the element, and the element to the dimension it carries. Null comes back
    // when either is absent or the object is not a length dimension.
    const auto* element = drav::QueryAs<drav::IGenericElement>(m_pDocument->GetElement(m_dimensionId));
    return element != nullptr ? drav::QueryAs<TemporaryLengthDimension>(element->GetExternalObject())
                              : nullptr;
}

drav::ElementId TemporaryDimensionGripPoint::GetTemporaryDimensionTargetRefernceElementId() const {
    // This is the target's element whichever side the grip is on; GetTemporaryDimensionReference
    // is the one that follows the side.
    const TemporaryLengthDimension* dimension = GetDimension();
    const TemporaryDimensionReference* target = dimension != nullptr ? dimension->GetTargetRef() : nullptr;
    return target != nullptr ? target->GetReferencedElementId() : drav::ElementId::InvalidID;
}

const TemporaryDimensionReference* TemporaryDimensionGripPoint::GetTemporaryDimensionReference() const {
    const TemporaryLengthDimension* dimension = GetDimension();
    if (dimension == nullptr) {
        return nullptr;
    }
    return m_type == TemporaryDimensionGripPointType::TargetSide ? dimension->GetTargetRef()
                                                                 : dimension->GetOtherRef();
}

bool TemporaryDimensionGripPoint::Reset() const {
    const TemporaryLengthDimension* dimension = GetDimension();
    drav::Vector3d first;
    drav::Vector3d second;
    // The two points are only needed to make the call and are thrown away; what counts is whether
    // the dimension can still give its ends.
    return dimension != nullptr && dimension->GetGripPoints(first, second);
}

}  // namespace qv
