#include "core/runoff/unit_hydrograph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/runoff/time_steps.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// Cells on the outlet's own network point, so that a cell's travel time is its
// overland distance at 1 m/s and 1 m per grid unit: seconds = dist.
ProjectState cells_at(const std::vector<float>& seconds) {
    ProjectState s = test::plane_state(100);
    s.RESEAU_DENSE.assign(2, PointDense{});
    s.NB_DENSE = 1;
    s.MAILLES.assign(seconds.size() + 1, Maille{});
    for (std::size_t c = 0; c < seconds.size(); ++c) s.MAILLES[c + 1] = Maille{1, 1, seconds[c], 0};
    s.BV[0].NB_MAILLES = static_cast<int16_t>(seconds.size());
    return s;
}

// Litres that the ordinates 1..n-1 carry, each standing for one step du.
float carried_litres(const std::vector<float>& hu, int32_t du) {
    float sum = 0.0f;
    for (std::size_t k = 1; k + 1 < hu.size(); ++k) sum += hu[k];
    return sum * static_cast<float>(du);
}

TEST(CalcHu, TwoSmoothingsWorkedExample) {
    // Bins 1..4 of 4, 0, 0, 8 cells (4 l/s each at du = 1 s) with the longest time given as 3 s.
    std::vector<float> seconds(4, 1.0f);
    seconds.insert(seconds.end(), 8, 3.6f);
    ProjectState s = cells_at(seconds);
    s.TC_BV = 3;
    CALC_HU(s, true);
    // Smoothed 1.5, 1.5, 1.5, 4 (times 4 l/s); S = 4.5, M = 1.5; f = 12 cells x 4 l/s / (4.5 x 4).
    const float f = 48.0f / 18.0f;
    const std::vector<float> expected = {0.0f, f * 6.0f, f * 6.0f, f * 6.0f, f * 16.0f};
    ASSERT_EQ(s.HU_BV.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_FLOAT_EQ(s.HU_BV[k], expected[k]) << k;
    EXPECT_FLOAT_EQ(s.QMAX_HU_BV, f * 6.0f);
    EXPECT_EQ(s.TC_BV, 3);  // a travel time already known is kept
}

TEST(CalcHu, CellBelowHalfAStepIsDroppedAndTheVolumeKept) {
    ProjectState s = cells_at({0.3f, 10.0f, 20.0f, 25.0f, 40.0f, 41.0f});
    CALC_HU(s, true);
    EXPECT_EQ(s.TC_BV, 41);
    const int32_t du = PAS_ROND(s.TC_BV);
    ASSERT_EQ(du, 1);
    EXPECT_EQ(s.HU_BV.size(), 43u);
    EXPECT_EQ(s.HU_BV[0], 0.0f);
    EXPECT_NEAR(carried_litres(s.HU_BV, du), catchment_litres_per_mm(s), 1e-4f);
}

TEST(CalcHu, AllCellsAtTheOutletGiveZeroOrdinates) {
    ProjectState s = cells_at({0.0f, 0.0f, 0.2f});
    CALC_HU(s, true);
    EXPECT_EQ(s.HU_BV, std::vector<float>(2, 0.0f));
    EXPECT_EQ(s.QMAX_HU_BV, 0.0f);
}

TEST(CalcHu, NoCellsGiveZeroOrdinates) {
    ProjectState s = cells_at({});
    CALC_HU(s, false);
    EXPECT_EQ(s.TC_SB, 0);
    EXPECT_EQ(s.HU_SB, std::vector<float>(2, 0.0f));
}

TEST(CalcHu, SquareCatchmentCarriesOneMillimetre) {
    ProjectState s = test::square_catchment();
    CALC_HU(s, true);
    ASSERT_GT(s.TC_BV, 0);
    EXPECT_EQ(s.HU_BV.size(), static_cast<std::size_t>(s.TC_BV / PAS_ROND(s.TC_BV) + 2));
    EXPECT_NEAR(carried_litres(s.HU_BV, PAS_ROND(s.TC_BV)), catchment_litres_per_mm(s),
                1e-5f * catchment_litres_per_mm(s));
    EXPECT_EQ(s.QMAX_HU_BV, *std::max_element(s.HU_BV.begin(), s.HU_BV.end() - 1));
}

TEST(CalcHu, WithoutActiveSubBasinsBothVersionsAgree) {
    ProjectState s = test::square_catchment();
    s.RESEAU_DENSE[1].sb = 2;  // a point of a sub-basin that is not active
    s.BV[2].DEFINI = 1;
    s.BV[2].PENTE_B = 0.01f;
    CALC_HU(s, true);
    CALC_HU(s, false);
    EXPECT_EQ(s.TC_SB, s.TC_BV);
    EXPECT_EQ(s.HU_SB, s.HU_BV);
    EXPECT_EQ(s.QMAX_HU_SB, s.QMAX_HU_BV);
}

TEST(CalcHu, SlowerActiveSubBasinDelaysTheFlood) {
    ProjectState s = test::square_catchment();
    for (int p = 0; p < s.NB_DENSE; ++p) s.RESEAU_DENSE[p].sb = 1;
    s.BV[1] = s.BV[0];
    s.BV[1].DEFINI = 1;
    s.BV[1].ACTIF = VRAI;
    s.BV[1].PT_EXUT = 0;
    s.BV[1].PENTE_B = 0.25f;  // half the overland velocity
    CALC_HU(s, true);
    CALC_HU(s, false);
    EXPECT_GT(s.TC_SB, s.TC_BV);
    const auto peak_time = [](const std::vector<float>& hu, int32_t tc) {
        return static_cast<int32_t>(std::max_element(hu.begin(), hu.end()) - hu.begin()) * PAS_ROND(tc);
    };
    EXPECT_GT(peak_time(s.HU_SB, s.TC_SB), peak_time(s.HU_BV, s.TC_BV));
    EXPECT_LT(s.QMAX_HU_SB, s.QMAX_HU_BV);
}

}  // namespace
}  // namespace kalven
