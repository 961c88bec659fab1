// The flood chain from either start: a new net rain needs no resampling, new unit hydrographs do.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/runoff/flood_chain.h"
#include "core/runoff/losses.h"
#include "core/runoff/rain_fixture.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// The square catchment rained on, its flood computed from the unit hydrographs.
ProjectState flooded_square() {
    ProjectState s = test::square_catchment();
    test::set_rain_units(s);
    test::set_raw_rain(s, {20, 60, 100, 40});
    PLUIE_NETTE(s);
    CALC_HU(s, true);
    CALC_HU(s, false);
    run_flood_chain(s, FloodStart::Resample);
    return s;
}

TEST(FloodChain, NewNetRainConvolvesWithTheKernelsItHas) {
    ProjectState s = flooded_square();
    test::set_raw_rain(s, {0, 90, 10, 70, 30});
    PLUIE_NETTE(s);
    ProjectState from_scratch = s;
    EXPECT_EQ(run_flood_chain(s, FloodStart::Convolve), CALC_PAS_HYD(s));
    run_flood_chain(from_scratch, FloodStart::Resample);
    EXPECT_EQ(s.CONV_BV, from_scratch.CONV_BV);
    EXPECT_EQ(s.HTOT_BV, from_scratch.HTOT_BV);
    EXPECT_EQ(s.HTOT_SB, from_scratch.HTOT_SB);
    EXPECT_EQ(s.QMAX_HTOT, from_scratch.QMAX_HTOT);
}

// The travel times stay, so the step stays; only the shape of the unit hydrograph changes.
TEST(FloodChain, NewUnitHydrographsReachTheFloodOnlyThroughResampling) {
    ProjectState s = flooded_square();
    const ProjectState before = s;
    std::reverse(s.HU_BV.begin() + 1, s.HU_BV.end());
    ASSERT_NE(s.HU_BV, before.HU_BV);
    EXPECT_EQ(run_flood_chain(s, FloodStart::Convolve), CALC_PAS_HYD(before));
    EXPECT_EQ(s.CONV_BV, before.CONV_BV);
    EXPECT_EQ(s.HTOT_BV, before.HTOT_BV);
    EXPECT_EQ(run_flood_chain(s, FloodStart::Resample), CALC_PAS_HYD(before));
    EXPECT_NE(s.CONV_BV, before.CONV_BV);
    EXPECT_NE(s.HTOT_BV, before.HTOT_BV);
}

}  // namespace
}  // namespace kalven
