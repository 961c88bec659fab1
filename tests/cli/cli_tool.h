// Test helper for kalven-cli: a temporary folder with its own settings file, and runs of the tool.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "cli/commands.h"
#include "cli/program_setup.h"

namespace kalven::test {

struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

struct Process {
    int status = -1;
    std::string out;
};

// Runs a shell command line and collects its standard output; status -1 if it did not exit.
inline Process run_binary(const std::string& command) {
    Process p;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return p;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) p.out.append(buffer, n);
    const int raw = pclose(pipe);
    p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return p;
}

// Each test gets an empty folder holding KALVEN.INI (the built English table, a plane of 100).
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kalven_cli_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ini = path("KALVEN.INI");
        write("KALVEN.INI", "D_REFEREN=" KALVEN_TABLE_DIR "/en/\nD_TRAVAIL=" + dir.string() + "\nD_DIMSURF=100\n");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the tool with these arguments (no program name) and the test's settings file.
    ToolRun run(const std::vector<std::string>& args) const {
        cli::SettingsLookup lookup{{"kalven-cli", "--ini", ini}, std::nullopt, dir};
        std::ostringstream out, err;
        ToolRun result;
        result.status = cli::run_tool(args, lookup, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    std::filesystem::path dir;
    std::string ini;
};

// The square from (10, 10) to (30, 30), outlet at (10, 10), network (10, 10) -> (20, 20) -> (28, 12).
inline const char* kSquareDescription = R"({
  "unite": 1.0,
  "outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
  "network": [{"at": [20, 20]}, {"at": [28, 12]}]
})";

}  // namespace kalven::test
