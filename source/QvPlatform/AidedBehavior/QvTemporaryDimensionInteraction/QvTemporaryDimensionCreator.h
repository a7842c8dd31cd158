#pragma once

#include "Foundation/OwnerPtr.h"
#include "QvITemporaryDimensionDriveObject.h"

namespace drav {
class IUiView;
}  // namespace drav

namespace qv {

class TemporaryDimensionReferenceSelector;

// Builds the temporary dimensions of one kind of drive object: reference dimensions (from one of the drive
// object's own references to the closest reference nearby) and self dimensions (its own length and angle,
// or arc and radius). Creators hold no state: everything lives in the drive object, the selector and the
// document. The dimensions made are listed in the drive object, which deletes them when cleared.
class ITemporaryDimensionCreator {
public:
    virtual ~ITemporaryDimensionCreator() = default;

    virtual bool CreateReferenceDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                          ITemporaryDimensionDriveObject* driveObject) = 0;
    virtual bool CreateSelfDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                     ITemporaryDimensionDriveObject* driveObject) = 0;

protected:
    ITemporaryDimensionCreator() = default;
    ITemporaryDimensionCreator(const ITemporaryDimensionCreator&) = default;
    ITemporaryDimensionCreator& operator=(const ITemporaryDimensionCreator&) = default;

    // The length and, where the line's direction and joins allow, the angle of a drive object with two
    // reference points. True also when neither could be made; false after a failed check. The selector is
    // not used.
    bool CreateSelfDimensionAsLinear(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                     ITemporaryDimensionDriveObject* driveObject);
    // The three-point arc dimension and the radius dimension of a drive object with three reference
    // points. True also when start and end coincide (nothing is made); false after a failed check or when
    // no arc passes through the points (the arc dimension made by then stays listed). The selector is not
    // used.
    bool CreateSelfDimensionAsArc(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                  ITemporaryDimensionDriveObject* driveObject);
};

// A point-like drive object: reference dimensions from the snap, the target point, the candidates (no
// host) or the host; no self dimensions.
class TemporaryDimensionPointCreator final : public ITemporaryDimensionCreator {
public:
    bool CreateReferenceDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                  ITemporaryDimensionDriveObject* driveObject) override;
    // Makes nothing.
    bool CreateSelfDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                             ITemporaryDimensionDriveObject* driveObject) override;
};

// A line-like drive object: reference dimensions from the snap or the candidates; its length and angle.
// Whatever a road answers, the reference dimensions count as made.
class TemporaryDimensionLinearCreator final : public ITemporaryDimensionCreator {
public:
    bool CreateReferenceDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                  ITemporaryDimensionDriveObject* driveObject) override;
    bool CreateSelfDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                             ITemporaryDimensionDriveObject* driveObject) override;
};

// An arc drive object: reference dimensions from the snap or the candidates; the segment's length and
// angle while a proxy holds two points, the arc and radius dimensions with three.
class TemporaryDimensionArcCreator final : public ITemporaryDimensionCreator {
public:
    bool CreateReferenceDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                  ITemporaryDimensionDriveObject* driveObject) override;
    // An existing element always answers true, so that its reference dimensions still follow.
    bool CreateSelfDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                             ITemporaryDimensionDriveObject* driveObject) override;
};

// A rectangle drive object, which nothing in the module makes: both operations make nothing and succeed.
class TemporaryDimensionRectCreator final : public ITemporaryDimensionCreator {
public:
    bool CreateReferenceDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                                  ITemporaryDimensionDriveObject* driveObject) override;
    bool CreateSelfDimension(drav::IUiView* view, TemporaryDimensionReferenceSelector* selector,
                             ITemporaryDimensionDriveObject* driveObject) override;
};

class TemporaryDimensionCreatorFactory {
public:
    // The creator of the type; empty for DriveObjectType::Undetermined, and, with a warning, for a value
    // that is no type.
    static drav::OwnerPtr<ITemporaryDimensionCreator> Create(DriveObjectType type);
};

}  // namespace qv
