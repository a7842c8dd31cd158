#pragma once

#include <vector>

#include "QvITemporaryDimensionDriveObject.h"
#include "TemporaryDimension/TemporaryDimensionBase.h"

namespace qvtest {

// The dimensions the drive object (may be null) lists that are still in their document, in its order.
inline std::vector<qv::TemporaryDimensionBase*> ListedDimensions(
    const qv::ITemporaryDimensionDriveObject* pDriveObject) {
    std::vector<qv::TemporaryDimensionBase*> listed;
    if (pDriveObject != nullptr) {
        for (qv::TemporaryDimensionBase* pDimension : pDriveObject->GetTemporaryDimensions()) {
            if (pDimension != nullptr) {
                listed.push_back(pDimension);
            }
        }
    }
    return listed;
}

}  // namespace qvtest
