/*
 * Tests the start-up defaults that are read from a text table. build_filters makes the file-dialog
 * filters, INIT_ETAT fills the coefficients, the scale, slopes, types and rain-step lists,
 * reset_catchment clears the catchment only, and PLUIE_DEFAUT clears the rain only. Tables are
 * written as 640 fixed 80-byte records. A missing table gives zeros and placeholder texts, and
 * out-of-range types from a faulty table are clamped into the coefficient tables.
 */
#include "core/state/defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace kalven {
namespace {

namespace fs = std::filesystem;

// A table file of 640 records, blank unless given (Windows-1252, "\xAC" separates fields).
fs::path write_table(const std::string& name, const std::map<int, std::string>& records) {
    // One directory per process, so test binaries running at the same time do not share files.
    // Within one process a file with the same name is simply rewritten.
    const fs::path dir = fs::temp_directory_path() / ("kalven_defaults_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int r = 1; r <= 640; ++r) {
        std::string text = records.contains(r) ? records.at(r) : "";
        // resize pads a short record or cuts a long one to the fixed 80 bytes, so every record
        // starts at a multiple of 80.
        text.resize(80, ' ');
        out << text;
    }
    return path;
}

std::map<int, std::string> default_records() {
    std::map<int, std::string> r = {
        {13, "Catchments \xAC" "Rains \xAC" "Texts \xAC" "All files "},
        {32, "25\xAC" "2.5\xAC" "x\xAC" "3.5"},  // 3.5 rounds to the even 4
        {51, "0.75\xAC" "x\xAC" "2.5"},           // 2.5 rounds to the even 2
        {91, "x\xAC" "1 min\xAC" "60"},
        {92, "2 min\xAC" "120\xAC" "5 min\xAC" "300\xAC" "10 min\xAC" "600\xAC" "15 min\xAC" "900"},
        {93, "30 min\xAC" "1800\xAC" "1 h\xAC" "3600\xAC" "2 h\xAC" "7200\xAC" "3 h\xAC" "10800"},
        {94, "6 h\xAC" "21600\xAC" "12 h\xAC" "43200\xAC" "18 h\xAC" "64800\xAC" "24 h\xAC" "86400"},
        {630, "x\xAC" "x\xAC" "1"},
    };
    for (int i = 0; i < NB_TYPES; ++i) {
        // Cover coefficients are i + 1.5 and bed coefficients are 10 × (i + 1), so each index can
        // be told apart: index 2 gives a bed coefficient of 30.
        r[33 + i] = "Cover\xAC" + std::to_string(i + 1) + ".5";
        r[52 + i] = "Bed\xAC" + std::to_string(10 * (i + 1));
    }
    return r;
}

TEST(Defaults, StartUpValuesFromTheTable) {
    TextTable table;
    ASSERT_EQ(table.OUVRE_TEXTES(write_table("full.tbl", default_records()).string()), TextTable::Opening::Opened);
    ProjectState s;
    build_filters(s, table);
    INIT_ETAT(s, table);

    EXPECT_EQ(s.FILTRE_BSN, "Catchments (*.BSN)|*.BSN|");
    EXPECT_EQ(s.FILTRE_PLU, "Rains (*.PLU)|*.PLU|");
    EXPECT_EQ(s.FILTRE_TXT, "Texts (*.TXT)|*.TXT|");
    // The filter label comes from record 13's fourth field, and its padding blank is trimmed
    // before "(*.*)" is added.
    EXPECT_EQ(s.FILTRE_TOUS, "All files(*.*)|*.*|");  // the record's trailing blank is trimmed

    EXPECT_EQ(s.COEF_COUV[0], 1.5f);
    EXPECT_EQ(s.COEF_COUV[14], 15.5f);
    EXPECT_EQ(s.COEF_LIT[14], 150.0f);
    EXPECT_EQ(s.UNITE, 25.0f);
    EXPECT_EQ(s.BV[0].PENTE_B, 2.5f);
    EXPECT_EQ(s.BV[0].PENTE_R, 0.75f);
    EXPECT_EQ(s.BV[0].TYPE_COUV, 4);
    EXPECT_EQ(s.BV[0].TYPE_LIT, 2);
    EXPECT_EQ(s.MORPH_CANAL, 1);
    EXPECT_EQ(s.LIT_CANAL, 2);
    // The channel bed takes the default bed type 2, and its coefficient is the bed coefficient at
    // that index.
    EXPECT_EQ(s.COEF_LIT_CANAL, 30.0f);  // text 54/2

    EXPECT_EQ(s.PAS_PLUIE_TX[0], "1 min");
    EXPECT_EQ(s.PAS_PLUIE_S[0], 60);
    EXPECT_EQ(s.PAS_PLUIE_TX[1], "2 min");
    EXPECT_EQ(s.PAS_PLUIE_S[4], 900);
    EXPECT_EQ(s.PAS_PLUIE_TX[5], "30 min");
    EXPECT_EQ(s.PAS_PLUIE_TX[12], "24 h");
    EXPECT_EQ(s.PAS_PLUIE_S[12], 86400);

    EXPECT_EQ(s.FACT_PLUIE[0], 0.01f);
    EXPECT_EQ(s.FACT_PLUIE[3], 10.0f);
    EXPECT_EQ(s.FMT_PLUIE[3], "# ##0");
    // The 20 rounded steps, the iso-line colours and the rain factors and formats do not come from
    // the table.
    EXPECT_EQ(s.PAS_RONDS.size(), 20u);
    EXPECT_EQ(s.PAS_RONDS.front(), 1);
    EXPECT_EQ(s.PAS_RONDS.back(), 86400);
    EXPECT_EQ(s.COUL_ISO[0], 0x0000FFFF);
    EXPECT_EQ(s.COUL_ISO[8], 0x00808080);
    EXPECT_EQ(s.COUL_ISO[10], 0);
    EXPECT_EQ(s.CHEM_OK, VRAI);
    EXPECT_EQ(s.PAS_PLUIE, 3);
    EXPECT_EQ(s.ECH_PLUIE, 2);
    EXPECT_EQ(s.RESEAU_DENSE.size(), 1u);
}

TEST(Defaults, MissingTableGivesZeros) {
    const TextTable table;
    ProjectState s;
    build_filters(s, table);
    INIT_ETAT(s, table);
    // With no table each label becomes "-?-", and the filters are still built around it.
    EXPECT_EQ(s.FILTRE_BSN, "-?-(*.BSN)|*.BSN|");
    EXPECT_EQ(s.UNITE, 0.0f);
    EXPECT_EQ(s.BV[0].PENTE_B, 0.0f);
    EXPECT_EQ(s.BV[0].PENTE_R, 0.0f);
    EXPECT_EQ(s.BV[0].TYPE_COUV, 0);
    EXPECT_EQ(s.BV[0].TYPE_LIT, 0);
    EXPECT_EQ(s.MORPH_CANAL, 0);
    EXPECT_EQ(s.LIT_CANAL, 0);
    EXPECT_EQ(s.COEF_LIT_CANAL, 0.0f);
    for (int i = 0; i < NB_TYPES; ++i) {
        EXPECT_EQ(s.COEF_COUV[i], 0.0f);
        EXPECT_EQ(s.COEF_LIT[i], 0.0f);
    }
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.PAS_PLUIE_S[i], 0);
    EXPECT_EQ(s.PAS_PLUIE_TX[0], "???");
    EXPECT_EQ(s.PAS_PLUIE_TX[1], "-?-");
    EXPECT_EQ(s.PAS_RONDS.size(), 20u);
}

// A faulty table must not turn the default types into indices outside the coefficient tables.
TEST(Defaults, TypesStayWithinTheirTables) {
    auto records = default_records();
    // Cover type 40 and bed type -3 are out of range, and record 630 asks for channel shape 9.
    records[32] = "25\xAC" "2.5\xAC" "x\xAC" "40";
    records[51] = "0.75\xAC" "x\xAC" "-3";
    records[630] = "x\xAC" "x\xAC" "9";
    TextTable table;
    table.OUVRE_TEXTES(write_table("faulty.tbl", records).string());
    ProjectState s;
    INIT_ETAT(s, table);
    // Out-of-range types are clamped to the ends of the tables: 40 becomes 14 and -3 becomes 0.
    EXPECT_EQ(s.BV[0].TYPE_COUV, 14);
    EXPECT_EQ(s.BV[0].TYPE_LIT, 0);
    EXPECT_EQ(s.LIT_CANAL, 0);
    // The channel bed follows the clamped bed type 0, so its coefficient is the bed coefficient at
    // index 0, which is 10.
    EXPECT_EQ(s.COEF_LIT_CANAL, 10.0f);
    // Shape 9 is clamped to 2.
    EXPECT_EQ(s.MORPH_CANAL, 2);
}

TEST(Defaults, RainDefaultsKeepFileAndComment) {
    ProjectState s;
    s.FICH_PLU = "/data/storm.PLU";
    s.COMMENT_PLU = "storm";
    s.PAS_PLUIE = 7;
    s.ECH_PLUIE = 0;
    s.P_BRUTE[1] = 40;
    s.P_BRUTE[20] = 5;
    s.PERTE_2[3] = 4;
    s.P_NETTE[20] = 1;
    s.SOM_P_BRUTE = 45;
    s.SOM_PERTE_2 = 4;
    s.SOM_P_NETTE = 1;
    s.METH_PERTE = 3;
    s.PARAM_PERTE[6] = 80.0f;
    // Clears the rain values, the sums, the loss method and its parameters, and sets step code 3
    // and scale 2. The file name and comment are left as they were.
    PLUIE_DEFAUT(s);
    EXPECT_EQ(s.FICH_PLU, "/data/storm.PLU");
    EXPECT_EQ(s.COMMENT_PLU, "storm");
    EXPECT_EQ(s.PAS_PLUIE, 3);
    EXPECT_EQ(s.ECH_PLUIE, 2);
    EXPECT_EQ(s.P_BRUTE[1], 0);
    EXPECT_EQ(s.P_BRUTE[20], 0);
    EXPECT_EQ(s.PERTE_2[3], 0);
    EXPECT_EQ(s.P_NETTE[20], 0);
    EXPECT_EQ(s.SOM_P_BRUTE + s.SOM_PERTE_2 + s.SOM_P_NETTE, 0);
    EXPECT_EQ(s.METH_PERTE, 0);
    EXPECT_EQ(s.PARAM_PERTE[6], 0.0f);
}

// A state as a finished study leaves it: geometry, sub-basins, channel and rain.
ProjectState studied_state() {
    // Every catchment and rain field holds a value other than its default, so a reset that misses
    // a field shows up as a mismatch.
    ProjectState s;
    s.FICH_BSN = "/data/valley.BSN";
    s.COMMENT_BSN = "valley";
    s.FICH_PLU = "/data/storm.PLU";
    s.SOM_P_BRUTE = 30;
    s.GEO_FINIE = VRAI;
    s.CHEM_OK = FAUX;
    s.NB_CONTOUR = 3;
    s.PTS_CONTOUR.assign(4, PointContour{5, 6});
    s.MAILLES.assign(10, Maille{1, 1, 2.0f, 1});
    s.NOEUDS.assign(3, Noeud{4, 4, 0, 2.0f});
    s.NB_NOEUDS = 2;
    s.RESEAU_DENSE.assign(8, PointDense{1.0f, 2.0f, 3.0f, 0, 1});
    s.NB_DENSE = 7;
    s.PT_CANAL.assign(31, PointCanal{3, 3, 0, 1.0f});
    s.NB_PT_CANAL = 5;
    s.CANAL_FINI = VRAI;
    s.PERIMETRE = 40.0f;
    s.CG_X = s.CG_Y = 12.0f;
    for (BasinRecord& bv : s.BV) bv = BasinRecord{VRAI, VRAI, 9.0f, 9.0f, 7, 7, 9, 3, 0x00FF00, 55.0f};
    s.TC_BV = s.TC_SB = 600;
    s.ETAT_GEO = GeoMode::Complete;
    s.UNITE = 3.0f;
    return s;
}

TEST(Defaults, NewCatchmentResetsTheCatchmentOnly) {
    TextTable table;
    table.OUVRE_TEXTES(write_table("full.tbl", default_records()).string());
    ProjectState s = studied_state();
    const uint64_t generation = s.generation;
    // Clears the geometry tables down to their placeholder at index 0, zeroes the sub-basin counts
    // and flags, and applies the table's defaults to BV[0] and the scale again. It bumps
    // generation once and leaves the rain as it was.
    reset_catchment(s, table);

    EXPECT_EQ(s.FICH_BSN, "");
    EXPECT_EQ(s.COMMENT_BSN, "");
    EXPECT_EQ(s.GEO_FINIE, FAUX);
    EXPECT_EQ(s.CHEM_OK, VRAI);
    EXPECT_EQ(s.NB_CONTOUR, 0);
    EXPECT_EQ(s.PTS_CONTOUR, std::vector<PointContour>(1));
    EXPECT_EQ(s.MAILLES, std::vector<Maille>(1));
    EXPECT_EQ(s.NOEUDS, std::vector<Noeud>(1));
    EXPECT_EQ(s.NB_NOEUDS, 0);
    EXPECT_EQ(s.RESEAU_DENSE, std::vector<PointDense>(1));
    EXPECT_EQ(s.NB_DENSE, 0);
    EXPECT_EQ(s.PT_CANAL, std::vector<PointCanal>(1));
    EXPECT_EQ(s.NB_PT_CANAL, 0);
    EXPECT_EQ(s.CANAL_FINI, FAUX);
    EXPECT_EQ(s.PERIMETRE + s.CG_X + s.CG_Y, 0.0f);
    for (const BasinRecord& bv : s.BV) {
        EXPECT_EQ(bv.DEFINI, 0);
        EXPECT_EQ(bv.ACTIF, 0);
        EXPECT_EQ(bv.NB_MAILLES, 0);
        EXPECT_EQ(bv.LONG_RESEAU, 0.0f);
    }
    EXPECT_EQ(s.BV[1].COULEUR, 0x00FF00);  // sub-basin colours and slopes are not defaults
    EXPECT_EQ(s.BV[0].PENTE_B, 2.5f);
    EXPECT_EQ(s.BV[0].PENTE_R, 0.75f);
    EXPECT_EQ(s.BV[0].TYPE_COUV, 4);
    EXPECT_EQ(s.BV[0].TYPE_LIT, 2);
    EXPECT_EQ(s.UNITE, 25.0f);
    EXPECT_EQ(s.TC_BV + s.TC_SB, 0);
    EXPECT_EQ(s.ETAT_GEO, GeoMode::Outline);
    EXPECT_EQ(s.generation, generation + 1);

    EXPECT_EQ(s.FICH_PLU, "/data/storm.PLU");
    EXPECT_EQ(s.SOM_P_BRUTE, 30);
}

TEST(Defaults, TwoStatesSideBySideNeverInterfere) {
    TextTable table;
    table.OUVRE_TEXTES(write_table("full.tbl", default_records()).string());
    ProjectState a = studied_state();
    ProjectState b = studied_state();
    // a reads the full table while b reads none, so anything shared between the two states would
    // show up as b taking a's values.
    const TextTable none;
    INIT_ETAT(a, table);
    INIT_ETAT(b, none);
    reset_catchment(a, table);
    PLUIE_DEFAUT(a);

    // The expected b: the same studied state given only INIT_ETAT with no table.
    const ProjectState untouched = [&] {
        ProjectState s = studied_state();
        INIT_ETAT(s, none);
        return s;
    }();
    EXPECT_EQ(a.UNITE, 25.0f);
    EXPECT_EQ(b.UNITE, untouched.UNITE);
    // INIT_ETAT with no table keeps b's outline and file name, so the catchment survives; only
    // reset_catchment, called on a, clears it.
    EXPECT_EQ(b.NB_CONTOUR, 3);
    EXPECT_EQ(b.PTS_CONTOUR, untouched.PTS_CONTOUR);
    EXPECT_EQ(b.SOM_P_BRUTE, 0);  // its own INIT_ETAT reset its rain
    EXPECT_EQ(b.FICH_BSN, "/data/valley.BSN");
    EXPECT_EQ(b.generation, untouched.generation);
    EXPECT_EQ(b.COEF_COUV, untouched.COEF_COUV);
}

}  // namespace
}  // namespace kalven
