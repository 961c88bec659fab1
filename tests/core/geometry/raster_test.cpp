/*
 * Checks BXY_IN, which fills MAILLES with every odd grid point inside a closed outline, counts
 * them in BV[0].NB_MAILLES, sets the centroid CG_X/CG_Y and marks edit.MAILLES_PRETES. It calls
 * the given yield once per odd column and stops with Abandoned when the yield returns false;
 * TooManyCells and NoCells also leave no cells. The yield may place network nodes or raster
 * another state without disturbing the run. Random outlines are compared with the plain reference
 * loop.
 */
#include "core/geometry/raster.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/random_catchment.h"
#include "core/geometry/raster_reference.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// A yield that never asks to stop.
const Yield kGoOn = [](int32_t) { return true; };

TEST(BxyIn, SquareHasOneHundredCellsAroundItsCentre) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    ASSERT_TRUE(close_outline(s).accepted());
    std::vector<int32_t> columns;
    const RasterOutcome outcome = BXY_IN(s, edit, [&](int32_t x) {
        columns.push_back(x);
        return true;
    });
    ASSERT_EQ(outcome, RasterOutcome::Done);
    EXPECT_TRUE(edit.MAILLES_PRETES);
    // Odd coordinates 11 to 29 on each axis give 10 × 10 cells.
    EXPECT_EQ(s.BV[0].NB_MAILLES, 100);
    // Slot 0 stays unused, so cells start at index 1.
    ASSERT_EQ(s.MAILLES.size(), 101u);
    EXPECT_EQ(s.MAILLES[1], (Maille{11, 11, 0.0f, 0}));
    // Cells run up a column in y before moving to the next odd x.
    EXPECT_EQ(s.MAILLES[2], (Maille{11, 13, 0.0f, 0}));
    EXPECT_EQ(s.MAILLES[11], (Maille{13, 11, 0.0f, 0}));
    EXPECT_EQ(s.MAILLES[100], (Maille{29, 29, 0.0f, 0}));
    // The centroid of the cells is the centre of the square.
    EXPECT_FLOAT_EQ(s.CG_X, 20.0f);
    EXPECT_FLOAT_EQ(s.CG_Y, 20.0f);
    // Rasterising leaves the closed perimeter as it was.
    EXPECT_FLOAT_EQ(s.PERIMETRE, 80.0f);
    ASSERT_EQ(columns.size(), 50u);  // every odd column of the plane yields
    EXPECT_EQ(columns.front(), 1);
    EXPECT_EQ(columns.back(), 99);
}

TEST(BxyIn, MoreThan32700CellsOnTheLargestPlane) {
    ProjectState s = test::plane_state(1001);
    GeometryEditState edit;
    // The full square holds 501 × 501 = 251001 odd points, more than the cell limit.
    test::draw_outline(s, edit, {{0, 0}, {1001, 0}, {1001, 1001}, {0, 1001}});
    ASSERT_TRUE(close_outline(s).accepted());
    EXPECT_EQ(BXY_IN(s, edit, kGoOn), RasterOutcome::TooManyCells);
    EXPECT_FALSE(edit.MAILLES_PRETES);
    // On overflow nothing is kept: no count, and only the unused slot 0.
    EXPECT_EQ(s.BV[0].NB_MAILLES, 0);
    EXPECT_EQ(s.MAILLES.size(), 1u);
}

TEST(BxyIn, ThinOutlineWithoutCells) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    // The triangle reaches y = 11 only at (20, 11), where x is even, so no odd grid point lies
    // inside.
    test::draw_outline(s, edit, {{10, 10}, {20, 10}, {20, 11}});
    ASSERT_TRUE(close_outline(s).accepted());
    EXPECT_EQ(BXY_IN(s, edit, kGoOn), RasterOutcome::NoCells);
    EXPECT_FALSE(edit.MAILLES_PRETES);
    // The centroid is not set when there are no cells.
    EXPECT_EQ(s.CG_X, 0.0f);
}

TEST(BxyIn, StopsWhenTheYieldSaysSo) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    ASSERT_TRUE(close_outline(s).accepted());
    // Columns 1 to 13 pass, and the yield at x = 15 stops the run.
    EXPECT_EQ(BXY_IN(s, edit, [](int32_t x) { return x < 15; }), RasterOutcome::Abandoned);
    EXPECT_FALSE(edit.MAILLES_PRETES);
    // An abandoned run keeps no cells.
    EXPECT_EQ(s.BV[0].NB_MAILLES, 0);
}

TEST(BxyIn, NodesPlacedWhileTheRasterYieldsLeaveTheCellsAlone) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    ASSERT_TRUE(close_outline(s).accepted());
    std::vector<EditOutcome> clicks;
    ASSERT_EQ(BXY_IN(s, edit, [&](int32_t x) {
                  // Nodes are checked against the closed outline while cells are still being
                  // collected: accepted, then duplicate, then outside, then accepted.
                  if (x == 15) clicks.push_back(AJ_NOEUD(s, edit, 20, 20).outcome);
                  if (x == 17) clicks.push_back(AJ_NOEUD(s, edit, 20, 20).outcome);
                  if (x == 19) clicks.push_back(AJ_NOEUD(s, edit, 45, 20).outcome);
                  if (x == 21) clicks.push_back(AJ_NOEUD(s, edit, 28, 12).outcome);
                  return true;
              }),
              RasterOutcome::Done);
    EXPECT_EQ(clicks, (std::vector<EditOutcome>{EditOutcome::Accepted, EditOutcome::Duplicate,
                                                EditOutcome::OutsideOutline, EditOutcome::Accepted}));
    // Two accepted nodes plus the pending slot.
    EXPECT_EQ(s.NB_NOEUDS, 3);
    // The node edits left the cell count and centroid untouched.
    EXPECT_EQ(s.BV[0].NB_MAILLES, 100);
    EXPECT_FLOAT_EQ(s.CG_X, 20.0f);
}

TEST(BxyIn, AnotherCatchmentComputedDuringTheYieldDoesNotInterfere) {
    const test::GridPoints square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const test::GridPoints triangle{{40, 40}, {90, 45}, {60, 90}};
    ProjectState alone = test::plane_state(100);
    GeometryEditState alone_edit;
    test::close_and_raster(alone, alone_edit, triangle);

    ProjectState a = test::plane_state(100);
    GeometryEditState a_edit;
    test::draw_outline(a, a_edit, square);
    ASSERT_TRUE(close_outline(a).accepted());
    ProjectState b = test::plane_state(100);
    GeometryEditState b_edit;
    bool once = false;
    ASSERT_EQ(BXY_IN(a, a_edit, [&](int32_t) {
                  // The nested call rasterises b completely while a's run waits in its yield.
                  if (!once) test::close_and_raster(b, b_edit, triangle);
                  once = true;
                  return true;
              }),
              RasterOutcome::Done);
    EXPECT_EQ(a.BV[0].NB_MAILLES, 100);
    // b must come out exactly like the triangle rasterised on its own.
    EXPECT_EQ(b.MAILLES, alone.MAILLES);
    EXPECT_EQ(b.CG_X, alone.CG_X);
}

TEST(BxyIn, MatchesThePlainLoopOnRandomCatchments) {
    // A fixed seed, so every run draws the same outlines.
    std::mt19937 rng(20240501);
    const int16_t dims[] = {50, 101, 400, 1001};
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        ProjectState s = test::plane_state(dims[round % 4]);
        GeometryEditState edit;
        // Rounds where no closed outline came out are skipped; vertex counts run from 5 to 34.
        if (!test::random_outline(s, edit, rng, 5 + round % 30)) continue;
        const test::ReferenceRaster expected = test::reference_raster(s, edit);
        const RasterOutcome outcome = BXY_IN(s, edit, kGoOn);
        // Overflow on the plane of 1001 and empty rasters must match the reference outcome too.
        ASSERT_EQ(outcome, expected.outcome) << "round " << round;
        ++compared;
        if (outcome != RasterOutcome::Done) continue;
        // Slot 0 is dropped before comparing, since the reference list has no such slot.
        const std::vector<Maille> got(s.MAILLES.begin() + 1, s.MAILLES.end());
        ASSERT_EQ(got, expected.cells) << "round " << round;
    }
    // Most rounds must yield a closed outline, or the comparison would prove little.
    EXPECT_GT(compared, 30);
}

}  // namespace
}  // namespace kalven
