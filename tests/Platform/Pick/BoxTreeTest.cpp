/*
 * Checks the box tree against plain reference answers. One test drives the tree and a std::map
 * through the same changes and compares a query with a linear scan as it goes, so a wrong split,
 * merge or stale box shows up as a difference in ids. The other enters boxes in sorted order and
 * bounds the height before and after half of them are removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "Pick/BoxTree.h"

namespace {

using drav::Box3d;
using drav::ElementId;

// The box is flat in z and half as deep in y as it is wide in x; size 0 gives a single point.
Box3d BoxAt(double x, double y, double z, double size) {
    Box3d box;
    box.MergePoint({x, y, z});
    box.MergePoint({x + size, y + size * 0.5, z});
    return box;
}

std::vector<ElementId> Sorted(std::vector<ElementId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Random entries, moves and removals; every query must answer what a scan of all boxes answers.
TEST(BoxTreeTest, QueriesMatchAScanThroughEveryChange) {
    // The fixed seed repeats the same generator output on each run, so a failing step can be
    // reached again.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coordinate(-10000.0, 10000.0);
    std::uniform_real_distribution<double> size(0.0, 2000.0);
    std::uniform_int_distribution<int> action(0, 9);
    drav::BoxTree tree;
    std::map<ElementId, Box3d> boxes;
    for (int step = 0; step < 4000; ++step) {
        const ElementId id(static_cast<std::int64_t>(random() % 600));
        const int what = action(random);
        if (what < 6) {
            const Box3d box =
                BoxAt(coordinate(random), coordinate(random), coordinate(random) / 10.0, size(random));
            tree.Set(id, box);
            boxes[id] = box;
        } else if (what < 8) {
            tree.Remove(id);
            boxes.erase(id);
        } else {
            // Setting an empty box has to act like a removal, so the reference map drops the id
            // here too.
            tree.Set(id, Box3d());
            boxes.erase(id);
        }
        if (step % 20 == 0) {
            const Box3d query =
                BoxAt(coordinate(random), coordinate(random), -2000.0, 6000.0 * size(random) / 2000.0);
            // Entries have z between -1000 and 1000, so stretching the query from -2000 to 2000
            // leaves x and y to decide.
            Box3d deep = query;
            deep.MergePoint({query.GetMin().X(), query.GetMin().Y(), 2000.0});
            std::vector<ElementId> expected;
            for (const auto& [boxId, box] : boxes) {
                if (box.Intersects(deep)) {
                    expected.push_back(boxId);
                }
            }
            std::vector<ElementId> found;
            tree.Query(deep, found);
            ASSERT_EQ(Sorted(found), expected) << "step " << step;
            ASSERT_EQ(tree.GetSize(), boxes.size());
        }
    }
}

// Boxes entered in order along a line are the worst case for an unbalanced tree.
TEST(BoxTreeTest, StaysBalancedWhateverTheOrderOfEntry) {
    drav::BoxTree tree;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        tree.Set(ElementId(i), BoxAt(i * 10.0, 0.0, 0.0, 5.0));
    }
    // 2 * log2(20000) is about 28.6, while a chain of these entries would be thousands of levels
    // high.
    EXPECT_LE(tree.GetHeight(), 2.0 * std::log2(count));
    for (int i = 0; i < count; i += 2) {
        tree.Remove(ElementId(i));
    }
    EXPECT_LE(tree.GetHeight(), 2.0 * std::log2(count / 2));
    std::vector<ElementId> found;
    // The query spans x from 1000 to 1100. Boxes 100 and 110 would touch it but are even and gone,
    // and box 99 ends at 995.
    tree.Query(BoxAt(1000.0, 0.0, 0.0, 100.0), found);
    // Box i spans x in [10 i, 10 i + 5]; the odd ones are left.
    EXPECT_EQ(Sorted(found), (std::vector<ElementId>{ElementId(101), ElementId(103), ElementId(105),
                                                     ElementId(107), ElementId(109)}));
}

}  // namespace
