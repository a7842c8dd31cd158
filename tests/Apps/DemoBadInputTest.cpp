/*
 * Runs the demo program on plans and scripts it must refuse, and checks what a refusal leaves
 * behind: the exit code, the error text and no output folder. A table of input pairs feeds one
 * parameterized test, which writes both texts into a scratch folder and starts the program through
 * RunDemo. A separate test covers a plan path with no file behind it. The message holds the
 * scratch folder's path, which differs from run to run, so the expected text is put together while
 * the test runs.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "DemoRun.h"

namespace demo::test {

namespace {

// A wall between two grids with a door in it, and a script that selects the door.
const char* const GOOD_PLAN = R"({
  "grids": [{"name": "A", "start": [0, -1000], "end": [0, 3000]}],
  "walls": [{"name": "W", "start": [0, 0], "end": [6000, 0]}],
  "doors": [{"name": "D", "wall": "W", "at": [2000, 0]}]
})";
// Rows with a faulty plan use this script too, even where their plan has no element D. Their
// expected message still names plan.json, so the plan's fault must be the one reported.
const char* const GOOD_SCRIPT = R"({"actions": [{"action": "select", "elements": ["D"]}]})";

// One row of the table. The plan and script members are the texts of the files, not paths. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadInput {
    const char* name;
    const char* plan;
    const char* script;
    // What the message says, after "error: ".
    const char* message;
};

// Needs no shared set-up: each case makes its own folder, so no case can see files of another.
class DemoBadInputTest : public testing::TestWithParam<BadInput> {};

// Each refuses to run: one line naming the file, the entry and the fault, exit code 1, and not one
// picture, summary or index written.
TEST_P(DemoBadInputTest, NamesTheFileTheEntryAndTheFaultAndDrawsNothing) {
    const BadInput& input = GetParam();
    const ScratchFolder folder;
    // Only a path: nothing creates this folder here, so its existence after the run would mean the
    // program had started to write.
    const std::filesystem::path pictures = folder.GetPath() / "pictures";
    const DemoRun run =
        RunDemo(folder.Write("plan.json", input.plan), folder.Write("script.json", input.script), pictures);

    EXPECT_EQ(run.exitCode, 1);
    // Joining an empty name adds the trailing separator, so a message that starts with plan.json
    // completes the file's full path. The comparison is exact: a second line on the error stream
    // fails it.
    EXPECT_EQ(run.err, "error: " + (folder.GetPath() / "").string() + input.message + "\n");
    EXPECT_EQ(run.out, "");
    // RunDemo puts the captured output into pictures.out and pictures.err beside this path, so the
    // capture itself cannot make the folder exist.
    EXPECT_FALSE(std::filesystem::exists(pictures));
}

// Positions in the messages count from zero: the second of two grids is grids[1]. In the first row
// the plan's text is 24 characters long, so its unexpected end is reported at column 25. The
// status 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits; the row demands a
// refusal that quotes it in full.
INSTANTIATE_TEST_SUITE_P(
    Demo, DemoBadInputTest,
    testing::Values(
        BadInput{
            "MalformedPlan", R"({"walls": [{"name": "W",)", GOOD_SCRIPT,
            "plan.json: not valid JSON: parse error at line 1, column 25: syntax error while parsing object "
            "key - unexpected end of input; expected string literal"},
        BadInput{"PlanThatIsNoObject", "[1, 2]", GOOD_SCRIPT,
                 "plan.json: not valid here: the file must hold one JSON object"},
        BadInput{"UnknownElementInScript", GOOD_PLAN,
                 R"({"actions": [{"action": "select", "elements": ["D9"]}]})",
                 "script.json: actions[0]: 'elements' names \"D9\", which is no element of the plan"},
        BadInput{"UnknownSnapTarget", GOOD_PLAN,
                 R"({"actions": [{"action": "move", "to": [0, 0], "snap": {"element": "Z"}}]})",
                 "script.json: actions[0].snap: 'element' names \"Z\", which is no element of the plan"},
        BadInput{"DoorWithoutWall", R"({"doors": [{"name": "D", "at": [0, 0]}]})", GOOD_SCRIPT,
                 "plan.json: doors[0] \"D\": hosted nowhere: 'wall' must name the wall it sits in"},
        BadInput{"DoorInAGrid", R"({"grids": [{"name": "A", "start": [0, 0], "end": [0, 9]}],
                                    "doors": [{"name": "D", "wall": "A", "at": [0, 0]}]})",
                 GOOD_SCRIPT, "plan.json: doors[0] \"D\": hosted nowhere: \"A\" is no wall of the plan"},
        BadInput{"DoorBeyondItsWall", R"({"walls": [{"name": "W", "start": [0, 0], "end": [1000, 0]}],
                                          "doors": [{"name": "D", "wall": "W", "at": [5000, 0]}]})",
                 GOOD_SCRIPT, "plan.json: doors[0] \"D\": does not fit in wall \"W\" at (5000, 0)"},
        BadInput{"TypedValueNotANumber", GOOD_PLAN,
                 R"({"actions": [{"action": "type", "dimension": 0, "value": "1.5 m"}]})",
                 "script.json: actions[0]: 'value' is not a number: \"1.5 m\""},
        BadInput{"StatusBeyondAnyNumber", GOOD_PLAN,
                 R"({"actions": [{"action": "status", "status": 4294967296}]})",
                 "script.json: actions[0]: 'status' is not a whole number: 4294967296"},
        BadInput{"ThicknessNotANumber",
                 R"({"walls": [{"name": "W", "start": [0, 0], "end": [9, 0], "thickness": null}]})",
                 GOOD_SCRIPT, "plan.json: walls[0] \"W\": 'thickness' is not a number: null"},
        BadInput{"PointOfOneNumber", R"({"grids": [{"start": [0], "end": [0, 9]}]})", GOOD_SCRIPT,
                 "plan.json: grids[0]: 'start' must be a point [x, y] of two numbers, not [0]"},
        BadInput{"MisspeltMember",
                 R"({"walls": [{"name": "W", "start": [0, 0], "end": [9, 0], "thicknes": 9}]})", GOOD_SCRIPT,
                 "plan.json: walls[0] \"W\": unknown member 'thicknes'"},
        BadInput{"NameGivenTwice", R"({"grids": [{"name": "A", "start": [0, 0], "end": [0, 9]},
                                                 {"name": "A", "start": [9, 0], "end": [9, 9]}]})",
                 GOOD_SCRIPT, "plan.json: grids[1]: the name \"A\" is given twice"},
        BadInput{"CoincidentEnds", R"({"referencePlanes": [{"name": "R", "start": [5, 5], "end": [5, 5]}]})",
                 R"({"actions": []})",
                 "plan.json: referencePlanes[0] \"R\": start and end are the same point"},
        BadInput{
            "UnknownAction", GOOD_PLAN, R"({"actions": [{"action": "jump"}]})",
            "script.json: actions[0]: 'action' must be one of \"select\", \"place\", \"status\", \"move\", "
            "\"click\", \"key\", \"type\", \"drag-grip\", \"delete\", not \"jump\""},
        BadInput{"ScriptWithoutActions", GOOD_PLAN, "{}", "script.json: 'actions' is missing"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// The table's cases run under the prefix Demo/, so this plain test can use the same suite name
// without mixing two fixtures in one suite.
TEST(DemoBadInputTest, MissingFileIsNamed) {
    const ScratchFolder folder;
    const std::filesystem::path pictures = folder.GetPath() / "pictures";
    const DemoRun run =
        RunDemo(folder.GetPath() / "none.json", folder.Write("script.json", GOOD_SCRIPT), pictures);

    EXPECT_EQ(run.exitCode, 1);
    // The path appears as it was passed in, with no entry after it, since there is no content to
    // point into.
    EXPECT_EQ(run.err, "error: " + (folder.GetPath() / "none.json").string() + ": cannot be read\n");
    EXPECT_FALSE(std::filesystem::exists(pictures));
}

}  // namespace

}  // namespace demo::test
