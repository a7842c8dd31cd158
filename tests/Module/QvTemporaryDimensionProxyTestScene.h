#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryMatchers.h"
#include "Math/Coordinate3d.h"
#include "Model/ModelView.h"
#include "QvITemporaryDimensionDriveObject.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryArc3PtsDimension.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"

namespace qvtest {

// The scene builder's plan view at level 0: X = (1, 0, 0), Y = (0, 1, 0), normal n = (0, 0, 1), work plane
// at z = 0, its UI view the current one. The proxies' dimensions are built as the creators build them.
// Warnings, notifications and translations are process-wide records: each test starts and ends with none.
class ProxyScene : public RecordsClearedTest {
protected:
    // The status and the points that the host's placement would have given the proxy.
    static void Place(qv::ITemporaryDimensionProxyDriveObject& proxy, qv::DriveObjectStatus status,
                      const std::vector<drav::Vector3d>& points) {
        proxy.SetStatus(status);
        for (std::size_t index = 0; index < points.size(); ++index) {
            proxy.SetReferencePoint(static_cast<int>(index), points[index]);
        }
    }
    static std::vector<drav::Vector3d> PointsOf(const qv::ITemporaryDimensionProxyDriveObject& proxy) {
        std::vector<drav::Vector3d> points;
        for (int index = 0; index < proxy.GetReferencePointCount(); ++index) {
            points.push_back(proxy.GetReferencePoint(index));
        }
        return points;
    }

    static drav::OwnerPtr<qv::TemporaryDimensionReference> ProxyRef(const drav::Vector3d& origin,
                                                                    const drav::Vector3d& z, int index) {
        return qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d(origin, z), index);
    }
    static drav::OwnerPtr<qv::TemporaryDimensionReference> ProxyRef(const drav::Vector3d& origin,
                                                                    const drav::Vector3d& x,
                                                                    const drav::Vector3d& y, int index) {
        return qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d(origin, x, y), index);
    }
    static drav::OwnerPtr<qv::TemporaryDimensionReference> FixedRef(const drav::Vector3d& origin,
                                                                    const drav::Vector3d& z) {
        return qv::TemporaryDimensionDirectionReference::Create(drav::Coordinate3d(origin, z));
    }

    // A reference dimension from the proxy's point 0, listed in the proxy.
    qv::TemporaryLengthDimension* AddLength(qv::ITemporaryDimensionProxyDriveObject& proxy,
                                            drav::OwnerPtr<qv::TemporaryDimensionReference> target,
                                            drav::OwnerPtr<qv::TemporaryDimensionReference> other) {
        qv::TemporaryLengthDimension* dimension = qv::TemporaryLengthDimension::Create(
            m_pView, std::move(target), std::move(other), qv::TemporaryDimensionDrivedType::Reference,
            drav::ElementId::InvalidID, false);
        proxy.AddTemporaryDimension(dimension);
        return dimension;
    }
    // The line's own length: target at point 1, other at point 0, both along the line.
    qv::TemporaryLengthDimension* AddSelfLength(qv::ITemporaryDimensionProxyDriveObject& proxy) {
        const drav::Vector3d p0 = proxy.GetReferencePoint(0);
        const drav::Vector3d p1 = proxy.GetReferencePoint(1);
        const drav::Vector3d line = (p1 - p0).GetNormalized();
        return AddLength(proxy, ProxyRef(p1, line, 1), ProxyRef(p0, line, 0));
    }
    // The line's angle from the view's X axis.
    qv::TemporaryArcDimension* AddAngle(qv::ITemporaryDimensionProxyDriveObject& proxy) {
        const drav::Vector3d p0 = proxy.GetReferencePoint(0);
        const drav::Vector3d p1 = proxy.GetReferencePoint(1);
        qv::TemporaryArcDimension* dimension =
            qv::TemporaryArcDimension::Create(m_pView, ProxyRef(p1, (p1 - p0).GetNormalized(), -N, 1),
                                              ProxyRef(p0, drav::Vector3d::UnitX(), -N, 0));
        proxy.AddTemporaryDimension(dimension);
        return dimension;
    }
    // The arc's radius, from its point on the arc to its centre.
    qv::TemporaryRadiuDimension* AddRadius(qv::ITemporaryDimensionProxyDriveObject& proxy) {
        drav::Vector3d onArc;
        drav::Vector3d centre;
        EXPECT_TRUE(proxy.GetOnArcPoint(onArc));
        EXPECT_TRUE(proxy.GetCenterPoint(centre));
        qv::TemporaryRadiuDimension* dimension =
            qv::TemporaryRadiuDimension::Create(m_pView, ProxyRef(onArc, N, 0), ProxyRef(centre, N, 1));
        proxy.AddTemporaryDimension(dimension);
        return dimension;
    }
    // The arc's swept angle over its start, end and on-arc points.
    qv::TemporaryArc3PtsDimension* AddArc3Pts(qv::ITemporaryDimensionProxyDriveObject& proxy) {
        drav::Vector3d start;
        drav::Vector3d end;
        drav::Vector3d onArc;
        EXPECT_TRUE(proxy.GetStartPoint(start));
        EXPECT_TRUE(proxy.GetEndPoint(end));
        EXPECT_TRUE(proxy.GetOnArcPoint(onArc));
        qv::TemporaryArc3PtsDimension* dimension = qv::TemporaryArc3PtsDimension::Create(
            m_pView, ProxyRef(start, N, 0), ProxyRef(end, N, 1), ProxyRef(onArc, N, 2));
        proxy.AddTemporaryDimension(dimension);
        return dimension;
    }

    static constexpr drav::Vector3d N = drav::Vector3d::UnitZ();

    qv::SceneBuilder m_scene;
    drav::ModelView* m_pView = m_scene.GetModelView();
};

}  // namespace qvtest
