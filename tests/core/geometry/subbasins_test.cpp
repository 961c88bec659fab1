#include "core/geometry/subbasins.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "core/geometry/attachment.h"
#include "core/geometry/network.h"
#include "core/geometry/travel_times.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/state/catchment_file.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// A hand-made network on a plane of 100: the outlet 0 at (0, 0), a main branch 1 (10, 0),
// 2 (20, 0), 3 (30, 0) and a tributary from 2: 4 (20, 10), 5 (20, 20). Every segment is 10
// grid units long. Cell k is attached to point k (cell 6 to point 5 as well).
ProjectState hand_network() {
    ProjectState s = test::plane_state(100);
    s.RESEAU_DENSE = {{0, 0, 0, 0, 0},   {10, 0, 10, 0, 0},  {20, 0, 20, 1, 0}, {30, 0, 30, 2, 0},
                      {20, 10, 30, 2, 0}, {20, 20, 40, 4, 0}, {}};
    s.NB_DENSE = 6;
    s.MAILLES = {Maille{}, {11, 1, 1, 1}, {21, 1, 1, 2}, {31, 1, 1, 3},
                 {21, 11, 1, 4}, {21, 21, 1, 5}, {19, 21, 1, 5}};
    s.BV[0].NB_MAILLES = 6;
    s.BV[0].TYPE_COUV = 3;
    s.BV[0].TYPE_LIT = 7;
    s.GEO_FINIE = VRAI;
    return s;
}

// The square catchment of the fixtures with a tributary: (10, 10) -> (20, 20) -> (28, 28) and
// (20, 20) -> (28, 12), finished and attached.
ProjectState branched_catchment() {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::close_and_raster(s, edit, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    if (!AJ_NOEUD(s, edit, 20, 20).accepted() || !AJ_NOEUD(s, edit, 28, 28).accepted() ||
        !pick_tributary_start(s, 20, 20) || !AJ_NOEUD(s, edit, 28, 12).accepted()) {
        throw std::logic_error("network node refused");
    }
    finish_network_nodes(s);
    if (RATTACHE(s, [](int32_t) { return true; }, [](int32_t) {}) != AttachOutcome::Done)
        throw std::logic_error("not attached");
    s.GEO_FINIE = VRAI;
    s.ETAT_GEO = GeoMode::Complete;
    return s;
}

// Places sub-basin n by a click at (x, y), which must be accepted.
void place_by_click(ProjectState& s, int16_t n, float x, float y) {
    const OutletChoice choice = EXU_SB(s, n, x, y);
    if (choice.outcome != OutletOutcome::Chosen) throw std::logic_error("outlet refused");
    place_subbasin(s, choice.point, n);
}

// Time of the centre of mass of a unit hydrograph of longest time tc, seconds.
double centre_time(const std::vector<float>& hu, int32_t tc) {
    const double du = PAS_ROND(tc);
    double moment = 0.0, mass = 0.0;
    for (std::size_t k = 1; k < hu.size(); ++k) {
        moment += double(k) * du * hu[k];
        mass += hu[k];
    }
    return moment / mass;
}

TEST(ExuSb, ClickOnTheCatchmentOutletPicksTheNearestOtherPoint) {
    const ProjectState square = test::square_catchment();
    const OutletChoice near = EXU_SB(square, 1, 10.0f, 10.0f);
    EXPECT_EQ(near.outcome, OutletOutcome::Chosen);
    EXPECT_EQ(near.point, 1);
    // Point 1 of the hand-made network is 10 units from the outlet: nothing close enough.
    EXPECT_EQ(EXU_SB(hand_network(), 1, 0.0f, 0.0f).outcome, OutletOutcome::TooFar);
}

TEST(ExuSb, SquaredDistanceAgainstATenthOfThePlane) {
    const ProjectState s = hand_network();
    const struct {
        float x, y;
        OutletOutcome outcome;
    } cases[] = {
        {33.0f, 0.0f, OutletOutcome::Chosen},   // 3 units: 9 <= 10
        {33.2f, 0.0f, OutletOutcome::TooFar},   // 3.2 units: 10.24 > 10
        {30.0f, 3.0f, OutletOutcome::Chosen},
        {30.0f, -3.2f, OutletOutcome::TooFar},
        {90.0f, 90.0f, OutletOutcome::TooFar},  // far from everything, beyond the starting best too
    };
    for (const auto& c : cases) {
        const OutletChoice choice = EXU_SB(s, 1, c.x, c.y);
        EXPECT_EQ(choice.outcome, c.outcome) << c.x << ", " << c.y;
        if (c.outcome == OutletOutcome::Chosen) {
            EXPECT_EQ(choice.point, 3);
        }
    }
    ProjectState small = hand_network();
    small.DIM_SURF = 50;  // threshold 5: 2.2 units (4.84) accepted, 2.3 (5.29) refused
    EXPECT_EQ(EXU_SB(small, 1, 32.2f, 0.0f).outcome, OutletOutcome::Chosen);
    EXPECT_EQ(EXU_SB(small, 1, 32.3f, 0.0f).outcome, OutletOutcome::TooFar);
}

TEST(ExuSb, TiesGoToTheLowerIndex) {
    // (25, 0) is 5 units from points 2 and 3, (20, 5) from points 2 and 4 (plane of 1000).
    ProjectState s = hand_network();
    s.DIM_SURF = 1000;
    EXPECT_EQ(EXU_SB(s, 1, 25.0f, 0.0f).point, 2);
    EXPECT_EQ(EXU_SB(s, 1, 20.0f, 5.0f).point, 2);
}

TEST(SubBasins, DownstreamOfAnotherOnTheSameBranchIsRefused) {
    ProjectState s = hand_network();
    place_subbasin(s, 4, 1);  // the tributary: points 4 and 5
    const OutletChoice below = EXU_SB(s, 2, 20.0f, 0.0f);
    EXPECT_EQ(below.outcome, OutletOutcome::EnclosesAnother);
    EXPECT_FALSE(SB_LIBRE(s, 2, 2));
    EXPECT_FALSE(SB_LIBRE(s, 1, 2));
    // The other branch drains nothing of sub-basin 1.
    const OutletChoice beside = EXU_SB(s, 2, 30.0f, 0.0f);
    EXPECT_EQ(beside.outcome, OutletOutcome::Chosen);
    place_subbasin(s, beside.point, 2);
    const int16_t expected[] = {0, 0, 0, 2, 1, 1, 0};
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(s.RESEAU_DENSE[p].sb, expected[p]) << p;
}

TEST(SubBasins, AnOutletInsideAnotherSubBasinIsRefused) {
    ProjectState s = hand_network();
    place_subbasin(s, 4, 1);
    // Point 5 is a source of sub-basin 1: taking it would leave sub-basin 1 with a stale count.
    EXPECT_EQ(EXU_SB(s, 2, 20.0f, 20.0f).outcome, OutletOutcome::EnclosesAnother);
    EXPECT_EQ(s.BV[1].NB_MAILLES, 3);
}

TEST(SubBasins, MembershipLengthCellsAndDefaults) {
    ProjectState s = hand_network();
    s.BV[1].COULEUR = 0x123456;
    place_subbasin(s, 2, 1);
    const BasinRecord& bv = s.BV[1];
    EXPECT_EQ(bv.DEFINI, VRAI);
    EXPECT_EQ(bv.ACTIF, VRAI);
    EXPECT_EQ(bv.PT_EXUT, 2);
    EXPECT_EQ(bv.COULEUR, 0x00FF00);
    EXPECT_FLOAT_EQ(bv.LONG_RESEAU, 30.0f);  // 3 -> 2, 4 -> 2, 5 -> 4
    EXPECT_EQ(bv.NB_MAILLES, 5);             // cells of points 2 to 5
    EXPECT_EQ(bv.PENTE_B, s.BV[0].PENTE_B);
    EXPECT_EQ(bv.PENTE_R, s.BV[0].PENTE_R);
    EXPECT_EQ(bv.TYPE_COUV, 3);
    EXPECT_EQ(bv.TYPE_LIT, 7);
    const int16_t expected[] = {0, 0, 1, 1, 1, 1, 0};
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(s.RESEAU_DENSE[p].sb, expected[p]) << p;
    EXPECT_GT(s.TC_SB, 0);
}

TEST(SubBasins, ASourceAsOutletHasNoUpstreamNetwork) {
    ProjectState s = hand_network();
    place_subbasin(s, 5, 3);
    EXPECT_EQ(s.BV[3].LONG_RESEAU, 0.0f);
    EXPECT_EQ(s.BV[3].NB_MAILLES, 2);  // cells 5 and 6, attached to point 5 itself
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(s.RESEAU_DENSE[p].sb, 0) << p;
    EXPECT_EQ(s.RESEAU_DENSE[5].sb, 3);
}

TEST(SubBasins, DeletingReleasesThePointsAndKeepsTheOtherFields) {
    ProjectState s = hand_network();
    place_subbasin(s, 4, 1);
    place_subbasin(s, 3, 2);
    s.BV[1].COULEUR = 0x0000FF;
    s.BV[1].PENTE_B = 7.5f;
    BasinRecord kept = s.BV[1];
    delete_subbasin(s, 1);
    EXPECT_EQ(s.BV[1].DEFINI, 0);
    EXPECT_EQ(s.BV[1].ACTIF, 0);
    kept.DEFINI = 0;
    kept.ACTIF = 0;
    EXPECT_EQ(s.BV[1], kept);
    const int16_t expected[] = {0, 0, 0, 2, 0, 0, 0};
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(s.RESEAU_DENSE[p].sb, expected[p]) << p;
    // Its place is free again, also for a sub-basin that encloses it.
    EXPECT_EQ(EXU_SB(s, 1, 10.0f, 0.0f).outcome, OutletOutcome::EnclosesAnother);  // still drains 2
    EXPECT_EQ(EXU_SB(s, 1, 20.0f, 10.0f).outcome, OutletOutcome::Chosen);
}

TEST(SubBasins, PlacingTheSameNumberAgainLeavesNoStaleMembership) {
    ProjectState s = hand_network();
    place_subbasin(s, 4, 1);
    // Again, on the other branch: the tributary goes back to the catchment.
    ASSERT_EQ(EXU_SB(s, 1, 30.0f, 0.0f).outcome, OutletOutcome::Chosen);
    place_subbasin(s, 3, 1);
    const int16_t beside[] = {0, 0, 0, 1, 0, 0, 0};
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(s.RESEAU_DENSE[p].sb, beside[p]) << p;
    EXPECT_EQ(s.BV[1].NB_MAILLES, 1);
    // And downstream of where it stood: its own points are no obstacle.
    ASSERT_EQ(EXU_SB(s, 1, 20.0f, 0.0f).outcome, OutletOutcome::Chosen);
    place_subbasin(s, 2, 1);
    EXPECT_EQ(s.BV[1].NB_MAILLES, 5);
}

TEST(SubBasins, WithNoActiveSubBasinBothVersionsAreEqual) {
    ProjectState s = branched_catchment();
    place_by_click(s, 1, 24.0f, 24.0f);
    s.BV[1].PENTE_B = 0.1f;  // much slower, but inactive
    set_subbasin_active(s, 1, false);
    EXPECT_FALSE(any_subbasin_active(s));
    s.TC_BV = 0;
    CALC_HU(s, true);
    EXPECT_EQ(s.TC_SB, s.TC_BV);
    EXPECT_EQ(s.HU_SB, s.HU_BV);
    EXPECT_EQ(s.QMAX_HU_SB, s.QMAX_HU_BV);
}

TEST(SubBasins, ASlowerSubBasinDelaysOnlyItsOwnCells) {
    ProjectState s = branched_catchment();
    place_by_click(s, 1, 24.0f, 24.0f);
    s.BV[1].PENTE_B = 0.1f;
    s.BV[1].PENTE_R = 0.05f;
    set_subbasin_active(s, 1, true);
    const VelocityTables v = velocity_tables(s);
    int own = 0;
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) {
        const int w = s.RESEAU_DENSE[s.MAILLES[k].pt_reseau].sb;
        if (w == 1) {
            ++own;
            EXPECT_GT(travel_time_with_subbasins(s, v, k), travel_time_alone(s, v, k)) << k;
        } else {
            EXPECT_EQ(travel_time_with_subbasins(s, v, k), travel_time_alone(s, v, k)) << k;
        }
    }
    EXPECT_EQ(own, s.BV[1].NB_MAILLES);
    EXPECT_GT(own, 0);
    s.TC_BV = 0;
    CALC_HU(s, true);
    EXPECT_GT(s.TC_SB, s.TC_BV);
    EXPECT_GT(centre_time(s.HU_SB, s.TC_SB), centre_time(s.HU_BV, s.TC_BV));
}

TEST(SubBasins, ActivationResetsTheLongestTimeAndRecomputes) {
    ProjectState s = hand_network();
    place_subbasin(s, 4, 1);
    s.TC_SB = 12345;
    set_subbasin_active(s, 1, false);
    EXPECT_EQ(s.BV[1].ACTIF, FAUX);
    EXPECT_NE(s.TC_SB, 12345);
    EXPECT_GT(s.TC_SB, 0);
    set_subbasin_active(s, 1, true);
    EXPECT_EQ(s.BV[1].ACTIF, VRAI);
}

TEST(SubBasins, RoundTripThroughTheCatchmentFile) {
    ProjectState s = branched_catchment();
    place_by_click(s, 1, 24.0f, 24.0f);
    place_by_click(s, 4, 28.0f, 12.0f);
    s.BV[4].COULEUR = 0x0080FF;
    s.BV[4].PENTE_B = 2.5f;
    set_subbasin_active(s, 4, false);
    Bytes bytes;
    ASSERT_TRUE(encode_catchment(s, bytes).ok());
    ProjectState loaded = test::plane_state(100);
    ASSERT_TRUE(decode_catchment(bytes, loaded).ok());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(loaded.BV[i], s.BV[i]) << i;
    ASSERT_EQ(loaded.NB_DENSE, s.NB_DENSE);
    for (int p = 0; p <= s.NB_DENSE; ++p) EXPECT_EQ(loaded.RESEAU_DENSE[p].sb, s.RESEAU_DENSE[p].sb) << p;
}

}  // namespace
}  // namespace kalven
