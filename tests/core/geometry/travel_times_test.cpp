#include "core/geometry/travel_times.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace kalven {
namespace {

// Velocities: catchment 2 m/s overland and 1 m/s in the river; sub-basin 1,
// whose outlet is 10 grid units up the river, 4 m/s and 2 m/s.
ProjectState hand_made() {
    ProjectState s = test::plane_state(100);
    s.UNITE = 10.0f;
    s.COEF_COUV = {0.0f, 0.0f};
    s.COEF_LIT = {10.0f, 20.0f};
    s.BV[0].PENTE_B = 4.0f;
    s.BV[0].PENTE_R = 2.0f;
    s.BV[1] = BasinRecord{VRAI, VRAI, 16.0f, 2.0f, 1, 1, 2, 2, 0x00FF00, 6.0f};
    s.RESEAU_DENSE = {{0, 0, 0, 0, 0}, {5, 5, 30, 0, 0}, {7, 7, 10, 0, 1}, {9, 9, 16, 2, 1}, {}};
    s.NB_DENSE = 4;
    s.MAILLES = {Maille{}, {1, 1, 4.0f, 1}, {3, 3, 8.0f, 3}, {5, 5, 60.0f, 3}, {9, 9, 0.0f, 3}};
    s.BV[0].NB_MAILLES = 4;
    return s;
}

TEST(TravelTimes, VelocityTablesWithAnActiveSubBasin) {
    const VelocityTables v = velocity_tables(hand_made());
    EXPECT_FLOAT_EQ(v.Vov[0], 2.0f);
    EXPECT_FLOAT_EQ(v.Vch[0], 1.0f);
    EXPECT_FLOAT_EQ(v.Vov[1], 4.0f);
    EXPECT_FLOAT_EQ(v.Vch[1], 2.0f);
    EXPECT_FLOAT_EQ(v.Lout[1], 10.0f);
    EXPECT_FLOAT_EQ(v.O[1], 5.0f);
    EXPECT_FLOAT_EQ(v.Vov[2], 2.0f);  // not defined: the catchment's values
    EXPECT_EQ(v.O[2], 0.0f);
}

TEST(TravelTimes, CellTimesAloneAndWithSubBasins) {
    const ProjectState s = hand_made();
    const VelocityTables v = velocity_tables(s);
    const struct {
        int k;
        float alone, with;
    } cases[] = {{1, 32.0f, 32.0f}, {2, 20.0f, 10.0f}, {3, 46.0f, 23.0f}, {4, 16.0f, 8.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(travel_time_alone(s, v, c.k), c.alone) << c.k;
        EXPECT_FLOAT_EQ(travel_time_with_subbasins(s, v, c.k), c.with) << c.k;
    }
}

TEST(TravelTimes, LongestTimesInSeconds) {
    ProjectState s = hand_made();
    TEMPS_CONC(s, true);
    TEMPS_CONC(s, false);
    EXPECT_EQ(s.TC_BV, 460);
    EXPECT_EQ(s.TC_SB, 320);
    s.BV[1].ACTIF = FAUX;  // an inactive sub-basin travels like the catchment
    TEMPS_CONC(s, false);
    EXPECT_EQ(s.TC_SB, 460);
    s.UNITE = 1.25f;  // 46 x 1.25 = 57.5 s, halves to even
    TEMPS_CONC(s, true);
    EXPECT_EQ(s.TC_BV, 58);
}

}  // namespace
}  // namespace kalven
