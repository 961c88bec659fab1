/*
 * Fills the project state with its start-up values, taking numbers and labels from a TextTable by
 * record and field. INIT_ETAT runs the helpers in a fixed order: coefficients, catchment and
 * channel defaults, rain steps and scales, then PLUIE_DEFAUT and fixed constants. reset_catchment
 * and clear_channel shrink each geometry table to one entry with bound 0, the shape the catchment
 * file code checks for. type_from keeps every type read from the table inside its coefficient
 * table.
 */
#include "core/state/defaults.h"

#include "core/text/decimal.h"

#include <algorithm>

namespace kalven {
namespace {

constexpr int16_t kLastType = NB_TYPES - 1;  // land-cover and bed types run 0..14
constexpr int16_t kLastChannelShape = 2;

// Types are indices into the coefficient tables: a faulty table must not point outside them.
int16_t type_from(const TextTable& table, int16_t record, int16_t field, int16_t last) {
    // Clamping to 0..last turns a value of 20 into 14 and a value of -3 into 0 for land-cover and
    // bed types.
    return std::clamp<int16_t>(round_int16(table.number(record, field)), 0, last);
}

float number_of(const TextTable& table, int16_t record, int16_t field) {
    return static_cast<float>(table.number(record, field));
}

// UNITE and the slopes and types of the whole catchment, at start and after New.
void catchment_defaults(ProjectState& state, const TextTable& table) {
    state.UNITE = number_of(table, 32, 1);
    BasinRecord& bv = state.BV[0];
    bv.TYPE_COUV = type_from(table, 32, 4, kLastType);
    bv.TYPE_LIT = type_from(table, 51, 3, kLastType);
    bv.PENTE_B = number_of(table, 32, 2);
    bv.PENTE_R = number_of(table, 51, 1);
}

void coefficients(ProjectState& state, const TextTable& table) {
    for (int16_t i = 0; i < NB_TYPES; ++i) {
        // Cover coefficients come from records 33..47 and bed coefficients from records 52..66,
        // field 2, one record per type.
        state.COEF_COUV[i] = number_of(table, static_cast<int16_t>(33 + i), 2);
        state.COEF_LIT[i] = number_of(table, static_cast<int16_t>(52 + i), 2);
    }
}

void channel_defaults(ProjectState& state, const TextTable& table) {
    state.MORPH_CANAL = type_from(table, 630, 3, kLastChannelShape);
    state.LIT_CANAL = type_from(table, 51, 3, kLastType);
    // LIT_CANAL is clamped to 0..14, so the record read here is 52..66, the same as the bed
    // coefficients.
    state.COEF_LIT_CANAL = number_of(table, static_cast<int16_t>(52 + state.LIT_CANAL), 2);
}

// The 13 rain time steps: 91/2 and 91/3, then label/seconds pairs in fields
// 1-2, 3-4, 5-6 and 7-8 of records 92 to 94.
void rain_steps(ProjectState& state, const TextTable& table) {
    state.PAS_PLUIE_TX[0] = table.TEXTE(91, 2);
    state.PAS_PLUIE_S[0] = round_int32(table.number(91, 3));
    // i runs from 1 to 12 over three records of four pairs. For example, record 93, field 5 gives
    // step 1 + 4 + 2 = 7, with its seconds in field 6.
    std::size_t i = 1;
    for (int16_t record = 92; record <= 94; ++record) {
        for (int16_t field = 1; field <= 7; field += 2, ++i) {
            state.PAS_PLUIE_TX[i] = table.TEXTE(record, field);
            state.PAS_PLUIE_S[i] = round_int32(table.number(record, static_cast<int16_t>(field + 1)));
        }
    }
}

void rain_scales(ProjectState& state) {
    // Each scale pairs with the display format at the same index.
    state.FACT_PLUIE = {0.01f, 0.1f, 1.0f, 10.0f};  // mm per bar unit
    state.FMT_PLUIE = {"0.00", "0.0", "0", "# ##0"};
}

}  // namespace

void build_filters(ProjectState& state, const TextTable& table) {
    state.FILTRE_BSN = table.TEXTE(13, 1) + "(*.BSN)|*.BSN|";
    state.FILTRE_PLU = table.TEXTE(13, 2) + "(*.PLU)|*.PLU|";
    state.FILTRE_TXT = table.TEXTE(13, 3) + "(*.TXT)|*.TXT|";
    state.FILTRE_TOUS = table.TEXTE(13, 4) + "(*.*)|*.*|";
}

void INIT_ETAT(ProjectState& state, const TextTable& table) {
    coefficients(state, table);
    catchment_defaults(state, table);
    channel_defaults(state, table);
    state.COMMENT_BSN.clear();
    rain_steps(state, table);
    rain_scales(state);
    state.COMMENT_PLU.clear();
    // This runs after the steps are loaded, and it selects step index 3 and scale index 2 by
    // default.
    PLUIE_DEFAUT(state);
    state.PAS_RONDS = {1,   2,   3,    5,    10,   15,   30,    60,    120,   180,
                       300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};  // seconds
    state.CHEM_OK = VRAI;
    state.COUL_ISO = {0x0000FFFF, 0x00FFFF00, 0x0000FF00, 0x00404080, 0x000000FF, 0x00FF8080,
                      0x00FF00FF, 0x0000C000, 0x00808080, 0,          0};
    state.NB_DENSE = 0;
    // A single entry gives index 0 for bound 0, so the table holds its bound.
    state.RESEAU_DENSE.assign(1, PointDense{});
}

void PLUIE_DEFAUT(ProjectState& state) {
    state.PAS_PLUIE = 3;
    state.ECH_PLUIE = 2;
    state.P_BRUTE.fill(0);
    state.PERTE_1.fill(0);
    state.PERTE_2.fill(0);
    state.PERTE_3.fill(0);
    state.P_NETTE.fill(0);
    state.SOM_P_BRUTE = state.SOM_PERTE_1 = state.SOM_PERTE_2 = state.SOM_PERTE_3 = state.SOM_P_NETTE = 0;
    state.METH_PERTE = 0;
    state.PARAM_PERTE.fill(0.0f);
}

void reset_catchment(ProjectState& state, const TextTable& table) {
    state.FICH_BSN.clear();

    state.GEO_FINIE = FAUX;
    state.CHEM_OK = VRAI;
    state.NB_CONTOUR = 0;
    // Each table is cut to one empty entry with bound 0, so the file code's bound check still
    // passes.
    state.PTS_CONTOUR.assign(1, PointContour{});
    state.BV[0].NB_MAILLES = 0;
    state.MAILLES.assign(1, Maille{});

    catchment_defaults(state, table);

    state.COMMENT_BSN.clear();
    state.PERIMETRE = state.CG_X = state.CG_Y = 0.0f;
    state.NB_NOEUDS = 0;
    state.NOEUDS.assign(1, Noeud{});
    clear_channel(state);

    // This loop also covers BV[0], whose length and cell count return to 0. DEFINI and ACTIF at 0
    // mark every sub-basin as deleted.
    for (BasinRecord& bv : state.BV) {
        bv.DEFINI = 0;
        bv.ACTIF = 0;
        bv.NB_MAILLES = 0;
        bv.LONG_RESEAU = 0.0f;
    }

    state.NB_DENSE = 0;
    state.RESEAU_DENSE.assign(1, PointDense{});
    state.TC_SB = state.TC_BV = 0;
    // The geometry returns to outline drawing, and the generation moves on as it does after a
    // load.
    state.ETAT_GEO = GeoMode::Outline;
    ++state.generation;
}

void clear_channel(ProjectState& state) {
    state.NB_PT_CANAL = 0;
    // The single entry matches bound 0, as with the other tables.
    state.PT_CANAL.assign(1, PointCanal{});
    state.CANAL_FINI = FAUX;
}

}  // namespace kalven
