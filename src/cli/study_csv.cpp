// The study's time series as CSV for a spreadsheet: one row per hydrograph step.
#include "cli/study.h"

#include <algorithm>

#include "cli/float_text.h"
#include "core/runoff/rain_units.h"

namespace kalven::cli {

namespace {

// Beyond its last element a hydrograph or kernel is 0: each ends with its trimmed zero.
float at(const std::vector<float>& series, std::size_t j) { return j < series.size() ? series[j] : 0.0f; }

// Net rain intensity (mm/h) over hydrograph step j: rain step i covers steps r (i - 1) .. r i - 1.
float net_rain_mm_h(const ProjectState& s, int32_t pas_hyd, std::size_t j) {
    const int32_t dt = rain_step_s(s);
    if (pas_hyd <= 0 || dt <= 0) return 0.0f;
    const std::size_t per_rain_step = std::size_t(dt / pas_hyd);
    if (per_rain_step == 0) return 0.0f;
    const std::size_t i = j / per_rain_step + 1;
    if (i > std::size_t(NB_PAS_PLUIE)) return 0.0f;
    return float(s.P_NETTE[i]) * mm_h_per_unit(s);
}

}  // namespace

std::string study_csv(const ProjectState& s, int32_t pas_hyd) {
    const std::size_t rows =
        std::max({s.HTOT_BV.size(), s.HTOT_SB.size(), s.CONV_BV.size(), s.CONV_SB.size()});
    std::string out = "time_s,HTOT_BV,HTOT_SB,CONV_BV,CONV_SB,P_NETTE_mm_h\n";
    for (std::size_t j = 0; j < rows; ++j) {
        out += std::to_string(int64_t(j) * pas_hyd) + "," + float_text(at(s.HTOT_BV, j)) + "," +
               float_text(at(s.HTOT_SB, j)) + "," + float_text(at(s.CONV_BV, j)) + "," +
               float_text(at(s.CONV_SB, j)) + "," + float_text(net_rain_mm_h(s, pas_hyd, j)) + "\n";
    }
    return out;
}

}  // namespace kalven::cli
