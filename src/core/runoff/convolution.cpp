/*
 * Superposes the kernel into HTOT_BV and, when TC_SB is set, into HTOT_SB. Each copy is scaled by
 * one rain step's net depth and shifted by that step's start, counted in hydrograph steps. The
 * peak is then recorded and the trailing zeros are trimmed.
 */
#include "core/runoff/convolution.h"

#include <cmath>
#include <vector>

#include "core/runoff/rain_units.h"

namespace kalven {

namespace {

int64_t nearest(double value) {
    return static_cast<int64_t>(std::nearbyint(value));
}

// Sum of the 20 shifted kernels, each scaled by its step's net depth (mm).
std::vector<float> convolve(const ProjectState& state, const std::vector<float>& kernel, int32_t dg) {
    const int32_t dt = rain_step_s(state);
    const float factor = mm_h_per_unit(state);
    const int64_t upper = static_cast<int64_t>(kernel.size()) - 1;
    // Long enough for the last step's shift plus the kernel: kernel 0..10, dt 600 and dg 300 give
    // (3000 + 11400) / 300 + 1 = 49, so 50 ordinates, and step 20 shifts by 38 to end at 48.
    const int64_t last = nearest((static_cast<double>(upper) * dg + 19.0 * dt) / dg + 1.0);
    std::vector<float> flood(static_cast<std::size_t>(std::max<int64_t>(last, 0)) + 1, 0.0f);
    for (int i = 1; i <= NB_PAS_PLUIE; ++i) {
        // Net rate times factor is mm/h, and times dt / 3600 hours it gives mm; the product is
        // widened to 64 bits first.
        const float depth_mm = factor * static_cast<float>(int64_t{state.P_NETTE[i]} * dt) / 3600.0f;
        const int64_t shift = nearest(static_cast<double>(i - 1) * dt / dg);
        if (shift < 0 || shift + upper >= static_cast<int64_t>(flood.size())) continue;
        float* out = flood.data() + shift;
        for (int64_t j = 0; j <= upper; ++j) out[j] = out[j] + depth_mm * kernel[j];
    }
    return flood;
}

float largest_ordinate(const std::vector<float>& flood, float start) {
    float largest = start;
    for (std::size_t j = 1; j < flood.size(); ++j) {
        if (flood[j] > largest) largest = flood[j];
    }
    return largest;
}

// Keeps one 0 after the last positive ordinate; the single element 0 when none is.
void trim(std::vector<float>& flood) {
    // Needs a nonempty vector, which convolve always returns; 0, 3, 5, 0, 0 becomes 0, 3, 5, 0,
    // and NaN counts as not positive.
    std::size_t last = flood.size() - 1;
    while (last >= 1 && !(flood[last] > 0.0f)) --last;
    flood.resize(last == 0 ? 1 : last + 2, 0.0f);
}

}  // namespace

void CONVOL(ProjectState& state, int32_t dg) {
    if (dg <= 0 || state.CONV_BV.empty()) {
        state.HTOT_BV.assign(1, 0.0f);
        state.HTOT_SB.assign(1, 0.0f);
        state.QMAX_HTOT = 0.0f;
        return;
    }
    state.HTOT_BV = convolve(state, state.CONV_BV, dg);
    state.QMAX_HTOT = largest_ordinate(state.HTOT_BV, 0.0f);
    trim(state.HTOT_BV);
    if (state.TC_SB == 0 || state.CONV_SB.empty()) {
        state.HTOT_SB.assign(1, 0.0f);
        return;
    }
    state.HTOT_SB = convolve(state, state.CONV_SB, dg);
    state.QMAX_HTOT = largest_ordinate(state.HTOT_SB, state.QMAX_HTOT);
    trim(state.HTOT_SB);
}

}  // namespace kalven
