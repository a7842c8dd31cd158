/*
 * Checks the process-wide strategy manager through its setters and the queries it answers from
 * whatever is installed. The fixture puts the module's default dispatcher, default reporter
 * factory and an empty editor creator back after each test, because the manager outlives the
 * tests. One test compares the defaults with a freshly built dispatcher, another installs a double
 * that echoes its input and counts its live instances, and the rest cover empty installations and
 * the editor creator.
 */
#include <gtest/gtest.h>

#include "QvTemporaryDimensionReferenceStrategyManager.h"
#include "TemporaryDimensionUI/RecordingTemporaryDimensionEditor.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace {

using qv::TemporaryDimensionReferenceStrategyManager;
using Type = qv::TemporaryDimensionReferenceType;

// Raised by the constructor and lowered by the destructor below, so a test can see when the
// manager destroys a dispatcher it owns.
int g_liveDispatchers = 0;

// A host's dispatcher that answers with what it was asked, so forwarding can be seen.
class EchoDispatcher : public qv::ITemporaryDimensionReferenceStrategyDispatcher {
public:
    EchoDispatcher() { ++g_liveDispatchers; }
    ~EchoDispatcher() override { --g_liveDispatchers; }
    std::vector<drav::UniIdentity> GetReferenceCategoryByType(
        const Type&, const drav::UniIdentity& elementCategory) const override {
        // Returning the category it was given lets the test tell a forwarded answer from a
        // fallback, which would be an empty list.
        return {elementCategory};
    }
    qv::TemporaryDimensionReferenceStrategyGroup GetStrategyGroup(const drav::UniIdentity&) const override {
        qv::TemporaryDimensionReferenceStrategyGroup group;
        group.SetReferenceStrategies({{Type::WallCorner}});
        return group;
    }
    bool NeedToCreateTemporaryDimension(const drav::IModelView*, const drav::IElement*) const override {
        return true;
    }
};

// Every test leaves the manager as the module makes it.
class StrategyManagerTest : public ::testing::Test {
protected:
    // Runs after failed tests too, so an installed double cannot leak into the next test through
    // the shared manager.
    void TearDown() override {
        Manager()->SetStrategyDispatcher(
            drav::MakeOwner<qv::TemporaryDimensionReferenceStrategyDispatcher>());
        Manager()->SetReferenceReporterFactory(
            drav::MakeOwner<qv::TemporaryDimensionReferenceReporterFactory>());
        Manager()->SetEditorCreator(nullptr);
    }
    static TemporaryDimensionReferenceStrategyManager* Manager() {
        return TemporaryDimensionReferenceStrategyManager::Get();
    }
};

TEST_F(StrategyManagerTest, IsOneInstanceWithTheDefaults) {
    EXPECT_EQ(Manager(), TemporaryDimensionReferenceStrategyManager::Get());
    EXPECT_EQ(Manager()->GetEditorCreator(), nullptr);
    // A separate default instance supplies the expected values, so the test follows the defaults
    // when they change instead of repeating them.
    const qv::TemporaryDimensionReferenceStrategyDispatcher defaults;
    const drav::UniIdentity& door = drav::BuiltInCategoryUniIdentities::BICU_NEW_DOOR;
    EXPECT_EQ(Manager()->GetStrategyGroup(door).GetReferenceStrategies(),
              defaults.GetStrategyGroup(door).GetReferenceStrategies());
    EXPECT_EQ(Manager()->GetReferenceCategoryByType(Type::SameKind, door),
              defaults.GetReferenceCategoryByType(Type::SameKind, door));
    drav::OwnerPtr<qv::ITemporaryDimensionReferenceReporter> reporter = Manager()->GetReferenceReporter(door);
    // The cast also fails on a null reporter, so this proves both that one was made and that it
    // has the default type.
    EXPECT_NE(dynamic_cast<qv::TemporaryDimensionReferenceReporter*>(reporter.get()), nullptr);
}

TEST_F(StrategyManagerTest, ForwardsToTheInstalledDispatcherAndDestroysThePreviousOne) {
    Manager()->SetStrategyDispatcher(drav::MakeOwner<EchoDispatcher>());
    EXPECT_EQ(g_liveDispatchers, 1);
    // The second dispatcher is built before the call, so the count goes 1, 2 and then back to 1
    // when the first is destroyed.
    Manager()->SetStrategyDispatcher(drav::MakeOwner<EchoDispatcher>());
    EXPECT_EQ(g_liveDispatchers, 1);

    const drav::UniIdentity& grid = drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID;
    EXPECT_EQ(Manager()->GetReferenceCategoryByType(Type::WallFace, grid),
              std::vector<drav::UniIdentity>{grid});
    EXPECT_EQ(Manager()->GetStrategyGroup(grid).GetReferenceStrategies(),
              (std::vector<std::vector<Type>>{{Type::WallCorner}}));
    // Null arguments are fine because the double ignores both; true can come only from it, as the
    // fallback is false.
    EXPECT_TRUE(Manager()->NeedToCreateTemporaryDimension(nullptr, nullptr));

    // Installing null destroys the owned dispatcher as well, and the fixture then puts the default
    // back.
    Manager()->SetStrategyDispatcher(nullptr);
    EXPECT_EQ(g_liveDispatchers, 0);
}

TEST_F(StrategyManagerTest, EmptyInstallationsGiveTheFallbacks) {
    const drav::UniIdentity& grid = drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID;
    Manager()->SetStrategyDispatcher(nullptr);
    Manager()->SetReferenceReporterFactory(nullptr);

    EXPECT_TRUE(Manager()->GetStrategyGroup(grid).GetReferenceStrategies().empty());
    EXPECT_FALSE(Manager()->GetStrategyGroup(grid).Valid());
    EXPECT_TRUE(Manager()->GetReferenceCategoryByType(Type::GridOrReferencePlane, grid).empty());
    EXPECT_FALSE(Manager()->NeedToCreateTemporaryDimension(nullptr, nullptr));
    EXPECT_FALSE(Manager()->GetReferenceReporter(grid));
}

TEST_F(StrategyManagerTest, KeepsTheInstalledEditorCreator) {
    auto creator = drav::MakeOwner<qv::RecordingTemporaryDimensionEditorCreator>();
    // The address is taken before the move, which leaves the owner empty.
    qv::ITemporaryDimensionEditorCreator* installed = creator.get();
    Manager()->SetEditorCreator(std::move(creator));
    EXPECT_EQ(Manager()->GetEditorCreator(), installed);
}

}  // namespace
