// The demo host: runs the temporary-dimension module on a plan and a script of user actions, and draws the
// plan view after each action.
//
//     qv-demo <plan.json> <script.json> <output folder>
//
// The folder receives step-00.svg (the plan as read), one picture per action, index.html showing them in
// order, and summary.json with what the module showed at each step. Bad input is reported with the file,
// the entry and what is wrong, before anything is drawn.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "DemoHost.h"
#include "DemoJson.h"
#include "DemoPicture.h"
#include "DemoPlan.h"
#include "DemoReport.h"
#include "DemoScript.h"
#include "SceneBuilder/SceneBuilder.h"
#include "UiView/UiDocument.h"

namespace {

constexpr int EXIT_BAD_INPUT = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_CANNOT_WRITE = 3;
constexpr int EXIT_INTERNAL_FAULT = 4;

std::string PictureName(int index) {
    const std::string number = std::to_string(index);
    return "step-" + std::string(number.size() < 2 ? 2 - number.size() : 0, '0') + number + ".svg";
}

int Run(const std::string& planFile, const std::string& scriptFile,
        const std::filesystem::path& outputFolder) {
    const demo::Plan plan = demo::ReadPlan(planFile);
    const std::vector<demo::ScriptStep> script = demo::ReadScript(scriptFile, plan);
    qv::SceneBuilder scene(plan.view);
    const demo::PlacedPlan placed(plan, scene);
    demo::DemoHost host(placed);

    std::error_code error;
    std::filesystem::create_directories(outputFolder, error);
    if (error) {
        throw demo::OutputError("cannot make the folder " + outputFolder.string() + ": " + error.message());
    }
    std::vector<demo::StepRecord> steps;
    // Each picture is drawn right after its step, from the model as the step left it.
    const auto show = [&](demo::StepRecord step) {
        step.picture = PictureName(step.index);
        demo::PrintStep(std::cout, step);
        demo::WriteFileWhole(outputFolder / step.picture,
                             demo::DrawPlanView(placed, *scene.GetUiView(), step.view));
        steps.push_back(std::move(step));
    };
    show(host.Describe(0, "the plan as read"));
    for (std::size_t index = 0; index < script.size(); ++index) {
        show(host.Perform(script[index], static_cast<int>(index) + 1));
    }
    demo::WriteFileWhole(outputFolder / "summary.json", demo::WriteSummaryJson(planFile, scriptFile, steps));
    demo::WriteFileWhole(outputFolder / "index.html", demo::WriteIndexHtml(planFile, steps));
    std::cout << "pictures: " << (outputFolder / "index.html").string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "qv-demo")
                  << " <plan.json> <script.json> <output folder>\n";
        return EXIT_USAGE;
    }
    try {
        return Run(argv[1], argv[2], argv[3]);
    } catch (const demo::InputError& error) {
        std::cerr << "error: " << error.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const demo::OutputError& error) {
        std::cerr << "error: " << error.what() << "\n";
        return EXIT_CANNOT_WRITE;
    } catch (const std::exception& error) {
        std::cerr << "internal error: " << error.what() << "\n";
        return EXIT_INTERNAL_FAULT;
    }
}
