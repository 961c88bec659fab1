// Any rain, parameters, scale, step and unit hydrograph keep the arrays consistent with their sums, finite, and never divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/runoff/convolution.h"
#include "core/runoff/losses.h"
#include "core/runoff/rain_fixture.h"
#include "core/runoff/resampling.h"
#include "core/runoff/scs_table.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/runoff/volumes.h"

namespace kalven {
namespace {

// NaN and infinity stand among the drawn parameters, distances and scales, so any of them reaching
// an output fails the finiteness checks.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

template <typename T, std::size_t N>
T pick(std::mt19937& random, const T (&choices)[N]) {
    // uniform_int_distribution includes its upper bound, hence N - 1.
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Steps are numbered from 1; element 0 is left out of the sum.
int sum_of_steps(const std::array<int16_t, NB_PAS_PLUIE + 1>& values) {
    int total = 0;
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) total += values[k];
    return total;
}

void expect_rain_consistent(const ProjectState& s) {
    EXPECT_EQ(s.SOM_P_BRUTE, sum_of_steps(s.P_BRUTE));
    EXPECT_EQ(s.SOM_PERTE_1, sum_of_steps(s.PERTE_1));
    EXPECT_EQ(s.SOM_PERTE_2, sum_of_steps(s.PERTE_2));
    EXPECT_EQ(s.SOM_PERTE_3, sum_of_steps(s.PERTE_3));
    EXPECT_EQ(s.SOM_P_NETTE, sum_of_steps(s.P_NETTE));
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        // The raw values drawn run from -32768 to 32767, so these bounds only hold if PLUIE_NETTE
        // brings raw rain back into 0 to 100.
        EXPECT_GE(s.P_BRUTE[k], 0);
        EXPECT_LE(s.P_BRUTE[k], 100);
        EXPECT_GE(s.P_NETTE[k], 0);
        // Net rain may exceed raw rain by one unit at most, leaving room for rounding.
        EXPECT_LE(s.P_NETTE[k], s.P_BRUTE[k] + 1);
    }
}

// Element 0 is 0, every ordinate finite and, unless the curve is a unit
// hydrograph (whose last ordinate stands outside its scaling), the last one 0.
void expect_curve(const std::vector<float>& v, bool ends_at_zero = true) {
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front(), 0.0f);
    if (ends_at_zero) {
        EXPECT_EQ(v.back(), 0.0f);
    }
    for (const float x : v) ASSERT_TRUE(std::isfinite(x));
}

void random_rain(std::mt19937& random, ProjectState& s) {
    const int16_t raw[] = {-32768, -5, 0, 1, 2, 5, 37, 99, 100, 101, 32767};
    const float parameters[] = {-1e30f, -5.0f, 0.0f, 0.5f, 2.5f, 7.0f, 50.0f, 99.99f, 100.0f, 150.0f, 1e30f, kNaN, kInf};
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) s.P_BRUTE[k] = pick(random, raw);
    for (float& p : s.PARAM_PERTE) p = pick(random, parameters);
    // Each index is drawn one below and one above its valid range: the fixture has 4 scales (0 to
    // 3) and 13 steps (0 to 12).
    s.METH_PERTE = static_cast<int16_t>(std::uniform_int_distribution<int>(-1, 4)(random));
    s.ECH_PLUIE = static_cast<int16_t>(std::uniform_int_distribution<int>(-1, 4)(random));
    s.PAS_PLUIE = static_cast<int16_t>(std::uniform_int_distribution<int>(-1, 13)(random));
}

// A catchment of a few cells at any distance, any scale, any known travel time.
void random_catchment(std::mt19937& random, ProjectState& s) {
    // Negative, zero and NaN distances test cells that travel no distance or an undefined one.
    const float distances[] = {-3.0f, 0.0f, 0.2f, 1.0f, 17.0f, 400.0f, 1400.0f, kNaN};
    const float unites[] = {-1.0f, 0.0f, 0.001f, 1.0f, 37.5f, 1000.0f, kNaN};
    // Zero appears twice, so an unknown longest travel time is drawn more often.
    const int32_t longest[] = {-10, 0, 0, 1, 59, 3600, 200000};
    const int cells = std::uniform_int_distribution<int>(0, 40)(random);
    // One dense-network point is counted and a second is present beyond it.
    s.RESEAU_DENSE.assign(2, PointDense{});
    s.RESEAU_DENSE[0].dist = 5.0f;
    s.NB_DENSE = 1;
    // Cell 0 is unused, so MAILLES holds cells + 1 entries; a draw of 0 cells leaves a catchment
    // with no cells.
    s.MAILLES.assign(static_cast<std::size_t>(cells) + 1, Maille{});
    for (int c = 1; c <= cells; ++c) s.MAILLES[c] = Maille{1, 1, pick(random, distances), 0};
    s.BV[0].NB_MAILLES = static_cast<int16_t>(cells);
    s.UNITE = pick(random, unites);
    s.TC_BV = pick(random, longest);
    s.TC_SB = pick(random, longest);
}

TEST(BadInput, RainArraysAlwaysMatchTheirSums) {
    // A fixed seed makes every failing run reproducible.
    std::mt19937 random(20261213);
    for (int run = 0; run < 3000; ++run) {
        ProjectState s = test::rain_state();
        random_rain(random, s);
        PLUIE_NETTE(s);
        expect_rain_consistent(s);
        // The SCS rows are checked only for NaN; infinity is not tested here.
        for (const ScsTableRow& row : scs_table_rows(s)) ASSERT_FALSE(std::isnan(row.step_runoff_mm));
        const RainVolumes v = rain_volumes(s);
        ASSERT_TRUE(std::isfinite(v.runoff_coefficient));
    }
}

TEST(BadInput, FloodStaysFiniteWhateverTheCatchment) {
    std::mt19937 random(7);
    for (int run = 0; run < 400; ++run) {
        ProjectState s = test::rain_state();
        // Cover, bed coefficients and slopes are fixed to plain values so only the catchment,
        // scale and rain vary.
        s.COEF_COUV.fill(0.0f);
        s.COEF_LIT.fill(20.0f);
        s.BV[0].PENTE_B = 1.0f;
        s.BV[0].PENTE_R = 0.5f;
        random_catchment(random, s);
        random_rain(random, s);
        PLUIE_NETTE(s);
        CALC_HU(s, true);
        CALC_HU(s, false);
        SCOPED_TRACE(run);
        // Unit hydrographs are not required to end at zero.
        expect_curve(s.HU_BV, false);
        expect_curve(s.HU_SB, false);
        const int32_t dg = CALC_PAS_HYD(s);
        // Even with an out-of-range rain step, the hydrograph step must stay positive for the
        // later divisions.
        ASSERT_GT(dg, 0);
        HU_PAS_HYD(s, dg);
        expect_curve(s.CONV_BV);
        expect_curve(s.CONV_SB);
        CONVOL(s, dg);
        expect_curve(s.HTOT_BV);
        expect_curve(s.HTOT_SB);
        ASSERT_TRUE(std::isfinite(s.QMAX_HTOT));
    }
}

TEST(BadInput, StepsOfNoLengthAndUncomputedKernels) {
    // With no scale factors, 50 units of rain convert to 0 mm, so even CN 80 yields no net rain.
    ProjectState s;  // no text table: no scale factors, no step lengths
    s.P_BRUTE.fill(50);
    s.METH_PERTE = static_cast<int16_t>(LossMethod::Scs);
    s.PARAM_PERTE[6] = 80.0f;
    PLUIE_NETTE(s);
    expect_rain_consistent(s);
    EXPECT_EQ(s.SOM_P_NETTE, 0);
    // A hydrograph step of 0 must not divide by zero.
    CONVOL(s, 0);
    expect_curve(s.HTOT_BV);
    // CALC_PAS_HYD gives a valid step here, but CONV_BV and CONV_SB were never filled.
    CONVOL(s, CALC_PAS_HYD(s));  // kernels never computed
    expect_curve(s.HTOT_BV);
    HU_PAS_HYD(s, 0);
    expect_curve(s.CONV_BV);
}

}  // namespace
}  // namespace kalven
