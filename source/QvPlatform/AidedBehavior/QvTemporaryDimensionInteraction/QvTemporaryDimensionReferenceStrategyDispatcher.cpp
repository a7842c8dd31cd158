#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

#include <algorithm>
#include <utility>

namespace qv {

TemporaryDimensionReferenceStrategyGroup::TemporaryDimensionReferenceStrategyGroup(
    const TemporaryDimensionReferenceStrategyGroup& other)
    : m_referenceStrategies(other.m_referenceStrategies) {}

TemporaryDimensionReferenceStrategyGroup::TemporaryDimensionReferenceStrategyGroup(
    TemporaryDimensionReferenceStrategyGroup&& other) noexcept
    : m_referenceStrategies(std::move(other.m_referenceStrategies)) {
    other.m_referenceStrategies.clear();
}

TemporaryDimensionReferenceStrategyGroup& TemporaryDimensionReferenceStrategyGroup::operator=(
    const TemporaryDimensionReferenceStrategyGroup& other) {
    m_referenceStrategies = other.m_referenceStrategies;
    return *this;
}

TemporaryDimensionReferenceStrategyGroup& TemporaryDimensionReferenceStrategyGroup::operator=(
    TemporaryDimensionReferenceStrategyGroup&& other) noexcept {
    if (this != &other) {
        m_referenceStrategies = std::move(other.m_referenceStrategies);
        // A moved-from group has no lists, whatever the vector's own moved-from state.
        other.m_referenceStrategies.clear();
    }
    return *this;
}

const std::vector<std::vector<TemporaryDimensionReferenceType>>&
TemporaryDimensionReferenceStrategyGroup::GetReferenceStrategies() const {
    return m_referenceStrategies;
}

void TemporaryDimensionReferenceStrategyGroup::SetReferenceStrategies(
    const std::vector<std::vector<TemporaryDimensionReferenceType>>& strategies) {
    m_referenceStrategies = strategies;
}

bool TemporaryDimensionReferenceStrategyGroup::Valid() const {
    return std::any_of(
        m_referenceStrategies.begin(), m_referenceStrategies.end(),
        [](const std::vector<TemporaryDimensionReferenceType>& list) { return !list.empty(); });
}

}  // namespace qv
