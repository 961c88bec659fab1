#include "core/runoff/resampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/runoff/rain_fixture.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven {
namespace {

// A triangular unit hydrograph over a longest travel time of 1000 s (step 30 s).
ProjectState triangle_state(int16_t rain_step) {
    ProjectState s = test::rain_state();
    s.PAS_PLUIE = rain_step;
    s.UNITE = 10.0f;
    s.BV[0].NB_MAILLES = 500;
    s.TC_BV = 1000;
    const int n = 1000 / PAS_ROND(1000) + 1;
    s.HU_BV.assign(n + 1, 0.0f);
    for (int k = 1; k <= n; ++k) s.HU_BV[k] = 7.3f * static_cast<float>(std::min(k, n - k));
    return s;
}

// Volume of a kernel as the scaling measures it (litres per mm).
float kernel_volume(const std::vector<float>& v, int32_t dg) {
    const std::size_t n = v.size() - 2;
    float sum = 0.0f;
    for (std::size_t i = 1; i <= n; ++i) sum += v[i];
    return (sum + 0.25f * (v[1] + v[n])) * static_cast<float>(dg);
}

std::size_t last_positive(const std::vector<float>& v) {
    std::size_t i = v.size() - 1;
    while (i > 0 && !(v[i] > 0.0f)) --i;
    return i;
}

TEST(Interpolation, RoundsOrdinatesAndRepeatsTheLast) {
    std::vector<float> out(7);
    interpolate_ordinates({5.0f, 2.4f, 7.6f}, 10, 4, out);  // ordinate 0 counts as 0 all the same
    const std::vector<float> expected = {0.0f, 0.8f, 1.6f, 3.2f, 5.6f, 8.0f, 8.0f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST(SCurve, ResponseToOneRainStep) {
    const std::vector<float> s_curve = COURBE_S({0.0f, 1.0f, 2.0f, 1.0f});
    EXPECT_EQ(s_curve, (std::vector<float>{0.0f, 1.0f, 3.0f, 4.0f}));
    // Span 3 x 10 s + 20 s = 50 s, 5 steps of 10 s; the S-curve minus itself two steps later.
    EXPECT_EQ(HU_COURBE_S(s_curve, 10, 10, 20), (std::vector<float>{0.0f, 1.0f, 3.0f, 3.0f, 1.0f, 0.0f}));
}

TEST(HuPasHyd, PathChosenByThreeTenthsOfTheUnitStep) {
    const struct {
        int32_t dg;
        bool interpolated;
    } cases[] = {{5, true}, {8, true}, {9, false}, {10, false}, {60, false}};
    for (const auto& c : cases) {
        ProjectState s = triangle_state(7);  // rain step 3600 s
        const int32_t du = PAS_ROND(s.TC_BV);
        HU_PAS_HYD(s, c.dg);
        std::vector<float> raw(static_cast<std::size_t>(s.TC_BV / c.dg + 2), 0.0f);
        if (c.interpolated) {
            interpolate_ordinates(s.HU_BV, du, c.dg, raw);
        } else {
            raw = HU_COURBE_S(COURBE_S(s.HU_BV), du, c.dg, 3600);
        }
        // The kernel is the chosen shape, scaled.
        const std::size_t last = last_positive(s.CONV_BV);
        ASSERT_EQ(last, last_positive(raw)) << "dg " << c.dg;
        const float scale = s.CONV_BV[1] / raw[1];
        for (std::size_t i = 1; i <= last; ++i) EXPECT_NEAR(s.CONV_BV[i], scale * raw[i], 1e-4f * s.CONV_BV[i]) << i;
        // The S-curve path spreads the rain over one rain step: wider, lower.
        const float span_s = static_cast<float>(last * static_cast<std::size_t>(c.dg));
        if (c.interpolated) {
            EXPECT_LE(span_s, 1020.0f);
        } else {
            EXPECT_GT(span_s, 3600.0f);
        }
    }
}

TEST(HuPasHyd, KernelCarriesOneMillimetreOnBothPaths) {
    for (const int32_t dg : {4, 8, 10, 30, 120}) {
        ProjectState s = triangle_state(3);
        HU_PAS_HYD(s, dg);
        ASSERT_GE(s.CONV_BV.size(), 3u);
        EXPECT_EQ(s.CONV_BV.front(), 0.0f);
        EXPECT_EQ(s.CONV_BV.back(), 0.0f);
        EXPECT_GT(s.CONV_BV[s.CONV_BV.size() - 2], 0.0f);
        EXPECT_NEAR(kernel_volume(s.CONV_BV, dg), catchment_litres_per_mm(s), 1e-5f * catchment_litres_per_mm(s))
            << "dg " << dg;
    }
}

TEST(HuPasHyd, SubBasinKernelFollowsItsOwnHydrograph) {
    ProjectState s = triangle_state(3);
    HU_PAS_HYD(s, 10);
    EXPECT_EQ(s.CONV_SB, std::vector<float>(1, 0.0f));  // no travel time with sub-basins
    s.TC_SB = s.TC_BV;
    s.HU_SB = s.HU_BV;
    HU_PAS_HYD(s, 10);
    EXPECT_EQ(s.CONV_SB, s.CONV_BV);
}

TEST(HuNorme, KernelWithNoPositiveOrdinateBecomesZero) {
    ProjectState s = triangle_state(3);
    std::fill(s.HU_BV.begin(), s.HU_BV.end(), 0.01f);  // even the S-curve rounds to 0
    for (const int32_t dg : {5, 60}) {
        HU_PAS_HYD(s, dg);
        EXPECT_EQ(s.CONV_BV, std::vector<float>(1, 0.0f)) << "dg " << dg;
    }
}

}  // namespace
}  // namespace kalven
