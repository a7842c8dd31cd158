#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/ElementId.h"
#include "Foundation/IObject.h"
#include "Foundation/OwnerPtr.h"
#include "Foundation/UniIdentity.h"
#include "Math/Vector3d.h"
#include "QvTemporaryDimensionInteractionExport.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

namespace drav {
class IElement;
class IModelView;
class ISnap;
}  // namespace drav

namespace qv {

class TemporaryDimensionBase;

// The kind of geometry a drive object has.
enum class DriveObjectType : std::int32_t {
    Undetermined = -1,
    Point = 0,
    Linear = 1,
    Arc = 2,
    Rect = 3,
};

// Where a drive object stands: an element being placed goes through the selecting statuses, a selected
// element is Selected. The host may also set 5 and 6, which mean nothing to the module.
enum class DriveObjectStatus : std::int32_t {
    Initial = 0,
    SelectingFirstPoint = 1,
    SelectingSecondPoint = 2,
    SelectingThirdPoint = 3,
    Selected = 4,
};

// What temporary dimensions belong to: an existing element or an element being placed. It lists the
// dimension elements made for it and deletes them from their document when cleared or destroyed.
//
// The host may delete a listed dimension or close its document at any time, so a dimension is listed by what
// finds it again (its document's run-time id and its element id) and looked up when used: one that is gone
// reads as a removed entry (null) and is never deleted twice.
//
// The destructor is not virtual: drive objects are owned only through drav::OwnerPtr made from the
// concrete class, whose deleter destroys them as what they are.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ITemporaryDimensionDriveObject : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(ITemporaryDimensionDriveObject)
public:
    explicit ITemporaryDimensionDriveObject(DriveObjectType type);
    // A copy lists none of the original's dimensions, and assignment first deletes the target's own, so that
    // every dimension element is deleted exactly once, by the one object that lists it.
    ITemporaryDimensionDriveObject(const ITemporaryDimensionDriveObject& other);
    ITemporaryDimensionDriveObject& operator=(const ITemporaryDimensionDriveObject& other);
    ~ITemporaryDimensionDriveObject();

    virtual void SetReferencePoint(int index, const drav::Vector3d& point) = 0;
    virtual int GetReferencePointCount() const = 0;
    // The zero vector when there is no such point.
    virtual drav::Vector3d GetReferencePoint(int index) const = 0;
    // Records the edited dimension and the typed value; false when the dimension is not listed.
    virtual bool Update(const drav::IModelView* modelView, const drav::ElementId& dimensionId, double value);
    virtual drav::UniIdentity GetCategoryUid() const = 0;
    virtual drav::Vector3d GetObjectDir(const drav::IModelView* modelView) const = 0;
    virtual bool IsOnHost() const = 0;
    virtual drav::ElementId GetHostId() const;
    virtual double GetWidth() const;
    virtual bool GetStartPoint(drav::Vector3d& point) const = 0;
    virtual bool GetEndPoint(drav::Vector3d& point) const = 0;
    virtual bool GetOnArcPoint(drav::Vector3d& point) const = 0;
    virtual bool GetCenterPoint(drav::Vector3d& point) const = 0;
    virtual void OnStatusChanged();
    // The listed dimensions that are still valid, in list order.
    virtual std::vector<TemporaryDimensionBase*> GetEditableTemporaryDimensions() const;
    // Whether the strategy group lets the object find references at all.
    virtual bool IsValid();

    DriveObjectStatus GetStatus() const { return m_status; }
    // Calls OnStatusChanged every time, also when the status stays the same.
    void SetStatus(DriveObjectStatus status);
    DriveObjectType GetType() const { return m_type; }
    void SetType(DriveObjectType type) { m_type = type; }
    const TemporaryDimensionReferenceStrategyGroup& GetStrategyGroup() const { return m_strategyGroup; }
    bool GetAutoUpdateWhenSwitchDimension() { return m_autoUpdateWhenSwitchDimension; }
    void SetAutoUpdateWhenSwitchDimension(bool autoUpdate) { m_autoUpdateWhenSwitchDimension = autoUpdate; }

    // Lists a dimension made for this object; null is ignored, duplicates are not looked for.
    void AddTemporaryDimension(TemporaryDimensionBase* dimension);
    // The list as it is: removed dimensions, and those no longer in their document, are null entries.
    std::vector<TemporaryDimensionBase*> GetTemporaryDimensions() const;
    int GetTemporaryDimensionCount();
    // Deletes every listed dimension from its document and empties the list; a failure on one dimension
    // never stops the others. The list is emptied first, so that what a deletion sets off (a selected
    // dimension leaving the selection) finds nothing listed, and may even release the object.
    void ClearTemporaryDimensions();
    // Unlists the dimension (its entry becomes null) and deletes it from its document.
    bool RemoveTemporaryDimension(TemporaryDimensionBase* dimension);
    // Removes every listed dimension that is no longer valid; always true.
    bool RemoveInvalidTemporaryDimension();
    drav::ElementId GetEditingTemporaryDimensionId() const { return m_editingTemporaryDimensionId; }
    double GetEditingTemporaryDimensionValue() const { return m_editingTemporaryDimensionValue; }
    TemporaryDimensionBase* GetEditingTemporaryDimensionById(const drav::ElementId& id) const;

protected:
    // The element of that id in the open document of that run-time id; null once either is gone.
    static drav::IElement* FindElement(drav::RuntimeId documentId, const drav::ElementId& elementId);

    TemporaryDimensionReferenceStrategyGroup m_strategyGroup;

private:
    // A listed dimension; a removed one names no document and no element.
    struct ListedTemporaryDimension {
        drav::RuntimeId documentId = drav::InvalidRuntimeId;
        drav::ElementId dimensionId = drav::ElementId::InvalidID;
    };
    // The dimension while it is still in its open document; null once removed, deleted or closed.
    static TemporaryDimensionBase* FindListedDimension(const ListedTemporaryDimension& listed);

    // Deletes a dimension just unlisted from its document, unless it is gone already; false, with a warning
    // in `function`, when that fails. Touches nothing of the object, which the deletion may release.
    static bool DeleteUnlistedDimension(const ListedTemporaryDimension& removed, const std::string& function);
    TemporaryDimensionBase* FindTemporaryDimensionById(const drav::ElementId& id) const;
    // The fields a copy takes over: everything but the dimensions and the edit of one of them.
    void CopySettingsFrom(const ITemporaryDimensionDriveObject& other);

    DriveObjectStatus m_status = DriveObjectStatus::Initial;
    std::vector<ListedTemporaryDimension> m_temporaryDimensions;
    drav::ElementId m_editingTemporaryDimensionId = drav::ElementId::InvalidID;
    double m_editingTemporaryDimensionValue = 0.0;
    DriveObjectType m_type;
    bool m_autoUpdateWhenSwitchDimension = true;
};

// The base of the drive objects that stand for an element while the user places it: the points picked so
// far, the last snap, the category of the element to be made, its host and an optional target point. The
// host builds them and advances their status; the module never does.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ITemporaryDimensionProxyDriveObject
    : public ITemporaryDimensionDriveObject {
    DRAV_OBJECT_KIND(ITemporaryDimensionProxyDriveObject, ITemporaryDimensionDriveObject)
public:
    ITemporaryDimensionProxyDriveObject(const drav::UniIdentity& categoryUid, DriveObjectType type);
    // A placement has one proxy: it owns its snap clone.
    ITemporaryDimensionProxyDriveObject(const ITemporaryDimensionProxyDriveObject&) = delete;
    ITemporaryDimensionProxyDriveObject& operator=(const ITemporaryDimensionProxyDriveObject&) = delete;
    virtual ~ITemporaryDimensionProxyDriveObject();

    // Sets point `index`, or appends it at the end; anything else is refused.
    void SetReferencePoint(int index, const drav::Vector3d& point) override;
    int GetReferencePointCount() const override;
    drav::Vector3d GetReferencePoint(int index) const override;
    drav::UniIdentity GetCategoryUid() const override { return m_categoryUid; }
    // The unit direction from point 0 to point 1; zero unless there are exactly two points.
    drav::Vector3d GetObjectDir(const drav::IModelView* modelView) const override;
    bool IsOnHost() const override { return m_isOnHost; }
    drav::ElementId GetHostId() const override { return m_hostId; }
    // Keeps as many points as the new status has picked: one, two or three in the selecting statuses,
    // none in any other.
    void OnStatusChanged() override;
    // Whether the reference dimensions of the current point come from the snap.
    virtual bool IsUseSnapCreateDimension() const = 0;

    // Keeps a clone of a snap it does not hold yet (or drops the one it holds for none), then sets or
    // appends the point.
    void UpdatePoint(int index, const drav::Vector3d& point, const drav::ISnap* snap);
    // The held clone; null when none.
    const drav::ISnap* GetSnap() const { return m_opSnap.get(); }
    void SetIsOnHost(bool isOnHost) { m_isOnHost = isOnHost; }
    void SetHostId(const drav::ElementId& hostId) { m_hostId = hostId; }
    void SetIsUseTargetPointToCreateDimension(bool use) { m_isUseTargetPointToCreateDimension = use; }
    bool GetIsUseTargetPointToCreateDimension() const { return m_isUseTargetPointToCreateDimension; }
    void SetTargetPoint(drav::Vector3d targetPoint) { m_targetPoint = targetPoint; }
    // The target point; only while reference dimensions are to be measured to it.
    drav::Vector3d GetTargetPoint() const;

protected:
    // Whether the object has picked at least `count` points (or exactly `count`); otherwise a failure of
    // `function`.
    bool HasPoints(std::size_t count, bool exactly, const std::string& function) const;
    // Point `index` into `point`, when HasPoints(count, exactly, function) holds.
    bool GetPickedPoint(std::size_t index, std::size_t count, bool exactly, drav::Vector3d& point,
                        const std::string& function) const;
    const std::vector<drav::Vector3d>& GetPoints() const { return m_points; }

private:
    drav::OwnerPtr<drav::ISnap> m_opSnap;
    std::vector<drav::Vector3d> m_points;
    drav::UniIdentity m_categoryUid;
    bool m_isOnHost = false;
    drav::ElementId m_hostId = drav::ElementId::InvalidID;
    bool m_isUseTargetPointToCreateDimension = false;
    drav::Vector3d m_targetPoint;
};

}  // namespace qv
