#pragma once

#include <vector>

#include "QvTemporaryDimensionInteractionExport.h"
#include "QvTemporaryDimensionReferenceReporter.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"
#include "drav/Foundation/OwnerPtr.h"

namespace qv {

class ITemporaryDimensionEditorCreator;

// The process-wide registry of the installed strategy dispatcher, reporter factory and value-editor
// creator. The rest of the module asks it, never them. Made on first use with the default dispatcher and
// reporter factory and no editor creator; the host installs its own through the setters.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionReferenceStrategyManager {
public:
    // Never null.
    static TemporaryDimensionReferenceStrategyManager* Get();

    TemporaryDimensionReferenceStrategyManager(TemporaryDimensionReferenceStrategyManager&& other) noexcept;
    TemporaryDimensionReferenceStrategyManager& operator=(
        TemporaryDimensionReferenceStrategyManager&& other) noexcept;
    ~TemporaryDimensionReferenceStrategyManager();

    // Each answers its fallback when nothing is installed: no category, a group with no lists, false,
    // an empty reporter, a null creator.
    std::vector<drav::UniIdentity> GetReferenceCategoryByType(const TemporaryDimensionReferenceType& type,
                                                              const drav::UniIdentity& elementCategory) const;
    TemporaryDimensionReferenceStrategyGroup GetStrategyGroup(const drav::UniIdentity& category) const;
    bool NeedToCreateTemporaryDimension(const drav::IModelView* modelView,
                                        const drav::IElement* element) const;
    drav::OwnerPtr<ITemporaryDimensionReferenceReporter> GetReferenceReporter(
        const drav::UniIdentity& category) const;
    // Still owned by the manager; gone with the next SetEditorCreator.
    ITemporaryDimensionEditorCreator* GetEditorCreator();

    // Each takes ownership and destroys what was installed before; an empty pointer uninstalls.
    void SetStrategyDispatcher(drav::OwnerPtr<ITemporaryDimensionReferenceStrategyDispatcher> dispatcher);
    void SetReferenceReporterFactory(drav::OwnerPtr<ITemporaryDimensionReferenceReporterFactory> factory);
    void SetEditorCreator(drav::OwnerPtr<ITemporaryDimensionEditorCreator> creator);

private:
    TemporaryDimensionReferenceStrategyManager();

    static drav::OwnerPtr<TemporaryDimensionReferenceStrategyManager> m_strategyManager;

    drav::OwnerPtr<ITemporaryDimensionReferenceStrategyDispatcher> m_opStrategyDispatcher;
    drav::OwnerPtr<ITemporaryDimensionReferenceReporterFactory> m_opReferenceReporterFactory;
    drav::OwnerPtr<ITemporaryDimensionEditorCreator> m_opEditorCreator;
};

}  // namespace qv
