/*
 * Checks how an old graphics node id is followed through an element's geometry history to the ids
 * that stand for it now. Records are applied once each, in the order they were added, to a list
 * that starts with the requested id. The return value tells whether anything is left of the node,
 * and the output list is replaced in each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Model/Elements.h"
#include "drav/GraphicsNode/GraphicsNodeIdHistoryUtils.h"

namespace drav {
namespace {

std::vector<int> Ints(const std::vector<GraphicsNodeId>& ids) {
    std::vector<int> values;
    for (const GraphicsNodeId& id : ids) {
        values.push_back(id.AsInt());
    }
    return values;
}

std::vector<GraphicsNodeId> Ids(const std::vector<int>& values) {
    std::vector<GraphicsNodeId> ids;
    for (const int value : values) {
        ids.emplace_back(value);
    }
    return ids;
}

TEST(GraphicsNodeIdHistoryUtils, TracesIdThroughRecordsInOrder) {
    struct Record {
        int oldId;
        std::vector<int> newIds;
    };
    struct Case {
        const char* name;
        std::vector<Record> records;
        bool traced;
        std::vector<int> current;
    };
    // Each case follows id 5. In the third, 5 becomes 7 and 8, then 7 becomes 9 in its place,
    // giving 9, 8. Where two parts turn into the same id, it is listed once.
    const std::vector<Case> cases = {
        {"untouched", {{7, {8}}}, true, {5}},
        {"split", {{5, {7, 8}}}, true, {7, 8}},
        {"split, then a part renamed in place", {{5, {7, 8}}, {7, {9}}}, true, {9, 8}},
        {"order matters: renamed before it exists", {{7, {9}}, {5, {7, 8}}}, true, {7, 8}},
        {"kept beside a new one", {{5, {5, 6}}}, true, {5, 6}},
        {"split parts merged again", {{5, {7, 8}}, {7, {9}}, {8, {9}}}, true, {9}},
        {"removed", {{5, {7}}, {7, {}}}, false, {}},
    };
    for (const Case& c : cases) {
        Instance element(UniIdentity::InvalidUid);
        for (const Record& record : c.records) {
            element.GeometryRepresentation().History().AddRecord(
                {GraphicsNodeId(record.oldId), Ids(record.newIds)});
        }
        // The stale 42 must disappear in each case, including the removed one, where the list has
        // to end up empty.
        std::vector<GraphicsNodeId> current = Ids({42});
        EXPECT_EQ(GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(&element, GraphicsNodeId(5), current),
                  c.traced)
            << c.name;
        EXPECT_EQ(Ints(current), c.current) << c.name;
    }
}

TEST(GraphicsNodeIdHistoryUtils, NoHistoryKeepsTheIdAndNoElementOrIdFails) {
    Instance element(UniIdentity::InvalidUid);
    std::vector<GraphicsNodeId> current;
    EXPECT_TRUE(GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(&element, GraphicsNodeId(5), current));
    EXPECT_EQ(Ints(current), std::vector<int>{5});

    // The list still holds 5 from the call above, so finding it empty shows that a failure clears
    // it.
    EXPECT_FALSE(GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(nullptr, GraphicsNodeId(5), current));
    EXPECT_TRUE(current.empty());
    EXPECT_FALSE(GraphicsNodeIdHistoryUtils::GetCurrentGraphicsNodeId(&element, GraphicsNodeId(), current));
}

}  // namespace
}  // namespace drav
