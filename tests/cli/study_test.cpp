// The study command gives the values the windows compute, in JSON that reads back to the same floats, and in CSV.
#include "cli_tool.h"

#include <charconv>

#include "core/characteristics/velocities.h"
#include "core/runoff/flood_chain.h"
#include "core/runoff/losses.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/state/catchment_file.h"
#include "core/state/defaults.h"
#include "core/state/rain_file.h"
#include "core/text/text_table.h"

namespace kalven::test {
namespace {

// Example files as shipped, so this study runs on stored .BSN/.PLU files rather than on built
// ones.
constexpr const char* kCatchment = KALVEN_EXAMPLES_DIR "/subbasins.BSN";
constexpr const char* kRain = KALVEN_EXAMPLES_DIR "/storm.PLU";

// The windows' sequence: catchment load with both unit hydrographs, rain load with its losses,
// then the resulting-hydrograph window's first drawing.
ProjectState windows_study(int32_t& pas_hyd) {
    // The text table is opened before INIT_ETAT receives it. A failure to open is only an EXPECT,
    // because this helper returns a value, and googletest's ASSERT macros need a void function.
    TextTable texts;
    EXPECT_EQ(texts.OUVRE_TEXTES(KALVEN_TABLE_DIR "/en/KALVEN.TBL"), TextTable::Opening::Opened);
    ProjectState s;
    INIT_ETAT(s, texts);
    EXPECT_TRUE(load_catchment(kCatchment, s).ok());
    CALC_HU(s, true);
    CALC_HU(s, false);
    EXPECT_TRUE(load_rain(kRain, s).ok());
    PLUIE_NETTE(s);
    // The hydrograph step is returned through the reference for the callers' time and step checks.
    pas_hyd = run_flood_chain(s, FloodStart::Resample);
    return s;
}

// ASSERT on the size returns only from this void helper. Stopping there avoids indexing past the
// shorter series.
void expect_series(const nlohmann::json& json, const std::vector<float>& expected, const char* name) {
    ASSERT_EQ(json.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(json[i].get<float>(), expected[i]) << name << "(" << i << ")";
}

class Study : public CliTest {};

// Each JSON field is compared with the value the window sequence computes on the same files.
TEST_F(Study, JsonHoldsTheWindowsValues) {
    const ToolRun r = run({"study", "--catchment", kCatchment, "--rain", kRain});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    int32_t pas_hyd = 0;
    const ProjectState s = windows_study(pas_hyd);
    const auto& c = json["catchment"];
    EXPECT_EQ(c["cells"], s.BV[0].NB_MAILLES);
    EXPECT_EQ(c["PERIMETRE"].get<float>(), s.PERIMETRE);
    EXPECT_EQ(c["CG_X"].get<float>(), s.CG_X);
    EXPECT_EQ(c["LONG_RESEAU"].get<float>(), s.BV[0].LONG_RESEAU);
    EXPECT_EQ(c["NB_DENSE"], s.NB_DENSE);
    // The area is 4 × cells × UNITE², computed in double. For example, 100 cells at UNITE 10 give
    // 40000 m².
    EXPECT_EQ(c["area_m2"].get<double>(), 4.0 * s.BV[0].NB_MAILLES * s.UNITE * s.UNITE);
    ASSERT_GE(c["basins"].size(), 2u);
    EXPECT_EQ(c["basins"][0]["V_BASSIN"].get<float>(), V_BASSIN(s, 0));
    // The second basin's "number" field supplies the index passed to V_LIT.
    EXPECT_EQ(c["basins"][1]["V_LIT"].get<float>(), V_LIT(s, c["basins"][1]["number"].get<int>()));
    const auto& u = json["unit_hydrograph"];
    EXPECT_EQ(u["TC_BV"], s.TC_BV);
    EXPECT_EQ(u["TC_SB"], s.TC_SB);
    EXPECT_EQ(u["step_BV_s"], PAS_ROND(s.TC_BV));
    expect_series(u["HU_BV"], s.HU_BV, "HU_BV");
    expect_series(u["HU_SB"], s.HU_SB, "HU_SB");
    EXPECT_EQ(u["QMAX_HU_SB"].get<float>(), s.QMAX_HU_SB);
    const auto& rain = json["rain"];
    // The state arrays start at index 1 and the JSON arrays at 0, so JSON element k−1 is compared
    // with state element k.
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        EXPECT_EQ(rain["P_NETTE"][k - 1], s.P_NETTE[k]);
        EXPECT_EQ(rain["PERTE_1"][k - 1], s.PERTE_1[k]);
    }
    EXPECT_EQ(rain["SOM_P_NETTE"], s.SOM_P_NETTE);
    const auto& h = json["hydrograph"];
    EXPECT_EQ(h["PAS_HYD"], pas_hyd);
    expect_series(h["CONV_BV"], s.CONV_BV, "CONV_BV");
    expect_series(h["CONV_SB"], s.CONV_SB, "CONV_SB");
    expect_series(h["HTOT_BV"], s.HTOT_BV, "HTOT_BV");
    expect_series(h["HTOT_SB"], s.HTOT_SB, "HTOT_SB");
    EXPECT_EQ(h["QMAX_HTOT"].get<float>(), s.QMAX_HTOT);
}

// On a parse failure std::from_chars leaves v unchanged, so an unparsable cell reads as 0.
float read_float(const std::string& text) {
    float v = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The CSV goes to a file through -o. Each row after the header must carry six cells, a time of row
// × PAS_HYD and the HTOT_BV value of that step.
TEST_F(Study, CsvHasAHeaderAndOneRowPerHydrographStep) {
    const ToolRun r = run({"study", "--catchment", kCatchment, "--rain", kRain, "--format", "csv", "-o", path("s.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    int32_t pas_hyd = 0;
    const ProjectState s = windows_study(pas_hyd);
    std::istringstream lines(read("s.csv"));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "time_s,HTOT_BV,HTOT_SB,CONV_BV,CONV_SB,P_NETTE_mm_h");
    std::size_t row = 0;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 6u) << line;
        // The time column counts whole steps. With a step of 300 s, row 3 must read "900".
        EXPECT_EQ(cells[0], std::to_string(row * std::size_t(pas_hyd)));
        // Shorter series are padded with 0 in the CSV, so rows past the end of HTOT_BV expect 0.
        const float expected = row < s.HTOT_BV.size() ? s.HTOT_BV[row] : 0.0f;
        EXPECT_EQ(read_float(cells[1]), expected) << "row " << row;
        ++row;
    }
    // The row count must equal the longest of the four hydrograph series.
    EXPECT_EQ(row, std::max({s.HTOT_BV.size(), s.HTOT_SB.size(), s.CONV_BV.size(), s.CONV_SB.size()}));
}

}  // namespace
}  // namespace kalven::test
