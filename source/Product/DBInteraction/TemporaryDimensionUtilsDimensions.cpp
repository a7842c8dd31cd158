#include "DBInteraction/TemporaryDimensionUtils.h"

#include "Model/ElementKinds.h"
#include "Model/IDocument.h"
#include "TemporaryDimension/TemporaryDimensionGripPoint.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"

namespace qv {

namespace {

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
    if (target == nullptr || !target->GetReferenceCoordinate(frame, dimension->GetModelView())) {
        return drav::Vector3d::Zero();
    }
    return frame.GetZ();
}

}  // namespace qv
