#pragma once

#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

namespace qv {

// The architecture strategies: walls, doors, windows and wall holes get temporary dimensions when
// selected in a plan view, and wall holes are measured like doors and windows. Installed by the host.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ArchitectureTemporaryDimensionReferenceStrategyDispatcher
    : public ITemporaryDimensionReferenceStrategyDispatcher {
public:
    ArchitectureTemporaryDimensionReferenceStrategyDispatcher() = default;
    ArchitectureTemporaryDimensionReferenceStrategyDispatcher(
        const ArchitectureTemporaryDimensionReferenceStrategyDispatcher&) = default;
    ArchitectureTemporaryDimensionReferenceStrategyDispatcher(
        ArchitectureTemporaryDimensionReferenceStrategyDispatcher&&) = default;
    ArchitectureTemporaryDimensionReferenceStrategyDispatcher& operator=(
        const ArchitectureTemporaryDimensionReferenceStrategyDispatcher&) = default;
    ArchitectureTemporaryDimensionReferenceStrategyDispatcher& operator=(
        ArchitectureTemporaryDimensionReferenceStrategyDispatcher&&) = default;
    ~ArchitectureTemporaryDimensionReferenceStrategyDispatcher() override = default;

    std::vector<drav::UniIdentity> GetReferenceCategoryByType(
        const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory) const override;
    TemporaryDimensionReferenceStrategyGroup GetStrategyGroup(
        const drav::UniIdentity& category) const override;
    bool NeedToCreateTemporaryDimension(const drav::IModelView* modelView,
                                        const drav::IElement* element) const override;
};

}  // namespace qv
