// The study's results as JSON, with the system's names for every value the windows show.
#include "cli/study.h"

#include <cstdio>

#include "cli/float_text.h"
#include "core/characteristics/basin_area.h"
#include "core/characteristics/shape_indices.h"
#include "core/characteristics/velocities.h"
#include "core/runoff/rain_units.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/volumes.h"

namespace kalven::cli {

namespace {

using OJson = nlohmann::ordered_json;

// Each element goes through float_json, as the single float fields below do.
OJson floats(const std::vector<float>& values) {
    OJson out = OJson::array();
    for (float v : values) out.push_back(float_json(v));
    return out;
}

// The 20 rain steps 1..20 of an array indexed from 1.
OJson steps(const std::array<int16_t, NB_PAS_PLUIE + 1>& values) {
    OJson out = OJson::array();
    // Slot 0 is left out, so values[1]..values[NB_PAS_PLUIE] become elements 0..NB_PAS_PLUIE - 1.
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) out.push_back(values[std::size_t(k)]);
    return out;
}

// The low byte is printed first, so 0x0000FF gives "#ff0000" and 0xFF0000 gives "#0000ff".
std::string colour_text(int32_t bgr) {
    // Seven characters plus the terminator fit exactly, since each masked byte takes two hex
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return text;
}

// Lists one basin record's slopes, cover and bed types, velocities and sizes, both in grid units
// and in metres through UNITE. catchment() treats record 0's cell count and network length as the
// whole catchment's.
OJson basin(const ProjectState& s, int i) {
    const BasinRecord& bv = s.BV[std::size_t(i)];
    OJson out{{"number", i},
              {"PENTE_B", float_json(bv.PENTE_B)},
              {"PENTE_R", float_json(bv.PENTE_R)},
              {"TYPE_COUV", bv.TYPE_COUV},
              {"TYPE_LIT", bv.TYPE_LIT},
              {"V_BASSIN", float_json(V_BASSIN(s, i))},
              {"V_LIT", float_json(V_LIT(s, i))},
              {"NB_MAILLES", bv.NB_MAILLES},
              {"area_m2", basin_area_m2(bv, s.UNITE)},
              {"LONG_RESEAU", float_json(bv.LONG_RESEAU)},
              {"network_length_m", float_json(bv.LONG_RESEAU * s.UNITE)}};
    // Record 0 stops here, with no ACTIF, outlet or colour entries.
    if (i == 0) return out;
    // PT_EXUT indexes RESEAU_DENSE, so the outlet is given as that resampled point's coordinates.
    const PointDense& outlet = s.RESEAU_DENSE[std::size_t(bv.PT_EXUT)];
    // ACTIF is compared with VRAI, as CHEM_OK is below, and written as a JSON boolean.
    out["ACTIF"] = bv.ACTIF == VRAI;
    out["PT_EXUT"] = bv.PT_EXUT;
    out["outlet"] = OJson::array({float_json(outlet.x), float_json(outlet.y)});
    out["COULEUR"] = colour_text(bv.COULEUR);
    return out;
}

// area_grid_units2 is 4 per cell, so 250 cells give 1000; area_m2 scales this by UNITE squared.
OJson catchment(const ProjectState& s) {
    const ShapeIndices indices = shape_indices(s);
    OJson basins = OJson::array();
    // Records 1..4 appear only when DEFINI is nonzero, while record 0 always appears, so the array
    // holds 1 to 5 entries.
    for (int i = 0; i <= 4; ++i)
        if (i == 0 || s.BV[std::size_t(i)].DEFINI != 0) basins.push_back(basin(s, i));
    return OJson{{"file", s.FICH_BSN},
                 {"COMMENT_BSN", s.COMMENT_BSN},
                 {"UNITE", float_json(s.UNITE)},
                 {"cells", s.BV[0].NB_MAILLES},
                 {"area_grid_units2", 4 * int32_t(s.BV[0].NB_MAILLES)},
                 {"area_m2", basin_area_m2(s.BV[0], s.UNITE)},
                 {"PERIMETRE", float_json(s.PERIMETRE)},
                 {"perimeter_m", float_json(s.PERIMETRE * s.UNITE)},
                 {"CG_X", float_json(s.CG_X)},
                 {"CG_Y", float_json(s.CG_Y)},
                 {"LONG_RESEAU", float_json(s.BV[0].LONG_RESEAU)},
                 {"NB_NOEUDS", s.NB_NOEUDS},
                 {"NB_DENSE", s.NB_DENSE},
                 {"CHEM_OK", s.CHEM_OK == VRAI},
                 {"shape_indices", {{"gravelius", indices.gravelius}, {"horton", indices.horton}, {"miller", indices.miller}}},
                 {"basins", basins}};
}

// Gives each unit hydrograph's TC, the PAS_ROND of that TC, its ordinates and its peak.
OJson unit_hydrograph(const ProjectState& s) {
    return OJson{{"TC_BV", s.TC_BV},
                 {"TC_SB", s.TC_SB},
                 {"step_BV_s", PAS_ROND(s.TC_BV)},
                 {"step_SB_s", PAS_ROND(s.TC_SB)},
                 {"HU_BV", floats(s.HU_BV)},
                 {"HU_SB", floats(s.HU_SB)},
                 {"QMAX_HU_BV", float_json(s.QMAX_HU_BV)},
                 {"QMAX_HU_SB", float_json(s.QMAX_HU_SB)}};
}

// The rain arrays keep their integer units, with mm_h_per_unit as the factor to mm/h. rain_volumes
// supplies the raw and net totals in mm and the runoff coefficient. PARAM_PERTE is copied into a
// vector so that floats can list it.
OJson rain(const ProjectState& s) {
    const RainVolumes volumes = rain_volumes(s);
    return OJson{{"file", s.FICH_PLU},
                 {"COMMENT_PLU", s.COMMENT_PLU},
                 {"PAS_PLUIE", s.PAS_PLUIE},
                 {"step_s", rain_step_s(s)},
                 {"ECH_PLUIE", s.ECH_PLUIE},
                 {"mm_h_per_unit", float_json(mm_h_per_unit(s))},
                 {"METH_PERTE", s.METH_PERTE},
                 {"PARAM_PERTE", floats(std::vector<float>(s.PARAM_PERTE.begin(), s.PARAM_PERTE.end()))},
                 {"P_BRUTE", steps(s.P_BRUTE)},
                 {"PERTE_1", steps(s.PERTE_1)},
                 {"PERTE_2", steps(s.PERTE_2)},
                 {"PERTE_3", steps(s.PERTE_3)},
                 {"P_NETTE", steps(s.P_NETTE)},
                 {"SOM_P_BRUTE", s.SOM_P_BRUTE},
                 {"SOM_PERTE_1", s.SOM_PERTE_1},
                 {"SOM_PERTE_2", s.SOM_PERTE_2},
                 {"SOM_PERTE_3", s.SOM_PERTE_3},
                 {"SOM_P_NETTE", s.SOM_P_NETTE},
                 {"raw_mm", float_json(volumes.raw_mm)},
                 {"net_mm", float_json(volumes.net_mm)},
                 {"runoff_coefficient", float_json(volumes.runoff_coefficient)}};
}

}  // namespace

// ordered_json keeps the keys in the order catchment, unit_hydrograph, rain, hydrograph. PAS_HYD
// is taken from the caller as compute_study returns it, and the state is only read.
nlohmann::ordered_json study_json(const ProjectState& s, int32_t pas_hyd) {
    return OJson{{"catchment", catchment(s)},
                 {"unit_hydrograph", unit_hydrograph(s)},
                 {"rain", rain(s)},
                 {"hydrograph",
                  {{"PAS_HYD", pas_hyd},
                   {"CONV_BV", floats(s.CONV_BV)},
                   {"CONV_SB", floats(s.CONV_SB)},
                   {"HTOT_BV", floats(s.HTOT_BV)},
                   {"HTOT_SB", floats(s.HTOT_SB)},
                   {"QMAX_HTOT", float_json(s.QMAX_HTOT)}}}};
}

}  // namespace kalven::cli
