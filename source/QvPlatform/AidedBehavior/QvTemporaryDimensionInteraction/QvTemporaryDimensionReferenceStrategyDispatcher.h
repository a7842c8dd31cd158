#pragma once

#include <cstdint>
#include <vector>

#include "Foundation/UniIdentity.h"
#include "QvTemporaryDimensionInteractionExport.h"

namespace drav {
class IElement;
class IModelView;
}  // namespace drav

namespace qv {

// The kind of reference a strategy list asks for.
enum class TemporaryDimensionReferenceType : std::int32_t {
    GridOrReferencePlane = 0,
    WallLocation = 1,
    WallFace = 2,
    WallCorner = 3,
    SameKind = 4,
    // Points on a snapped element's position geometry; in no strategy table.
    PositionPointFactor = 5,
};

// Alternative lists of reference kinds, tried in order: the first list that yields a reference decides,
// and within a list the nearest reference of any of its kinds is taken.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionReferenceStrategyGroup {
public:
    TemporaryDimensionReferenceStrategyGroup() = default;
    TemporaryDimensionReferenceStrategyGroup(const TemporaryDimensionReferenceStrategyGroup& other) = default;
    // A moved vector is left empty, so a moved-from group has no lists.
    TemporaryDimensionReferenceStrategyGroup(TemporaryDimensionReferenceStrategyGroup&& other) noexcept =
        default;
    TemporaryDimensionReferenceStrategyGroup& operator=(
        const TemporaryDimensionReferenceStrategyGroup& other) = default;
    TemporaryDimensionReferenceStrategyGroup& operator=(
        TemporaryDimensionReferenceStrategyGroup&& other) noexcept;
    ~TemporaryDimensionReferenceStrategyGroup() = default;

    const std::vector<std::vector<TemporaryDimensionReferenceType>>& GetReferenceStrategies() const;
    void SetReferenceStrategies(const std::vector<std::vector<TemporaryDimensionReferenceType>>& strategies);
    // At least one list, and at least one of them non-empty.
    bool Valid() const;

private:
    std::vector<std::vector<TemporaryDimensionReferenceType>> m_referenceStrategies;
};

// Maps element categories to the reference kinds looked for and the categories that may serve as
// references. Implementations are stateless; the module asks them only through the strategy manager.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ITemporaryDimensionReferenceStrategyDispatcher {
public:
    ITemporaryDimensionReferenceStrategyDispatcher() = default;
    ITemporaryDimensionReferenceStrategyDispatcher(const ITemporaryDimensionReferenceStrategyDispatcher&) =
        default;
    ITemporaryDimensionReferenceStrategyDispatcher& operator=(
        const ITemporaryDimensionReferenceStrategyDispatcher&) = default;
    virtual ~ITemporaryDimensionReferenceStrategyDispatcher() = default;

    virtual std::vector<drav::UniIdentity> GetReferenceCategoryByType(
        const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory) const = 0;
    virtual TemporaryDimensionReferenceStrategyGroup GetStrategyGroup(
        const drav::UniIdentity& category) const = 0;
    virtual bool NeedToCreateTemporaryDimension(const drav::IModelView* modelView,
                                                const drav::IElement* element) const = 0;
};

// The tables of the default strategies: for a selected element only grids, reference planes and point
// families in plan views get temporary dimensions. Made only by the strategy manager.
class TemporaryDimensionReferenceStrategyDispatcher : public ITemporaryDimensionReferenceStrategyDispatcher {
public:
    std::vector<drav::UniIdentity> GetReferenceCategoryByType(
        const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory) const override;
    TemporaryDimensionReferenceStrategyGroup GetStrategyGroup(
        const drav::UniIdentity& category) const override;
    bool NeedToCreateTemporaryDimension(const drav::IModelView* modelView,
                                        const drav::IElement* element) const override;
};

}  // namespace qv
