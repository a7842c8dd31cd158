#pragma once

#include <vector>

#include "QvTemporaryDimensionInteractionExport.h"
#include "QvTemporaryDimensionReferenceReporter.h"

namespace qv {

// Reports a wall by the kind asked: its location (the two normals at its middle) for grids and wall
// locations, its side faces as graphics-node references, its corners along the dimension's direction as
// direction references towards the dimension's start, or the factors of its reference points. Nothing for
// the kind of its own, nor for a wall of a linked document.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ArchitectureTemporaryDimensionWallReferenceReporter
    : public ITemporaryDimensionReferenceReporter {
public:
    bool Report(const IReferenceReportContext& context,
                std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references) const override;
};

// Reports a door, a window or a wall hole, whatever kind is asked, by the two corners of its open side in its
// host wall, each as an offset from its position point.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ArchitectureTemporaryDimensionWindowDoorHoleReferenceReporter
    : public ITemporaryDimensionReferenceReporter {
public:
    bool Report(const IReferenceReportContext& context,
                std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references) const override;
};

// Gives the wall reporter for the four wall categories, the door-window-hole reporter for doors, windows
// and wall holes, and the generic reporter for anything else. Installed by the host.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ArchitectureTemporaryDimensionReferenceReporterFactory
    : public ITemporaryDimensionReferenceReporterFactory {
public:
    drav::OwnerPtr<ITemporaryDimensionReferenceReporter> CreateReporter(
        const drav::UniIdentity& category) const override;
};

}  // namespace qv
