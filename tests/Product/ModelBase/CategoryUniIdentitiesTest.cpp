#include <gtest/gtest.h>

#include <unordered_set>

#include "qv/ModelBase/CategoryUniIdentities.h"

namespace {

TEST(CategoryUniIdentities, AreDistinctAndValid) {
    using drav::BuiltInCategoryUniIdentities;
    using qv::QuorvelCategoryUniIdentities;
    const drav::UniIdentity all[] = {
        BuiltInCategoryUniIdentities::BICU_NEW_GRID,
        BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE,
        BuiltInCategoryUniIdentities::BICU_POINT_FAMILY,
        BuiltInCategoryUniIdentities::BICU_NEW_DOOR,
        BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE,
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL,
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM,
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN,
        BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION,
        BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION_GRIP_POINT,
        BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION,
        QuorvelCategoryUniIdentities::BICU_SHEAR_WALL,
        QuorvelCategoryUniIdentities::BICU_MASONRY_WALL,
        QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY,
    };
    std::unordered_set<drav::UniIdentity> distinct;
    for (const drav::UniIdentity& uid : all) {
        EXPECT_TRUE(uid.IsValid());
        distinct.insert(uid);
    }
    EXPECT_EQ(distinct.size(), std::size(all));
}

}  // namespace
