/*
 * Tests the strategy group as a value type: when it counts as valid, and what copying, moving and
 * resetting do to its lists. The tests fill a group through the setter, act on it, and compare the
 * nested lists it returns with the original ones.
 */
#include <gtest/gtest.h>

#include <utility>

#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

namespace {

using qv::TemporaryDimensionReferenceStrategyGroup;
using qv::TemporaryDimensionReferenceType;
using Lists = std::vector<std::vector<TemporaryDimensionReferenceType>>;

TemporaryDimensionReferenceStrategyGroup GroupOf(const Lists& lists) {
    TemporaryDimensionReferenceStrategyGroup group;
    group.SetReferenceStrategies(lists);
    return group;
}

// An outer list alone is not enough: {} and {{}, {}} are both invalid, while one entry in either
// position makes the group valid.
TEST(TemporaryDimensionReferenceStrategyGroup, ValidNeedsOneNonEmptyList) {
    struct Case {
        Lists lists;
        bool valid;
    };
    const Case cases[] = {
        {{}, false},
        {{{}, {}}, false},
        {{{}, {TemporaryDimensionReferenceType::SameKind}}, true},
        {{{TemporaryDimensionReferenceType::GridOrReferencePlane}, {}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupOf(c.lists).Valid(), c.valid) << "lists: " << c.lists.size();
    }
    EXPECT_FALSE(TemporaryDimensionReferenceStrategyGroup().Valid());
}

TEST(TemporaryDimensionReferenceStrategyGroup, CopiesAreIndependent) {
    const Lists original{{TemporaryDimensionReferenceType::WallFace}};
    TemporaryDimensionReferenceStrategyGroup source = GroupOf(original);
    TemporaryDimensionReferenceStrategyGroup copy(source);
    TemporaryDimensionReferenceStrategyGroup assigned;
    // Kept apart from the declaration so that copy assignment runs; an initialiser would use the
    // copy constructor again.
    assigned = source;

    // Emptying the source afterwards would show up in both copies if they shared its storage.
    source.SetReferenceStrategies({});

    EXPECT_EQ(copy.GetReferenceStrategies(), original);
    EXPECT_EQ(assigned.GetReferenceStrategies(), original);
}

TEST(TemporaryDimensionReferenceStrategyGroup, MovedFromGroupHasNoLists) {
    // The trailing empty list must survive the move as well, since the position of a list is part
    // of the value.
    const Lists original{{TemporaryDimensionReferenceType::WallCorner}, {}};
    TemporaryDimensionReferenceStrategyGroup source = GroupOf(original);
    TemporaryDimensionReferenceStrategyGroup moved(std::move(source));
    EXPECT_EQ(moved.GetReferenceStrategies(), original);
    // Reading the source after the move is intended: the group promises to be empty then, not
    // merely in some unspecified state.
    EXPECT_TRUE(source.GetReferenceStrategies().empty());

    // Starts with a different list, so the assignment has to replace old content and not add to
    // it.
    TemporaryDimensionReferenceStrategyGroup target = GroupOf({{TemporaryDimensionReferenceType::SameKind}});
    target = std::move(moved);
    EXPECT_EQ(target.GetReferenceStrategies(), original);
    EXPECT_TRUE(moved.GetReferenceStrategies().empty());
}

TEST(TemporaryDimensionReferenceStrategyGroup, MoveAssignmentToItselfKeepsLists) {
    const Lists original{{TemporaryDimensionReferenceType::WallLocation}};
    TemporaryDimensionReferenceStrategyGroup group = GroupOf(original);
    TemporaryDimensionReferenceStrategyGroup& self = group;
    // Both sides are the same object. A move that emptied its source without regard to this would
    // lose the lists.
    group = std::move(self);
    EXPECT_EQ(group.GetReferenceStrategies(), original);
}

TEST(TemporaryDimensionReferenceStrategyGroup, SettingNoListsLeavesNone) {
    TemporaryDimensionReferenceStrategyGroup group = GroupOf({{TemporaryDimensionReferenceType::SameKind}});
    // An empty argument replaces the earlier lists, leaving zero lists and an invalid group.
    group.SetReferenceStrategies({});
    EXPECT_TRUE(group.GetReferenceStrategies().empty());
    EXPECT_FALSE(group.Valid());
}

}  // namespace
