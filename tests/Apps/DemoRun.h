#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace demo::test {

// A fresh folder for one test, removed with everything in it when the test is done.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& GetPath() const { return m_path; }
    // Writes the text into a file of the folder and answers its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

struct DemoRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the demo program on the files, its output going into `outputFolder`.
DemoRun RunDemo(const std::filesystem::path& plan, const std::filesystem::path& script,
                const std::filesystem::path& outputFolder);

// A run of the program into a scratch folder, with the summary it wrote.
class SummarizedRun {
public:
    SummarizedRun(const std::filesystem::path& plan, const std::filesystem::path& script);
    // A bundled example.
    explicit SummarizedRun(const std::string& example);

    const DemoRun& GetRun() const { return m_run; }
    const std::filesystem::path& GetPictures() const { return m_pictures; }
    std::size_t StepCount() const { return m_summary["steps"].size(); }
    const nlohmann::json& Step(std::size_t index) const { return m_summary["steps"].at(index); }

private:
    ScratchFolder m_folder;
    std::filesystem::path m_pictures;
    DemoRun m_run;
    nlohmann::json m_summary;
};

// The folder of a bundled example.
std::filesystem::path ExampleFolder(const std::string& name);

}  // namespace demo::test
