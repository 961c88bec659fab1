#include "core/geometry/attachment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/attachment_reference.h"
#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/random_catchment.h"
#include "core/geometry/raster.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

const Yield kGoOn = [](int32_t) { return true; };
const LeavingCell kIgnore = [](int32_t) {};

// Cells and network points placed by hand, without an outline.
ProjectState hand_made(const std::vector<Maille>& cells, const std::vector<PointDense>& points) {
    ProjectState s = test::plane_state(100);
    s.MAILLES = {Maille{}};
    s.MAILLES.insert(s.MAILLES.end(), cells.begin(), cells.end());
    s.BV[0].NB_MAILLES = int16_t(cells.size());
    s.RESEAU_DENSE = points;
    s.RESEAU_DENSE.push_back(PointDense{});
    s.NB_DENSE = int16_t(points.size());
    return s;
}

TEST(Rattache, TiesGoToTheLowerIndex) {
    ProjectState s = hand_made({{11, 11, 0, 0}, {13, 13, 0, 0}, {41, 41, 0, 0}},
                               {{0, 0, 0, 0, 0}, {12, 10, 1, 0, 0}, {10, 12, 1, 0, 0}, {13, 13, 2, 0, 0}});
    ASSERT_EQ(RATTACHE(s, kGoOn, kIgnore), AttachOutcome::Done);
    EXPECT_EQ(s.MAILLES[1].pt_reseau, 1);
    EXPECT_FLOAT_EQ(s.MAILLES[1].dist, 1.4142135f);
    EXPECT_EQ(s.MAILLES[2].pt_reseau, 3);  // exactly on a point
    EXPECT_EQ(s.MAILLES[2].dist, 0.0f);
    EXPECT_EQ(s.MAILLES[3].pt_reseau, 3);
}

TEST(Rattache, SquareCatchmentStaysInside) {
    const ProjectState s = test::square_catchment();
    EXPECT_EQ(s.CHEM_OK, VRAI);
    // The farthest corner cell, (11, 29), is 12.73 from (20, 20).
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) EXPECT_LT(s.MAILLES[std::size_t(k)].dist, 12.8f);
}

TEST(Rattache, PathToTheOutletDoesNotLeaveThroughItsOwnVertex) {
    ProjectState s = test::square_catchment();
    s.MAILLES[1].pt_reseau = 0;  // the outlet, vertex 0 of the outline
    EXPECT_FALSE(CROIS_CHEMIN(s, 1));
}

TEST(Rattache, ConcaveOutlineFlagsPathsAcrossTheBay) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    // A U open at the top; the network runs up the left arm only.
    test::close_and_raster(s, edit, {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    ASSERT_TRUE(AJ_NOEUD(s, edit, 5, 28).accepted());
    finish_network_nodes(s);
    std::vector<int32_t> leaving;
    ASSERT_EQ(RATTACHE(s, kGoOn, [&](int32_t k) { leaving.push_back(k); }), AttachOutcome::Done);
    EXPECT_EQ(s.CHEM_OK, FAUX);
    ASSERT_FALSE(leaving.empty());
    std::vector<int32_t> expected;
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) {
        if (CROIS_CHEMIN(s, k)) expected.push_back(k);
    }
    EXPECT_EQ(leaving, expected);
    for (int32_t k : leaving) EXPECT_GT(s.MAILLES[std::size_t(k)].x, 10);  // beyond the left arm
}

TEST(Rattache, YieldsOncePerRunAndStopsWhenAsked) {
    ProjectState s = test::square_catchment();
    s.DIM_SURF = 30;  // runs of 30 cells: 1, 31, 61, 91
    std::vector<int32_t> firsts;
    ASSERT_EQ(RATTACHE(s, [&](int32_t first) { firsts.push_back(first); return true; }, kIgnore),
              AttachOutcome::Done);
    EXPECT_EQ(firsts, (std::vector<int32_t>{1, 31, 61, 91}));
    EXPECT_EQ(RATTACHE(s, [](int32_t first) { return first < 31; }, kIgnore), AttachOutcome::Abandoned);
}

TEST(Rattache, IndexedSearchKeepsThePlainLoopTiesOnALattice) {
    // Whole-number points in shuffled index order: most cells have several
    // nearest points at the same distance, often in different buckets.
    std::mt19937 rng(4242);
    std::vector<PointDense> points;
    for (int x = 0; x <= 100; x += 4) {
        for (int y = 0; y <= 100; y += 6) points.push_back(PointDense{float(x), float(y), 0, 0, 0});
    }
    std::shuffle(points.begin(), points.end(), rng);
    std::vector<Maille> cells;
    for (int x = 1; x < 100; x += 2) {
        for (int y = 1; y < 100; y += 2) cells.push_back(Maille{int16_t(x), int16_t(y), 0.0f, 0});
    }
    ProjectState s = hand_made(cells, points);
    const std::vector<Maille> expected = test::reference_attachment(s);
    ASSERT_EQ(RATTACHE(s, kGoOn, kIgnore), AttachOutcome::Done);
    EXPECT_EQ(s.MAILLES, expected);
}

// Nodes at random cells, a third of them starting a tributary at the outlet.
void random_network(ProjectState& s, GeometryEditState& edit, std::mt19937& rng, int tries) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int t = 0; t < tries; ++t) {
        const Maille& c = s.MAILLES[1 + std::size_t(unit(rng) * s.BV[0].NB_MAILLES) % s.BV[0].NB_MAILLES];
        if (unit(rng) < 0.3) pick_tributary_start(s, s.NOEUDS[0].x, s.NOEUDS[0].y);
        AJ_NOEUD(s, edit, c.x + 1, c.y);
    }
}

// Attaches s and checks it against the plain loops: the same point, distance
// and ties for every cell, and the same leaving cells told in the same order.
// Returns how many cells leave the outline.
std::size_t expect_plain_loop_results(ProjectState& s) {
    const std::vector<Maille> expected = test::reference_attachment(s);
    const std::vector<int32_t> expected_leaving = test::reference_leaving(s, expected);
    std::vector<int32_t> leaving;
    EXPECT_EQ(RATTACHE(s, kGoOn, [&](int32_t k) { leaving.push_back(k); }), AttachOutcome::Done);
    EXPECT_EQ(s.MAILLES, expected);
    EXPECT_EQ(leaving, expected_leaving);
    EXPECT_EQ(s.CHEM_OK, expected_leaving.empty() ? VRAI : FAUX);
    return leaving.size();
}

TEST(Rattache, FastPathMatchesThePlainLoopsOnRandomCatchments) {
    std::mt19937 rng(77001);
    const int16_t dims[] = {60, 200, 1001};
    int compared = 0;
    std::size_t leaving = 0;
    for (int round = 0; round < 60; ++round) {
        ProjectState s = test::plane_state(dims[round % 3]);
        GeometryEditState edit;
        if (!test::random_outline(s, edit, rng, 6 + round % 30, 150.0)) continue;
        if (BXY_IN(s, edit, kGoOn) != RasterOutcome::Done) continue;
        random_network(s, edit, rng, 10 + round % 7 * 15);
        if (!network_can_finish(s)) continue;
        finish_network_nodes(s);
        SCOPED_TRACE("round " + std::to_string(round));
        leaving += expect_plain_loop_results(s);
        if (HasFailure()) return;
        ++compared;
    }
    EXPECT_GT(compared, 40);
    EXPECT_GT(leaving, 100u);  // concave outlines where paths cross a bay
}

TEST(Rattache, FastPathMatchesThePlainLoopsOnTheLargestPlane) {
    // Outlines of 16 000 to 23 000 cells.
    std::mt19937 rng(1001);
    int compared = 0;
    for (int round = 0; round < 3; ++round) {
        ProjectState s = test::plane_state(1001);
        GeometryEditState edit;
        if (!test::random_outline(s, edit, rng, 20 + 20 * round, 280.0)) continue;
        if (BXY_IN(s, edit, kGoOn) != RasterOutcome::Done) continue;
        random_network(s, edit, rng, 300);
        if (!network_can_finish(s)) continue;
        finish_network_nodes(s);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(s.BV[0].NB_MAILLES) + " cells");
        expect_plain_loop_results(s);
        ++compared;
    }
    EXPECT_GE(compared, 2);
}

TEST(Rattache, LatticePointsOnAConcaveOutlineKeepThePlainLoopTiesAndCrossings) {
    // A comb open at the top; whole-number points in shuffled order give many
    // ties, and paths that end on vertices and edges or run along them.
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::close_and_raster(s, edit,
                           {{2, 2}, {90, 2}, {90, 80}, {70, 80}, {70, 20}, {60, 20}, {60, 80}, {40, 80},
                            {40, 30}, {30, 30}, {30, 80}, {2, 80}});
    std::mt19937 rng(4243);
    std::vector<PointDense> points;
    for (int x = 0; x <= 100; x += 10) {
        for (int y = 0; y <= 100; y += 6) points.push_back(PointDense{float(x), float(y), 0, 0, 0});
    }
    std::shuffle(points.begin(), points.end(), rng);
    s.RESEAU_DENSE = points;
    s.RESEAU_DENSE.push_back(PointDense{});
    s.NB_DENSE = int16_t(points.size());
    EXPECT_GT(expect_plain_loop_results(s), 0u);
}

}  // namespace
}  // namespace kalven
