// The dump command prints a file's fields as the program reads them.
#include "cli_tool.h"

#include "core/state/catchment_file.h"

#include <array>
#include <bit>

namespace kalven::test {
namespace {

class Dump : public CliTest {};

// Each array is dumped from index 0, so 100 cells give 101 entries, 202 resampled points give 203
// entries, and 2 nodes give 3 entries. Floats are compared exactly against the loaded file,
// because the dump writes them in a form that reads back to the same float32.
TEST_F(Dump, CatchmentFieldsAndArrays) {
    write("square.json", kSquareDescription);
    ASSERT_EQ(run({"catchment", path("square.json"), "-o", path("sq.BSN")}).status, 0);
    const ToolRun r = run({"dump", path("sq.BSN")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ProjectState s;
    ASSERT_TRUE(load_catchment(path("sq.BSN"), s).ok());
    EXPECT_EQ(json["file"], "catchment");
    EXPECT_EQ(json["signature"], "19960327.1525");
    EXPECT_EQ(json["NB_MAILLES"], 100);
    EXPECT_EQ(json["PERIMETRE"].get<float>(), 80.0f);
    EXPECT_EQ(json["LONG_RESEAU"].get<float>(), s.BV[0].LONG_RESEAU);
    EXPECT_EQ(json["NB_DENSE"], 202);
    ASSERT_EQ(json["PTS_CONTOUR"].size(), 5u);
    ASSERT_EQ(json["MAILLES"].size(), 101u);
    ASSERT_EQ(json["NOEUDS"].size(), 3u);
    ASSERT_EQ(json["RESEAU_DENSE"].size(), 203u);
    ASSERT_EQ(json["BV"].size(), 4u);
    for (int k = 0; k <= 100; ++k) {
        EXPECT_EQ(json["MAILLES"][k]["dist"].get<float>(), s.MAILLES[k].dist);
        EXPECT_EQ(json["MAILLES"][k]["pt_reseau"].get<int>(), s.MAILLES[k].pt_reseau);
    }
    for (int p = 0; p <= 202; ++p) {
        EXPECT_EQ(json["RESEAU_DENSE"][p]["x"].get<float>(), s.RESEAU_DENSE[p].x);
        EXPECT_EQ(json["RESEAU_DENSE"][p]["dist"].get<float>(), s.RESEAU_DENSE[p].dist);
        EXPECT_EQ(json["RESEAU_DENSE"][p]["aval"].get<int>(), s.RESEAU_DENSE[p].aval);
    }
    // Node 2 drains to node 1, as the network order in kSquareDescription gives.
    EXPECT_EQ(json["NOEUDS"][2]["aval"], 1);
}

// A catchment drawn on the largest plane is dumped whole under a settings file of a smaller plane,
// with one warning naming the plane it needs; a plane that holds it, or a rain file, warns nothing.
TEST_F(Dump, WarnsOfAnOutlineBeyondThePlaneOfTheSettings) {
    // dim_surf is the plane written into the settings file before the run; warning is the whole
    // expected standard error.
    struct Case {
        const char* file;
        int dim_surf;
        std::string warning;
    };
    const std::string large = std::string(KALVEN_EXAMPLES_DIR) + "/large.BSN";
    // large.BSN needs 730. Both 100 and 729 warn with that need and the settings file's path, 730
    // is silent, and a rain file never warns. Every case still exits 0 with a non-empty dump.
    const Case cases[] = {
        {"large.BSN", 100, "kalven-cli: warning: " + large + ": the outline needs a plane of 730 grid units, "
                           "beyond D_DIMSURF=100 in " + ini + "\n"},
        {"large.BSN", 729, "kalven-cli: warning: " + large + ": the outline needs a plane of 730 grid units, "
                           "beyond D_DIMSURF=729 in " + ini + "\n"},
        {"large.BSN", 730, ""},
        {"storm.PLU", 50, ""},
    };
    for (const Case& c : cases) {
        // Each case rewrites the settings file that run passes with --ini.
        write("KALVEN.INI", "D_REFEREN=" KALVEN_TABLE_DIR "/en/\nD_TRAVAIL=" + dir.string() +
                                "\nD_DIMSURF=" + std::to_string(c.dim_surf) + "\n");
        const ToolRun r = run({"dump", std::string(KALVEN_EXAMPLES_DIR) + "/" + c.file});
        EXPECT_EQ(r.status, 0) << c.file << " " << c.dim_surf;
        EXPECT_EQ(r.err, c.warning) << c.file << " " << c.dim_surf;
        EXPECT_FALSE(nlohmann::json::parse(r.out).empty());
    }
}

// The older layout: its own signature, 12-byte resampled points and no sub-basin records.
TEST_F(Dump, OlderCatchmentLayoutAsStored) {
    write("square.json", kSquareDescription);
    ASSERT_EQ(run({"catchment", path("square.json"), "-o", path("sq.BSN")}).status, 0);
    const std::string current = read("sq.BSN");
    // Bytes 60 to 63 hold the comment's length as an int32 in the machine's byte order. The
    // resampled network starts after a fixed 84 bytes and the comment, followed by 5 outline
    // records of 4 bytes, 101 cells of 10 bytes and 3 nodes of 6 bytes. These are the counts the
    // dump shows for this square.
    const std::size_t comment = std::size_t(std::bit_cast<int32_t>(
        std::array<char, 4>{current[60], current[61], current[62], current[63]}));
    const std::size_t dense_at = 84 + comment + 4 * 5 + 10 * 101 + 6 * 3;
    // The first 8 bytes are replaced by the older signature, and the rest up to the network is
    // copied. Each of the 203 points then keeps the first 12 of its 16 bytes, and everything after
    // the network is dropped.
    std::string older = "\xFE\x43\xFA\x21\x70\x04\x73\x41" + current.substr(8, dense_at - 8);
    for (std::size_t p = 0; p <= 202; ++p) older += current.substr(dense_at + 16 * p, 12);
    write("old.BSN", older);
    const ToolRun r = run({"dump", path("old.BSN")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    const auto fresh = nlohmann::json::parse(run({"dump", path("sq.BSN")}).out);
    // The older file dumps with its own signature and no BV. Its points have no "aval" but the
    // same dist, and its cells equal those of the current file.
    EXPECT_EQ(json["signature"], "19941122.1236");
    EXPECT_FALSE(json.contains("BV"));
    ASSERT_EQ(json["RESEAU_DENSE"].size(), 203u);
    EXPECT_FALSE(json["RESEAU_DENSE"][5].contains("aval"));
    EXPECT_EQ(json["RESEAU_DENSE"][5]["dist"], fresh["RESEAU_DENSE"][5]["dist"]);
    EXPECT_EQ(json["MAILLES"], fresh["MAILLES"]);
}

// p_brute has 20 steps and the last one is 7. With -o, the dump goes to r.json and standard output
// stays empty.
TEST_F(Dump, RainFieldsToAFile) {
    write("rain.json", R"({"methode": 1, "param_perte": [0, 35.5, 0, 0, 0, 0, 0],
        "p_brute": [5, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7], "comment": "pluie"})");
    ASSERT_EQ(run({"rain", path("rain.json"), "-o", path("r.PLU")}).status, 0);
    const ToolRun r = run({"dump", path("r.PLU"), "-o", path("r.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    const auto json = nlohmann::json::parse(read("r.json"));
    EXPECT_EQ(json["file"], "rain");
    EXPECT_EQ(json["METH_PERTE"], 1);
    EXPECT_EQ(json["PARAM_PERTE"][1].get<float>(), 35.5f);
    EXPECT_EQ(json["P_BRUTE"].size(), 20u);
    EXPECT_EQ(json["P_BRUTE"][19], 7);
    EXPECT_EQ(json["COMMENT_PLU"], "pluie");
}

}  // namespace
}  // namespace kalven::test
