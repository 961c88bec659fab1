// The unit hydrograph's binning gives exactly the floats of the plain cell-by-cell loop.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/geometry/travel_times.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// The time-area method written plainly: every cell adds its l/s to its bin in
// cell order, then the two smoothings and the scaling.
std::vector<float> plain_unit_hydrograph(const ProjectState& s, bool alone) {
    const int32_t tc = alone ? s.TC_BV : s.TC_SB;
    const int32_t du = PAS_ROND(tc);
    const int32_t n = tc > 0 ? tc / du + 1 : 1;
    std::vector<float> b(static_cast<std::size_t>(n) + 1, 0.0f);
    const float cell = 4.0f * s.UNITE * s.UNITE / static_cast<float>(du);
    const VelocityTables v = velocity_tables(s);
    for (int c = 1; c <= s.BV[0].NB_MAILLES; ++c) {
        const float t = alone ? travel_time_alone(s, v, c) : travel_time_with_subbasins(s, v, c);
        const float k = std::nearbyint(t * s.UNITE / static_cast<float>(du));
        const int bin = std::isnan(k) || k < 0.0f ? 0 : (k < static_cast<float>(n) ? static_cast<int>(k) : n);
        b[static_cast<std::size_t>(bin)] += cell;
    }
    std::vector<float> first(b);
    for (int k = 1; k <= n; ++k) first[k] = (b[k] + (k >= 2 ? b[k - 1] : 0.0f)) / 2.0f;
    std::vector<float> second(first);
    float sum = 0.0f;
    for (int k = 1; k <= n - 1; ++k) {
        second[k] = (2.0f * first[k] + (k >= 2 ? first[k - 1] : 0.0f) + first[k + 1]) / 4.0f;
        sum += second[k];
    }
    const float f = sum != 0.0f ? static_cast<float>(s.BV[0].NB_MAILLES) * cell / sum : 0.0f;
    std::vector<float> hu(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int k = 1; k <= n; ++k) hu[k] = f * second[k];
    return hu;
}

TEST(CalcHuSameness, MatchesThePlainLoopOnRandomCatchments) {
    std::mt19937 random(1996);
    std::uniform_real_distribution<float> distance(0.0f, 300.0f);
    std::uniform_int_distribution<int> cells(0, 3000);
    const float unites[] = {0.5f, 1.0f, 7.3f, 100.0f, 1000.0f};
    for (int run = 0; run < 60; ++run) {
        ProjectState s = test::square_catchment();
        const int count = cells(random);
        s.RESEAU_DENSE.assign(4, PointDense{});
        for (int p = 0; p < 3; ++p) s.RESEAU_DENSE[p].dist = distance(random);
        s.RESEAU_DENSE[2].sb = 1;
        s.NB_DENSE = 3;
        s.BV[1] = s.BV[0];
        s.BV[1].ACTIF = VRAI;
        s.BV[1].PENTE_B = 0.3f;
        s.BV[1].PT_EXUT = 1;
        s.MAILLES.assign(static_cast<std::size_t>(count) + 1, Maille{});
        for (int c = 1; c <= count; ++c) {
            s.MAILLES[c] = Maille{1, 1, distance(random), static_cast<int16_t>(c % 7 < 4 ? 0 : 1 + c % 2)};
        }
        s.BV[0].NB_MAILLES = static_cast<int16_t>(count);
        s.UNITE = unites[run % 5];
        s.TC_BV = s.TC_SB = 0;
        for (const bool alone : {true, false}) {
            CALC_HU(s, alone);
            EXPECT_EQ(alone ? s.HU_BV : s.HU_SB, plain_unit_hydrograph(s, alone)) << "run " << run;
        }
    }
}

}  // namespace
}  // namespace kalven
