#include "core/runoff/unit_hydrograph.h"

#include <cmath>
#include <vector>

#include "core/geometry/travel_times.h"
#include "core/runoff/time_steps.h"

namespace kalven {

namespace {

// The time-area histogram: each cell's 1 mm, spread over one step du (l/s), lands
// in the bin of its travel time, k = nint(t / du) kept within 0..n, in cell order.
std::vector<float> time_area_bins(const ProjectState& state, bool alone, int32_t du, int32_t n) {
    std::vector<float> bins(static_cast<std::size_t>(n) + 1, 0.0f);
    const float cell_l_s = cell_area_m2(state) / static_cast<float>(du);
    const VelocityTables v = velocity_tables(state);
    for (int c = 1; c <= state.BV[0].NB_MAILLES; ++c) {
        const float t = alone ? travel_time_alone(state, v, c) : travel_time_with_subbasins(state, v, c);
        const float k = std::nearbyint(t * state.UNITE / static_cast<float>(du));
        // A zero velocity gives an infinite time: the cell arrives last.
        const std::size_t bin = k >= 0.0f ? (k < static_cast<float>(n) ? static_cast<std::size_t>(k) : n) : 0;
        bins[bin] += cell_l_s;
    }
    return bins;
}

struct Smoothed {
    float sum = 0.0f;   // S, l/s
    float peak = 0.0f;  // M, l/s
};

// The two smoothings: a two-point running mean over bins 1..n, then a 1-2-1
// weighting of bins 1..n-1 (bin n keeps its mean); S and M are taken over
// bins 1..n-1. Bin 0 (cells arriving within half a step) counts as 0 on both
// passes, so those cells are left out here.
Smoothed smooth(std::vector<float>& bins) {
    const std::size_t n = bins.size() - 1;
    float before = 0.0f;  // bin k-1 as it was before this pass; bin 0 counts as 0
    for (std::size_t k = 1; k <= n; ++k) {
        const float original = bins[k];
        bins[k] = (original + before) / 2.0f;
        before = original;
    }
    Smoothed result;
    before = 0.0f;
    for (std::size_t k = 1; k + 1 <= n; ++k) {
        const float first_pass = bins[k];
        bins[k] = (2.0f * first_pass + before + bins[k + 1]) / 4.0f;
        before = first_pass;
        result.sum += bins[k];
        if (bins[k] > result.peak) result.peak = bins[k];
    }
    return result;
}

}  // namespace

void CALC_HU(ProjectState& state, bool alone) {
    int32_t& longest_s = alone ? state.TC_BV : state.TC_SB;
    if (longest_s == 0) TEMPS_CONC(state, alone);
    const int32_t du = PAS_ROND(longest_s);
    const int32_t n = longest_s > 0 ? longest_s / du + 1 : 1;
    std::vector<float> bins = time_area_bins(state, alone, du, n);
    const Smoothed smoothed = smooth(bins);
    // Scaled so that bins 1..n-1 carry 1 mm on the whole catchment, also the
    // cells of bin 0 that the smoothing dropped; bin n stays outside the sum.
    const float litres_per_s =
        static_cast<float>(state.BV[0].NB_MAILLES) * (cell_area_m2(state) / static_cast<float>(du));
    const float factor = smoothed.sum != 0.0f ? litres_per_s / smoothed.sum : 0.0f;
    std::vector<float>& hydrograph = alone ? state.HU_BV : state.HU_SB;
    hydrograph.assign(bins.size(), 0.0f);
    for (std::size_t k = 1; k < bins.size(); ++k) hydrograph[k] = factor * bins[k];
    (alone ? state.QMAX_HU_BV : state.QMAX_HU_SB) = factor * smoothed.peak;
}

}  // namespace kalven
