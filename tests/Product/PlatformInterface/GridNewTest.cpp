#include <gtest/gtest.h>

#include "PlatformInterface/GridNew.h"
#include "SceneBuilder/SceneBuilder.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace {

TEST(GridNew, OnlyGridLinesAreGrids) {
    qv::SceneBuilder scene;
    const qv::GridNew* grid = scene.AddGrid({0, 0}, {0, 9000});
    const qv::GridNew* arcGrid = scene.AddArcGrid({0, 0}, {9000, 0}, {4500, 2000});
    const drav::Instance* notAGrid =
        scene.AddLineElement(drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID, {3000, 0}, {3000, 9000});
    ASSERT_NE(notAGrid, nullptr);

    EXPECT_EQ(qv::IGridNew::GetGrid(grid), grid);
    EXPECT_EQ(qv::IGridNew::GetGrid(arcGrid), arcGrid);
    EXPECT_EQ(qv::IGridNew::GetGrid(notAGrid), nullptr);
    EXPECT_EQ(qv::IGridNew::GetGrid(scene.AddWall({0, 0}, {1000, 0})), nullptr);
    EXPECT_EQ(qv::IGridNew::GetGrid(nullptr), nullptr);
    drav::UniIdentity category;
    notAGrid->GetBasicInformation()->GetCategoryUid(category);
    EXPECT_EQ(category, drav::BuiltInCategoryUniIdentities::BICU_NEW_GRID);
}

}  // namespace
