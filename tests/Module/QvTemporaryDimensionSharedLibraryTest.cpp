#include <gtest/gtest.h>

#include <vector>

#include "QvTemporaryDimensionHostTest.h"
#include "QvTemporaryDimensionInteractionUtils.h"

namespace {

using qvtest::Messages;
using qvtest::Warnings;

// The input kind of a confirmed value.
constexpr int ENTRY_FINISHED = 1;

// The module loaded as a host loads it, from its shared library, beside the platform's and the product's:
// both sides must share one document manager, selection, current view, warning record and strategy manager.
class SharedLibraryHostTest : public qvtest::HostTest {
protected:
    drav::ReferencePlane* m_pPlane = m_scene.AddReferencePlane({3000, -4000}, {3000, 4000});
    qv::GridNew* m_pGrid = m_scene.AddGrid({0, -4000}, {0, 4000});
};

TEST_F(SharedLibraryHostTest, TheModuleSeesTheHostsSelectionViewDocumentAndEditorCreator) {
    m_scene.Select({m_pPlane});

    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_DOUBLE_EQ(shown[1]->GetValue(), 3000.0);
    for (const drav::ElementId& id : IdsOf(shown)) {
        EXPECT_TRUE(InDocument(id));
    }
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetInput()->uiViewId, m_scene.GetUiView()->GetId());
    EXPECT_EQ(Warnings(), Messages{});
}

// The product's editor hands the typed value over in a drav::any, which the module opens: both binaries
// must agree on the value's type.
TEST_F(SharedLibraryHostTest, AValueTypedIntoTheProductsEditorReachesTheHostsHandlers) {
    m_scene.Select({m_pPlane});
    const std::vector<qv::TemporaryDimensionBase*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_NE(Editor(), nullptr);

    Editor()->TypeValue(shown[1]->GetDimensionId(), 2500.0, ENTRY_FINISHED);

    ASSERT_EQ(m_hostCalls.size(), 2u);
    EXPECT_EQ(m_hostCalls[0].editedId, shown[1]->GetDimensionId());
    EXPECT_EQ(m_hostCalls[0].editedValue, 2500.0);
    EXPECT_EQ(Warnings(), Messages{});
}

TEST_F(SharedLibraryHostTest, TheModulesWarningsReachTheHostsRecord) {
    EXPECT_TRUE(qv::TemporaryDimensionInteractionUtils::GetAllTemporaryDimensionIds(nullptr).empty());
    EXPECT_EQ(Warnings(), Messages{L"pDriveObj is nullptr"});
}

}  // namespace
