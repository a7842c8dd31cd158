#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "QvITemporaryDimensionDriveObject.h"

namespace drav {
class IElement;
}  // namespace drav

namespace qv {

// The drive object of an existing element that the user selected. It classifies the element once, as
// point, linear or arc, and answers every geometric question from the element in the current view.
// A typed value moves nothing here: the host applies it to the element.
//
// The host may delete the element or close its document while the object lives, so the object keeps what
// finds the element again (its document's run-time id and its id) and looks it up at every question: a
// deleted element, or one of a closed document, answers as no element.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionDriveObject final
    : public ITemporaryDimensionDriveObject {
    DRAV_OBJECT_KIND(TemporaryDimensionDriveObject, ITemporaryDimensionDriveObject)
public:
    explicit TemporaryDimensionDriveObject(drav::IElement* pElement);
    TemporaryDimensionDriveObject(const TemporaryDimensionDriveObject& other) = default;
    TemporaryDimensionDriveObject& operator=(const TemporaryDimensionDriveObject& other) = default;
    ~TemporaryDimensionDriveObject() = default;

    // The element while it is still in its open document; null otherwise.
    drav::IElement* GetTargetElement() const;

    // An element's points are its own: this only warns.
    void SetReferencePoint(int index, const drav::Vector3d& point) override;
    int GetReferencePointCount() const override;
    drav::Vector3d GetReferencePoint(int index) const override;
    // Records the value like every drive object, and answers whether it did; a value that is no number is
    // refused.
    bool Update(const drav::IModelView* modelView, const drav::ElementId& dimensionId, double value) override;
    drav::UniIdentity GetCategoryUid() const override;
    drav::Vector3d GetObjectDir(const drav::IModelView* modelView) const override;
    // Hosted when the host id is not negative: 0 counts.
    bool IsOnHost() const override;
    drav::ElementId GetHostId() const override;
    // Points 0, 1 and 2 of the element; true even when the point could not be had.
    bool GetStartPoint(drav::Vector3d& point) const override;
    bool GetEndPoint(drav::Vector3d& point) const override;
    bool GetOnArcPoint(drav::Vector3d& point) const override;
    // An element gives no centre: true, and `point` is left as it was.
    bool GetCenterPoint(drav::Vector3d& point) const override;

private:
    drav::IModelView* GetCurrentModelView() const;
    // The element's reference points in the current view; false, reported as a failure of `function`,
    // when they cannot be had.
    bool GetElementReferencePoints(std::vector<drav::Vector3d>& points, const std::string& function) const;

    drav::RuntimeId m_documentId = drav::InvalidRuntimeId;
    drav::ElementId m_elementId = drav::ElementId::InvalidID;
};

// Which point of a hosted object of width w anchors its dimensions, along its direction d from the placed
// point P.
enum class OnHostObjectInsertType : std::int32_t {
    Start = 0,   // P - (w/2)·d
    Center = 1,  // P
    End = 2,     // P + (w/2)·d
};

// An element placed by one point, possibly on a host (a door in a wall): point 0 is the placed point.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionPointProxyDriveObject
    : public ITemporaryDimensionProxyDriveObject {
    DRAV_OBJECT_KIND(TemporaryDimensionPointProxyDriveObject, ITemporaryDimensionProxyDriveObject)
public:
    explicit TemporaryDimensionPointProxyDriveObject(const drav::UniIdentity& categoryUid);

    // Records the edited dimension and the typed value, then, in status 1 only, moves the placed point so
    // that the dimension takes the value.
    bool Update(const drav::IModelView* modelView, const drav::ElementId& dimensionId, double value) override;

    // The direction as the host set it, not normalised.
    drav::Vector3d GetObjectDir(const drav::IModelView* modelView) const override;
    double GetWidth() const override { return m_width; }
    bool GetStartPoint(drav::Vector3d& point) const override;
    bool GetEndPoint(drav::Vector3d& point) const override;
    bool GetOnArcPoint(drav::Vector3d& point) const override;
    bool GetCenterPoint(drav::Vector3d& point) const override;
    bool IsUseSnapCreateDimension() const override { return false; }

    void SetWidth(double width) { m_width = width; }
    void SetObjectDir(const drav::Vector3d& objectDir) { m_objectDir = objectDir; }
    void SetOnHostObjectInsertType(OnHostObjectInsertType insertType) {
        m_onHostObjectInsertType = insertType;
    }
    OnHostObjectInsertType GetOnHostObjectInsertType() const { return m_onHostObjectInsertType; }
    void SetOpenDirection(const drav::Vector3d& openDirection) { m_openDirection = openDirection; }
    drav::Vector3d GetOpenDirection() const { return m_openDirection; }

private:
    double m_width = 0.0;
    drav::Vector3d m_objectDir;
    OnHostObjectInsertType m_onHostObjectInsertType = OnHostObjectInsertType::Center;
    drav::Vector3d m_openDirection;
};

// An element placed as a line: point 0 is its start, point 1 its end.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionLinearProxyDriveObject
    : public ITemporaryDimensionProxyDriveObject {
    DRAV_OBJECT_KIND(TemporaryDimensionLinearProxyDriveObject, ITemporaryDimensionProxyDriveObject)
public:
    explicit TemporaryDimensionLinearProxyDriveObject(const drav::UniIdentity& categoryUid);

    // Records the edited dimension and the typed value, then moves the start (status 1) or the end
    // (status 2) so that the dimension takes the value.
    bool Update(const drav::IModelView* modelView, const drav::ElementId& dimensionId, double value) override;

    bool GetStartPoint(drav::Vector3d& point) const override;
    bool GetEndPoint(drav::Vector3d& point) const override;
    bool GetOnArcPoint(drav::Vector3d& point) const override;
    bool GetCenterPoint(drav::Vector3d& point) const override;
    bool IsUseSnapCreateDimension() const override;
};

// An arc placed through three points: start, end, and a point on the arc. Its three-point arc dimension
// is not editable; its radius dimension is.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionArcBy3PtsProxyDriveObject
    : public ITemporaryDimensionProxyDriveObject {
    DRAV_OBJECT_KIND(TemporaryDimensionArcBy3PtsProxyDriveObject, ITemporaryDimensionProxyDriveObject)
public:
    explicit TemporaryDimensionArcBy3PtsProxyDriveObject(const drav::UniIdentity& categoryUid);

    // Records the edited dimension and the typed value, then moves the start (status 1), the end (status 2)
    // or the point on the arc (status 3, to a typed radius) so that the dimension takes the value.
    bool Update(const drav::IModelView* modelView, const drav::ElementId& dimensionId, double value) override;

    bool GetStartPoint(drav::Vector3d& point) const override;
    bool GetEndPoint(drav::Vector3d& point) const override;
    bool GetOnArcPoint(drav::Vector3d& point) const override;
    // The centre of the arc through the three points.
    bool GetCenterPoint(drav::Vector3d& point) const override;
    std::vector<TemporaryDimensionBase*> GetEditableTemporaryDimensions() const override;
    bool IsUseSnapCreateDimension() const override;
};

// An arc placed by its centre (point 0), its start (point 1, at the radius) and a point on the ray that
// ends it (point 2). Its three-point arc dimension takes an angle; its radius dimension is not editable.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionArcByCenterEndPtProxyDriveObject
    : public ITemporaryDimensionProxyDriveObject {
    DRAV_OBJECT_KIND(TemporaryDimensionArcByCenterEndPtProxyDriveObject, ITemporaryDimensionProxyDriveObject)
public:
    explicit TemporaryDimensionArcByCenterEndPtProxyDriveObject(const drav::UniIdentity& categoryUid);

    // Records the edited dimension and the typed value, then moves the centre (status 1), the start
    // (status 2) or the end-direction point (status 3, to a typed angle) so that the dimension takes it.
    bool Update(const drav::IModelView* modelView, const drav::ElementId& dimensionId, double value) override;

    bool GetStartPoint(drav::Vector3d& point) const override;
    // On the circle through the start, towards point 2.
    bool GetEndPoint(drav::Vector3d& point) const override;
    // Halfway between start and end on the side of the smaller angle; for a half circle, on the cursor's
    // side, or a quarter turn from the start about the view normal.
    bool GetOnArcPoint(drav::Vector3d& point) const override;
    bool GetCenterPoint(drav::Vector3d& point) const override;
    std::vector<TemporaryDimensionBase*> GetEditableTemporaryDimensions() const override;
    bool IsUseSnapCreateDimension() const override;
};

}  // namespace qv
