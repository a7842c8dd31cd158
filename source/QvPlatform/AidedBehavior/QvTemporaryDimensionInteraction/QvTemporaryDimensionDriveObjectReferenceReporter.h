#pragma once

#include <vector>

#include "drav/Foundation/OwnerPtr.h"

namespace drav {
class IModelView;
}  // namespace drav

namespace qv {

class ITemporaryDimensionDriveObject;
class TemporaryDimensionReference;

// A drive object's own references: the ones its reference dimensions start from. An existing element is
// asked of its category's reporter; an element being placed gets references at its current point.
class TemporaryDimensionDriveObjectReferenceReporter {
public:
    // Appends the references, keeping what `references` held. `isSingleSide` tells whether dimensions on
    // them look one way only: false only for a point-like object without a host; it is left as the caller
    // set it when the call stops before it knows. False when the references could not be asked for.
    static bool Report(const drav::IModelView* pModelView, const ITemporaryDimensionDriveObject* pDriveObject,
                       bool& isSingleSide,
                       std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references);
};

}  // namespace qv
