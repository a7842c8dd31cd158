#pragma once

// What the demo tells about each step: one console line, a picture, and an entry of summary.json; and the
// index.html that shows the pictures in order.

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DemoViewState.h"
#include "Math/Vector3d.h"

namespace demo {

// A file the demo cannot write.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element the host moved to a typed value.
struct MovedElement {
    std::string name;
    drav::Vector3d by;
    // Its control points afterwards: a point element's position, a curve element's start and end.
    std::vector<drav::Vector3d> points;
};

struct StepRecord {
    // 0 for the plan as read, before the first action.
    int index = 0;
    std::string action;
    ViewState view;
    // The first point the module handed back on a mouse move, the increment snap included.
    std::optional<drav::Vector3d> handedBackPoint;
    std::vector<MovedElement> moved;
    // The user notifications the step posted.
    std::vector<std::string> notifications;
    // What else the user should know: what a click or a key did, a value refused.
    std::vector<std::string> notes;
    std::string picture;
};

// The step's line, then one line per notification and note.
void PrintStep(std::ostream& out, const StepRecord& step);

// Writes the content under the path in one go: a reader never finds a half-written file.
void WriteFileWhole(const std::filesystem::path& path, const std::string& content);

// The summary of the run: every step with the dimensions shown and the points moved.
std::string WriteSummaryJson(const std::string& planFile, const std::string& scriptFile,
                             const std::vector<StepRecord>& steps);
std::string WriteIndexHtml(const std::string& title, const std::vector<StepRecord>& steps);

// The platform's wide texts (notifications, warnings) for the console and the files.
std::string ToUtf8(const std::wstring& text);

// "(1200, 350)": a plan point to the millimetre.
std::string DescribePlanPoint(const drav::Vector3d& point);

}  // namespace demo
