#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ElementIds.h"
#include "GeometryMatchers.h"
#include "Math/Coordinate3d.h"
#include "Model/IElement.h"
#include "Model/ModelView.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionCreator.h"
#include "RecordedRecords.h"
#include "ReferenceMatchers.h"
#include "SceneBuilder/SceneBuilder.h"
#include "UiView/UiDocument.h"

namespace qvtest {

// The scene builder's plan view at level 0 (X = (1, 0, 0), Y = (0, 1, 0), n = (0, 0, 1), 10 mm a pixel), its
// UI view the current one, and the creators as the manager gets them from the factory.
class CreatorScene : public RecordsClearedTest {
protected:
    static drav::OwnerPtr<qv::ITemporaryDimensionCreator> CreatorFor(qv::DriveObjectType type) {
        return qv::TemporaryDimensionCreatorFactory::Create(type);
    }

    // The status and the points that the host's placement would have given the proxy.
    static void Place(qv::ITemporaryDimensionProxyDriveObject& proxy, qv::DriveObjectStatus status,
                      const std::vector<drav::Vector3d>& points) {
        proxy.SetStatus(status);
        for (std::size_t index = 0; index < points.size(); ++index) {
            proxy.SetReferencePoint(static_cast<int>(index), points[index]);
        }
    }

    // The drive object's listed dimensions of that kind, in list order.
    template <class Kind>
    static std::vector<Kind*> Listed(const qv::ITemporaryDimensionDriveObject& driveObject) {
        std::vector<Kind*> listed;
        for (qv::TemporaryDimensionBase* pDimension : driveObject.GetTemporaryDimensions()) {
            if (Kind* pKind = drav::QueryAs<Kind>(pDimension)) {
                listed.push_back(pKind);
            }
        }
        return listed;
    }

    static constexpr drav::Vector3d N = drav::Vector3d::UnitZ();

    qv::SceneBuilder m_scene;
    drav::UiView* m_pUiView = m_scene.GetUiView();
};

}  // namespace qvtest
