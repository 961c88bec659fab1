// The built tool against committed outputs: three whole studies, and the examples rebuilt from their descriptions.
//
// When an output changes on purpose, rebuild the tool and run scripts/update-golden.sh: it rewrites
// every tests/data/golden/CATCHMENT+RAIN.json with the same command and settings as below; review
// the diff before committing it. When the example files change on purpose, run
// scripts/build-examples.sh and commit the rebuilt examples/*.BSN and *.PLU.
#include "cli_tool.h"

#include <algorithm>

namespace kalven::test {
namespace {

std::filesystem::path source_root() { return std::filesystem::path(KALVEN_EXAMPLES_DIR).parent_path(); }

struct StudyPair {
    const char* catchment;
    const char* rain;
};

// The large example is left out: it would slow the sanitized build for little more coverage.
constexpr StudyPair kStudies[] = {{"valley", "storm"}, {"subbasins", "frontal"}, {"square", "losses-scs"}};

std::string shell_word(const std::string& text) { return "'" + text + "'"; }

std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs the tool from the source root, as the README and the scripts do, so relative paths match.
Process run_tool_at_root(const std::string& arguments) {
    return run_binary("cd " + shell_word(source_root().string()) + " && " + shell_word(KALVEN_CLI_BINARY) + " " + arguments);
}

// Empty when both texts are equal, else the first line that differs (numbered from 1).
std::string first_different_line(const std::string& expected, const std::string& got) {
    std::istringstream e(expected), g(got);
    std::string e_line, g_line;
    for (int number = 1;; ++number) {
        const bool e_more = static_cast<bool>(std::getline(e, e_line));
        const bool g_more = static_cast<bool>(std::getline(g, g_line));
        if (!e_more && !g_more) return expected == got ? "" : "the final line break";
        if (e_more != g_more || e_line != g_line)
            return "line " + std::to_string(number) + "\n  expected: " + (e_more ? e_line : "<end>") +
                   "\n  got:      " + (g_more ? g_line : "<end>");
    }
}

std::string first_different_byte(const std::string& expected, const std::string& got) {
    const auto at = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
    if (at.first == expected.end() && at.second == got.end()) return "";
    return "byte " + std::to_string(at.first - expected.begin()) + " of " + std::to_string(expected.size()) +
           " expected, " + std::to_string(got.size()) + " got";
}

class Golden : public CliTest {};

TEST_F(Golden, StudiesGiveTheCommittedJson) {
    for (const StudyPair& pair : kStudies) {
        const std::string name = std::string(pair.catchment) + "+" + pair.rain;
        SCOPED_TRACE(name);
        const std::string expected = read_bytes(source_root() / "tests/data/golden" / (name + ".json"));
        ASSERT_FALSE(expected.empty());
        const Process p = run_tool_at_root("study --ini " + shell_word(ini) + " --catchment examples/" + pair.catchment +
                                           ".BSN --rain examples/" + pair.rain + ".PLU");
        EXPECT_EQ(p.status, 0);
        EXPECT_EQ(first_different_line(expected, p.out), "");
    }
}

// The same loop as scripts/build-examples.sh: a description with an outline is a catchment.
TEST_F(Golden, ExamplesRebuildToTheCommittedFiles) {
    std::vector<std::filesystem::path> descriptions;
    for (const auto& entry : std::filesystem::directory_iterator(source_root() / "examples"))
        if (entry.path().extension() == ".json") descriptions.push_back(entry.path());
    std::sort(descriptions.begin(), descriptions.end());
    int catchments = 0;
    for (const auto& description : descriptions) {
        SCOPED_TRACE(description.filename().string());
        const bool catchment = read_bytes(description).find("\"outline\"") != std::string::npos;
        catchments += catchment ? 1 : 0;
        const std::string built = description.stem().string() + (catchment ? ".BSN" : ".PLU");
        const Process p = run_tool_at_root(std::string(catchment ? "catchment" : "rain") + " --ini " + shell_word(ini) +
                                           " examples/" + description.filename().string() + " -o " +
                                           shell_word(path(built)));
        ASSERT_EQ(p.status, 0);
        EXPECT_EQ(first_different_byte(read_bytes(source_root() / "examples" / built), read(built)), "");
    }
    EXPECT_GT(catchments, 0);
    EXPECT_GT(descriptions.size(), std::size_t(catchments));
}

}  // namespace
}  // namespace kalven::test
