/*
 * Finds the temporary-dimension objects that sit behind generic elements and reads a length
 * dimension's direction and grip points from them. An element is first unwrapped to its external
 * object, and that object is then queried for the wanted type, so an element of another kind ends
 * as null. The functions that take an id look the element up in the document and follow the same
 * path. Nothing is cached, so each call reads the document's present state.
 */
#include "DBInteraction/TemporaryDimensionUtils.h"

#include "Model/ElementKinds.h"
#include "Model/Elements.h"
#include "Model/IDocument.h"
#include "TemporaryDimension/TemporaryDimensionGripPoint.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"

namespace qv {

namespace {

// Callers pass null here when there is no document or no element with the id, and they rely on
// getting null back, so the null result of the query must stay checked before the external object
// is read.
const drav::IObject* GetExternalObject(const drav::IElement* element) {
    const auto* generic = drav::QueryAs<drav::IGenericElement>(element);
    return generic != nullptr ? generic->GetExternalObject() : nullptr;
}

}  // namespace

const TemporaryDimensionBase* TemporaryDimensionUtils::IsTemporaryDimension(const drav::IElement* element) {
    return drav::QueryAs<TemporaryDimensionBase>(GetExternalObject(element));
}

const TemporaryDimensionGripPoint* TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(
    const drav::IElement* element) {
    return drav::QueryAs<TemporaryDimensionGripPoint>(GetExternalObject(element));
}

// The target reference's normal in the dimension's view; the zero vector when there is no such length
// dimension or its target has no place in the view.
drav::Vector3d TemporaryDimensionUtils::GetLengthDimensionDirection(const drav::IDocument* document,
                                                                    const drav::ElementId& dimensionId) {
    const auto* dimension = drav::QueryAs<TemporaryLengthDimension>(
        GetExternalObject(document != nullptr ? document->GetElement(dimensionId) : nullptr));
    const TemporaryDimensionReference* target = dimension != nullptr ? dimension->GetTargetRef() : nullptr;
    drav::Coordinate3d frame;
    // A non-null target implies a non-null dimension, which the GetModelView call relies on. The
    // order of the two tests therefore matters.
    if (target == nullptr || !target->GetReferenceCoordinate(frame, dimension->GetModelView())) {
        return drav::Vector3d::Zero();
    }
    return frame.GetZ();
}

bool TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(const drav::IDocument* document,
                                                              const drav::ElementId& dimensionId,
                                                              drav::IElement*& targetSideGripPoint,
                                                              drav::IElement*& otherSideGripPoint) {
    // Cleared before the first exit, so a caller's old pointers do not survive a failed call.
    targetSideGripPoint = nullptr;
    otherSideGripPoint = nullptr;
    const auto* dimensionElement = drav::QueryAs<drav::GenericElement>(
        document != nullptr ? document->GetElement(dimensionId) : nullptr);
    // Past this check both the document and the dimension element are known to be non-null, and
    // the loop below uses them without testing again.
    if (drav::QueryAs<TemporaryLengthDimension>(GetExternalObject(dimensionElement)) == nullptr) {
        return false;
    }
    // A length dimension's grip points are the elements it owns.
    for (const drav::ElementId& ownedId : dimensionElement->GetOwnedElementIds()) {
        drav::IElement* element = document->GetElement(ownedId);
        const TemporaryDimensionGripPoint* gripPoint = CastToTemporaryDimensionGripPoint(element);
        // A dimension may own elements that are not grip points, and these are passed over.
        if (gripPoint == nullptr) {
            continue;
        }
        // The first grip point of each type wins. A second one of the same type matches neither
        // branch and is ignored.
        if (gripPoint->GetGripPointType() == TemporaryDimensionGripPointType::TargetSide &&
            targetSideGripPoint == nullptr) {
            targetSideGripPoint = element;
        } else if (gripPoint->GetGripPointType() == TemporaryDimensionGripPointType::OtherSide &&
                   otherSideGripPoint == nullptr) {
            otherSideGripPoint = element;
        }
    }
    // The result is all or nothing: if just one side was found, it is dropped again so that the
    // caller does not get half a pair.
    if (targetSideGripPoint == nullptr || otherSideGripPoint == nullptr) {
        targetSideGripPoint = nullptr;
        otherSideGripPoint = nullptr;
        return false;
    }
    return true;
}

}  // namespace qv
