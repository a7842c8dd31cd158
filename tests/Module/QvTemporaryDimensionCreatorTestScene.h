#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "GeometryMatchers.h"
#include "Math/Coordinate3d.h"
#include "Model/IElement.h"
#include "Model/ModelView.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionCreator.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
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

    drav::Coordinate3d FrameOf(const qv::TemporaryDimensionReference* reference) const {
        drav::Coordinate3d frame;
        EXPECT_NE(reference, nullptr);
        if (reference != nullptr) {
            reference->GetReferenceCoordinate(frame, m_scene.GetModelView());
        }
        return frame;
    }

    static drav::ElementId IdOf(const drav::IElement* element) {
        drav::ElementId id;
        element->GetElementId(id);
        return id;
    }

    static constexpr drav::Vector3d N = drav::Vector3d::UnitZ();

    qv::SceneBuilder m_scene;
    drav::UiView* m_pUiView = m_scene.GetUiView();
};

// A proxy reference that follows point `index` with that frame.
inline ::testing::AssertionResult IsProxyReference(const qv::TemporaryDimensionReference* reference,
                                                   const drav::Coordinate3d& frame, int index) {
    const auto* pProxy = drav::QueryAs<qv::TemporaryDimensionProxyReference>(reference);
    if (pProxy == nullptr) {
        return ::testing::AssertionFailure() << "not a proxy reference";
    }
    if (pProxy->GetPointIndex() != index) {
        return ::testing::AssertionFailure()
               << "point index " << pProxy->GetPointIndex() << "; expected " << index;
    }
    drav::Coordinate3d actual;
    pProxy->GetReferenceCoordinate(actual, nullptr);
    return SameFrame(actual, frame);
}

// A positioning reference of that direction type at that factor.
inline ::testing::AssertionResult IsPositioningReference(const qv::TemporaryDimensionReference* reference,
                                                         qv::PositioningReferenceDirectionType type,
                                                         double factor) {
    const auto* pPositioning = drav::QueryAs<qv::TemporaryDimensionPositioningReference>(reference);
    if (pPositioning == nullptr) {
        return ::testing::AssertionFailure() << "not a positioning reference";
    }
    if (pPositioning->GetDirectionType() != type) {
        return ::testing::AssertionFailure()
               << "direction type " << static_cast<int>(pPositioning->GetDirectionType()) << "; expected "
               << static_cast<int>(type);
    }
    if (pPositioning->GetReferenceFactor() != factor) {
        return ::testing::AssertionFailure()
               << "factor " << pPositioning->GetReferenceFactor() << "; expected " << factor;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qvtest
