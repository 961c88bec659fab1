// The rain command writes the rain file the editor would save.
#include "cli_tool.h"

#include "core/runoff/losses.h"
#include "core/state/rain_file.h"

namespace kalven::test {
namespace {

// A fixture for the rain command. Each test writes a JSON description, runs "rain" and reads the
// .PLU back with load_rain.
class RainCommand : public CliTest {};

// Every key is set to a non-default value, so a field that is dropped or stored in the wrong slot
// shows up after reloading.
TEST_F(RainCommand, EveryFieldReachesTheFile) {
    // The 7 loss parameters use values exact in float (1.5, 3.25, 75.5, …), so the array
    // comparison below can be exact.
    write("rain.json", R"({"pas_pluie": 5, "ech_pluie": 1, "methode": 3,
        "param_perte": [1.5, 30, 2, 0.5, 20, 3.25, 75.5],
        "p_brute": [0, 10, 20, 40, 80, 100, 60, 30, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1], "comment": "orage"})");
    const ToolRun r = run({"rain", path("rain.json"), "-o", path("r.PLU")});
    ASSERT_EQ(r.status, 0) << r.err;
    ProjectState s;
    ASSERT_TRUE(load_rain(path("r.PLU"), s).ok());
    EXPECT_EQ(s.PAS_PLUIE, 5);
    EXPECT_EQ(s.ECH_PLUIE, 1);
    EXPECT_EQ(s.METH_PERTE, 3);
    const std::array<float, 7> params = {1.5f, 30.0f, 2.0f, 0.5f, 20.0f, 3.25f, 75.5f};
    EXPECT_EQ(s.PARAM_PERTE, params);
    // P_BRUTE is indexed from 1. The JSON's fifth bar (index 4, value 80) lands in P_BRUTE[5], and
    // the last bar, 1, in P_BRUTE[20].
    EXPECT_EQ(s.P_BRUTE[5], 80);
    EXPECT_EQ(s.P_BRUTE[20], 1);
    EXPECT_EQ(s.COMMENT_PLU, "orage");
    // The file holds 86 fixed bytes plus the comment. "orage" is 5 bytes, giving 91.
    EXPECT_EQ(read("r.PLU").size(), 86u + 5u);
}

// Only p_brute is given. Step, scale and method must take 3, 2 and 0, and all 7 loss parameters
// must be zero.
TEST_F(RainCommand, OmittedKeysTakeTheNewRainDefaults) {
    write("rain.json", R"({"p_brute": [50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})");
    ASSERT_EQ(run({"rain", path("rain.json"), "-o", path("r.PLU")}).status, 0);
    ProjectState s;
    ASSERT_TRUE(load_rain(path("r.PLU"), s).ok());
    EXPECT_EQ(s.PAS_PLUIE, 3);
    EXPECT_EQ(s.ECH_PLUIE, 2);
    EXPECT_EQ(s.METH_PERTE, 0);
    EXPECT_EQ(s.PARAM_PERTE, (std::array<float, 7>{}));
    // An empty comment is stored as one space: an 87-byte file.
    EXPECT_EQ(read("r.PLU").size(), 87u);
}

// A rain description that breaks one rule, with the fragment its error line must contain.
struct RangeCase {
    const char* json;
    const char* message;
};

// Prints the expected message, since these rows have no name field.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.message; }

class RainRanges : public CliTest, public ::testing::WithParamInterface<RangeCase> {};

// A refused description must also leave no .PLU behind. The output file must not exist after
// status 2.
TEST_P(RainRanges, OutOfRangeValuesAreRefused) {
    write("rain.json", GetParam().json);
    const ToolRun r = run({"rain", path("rain.json"), "-o", path("r.PLU")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(path("r.PLU")));
}

// A valid 20-bar p_brute with one non-zero bar. Spliced in by literal concatenation, it makes each
// row invalid only in the key under test.
#define BARS R"("p_brute": [50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])"
// No name generator is given, so these instances are numbered in order. The last rows omit BARS on
// purpose, to test p_brute itself.
INSTANTIATE_TEST_SUITE_P(
    EachKey, RainRanges,
    ::testing::Values(RangeCase{"{\"pas_pluie\": 13, " BARS "}", "pas_pluie: 13 is outside 0 to 12"},
                      RangeCase{"{\"ech_pluie\": -1, " BARS "}", "ech_pluie: -1 is outside 0 to 3"},
                      RangeCase{"{\"methode\": 4, " BARS "}", "methode: 4 is outside 0 to 3"},
                      RangeCase{"{\"param_perte\": [0, 0, 0, 0, 0, 0, 100], " BARS "}", "param_perte[6]: 100 is outside"},
                      RangeCase{"{\"param_perte\": [0, 101, 0, 0, 0, 0, 0], " BARS "}", "param_perte[1]: 101 is outside"},
                      RangeCase{"{\"param_perte\": [-1, 0, 0, 0, 0, 0, 0], " BARS "}", "param_perte[0]: -1 is below 0"},
                      RangeCase{"{\"param_perte\": [0, 0, 0], " BARS "}", "param_perte: must hold 7 elements, not 3"},
                      RangeCase{R"({"p_brute": [101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})",
                                "p_brute[0]: 101 is outside 0 to 100"},
                      RangeCase{R"({"p_brute": [2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})",
                                "p_brute[0]: must be a whole number, not 2.5"},
                      RangeCase{R"({"p_brute": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})",
                                "p_brute: every bar is 0"},
                      RangeCase{R"({"p_brute": [1, 2]})", "p_brute: must hold 20 elements, not 2"},
                      RangeCase{R"({"pas_pluie": 3})", "p_brute: missing"}));

}  // namespace
}  // namespace kalven::test
