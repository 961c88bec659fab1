// The whole runoff chain on a drawn catchment: unit hydrographs, net rain, hydrograph step, kernels, flood.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/runoff/flood_chain.h"
#include "core/runoff/loss_parameters.h"
#include "core/runoff/losses.h"
#include "core/runoff/rain_fixture.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

struct ChainCase {
    float unite;        // m per grid unit
    int16_t rain_step;  // index of the rain time step
};

class Chain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chain, FloodCarriesTheNetRainOnTheCatchment) {
    ProjectState s = test::square_catchment();
    test::set_rain_units(s);
    s.UNITE = GetParam().unite;
    s.PAS_PLUIE = GetParam().rain_step;
    test::set_raw_rain(s, {10, 40, 80, 100, 60, 30, 0, 20});
    s.METH_PERTE = static_cast<int16_t>(LossMethod::W);
    s.PARAM_PERTE[kWLostShare] = 40.0f;
    PLUIE_NETTE(s);
    CALC_HU(s, true);
    CALC_HU(s, false);

    const int32_t dt = s.PAS_PLUIE_S[s.PAS_PLUIE];
    const int32_t dg = run_flood_chain(s, FloodStart::Resample);
    ASSERT_EQ(dt % dg, 0);

    const double net_mm = double(s.SOM_P_NETTE) * s.FACT_PLUIE[s.ECH_PLUIE] * dt / 3600.0;
    const double litres = net_mm * catchment_litres_per_mm(s);
    const double flood_litres = std::accumulate(s.HTOT_BV.begin(), s.HTOT_BV.end(), 0.0) * dg;
    EXPECT_NEAR(flood_litres, litres, 0.03 * litres) << "dg " << dg << " du " << PAS_ROND(s.TC_BV);
    EXPECT_EQ(s.HTOT_SB, s.HTOT_BV);  // no active sub-basin
    EXPECT_EQ(s.QMAX_HTOT, *std::max_element(s.HTOT_BV.begin(), s.HTOT_BV.end()));
    EXPECT_EQ(s.HTOT_BV.back(), 0.0f);
    EXPECT_GT(s.HTOT_BV[s.HTOT_BV.size() - 2], 0.0f);
}

// From short steps on a large catchment (kernel by interpolation) to long steps
// on a small one (kernel by the S-curve).
INSTANTIATE_TEST_SUITE_P(ScalesAndSteps, Chain,
                         ::testing::Values(ChainCase{1000.0f, 0}, ChainCase{1000.0f, 3}, ChainCase{100.0f, 0},
                                           ChainCase{1.0f, 0}, ChainCase{1.0f, 7}, ChainCase{10.0f, 12}));

// Runs the chain after the attachment on a state that already holds its rain.
void run_chain(ProjectState& s) {
    PLUIE_NETTE(s);
    CALC_HU(s, true);
    CALC_HU(s, false);
    run_flood_chain(s, FloodStart::Resample);
}

TEST(Chain, TwoStudiesSideBySideDoNotInterfere) {
    ProjectState a = test::square_catchment();
    test::set_rain_units(a);
    test::set_raw_rain(a, {30, 60, 90});
    ProjectState b = a;
    b.UNITE = 250.0f;
    b.PAS_PLUIE = 7;
    ProjectState a_alone = a;
    ProjectState b_alone = b;
    run_chain(a_alone);
    run_chain(b_alone);
    for (ProjectState* s : {&a, &b, &a, &b}) run_chain(*s);
    EXPECT_EQ(a.HTOT_BV, a_alone.HTOT_BV);
    EXPECT_EQ(b.HTOT_BV, b_alone.HTOT_BV);
    EXPECT_NE(a.HTOT_BV, b.HTOT_BV);
}

TEST(Chain, InterpolationAndSCurveBothOccur) {
    for (const auto& [unite, step, interpolated] :
         {std::tuple{1000.0f, int16_t{0}, true}, std::tuple{1.0f, int16_t{7}, false}}) {
        ProjectState s = test::square_catchment();
        test::set_rain_units(s);
        s.UNITE = unite;
        s.PAS_PLUIE = step;
        CALC_HU(s, true);
        EXPECT_EQ(0.3 * PAS_ROND(s.TC_BV) > CALC_PAS_HYD(s), interpolated) << unite;
    }
}

}  // namespace
}  // namespace kalven
