#include "QvTemporaryDimensionReferenceStrategyManager.h"

#include <utility>

#include "qv/TemporaryDimensionUI/ITemporaryDimensionEditor.h"

namespace qv {

drav::OwnerPtr<TemporaryDimensionReferenceStrategyManager>
    TemporaryDimensionReferenceStrategyManager::m_strategyManager;

TemporaryDimensionReferenceStrategyManager* TemporaryDimensionReferenceStrategyManager::Get() {
    if (!m_strategyManager) {
        m_strategyManager = drav::OwnerPtr<TemporaryDimensionReferenceStrategyManager>(
            new TemporaryDimensionReferenceStrategyManager());
    }
    return m_strategyManager.get();
}

TemporaryDimensionReferenceStrategyManager::TemporaryDimensionReferenceStrategyManager()
    : m_opStrategyDispatcher(drav::MakeOwner<TemporaryDimensionReferenceStrategyDispatcher>()),
      m_opReferenceReporterFactory(drav::MakeOwner<TemporaryDimensionReferenceReporterFactory>()) {}

// Member by member in order (dispatcher, reporter factory, editor creator): assignment destroys what the
// target held, and the source is left with nothing. Destruction goes in reverse order: the editor creator,
// the reporter factory, then the dispatcher.
TemporaryDimensionReferenceStrategyManager::TemporaryDimensionReferenceStrategyManager(
    TemporaryDimensionReferenceStrategyManager&& other) noexcept = default;
TemporaryDimensionReferenceStrategyManager& TemporaryDimensionReferenceStrategyManager::operator=(
    TemporaryDimensionReferenceStrategyManager&& other) noexcept = default;
TemporaryDimensionReferenceStrategyManager::~TemporaryDimensionReferenceStrategyManager() = default;

std::vector<drav::UniIdentity> TemporaryDimensionReferenceStrategyManager::GetReferenceCategoryByType(
    const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory) const {
    return m_opStrategyDispatcher ? m_opStrategyDispatcher->GetReferenceCategoryByType(type, elementCategory)
                                  : std::vector<drav::UniIdentity>();
}

TemporaryDimensionReferenceStrategyGroup TemporaryDimensionReferenceStrategyManager::GetStrategyGroup(
    const drav::UniIdentity& category) const {
    return m_opStrategyDispatcher ? m_opStrategyDispatcher->GetStrategyGroup(category)
                                  : TemporaryDimensionReferenceStrategyGroup();
}

bool TemporaryDimensionReferenceStrategyManager::NeedToCreateTemporaryDimension(
    const drav::IModelView* modelView, const drav::IElement* element) const {
    return m_opStrategyDispatcher &&
           m_opStrategyDispatcher->NeedToCreateTemporaryDimension(modelView, element);
}

drav::OwnerPtr<ITemporaryDimensionReferenceReporter>
TemporaryDimensionReferenceStrategyManager::GetReferenceReporter(const drav::UniIdentity& category) const {
    return m_opReferenceReporterFactory ? m_opReferenceReporterFactory->CreateReporter(category)
                                        : drav::OwnerPtr<ITemporaryDimensionReferenceReporter>();
}

ITemporaryDimensionEditorCreator* TemporaryDimensionReferenceStrategyManager::GetEditorCreator() {
    return m_opEditorCreator.get();
}

void TemporaryDimensionReferenceStrategyManager::SetStrategyDispatcher(
    drav::OwnerPtr<ITemporaryDimensionReferenceStrategyDispatcher> dispatcher) {
    m_opStrategyDispatcher = std::move(dispatcher);
}

void TemporaryDimensionReferenceStrategyManager::SetReferenceReporterFactory(
    drav::OwnerPtr<ITemporaryDimensionReferenceReporterFactory> factory) {
    m_opReferenceReporterFactory = std::move(factory);
}

void TemporaryDimensionReferenceStrategyManager::SetEditorCreator(
    drav::OwnerPtr<ITemporaryDimensionEditorCreator> creator) {
    m_opEditorCreator = std::move(creator);
}

}  // namespace qv
