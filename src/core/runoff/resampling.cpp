#include "core/runoff/resampling.h"

#include <algorithm>
#include <cmath>

#include "core/runoff/rain_units.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven {

namespace {

int64_t nearest(double value) {
    return static_cast<int64_t>(std::nearbyint(value));
}

// The smallest count of steps whose span covers span_s: nearest, plus one when short.
int64_t steps_covering(int64_t span_s, int32_t step_s) {
    const int64_t count = nearest(static_cast<double>(span_s) / step_s);
    return span_s > count * step_s ? count + 1 : count;
}

// A kernel of 0..nearest(TC / dg + 1), all 0; the single element 0 when TC is 0.
std::vector<float> empty_kernel(int32_t longest_s, int32_t dg) {
    if (longest_s == 0) return std::vector<float>(1, 0.0f);
    const int64_t last = nearest(static_cast<double>(longest_s) / dg + 1.0);
    return std::vector<float>(static_cast<std::size_t>(std::max<int64_t>(last, 0)) + 1, 0.0f);
}

void resample_version(ProjectState& state, bool alone, int32_t dg) {
    const int32_t longest_s = alone ? state.TC_BV : state.TC_SB;
    std::vector<float>& kernel = alone ? state.CONV_BV : state.CONV_SB;
    kernel = empty_kernel(longest_s, dg);
    const int32_t du = PAS_ROND(longest_s);
    if (0.3 * du > dg) {
        HU_INTERP(state, alone, du, dg);
    } else {
        const std::vector<float> g =
            HU_COURBE_S(COURBE_S(alone ? state.HU_BV : state.HU_SB), du, dg, rain_step_s(state));
        if (g.size() > kernel.size()) kernel.resize(g.size(), 0.0f);
        std::copy(g.begin(), g.end(), kernel.begin());
    }
    HU_NORME(state, alone, dg);
}

}  // namespace

std::vector<float> COURBE_S(const std::vector<float>& unit_hydrograph) {
    std::vector<float> s_curve(unit_hydrograph.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < unit_hydrograph.size(); ++i) {
        total += unit_hydrograph[i];
        s_curve[i] = total;
    }
    return s_curve;
}

void interpolate_ordinates(const std::vector<float>& ordinates, int32_t du, int32_t dg, std::vector<float>& out) {
    if (out.empty()) return;
    out[0] = 0.0f;
    if (ordinates.empty() || du <= 0) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    std::vector<float> whole(ordinates.size());
    for (std::size_t k = 0; k < ordinates.size(); ++k) whole[k] = std::nearbyint(ordinates[k]);
    const auto last = static_cast<int64_t>(whole.size()) - 1;
    for (std::size_t i = 1; i < out.size(); ++i) {
        const int64_t x = static_cast<int64_t>(i) * dg;
        const int64_t j = (x + du - 1) / du;  // x lies on ((j-1) du, j du]
        const float below = j - 1 == 0 ? 0.0f : whole[std::min(j - 1, last)];
        const float above = whole[std::min(j, last)];
        const auto into_segment = static_cast<float>(x - (j - 1) * du);
        out[i] = below + (above - below) * into_segment / static_cast<float>(du);
    }
}

void HU_INTERP(ProjectState& state, bool alone, int32_t du, int32_t dg) {
    interpolate_ordinates(alone ? state.HU_BV : state.HU_SB, du, dg, alone ? state.CONV_BV : state.CONV_SB);
}

std::vector<float> HU_COURBE_S(const std::vector<float>& s_curve, int32_t du, int32_t dg, int32_t dt) {
    if (s_curve.empty() || du <= 0 || dg <= 0) return std::vector<float>(1, 0.0f);
    // Span of the S-curve plus one rain step (s). Beyond its end the S-curve stays
    // at its last value, which the interpolation repeats by itself.
    const int64_t span_s = static_cast<int64_t>(s_curve.size() - 1) * du + std::max(dt, 0);
    const int64_t count = steps_covering(span_s, dg);
    std::vector<float> g(static_cast<std::size_t>(count) + 1, 0.0f);
    interpolate_ordinates(s_curve, du, dg, g);
    const int64_t delay = nearest(static_cast<double>(dt) / dg);  // one rain step, in steps of dg
    std::vector<float> result(g.size(), 0.0f);
    for (int64_t k = 1; k < count; ++k) {
        result[k] = k - delay > 0 ? g[k] - g[k - delay] : g[k];
    }
    return result;
}

void HU_NORME(ProjectState& state, bool alone, int32_t dg) {
    std::vector<float>& kernel = alone ? state.CONV_BV : state.CONV_SB;
    std::size_t n = kernel.empty() ? 0 : kernel.size() - 1;  // last positive ordinate, from 1
    while (n >= 1 && !(kernel[n] > 0.0f)) --n;
    if (n == 0 || dg <= 0) {
        kernel.assign(1, 0.0f);
        return;
    }
    kernel.resize(n + 2);
    kernel[n + 1] = 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 1; i <= n; ++i) sum += kernel[i];
    // Litres of 1 mm on the catchment over the kernel's volume; a quarter of the
    // first and last ordinates stands for the ends of the trapezoids.
    const float volume = (sum + 0.25f * (kernel[1] + kernel[n])) * static_cast<float>(dg);
    if (!(volume > 0.0f) || !std::isfinite(volume)) {
        kernel.assign(1, 0.0f);
        return;
    }
    const float factor = catchment_litres_per_mm(state) / volume;
    for (std::size_t i = 1; i <= n; ++i) kernel[i] = factor * kernel[i];
}

void HU_PAS_HYD(ProjectState& state, int32_t dg) {
    if (dg <= 0) {
        state.CONV_BV.assign(1, 0.0f);
        state.CONV_SB.assign(1, 0.0f);
        return;
    }
    resample_version(state, true, dg);
    if (state.TC_SB == 0) {
        state.CONV_SB.assign(1, 0.0f);
        return;
    }
    resample_version(state, false, dg);
}

}  // namespace kalven
