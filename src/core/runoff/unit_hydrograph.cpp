#include "core/runoff/unit_hydrograph.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/geometry/travel_times.h"
#include "core/runoff/time_steps.h"

namespace kalven {

namespace {

// Bin of a travel time of `steps` unit-hydrograph steps: the nearest whole number,
// halves to even, kept within 0..n; a NaN time counts as 0 and an infinite one
// (a zero velocity) as n. Below 2^23, adding and taking back 2^23 rounds exactly
// as nearbyint does, without its library call.
std::size_t bin_of(float steps, std::size_t n) {
    if (!(steps >= 0.0f)) return 0;
    if (!(steps < static_cast<float>(n))) return n;
    return static_cast<std::size_t>((steps + 0x1p23f) - 0x1p23f);
}

// Cells per bin (step 4). Neighbouring cells mostly share a bin, so the current
// run is counted in a register rather than through memory.
std::vector<int32_t> cells_per_bin(const ProjectState& state, bool alone, int32_t du, int32_t n) {
    std::vector<int32_t> counts(static_cast<std::size_t>(n) + 1, 0);
    const VelocityTables v = velocity_tables(state);
    const auto step_s = static_cast<float>(du);
    std::size_t run_bin = 0;
    int32_t run = 0;
    for (int c = 1; c <= state.BV[0].NB_MAILLES; ++c) {
        const float t = alone ? travel_time_alone(state, v, c) : travel_time_with_subbasins(state, v, c);
        const std::size_t bin = bin_of(t * state.UNITE / step_s, static_cast<std::size_t>(n));
        if (bin != run_bin) {
            counts[run_bin] += run;
            run_bin = bin;
            run = 0;
        }
        ++run;
    }
    counts[run_bin] += run;
    return counts;
}

// Step 4 of the time-area method: each cell's 1 mm, b = 4 UNITE^2 / du l/s, is
// added to its bin. Every cell adds the same b, so a bin of m cells holds the
// m-th running sum of b: the same float as adding b cell by cell.
std::vector<float> time_area_bins(const ProjectState& state, bool alone, int32_t du, int32_t n) {
    const std::vector<int32_t> counts = cells_per_bin(state, alone, du, n);
    const float cell_l_s = cell_area_m2(state) / static_cast<float>(du);
    std::vector<float> running(static_cast<std::size_t>(*std::max_element(counts.begin(), counts.end())) + 1, 0.0f);
    for (std::size_t m = 1; m < running.size(); ++m) running[m] = running[m - 1] + cell_l_s;
    std::vector<float> bins(counts.size());
    for (std::size_t k = 0; k < counts.size(); ++k) bins[k] = running[static_cast<std::size_t>(counts[k])];
    return bins;
}

struct Smoothed {
    float sum = 0.0f;   // S, l/s
    float peak = 0.0f;  // M, l/s
};

// Steps 5 and 6: a two-point running mean over bins 1..n, then a 1-2-1 weighting
// of bins 1..n-1 (bin n keeps its mean); S and M are taken over bins 1..n-1.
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
    // Step 7: scale to 1 mm on the catchment; bin n is outside S.
    const float litres_per_s = static_cast<float>(state.BV[0].NB_MAILLES) * (cell_area_m2(state) / static_cast<float>(du));
    const float factor = smoothed.sum != 0.0f ? litres_per_s / smoothed.sum : 0.0f;
    std::vector<float>& hydrograph = alone ? state.HU_BV : state.HU_SB;
    hydrograph.assign(bins.size(), 0.0f);
    for (std::size_t k = 1; k < bins.size(); ++k) hydrograph[k] = factor * bins[k];
    (alone ? state.QMAX_HU_BV : state.QMAX_HU_SB) = factor * smoothed.peak;
}

}  // namespace kalven
