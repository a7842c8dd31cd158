// A host of the installed module: makes the manager, installs the architecture strategies and calls an
// exported utility, then checks that the module's warning reached the platform's record.
#include <iostream>
#include <string>
#include <vector>

#include "QvTemporaryDimensionInteractionUtils.h"
#include "QvTemporaryDimensionManager.h"
#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"
#include "drav/DevService/DebugMessageMgr.h"
#include "drav/Pick/ISelection.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace {

// Hands the condition back so that main can fold it into its total; only failures are printed.
bool Check(bool condition, const char* what) {
    if (!condition) {
        std::cerr << "FAILED: " << what << '\n';
    }
    return condition;
}

}  // namespace

int main() {
    // Gathered with &=, which does not short-circuit, so a failed check does not keep the later
    // ones from running.
    bool ok = true;

    qv::TemporaryDimensionManager manager;
    drav::ISelectionChangeEvent* pSelectionEvent = drav::ISelection::Get()->GetSelectionChangeEvent();
    manager.AddToSelectionChangeEvent(pSelectionEvent);
    ok &= Check(manager.GetDriveObject() == nullptr, "a new manager has no drive object");
    // Adding and removing are paired here while the manager, a local object, is still alive.
    manager.RemoveFromSelectionChangeEvent(pSelectionEvent);

    // Installed, the architecture strategies measure a wall hole to doors and windows as well.
    qv::TemporaryDimensionReferenceStrategyManager* pStrategies =
        qv::TemporaryDimensionReferenceStrategyManager::Get();
    // Asks the strategies afresh at each call, so the same lambda serves before and after the
    // dispatcher is swapped.
    const auto measuresHoleToDoors = [pStrategies] {
        for (const drav::UniIdentity& category : pStrategies->GetReferenceCategoryByType(
                 qv::TemporaryDimensionReferenceType::SameKind,
                 drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE)) {
            if (category.HasSameValue(drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR)) {
                return true;
            }
        }
        return false;
    };
    // Must run before the swap below: without it, the later check could pass even if installing
    // the dispatcher changed nothing.
    ok &= Check(!measuresHoleToDoors(), "the default strategies measure a wall hole to wall holes only");
    pStrategies->SetStrategyDispatcher(
        drav::MakeOwner<qv::ArchitectureTemporaryDimensionReferenceStrategyDispatcher>());
    ok &= Check(measuresHoleToDoors(), "the architecture strategies measure a wall hole to doors");
    pStrategies->SetStrategyDispatcher(nullptr);

    // The record is compared below with a list of exactly one warning, so anything recorded
    // earlier would fail that check. The call with a null drive object must come between the two,
    // as it is what raises the warning.
    drav::DebugMessageMgr::ClearWarnings();
    ok &= Check(qv::TemporaryDimensionInteractionUtils::GetAllTemporaryDimensionIds(nullptr).empty(),
                "no drive object has no dimensions");
    ok &= Check(
        drav::DebugMessageMgr::GetWarningMessages() == std::vector<std::wstring>{L"pDriveObj is nullptr"},
        "the module's warning is in the platform's record");

    std::cout << (ok ? "consumer: the installed module works\n" : "consumer: failed\n");
    // The exit code carries the verdict to whatever started the program.
    return ok ? 0 : 1;
}
