/*
 * Starts the demo program as a child process and gathers what it leaves: exit code, both output
 * streams and the summary file. A scratch folder holds the inputs and results, RunDemo spawns the
 * program and waits for it, and SummarizedRun joins the two and then parses the summary. The
 * captured streams and the summary are read only after the child has ended.
 */
#include "DemoRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

// POSIX leaves this declaration to the program; it hands the test's environment on to the child.
extern char** environ;

namespace demo::test {

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-demo-test-XXXXXX").string();
    // mkdtemp writes the unique name over the six X in place, so the pattern must be a writable
    // string ending in them.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = m_path / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // child reads it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

DemoRun RunDemo(const std::filesystem::path& plan, const std::filesystem::path& script,
                const std::filesystem::path& outputFolder) {
    // The program's own output goes beside its pictures' folder, not into it.
    const std::filesystem::path outFile = outputFolder.string() + ".out";
    const std::filesystem::path errFile = outputFolder.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> arguments{QV_DEMO_PROGRAM, plan.string(), script.string(),
                                       outputFolder.string()};
    // Holds pointers into the strings of arguments, which must stay unchanged until the spawn; the
    // list must end with a null.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, QV_DEMO_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    DemoRun run;
    int status = 0;
    // A failed start or an end by signal leaves exitCode at -1, which no exit status can equal.
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    return run;
}

SummarizedRun::SummarizedRun(const std::filesystem::path& plan, const std::filesystem::path& script)
    : m_pictures(m_folder.GetPath() / "pictures"), m_run(RunDemo(plan, script, m_pictures)) {
    std::ifstream summary(m_pictures / "summary.json");
    // With exceptions off, a missing or broken summary gives a discarded value, so check the exit
    // code before asking for steps.
    m_summary = nlohmann::json::parse(summary, nullptr, false);
}

SummarizedRun::SummarizedRun(const std::string& example)
    : SummarizedRun(ExampleFolder(example) / "plan.json", ExampleFolder(example) / "script.json") {}

std::filesystem::path ExampleFolder(const std::string& name) {
    return std::filesystem::path(QV_DEMO_EXAMPLES) / name;
}

}  // namespace demo::test
