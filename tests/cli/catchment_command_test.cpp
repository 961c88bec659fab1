// The catchment command builds the same catchment as the core driven click by click.
#include "cli_tool.h"

#include "core/geometry/subbasins.h"
#include "core/state/catchment_file.h"
#include "core/state/defaults.h"
#include "core/text/text_table.h"
#include "support/fixtures.h"

namespace kalven::test {
namespace {

class CatchmentCommand : public CliTest {
protected:
    // Writes the description, runs the catchment command in process and loads the written file
    // back. The checks use EXPECT, so a failed run or load still returns a state, and the later
    // checks fail rather than stop the test.
    ProjectState build(const std::string& description) {
        write("desc.json", description);
        const ToolRun r = run({"catchment", path("desc.json"), "-o", path("out.BSN")});
        EXPECT_EQ(r.status, 0) << r.err;
        ProjectState s;
        EXPECT_TRUE(load_catchment(path("out.BSN"), s).ok());
        return s;
    }
};

// The square from (10, 10) to (30, 30) gives 100 cells, a perimeter of 4 × 20 = 80 and a centre of
// gravity at (20, 20). The network must also match square_catchment() built on the core alone.
TEST_F(CatchmentCommand, SquareWithItsNetworkGivesTheCoreNumbers) {
    const ProjectState s = build(kSquareDescription);
    const ProjectState core = square_catchment();
    EXPECT_EQ(s.BV[0].NB_MAILLES, 100);
    EXPECT_EQ(s.PERIMETRE, 80.0f);
    EXPECT_EQ(s.CG_X, 20.0f);
    EXPECT_EQ(s.CG_Y, 20.0f);
    // 25.456 is the network's length: (10, 10) to (20, 20) is 10√2 ≈ 14.142, and (20, 20) to (28,
    // 12) is 8√2 ≈ 11.314.
    EXPECT_NEAR(s.BV[0].LONG_RESEAU, 25.456f, 0.0005f);
    EXPECT_EQ(s.BV[0].LONG_RESEAU, core.BV[0].LONG_RESEAU);
    EXPECT_EQ(s.NB_DENSE, 202);
    // The entry at index NB_DENSE equals a default PointDense. The loops then compare every
    // resampled point from 0 to 202 and every cell from 1 to 100 with the core's.
    EXPECT_EQ(s.RESEAU_DENSE[202], PointDense{});
    for (int p = 0; p <= 202; ++p) EXPECT_EQ(s.RESEAU_DENSE[p], core.RESEAU_DENSE[p]) << "point " << p;
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(s.MAILLES[k], core.MAILLES[k]) << "cell " << k;
    EXPECT_EQ(s.CHEM_OK, VRAI);
    EXPECT_EQ(s.NB_NOEUDS, 2);
}

// Characteristics missing from the description equal those that INIT_ETAT sets from the English
// table, the table the settings file names. The comment becomes a single space.
TEST_F(CatchmentCommand, OmittedCharacteristicsComeFromTheTextTable) {
    const ProjectState s = build(R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]], "network": [{"at": [20, 20]}]})");
    TextTable texts;
    ASSERT_EQ(texts.OUVRE_TEXTES(KALVEN_TABLE_DIR "/en/KALVEN.TBL"), TextTable::Opening::Opened);
    ProjectState defaults;
    INIT_ETAT(defaults, texts);
    EXPECT_EQ(s.UNITE, defaults.UNITE);
    EXPECT_EQ(s.BV[0].PENTE_B, defaults.BV[0].PENTE_B);
    EXPECT_EQ(s.BV[0].PENTE_R, defaults.BV[0].PENTE_R);
    EXPECT_EQ(s.BV[0].TYPE_COUV, defaults.BV[0].TYPE_COUV);
    EXPECT_EQ(s.BV[0].TYPE_LIT, defaults.BV[0].TYPE_LIT);
    EXPECT_EQ(s.COMMENT_BSN, " ");
}

// The description holds doubles; each stored value must equal the nearest float, e.g. 5.1 against
// 5.1f. The non-ASCII comment is kept byte for byte.
TEST_F(CatchmentCommand, GivenCharacteristicsAreStoredInSinglePrecision) {
    const ProjectState s = build(R"({"unite": 10.0, "pente_b": 5.1, "pente_r": 1.5, "type_couv": 3, "type_lit": 2,
        "comment": "vallée", "outline": [[10, 10], [30, 10], [30, 30], [10, 30]], "network": [{"at": [20, 20]}]})");
    EXPECT_EQ(s.UNITE, 10.0f);
    EXPECT_EQ(s.BV[0].PENTE_B, 5.1f);
    EXPECT_EQ(s.BV[0].PENTE_R, 1.5f);
    EXPECT_EQ(s.BV[0].TYPE_COUV, 3);
    EXPECT_EQ(s.BV[0].TYPE_LIT, 2);
    EXPECT_EQ(s.COMMENT_BSN, "vallée");
}

// Nodes are numbered from 1, and 0 is the outlet. Node 2 follows node 1, and node 3 ("from": 1)
// branches off node 1. Node 4 follows node 3, not node 2. Node 5 ("from": 0) starts at the outlet.
TEST_F(CatchmentCommand, FromStartsATributaryAndTheNextNodeContinuesIt) {
    const ProjectState s = build(R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
        "network": [{"at": [20, 20]}, {"at": [25, 25]}, {"at": [28, 12], "from": 1}, {"at": [28, 20]},
                    {"at": [14, 24], "from": 0}]})");
    ASSERT_EQ(s.NB_NOEUDS, 5);
    EXPECT_EQ(s.NOEUDS[1].aval, 0);
    EXPECT_EQ(s.NOEUDS[2].aval, 1);
    EXPECT_EQ(s.NOEUDS[3].aval, 1);
    EXPECT_EQ(s.NOEUDS[4].aval, 3);
    EXPECT_EQ(s.NOEUDS[5].aval, 0);
}

TEST_F(CatchmentCommand, PositionsSnapHalvesToEvenAndClampToThePlane) {
    const ProjectState s = build(R"({"outline": [[10.4, 9.5], [130, 10], [130, 30.5], [10, 30]],
        "network": [{"at": [20.5, 19.6]}]})");
    EXPECT_EQ(s.PTS_CONTOUR[0], (PointContour{10, 10}));
    EXPECT_EQ(s.PTS_CONTOUR[1], (PointContour{100, 10}));
    EXPECT_EQ(s.PTS_CONTOUR[2], (PointContour{100, 30}));
    EXPECT_EQ(s.NOEUDS[1].x, 20);
    EXPECT_EQ(s.NOEUDS[1].y, 20);
}

// With "dim_surf": 1001, the vertex (300, 300) is kept rather than clamped to the settings' 100,
// and the outline covers 145 × 145 cells.
TEST_F(CatchmentCommand, DimSurfOfTheDescriptionOverridesTheSettings) {
    const ProjectState s = build(R"({"dim_surf": 1001, "outline": [[10, 10], [300, 10], [300, 300], [10, 300]],
        "network": [{"at": [150, 150]}]})");
    EXPECT_EQ(s.PTS_CONTOUR[2], (PointContour{300, 300}));
    EXPECT_EQ(s.BV[0].NB_MAILLES, 145 * 145);
}

// Sub-basin 1 gives every characteristic. Sub-basin 3 gives only its click, so it takes the
// defaults. Sub-basin 2 is switched off. The expected record of sub-basin 1 comes from the same
// click on the core.
TEST_F(CatchmentCommand, SubBasinsArePlacedCharacterisedAndActivatedAsInTheWindows) {
    const ProjectState s = build(R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
        "network": [{"at": [20, 20]}, {"at": [28, 12]}, {"at": [14, 26], "from": 1}, {"at": [12, 16], "from": 0}],
        "subbasins": [{"number": 1, "click": [25.3, 14.0], "pente_b": 8.0, "pente_r": 2.0, "type_couv": 5,
                       "type_lit": 4, "colour": "#ff8000", "active": true},
                      {"number": 3, "click": [16, 24]}, {"number": 2, "click": [11, 13], "active": false}]})");
    // The same clicks on the core alone.
    ProjectState core = build(R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
        "network": [{"at": [20, 20]}, {"at": [28, 12]}, {"at": [14, 26], "from": 1}, {"at": [12, 16], "from": 0}]})");
    core.DIM_SURF = 100;  // the settings' plane, which a load leaves alone
    const OutletChoice first = EXU_SB(core, 1, 25.3f, 14.0f);
    // EXU_SB must accept the click at (25.3, 14.0) and returns the outlet point. SB_AMONT then
    // fills core.BV[1], whose cell count and network length the file must match.
    ASSERT_EQ(first.outcome, OutletOutcome::Chosen);
    SB_AMONT(core, first.point, 1);
    const BasinRecord& bv = s.BV[1];
    EXPECT_EQ(bv.DEFINI, VRAI);
    EXPECT_EQ(bv.ACTIF, VRAI);
    EXPECT_EQ(bv.PT_EXUT, first.point);
    EXPECT_EQ(bv.NB_MAILLES, core.BV[1].NB_MAILLES);
    EXPECT_EQ(bv.LONG_RESEAU, core.BV[1].LONG_RESEAU);
    EXPECT_EQ(bv.PENTE_B, 8.0f);
    EXPECT_EQ(bv.PENTE_R, 2.0f);
    EXPECT_EQ(bv.TYPE_COUV, 5);
    EXPECT_EQ(bv.TYPE_LIT, 4);
    // "#ff8000" is stored as 0x0080FF: the first pair ends in the low byte and the last pair in
    // the high byte.
    EXPECT_EQ(bv.COULEUR, 0x0080FF);
    // Defaults: the characteristics of the catchment, green, active.
    EXPECT_EQ(s.BV[3].DEFINI, VRAI);
    EXPECT_EQ(s.BV[3].PENTE_B, s.BV[0].PENTE_B);
    EXPECT_EQ(s.BV[3].TYPE_LIT, s.BV[0].TYPE_LIT);
    EXPECT_EQ(s.BV[3].COULEUR, 0x00FF00);
    EXPECT_EQ(s.BV[2].DEFINI, VRAI);
    EXPECT_EQ(s.BV[2].ACTIF, FAUX);
    // No sub-basin 4 is named, so its record stays undefined.
    EXPECT_EQ(s.BV[4].DEFINI, 0);
}

// The repeated vertex outline[2] and the node network[0] outside the outline are each dropped and
// reported, and the status stays 0. What remains is the square description, so the cells and
// resampled network equal those of square.BSN.
TEST_F(CatchmentCommand, SkipRefusedIgnoresTheClickAndReportsIt) {
    write("desc.json", R"({"outline": [[10, 10], [30, 10], [30, 10], [30, 30], [10, 30]],
        "network": [{"at": [40, 40]}, {"at": [20, 20]}, {"at": [28, 12]}]})");
    const ToolRun r = run({"catchment", path("desc.json"), "-o", path("skip.BSN"), "--skip-refused"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("skipped " + path("desc.json") + ": outline[2] at (30, 10) refused (duplicate)"),
              std::string::npos) << r.err;
    EXPECT_NE(r.err.find("network[0] at (40, 40) refused (outside-outline)"), std::string::npos) << r.err;
    write("square.json", kSquareDescription);
    ASSERT_EQ(run({"catchment", path("square.json"), "-o", path("square.BSN")}).status, 0);
    ProjectState skipped, square;
    ASSERT_TRUE(load_catchment(path("skip.BSN"), skipped).ok());
    ASSERT_TRUE(load_catchment(path("square.BSN"), square).ok());
    EXPECT_EQ(skipped.MAILLES, square.MAILLES);
    EXPECT_EQ(skipped.RESEAU_DENSE, square.RESEAU_DENSE);
}

// A watercourse slope of 3.0 above a surface slope of 1.0 gives a warning on standard error, yet
// the status is 0 and the file is written.
TEST_F(CatchmentCommand, SlopeOfTheWatercourseAboveTheSurfaceIsOnlyAWarning) {
    write("desc.json", R"({"pente_b": 1.0, "pente_r": 3.0, "outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
        "network": [{"at": [20, 20]}]})");
    const ToolRun r = run({"catchment", path("desc.json"), "-o", path("out.BSN")});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("warning"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(path("out.BSN")));
}

}  // namespace
}  // namespace kalven::test
