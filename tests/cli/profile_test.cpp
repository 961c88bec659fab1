// The profile command: every stage timed as JSON, and the chain it times gives the study's numbers.
#include "cli_tool.h"

#include "cli/catchment_builder.h"
#include "cli/catchment_description.h"
#include "cli/json_input.h"
#include "cli/json_output.h"
#include "cli/profile.h"
#include "cli/rain_description.h"
#include "cli/study.h"

namespace kalven::test {
namespace {

// These names must match the keys of "stages_ms" exactly, and their count must equal that object's
// size. A stage added to the profile output needs an entry here, or the size check fails.
constexpr const char* kStages[] = {"raster",           "network_resampling", "attachment",
                                   "travel_times",     "unit_hydrographs",   "net_rain",
                                   "hydrograph_step_and_kernels", "convolution", "whole"};

// A catchment description and a rain description, both file names relative to KALVEN_EXAMPLES_DIR.
struct ProfileCase {
    const char* description;
    const char* rain;
};

class Profile : public CliTest, public ::testing::WithParamInterface<ProfileCase> {
protected:
    // The macro and "/" join as adjacent literals, so "square.json" becomes the examples folder
    // path followed by "/square.json".
    std::string example(const char* name) const { return std::string(KALVEN_EXAMPLES_DIR "/") + name; }
};

// Runs the profile three times over an example pair. It checks the echoed run count, positive
// problem sizes, more than one hydrograph step, and a best time no greater than the median for
// every stage.
TEST_P(Profile, GivesEveryStageAndTheSizes) {
    const ToolRun r = run({"profile", example(GetParam().description), "--rain", example(GetParam().rain), "--runs", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["runs"], 3);
    EXPECT_GT(json["sizes"]["cells"].get<int>(), 0);
    EXPECT_GT(json["sizes"]["network_points"].get<int>(), 0);
    EXPECT_GT(json["sizes"]["hydrograph_steps"].get<int>(), 1);
    // ASSERT stops here if a stage is missing or extra, before the loop indexes stage names that
    // may be absent.
    ASSERT_EQ(json["stages_ms"].size(), std::size(kStages));
    for (const char* stage : kStages) {
        const auto& t = json["stages_ms"][stage];
        ASSERT_TRUE(t.contains("best_ms") && t.contains("median_ms")) << stage;
        EXPECT_LE(t["best_ms"].get<double>(), t["median_ms"].get<double>()) << stage;
    }
}

// The study output of files built by the CLI must equal the study JSON rendered from an in-memory
// state that profile_chain has just timed. Timing therefore must not alter any computed value.
TEST_P(Profile, TimingChangesNoNumber) {
    const std::string description = example(GetParam().description);
    const std::string rain = example(GetParam().rain);
    ASSERT_EQ(run({"catchment", description, "-o", path("C.BSN")}).status, 0);
    ASSERT_EQ(run({"rain", rain, "-o", path("R.PLU")}).status, 0);
    const ToolRun study = run({"study", "--catchment", path("C.BSN"), "--rain", path("R.PLU")});
    ASSERT_EQ(study.status, 0) << study.err;

    // `ini` and `dir` come from the CliTest fixture, so the in-memory program reads the same
    // settings as the CLI runs above.
    const cli::SettingsLookup lookup{{"kalven-cli", "--ini", ini}, std::nullopt, dir};
    // Warnings from setup and building are dropped. Only the final numbers are compared.
    const cli::Warn ignore = [](const std::string&) {};
    cli::Program program;
    cli::set_up_program(program, lookup, ignore);
    cli::build_catchment(program.state, cli::parse_catchment_description(cli::read_json_file(description), description),
                         cli::BuildOptions{description, false, ignore});
    cli::apply_rain(program.state, cli::parse_rain_description(cli::read_json_file(rain), rain));
    // Two timed runs. The hydrograph step the profile reports is then used to render the study
    // JSON, as the study command does with its own step.
    const cli::ChainProfile profile = cli::profile_chain(program.state, 2);
    // Only the file names differ: the profiled state was built in memory, never loaded.
    auto expected = nlohmann::ordered_json::parse(study.out);
    expected["catchment"].erase("file");
    expected["rain"].erase("file");
    auto profiled = cli::study_json(program.state, profile.pas_hyd);
    profiled["catchment"].erase("file");
    profiled["rain"].erase("file");
    // Both sides are compared as json_text output of ordered_json, so key order and the text of
    // every float must match, not just the values.
    EXPECT_EQ(cli::json_text(profiled), cli::json_text(expected));
}

// Zero, a negative number, a word, a fraction and an empty string must each be refused with status
// 2, nothing on standard output, and the same message.
TEST_F(CliTest, ProfileRefusesRunsThatAreNotAPositiveWholeNumber) {
    for (const char* runs : {"0", "-3", "two", "2.5", ""}) {
        const ToolRun r = run({"profile", KALVEN_EXAMPLES_DIR "/square.json", "--runs", runs});
        EXPECT_EQ(r.status, 2) << runs;
        EXPECT_TRUE(r.out.empty()) << runs;
        EXPECT_NE(r.err.find("profile: --runs must be a whole number of at least 1"), std::string::npos) << r.err;
    }
}

// Three example pairs. Each test name is the description's name up to its first dot, so
// "subbasins.json" gives "subbasins".
INSTANTIATE_TEST_SUITE_P(Examples, Profile,
                         ::testing::Values(ProfileCase{"square.json", "storm.json"},
                                           ProfileCase{"subbasins.json", "frontal.json"},
                                           ProfileCase{"valley.json", "losses-scs.json"}),
                         [](const ::testing::TestParamInfo<ProfileCase>& param) {
                             // std::string::substr with find returning npos keeps the whole name
                             // if it has no dot.
                             const std::string name = param.param.description;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace kalven::test
