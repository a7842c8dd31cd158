#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DemoRun.h"

namespace demo::test {

namespace {

double Value(const nlohmann::json& step, std::size_t dimension) {
    return step["dimensions"].at(dimension)["value"].get<double>();
}

bool HasNote(const nlohmann::json& step, const std::string& note) {
    for (const nlohmann::json& line : step["notes"]) {
        if (line == note) {
            return true;
        }
    }
    return false;
}

double Distance(const nlohmann::json& a, const nlohmann::json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>());
}

constexpr double TOLERANCE = 1e-6;
constexpr double PI = 3.14159265358979323846;

// Every example runs through: one picture per step and the plan as read, all shown by the index.
class DemoExampleTest : public testing::TestWithParam<const char*> {};

TEST_P(DemoExampleTest, RunsThroughWithAPicturePerStep) {
    const SummarizedRun example(GetParam());
    ASSERT_EQ(example.GetRun().exitCode, 0) << example.GetRun().err;
    EXPECT_EQ(example.GetRun().err, "");
    ASSERT_GT(example.StepCount(), 1u);
    std::ifstream indexFile(example.GetPictures() / "index.html");
    const std::string index((std::istreambuf_iterator<char>(indexFile)), std::istreambuf_iterator<char>());
    for (std::size_t step = 0; step < example.StepCount(); ++step) {
        const std::string picture = example.Step(step)["picture"];
        EXPECT_TRUE(std::filesystem::exists(example.GetPictures() / picture)) << picture;
        EXPECT_NE(index.find("src=\"" + picture + "\""), std::string::npos) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoExampleTest,
                         testing::Values("door-to-grid", "line-with-increment-snap", "arc-by-three-points"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// The door sits between the ends of its wall, which stand on grids A and B: selected, it shows its
// distances to them; a distance typed into the first moves the door along the wall until it measures that.
TEST(DemoDoorExampleTest, TypedDistanceToTheGridMovesTheDoor) {
    const SummarizedRun example("door-to-grid");
    ASSERT_EQ(example.GetRun().exitCode, 0) << example.GetRun().err;
    ASSERT_EQ(example.StepCount(), 5u);

    const nlohmann::json& selected = example.Step(1);
    ASSERT_EQ(selected["dimensions"].size(), 2u);
    EXPECT_NEAR(Value(selected, 0), 1550.0, TOLERANCE);  // jamb at 1550 to grid A
    EXPECT_NEAR(Value(selected, 1), 3550.0, TOLERANCE);  // jamb at 2450 to grid B
    EXPECT_TRUE(selected["dimensions"][0]["editable"].get<bool>());
    EXPECT_TRUE(HasNote(example.Step(2), "the click opened the value editor"));

    const nlohmann::json& typed = example.Step(3);
    ASSERT_EQ(typed["dimensions"].size(), 2u);
    EXPECT_EQ(typed["dimensions"][0]["id"], selected["dimensions"][0]["id"]);
    EXPECT_NEAR(Value(typed, 0), 1200.0, TOLERANCE);
    EXPECT_NEAR(Value(typed, 1), 3900.0, TOLERANCE);
    ASSERT_EQ(typed["moved"].size(), 1u);
    EXPECT_EQ(typed["moved"][0]["element"], "D1");
    EXPECT_NEAR(Distance(typed["moved"][0]["by"], nlohmann::json::array({-350.0, 0.0})), 0.0, TOLERANCE);
    EXPECT_NEAR(Distance(typed["moved"][0]["points"][0], nlohmann::json::array({1650.0, 0.0})), 0.0,
                TOLERANCE);

    EXPECT_TRUE(example.Step(4)["dimensions"].empty());
    EXPECT_NE(
        example.GetRun().out.find("step 3: type 1200 into dimension 0, confirmed | dimensions: length 1200 "
                                  "(editable), length 3900 (editable)\n  moved D1 by (-350, 0)\n"),
        std::string::npos)
        << example.GetRun().out;
}

// The first point snapped onto grid A is rounded by the increment snap to 1250 from grid 1 and handed
// back; the typed length and then the typed angle move the second point.
TEST(DemoLineExampleTest, IncrementSnapThenTypedLengthAndAngle) {
    const SummarizedRun example("line-with-increment-snap");
    ASSERT_EQ(example.GetRun().exitCode, 0) << example.GetRun().err;
    ASSERT_EQ(example.StepCount(), 8u);

    const nlohmann::json& first = example.Step(3);
    EXPECT_NEAR(Distance(first["handedBackPoint"], nlohmann::json::array({0.0, 1250.0})), 0.0, TOLERANCE);
    EXPECT_NEAR(Value(first, 0), 1250.0, TOLERANCE);

    const nlohmann::json& length = example.Step(6);
    ASSERT_EQ(length["pendingPoints"].size(), 2u);
    EXPECT_NEAR(Distance(length["pendingPoints"][0], length["pendingPoints"][1]), 3000.0, TOLERANCE);
    EXPECT_NEAR(Value(length, 0), 3000.0, TOLERANCE);

    const nlohmann::json& angle = example.Step(7);
    const nlohmann::json& start = angle["pendingPoints"][0];
    const nlohmann::json& end = angle["pendingPoints"][1];
    const double degrees = std::atan2(end[1].get<double>() - start[1].get<double>(),
                                      end[0].get<double>() - start[0].get<double>()) *
                           180.0 / PI;
    EXPECT_NEAR(degrees, 30.0, TOLERANCE);
    EXPECT_NEAR(Distance(start, end), 3000.0, TOLERANCE);
    EXPECT_NEAR(Value(angle, 1), 30.0, TOLERANCE);
}

// A radius below half the chord is refused with the user notification, and nothing moves; a valid one
// moves the point on the arc to the middle of the new arc.
TEST(DemoArcExampleTest, TooSmallRadiusIsNotifiedThenAValidOneMovesThePointOnTheArc) {
    const SummarizedRun example("arc-by-three-points");
    ASSERT_EQ(example.GetRun().exitCode, 0) << example.GetRun().err;
    ASSERT_EQ(example.StepCount(), 10u);

    const nlohmann::json& tooSmall = example.Step(8);
    EXPECT_EQ(tooSmall["notifications"], nlohmann::json::array({"输入的半径值太小，参考最小值为2000.00"}));
    EXPECT_TRUE(HasNote(tooSmall, "the module did not take the value"));
    EXPECT_EQ(tooSmall["pendingPoints"], example.Step(7)["pendingPoints"]);
    EXPECT_NE(example.GetRun().out.find("  notification: 输入的半径值太小，参考最小值为2000.00\n"),
              std::string::npos);

    const nlohmann::json& valid = example.Step(9);
    EXPECT_TRUE(valid["notifications"].empty());
    ASSERT_EQ(valid["pendingPoints"].size(), 3u);
    // From (1000, 0) to (5000, 0) with radius 2500 the arc rises 2500 - 1500 at its middle.
    EXPECT_NEAR(Distance(valid["pendingPoints"][2], nlohmann::json::array({3000.0, 1000.0})), 0.0, TOLERANCE);
}

// The actions the examples leave out reach the module too: a grip dragged onto a reference plane re-attaches
// the wall's length there, a letter key is left to the host while a digit opens the editor, and deleting the
// selected wall takes its dimensions away.
TEST(DemoHostActionTest, GripDragKeysAndDeletionReachTheModule) {
    const ScratchFolder input;
    const SummarizedRun demo(input.Write("plan.json", R"({
        "walls": [{"name": "S", "start": [0, 0], "end": [6000, 0]}],
        "referencePlanes": [{"name": "RP", "start": [4500, -1000], "end": [4500, 1000]}]})"),
                             input.Write("script.json", R"({"actions": [
        {"action": "select", "elements": ["S"]},
        {"action": "drag-grip", "dimension": 0, "grip": 1, "onto": "RP"},
        {"action": "key", "key": "Q"},
        {"action": "key", "key": "4"},
        {"action": "delete", "element": "S"}]})"));
    ASSERT_EQ(demo.GetRun().exitCode, 0) << demo.GetRun().err;
    ASSERT_EQ(demo.StepCount(), 6u);

    EXPECT_NEAR(Value(demo.Step(1), 0), 6000.0, TOLERANCE);
    EXPECT_NEAR(Value(demo.Step(2), 0), 1500.0, TOLERANCE);
    EXPECT_TRUE(HasNote(demo.Step(2), "the dimension now ends on RP"));
    EXPECT_TRUE(HasNote(demo.Step(3), "the key is no digit: the module leaves it to the host"));
    EXPECT_TRUE(HasNote(demo.Step(4), "the key opened the value editor"));
    EXPECT_TRUE(demo.Step(5)["dimensions"].empty());
}

}  // namespace

}  // namespace demo::test
