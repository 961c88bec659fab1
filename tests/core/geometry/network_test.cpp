/*
 * Checks the river network of a catchment. LONG_CUMUL sums segment lengths outward from the outlet
 * along each node's aval link, and DENSIFIE_RESEAU resamples the nodes into RESEAU_DENSE.
 * AJ_NOEUD, SUP_NOEUD and pick_tributary_start edit nodes once an outline is closed and
 * rasterised. The hand-built state is in finished form, where NB_NOEUDS is the last node index.
 * During editing it stays one past the last placed node, until finish_network_nodes drops that
 * pending slot and resamples.
 */
#include "core/geometry/network.h"

#include <gtest/gtest.h>

#include "core/geometry/outline.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// Outlet (10,10) -> (20,20) -> (28,12), the lengths already summed.
ProjectState two_segment_network() {
    ProjectState s;
    // Noeud fields in order are x, y, aval (the downstream node) and long_cum, which is left at
    // zero for LONG_CUMUL to fill.
    s.NOEUDS = {Noeud{10, 10, 0, 0.0f}, Noeud{20, 20, 0, 0.0f}, Noeud{28, 12, 1, 0.0f}};
    // NB_NOEUDS holds the last index here, so all three nodes count.
    s.NB_NOEUDS = 2;
    return s;
}

TEST(LongCumul, AccumulatesAlongTheBranch) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    EXPECT_FLOAT_EQ(s.NOEUDS[0].long_cum, 0.0f);
    // Node 1 is sqrt(10² + 10²) = 14.142136 from the outlet, and node 2 adds sqrt(8² + 8²) =
    // 11.313708.
    EXPECT_FLOAT_EQ(s.NOEUDS[1].long_cum, 14.142136f);
    EXPECT_FLOAT_EQ(s.NOEUDS[2].long_cum, 14.142136f + 11.313708f);
}

TEST(DensifieReseau, ResamplesTheExampleNetwork) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    s.BV[0].LONG_RESEAU = 14.142136f + 11.313708f;
    DENSIFIE_RESEAU(s);
    // The spacing is the network length over 200: 25.455844 / 200 ≈ 0.12728.
    EXPECT_NEAR(s.BV[0].LONG_RESEAU / 200.0f, 0.12728f, 1e-5f);
    // NB_DENSE is a count: 14.142136 / 0.12728 ≈ 111.1 gives 111 inner points on the first edge,
    // and 11.313708 / 0.12728 ≈ 88.9 gives 88 on the second; with the three nodes that makes 202.
    ASSERT_EQ(s.NB_DENSE, 202);
    ASSERT_EQ(s.RESEAU_DENSE.size(), 203u);
    // One extra default-valued entry past the last point ends the array.
    EXPECT_EQ(s.RESEAU_DENSE[202], PointDense{});
    EXPECT_EQ(s.RESEAU_DENSE[0], (PointDense{10.0f, 10.0f, 0.0f, 0, 0}));
    // 111 points on the first edge, then node 1 at index 112.
    EXPECT_EQ(s.RESEAU_DENSE[1].aval, 0);
    // A node keeps its long_cum and links to the last inner point before it, not to its node
    // index.
    EXPECT_EQ(s.RESEAU_DENSE[112], (PointDense{20.0f, 20.0f, s.NOEUDS[1].long_cum, 111, 0}));
    EXPECT_EQ(s.RESEAU_DENSE[113].aval, 112);
    EXPECT_EQ(s.RESEAU_DENSE[201].x, 28.0f);
    EXPECT_EQ(s.RESEAU_DENSE[201].aval, 200);
    // Each dense point drains to a lower index, so following aval from any point reaches point 0.
    for (int i = 1; i < s.NB_DENSE; ++i) EXPECT_LT(s.RESEAU_DENSE[i].aval, i);
}

TEST(DensifieReseau, NetworkLengthOfZeroGivesNodesOnly) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    s.BV[0].LONG_RESEAU = 0.0f;
    DENSIFIE_RESEAU(s);
    // With a stated length of zero only the three nodes are emitted, and node 2 links straight to
    // node 1.
    EXPECT_EQ(s.NB_DENSE, 3);
    EXPECT_EQ(s.RESEAU_DENSE[2].aval, 1);
}

TEST(DensifieReseau, UnderstatedNetworkLengthStaysBounded) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    s.BV[0].LONG_RESEAU = 1e-6f;
    DENSIFIE_RESEAU(s);
    // A tiny stated length would give a tiny spacing; the test requires at most 350 points beyond
    // the nodes for it.
    EXPECT_LE(s.NB_DENSE, s.NB_NOEUDS + 350);
    for (int i = 1; i < s.NB_DENSE; ++i) EXPECT_LT(s.RESEAU_DENSE[i].aval, i);
}

// The square (10, 10)-(30, 30) closed, rasterised, first node pending.
struct SquareNetwork : ::testing::Test {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    // After closing, node 0 is the outlet (10, 10) and the pending node links to it.
    void SetUp() override { test::close_and_raster(s, edit, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}); }
};

TEST_F(SquareNetwork, NodesInsideAndDistinct) {
    // The outlet alone is not a network to finish.
    EXPECT_FALSE(network_can_finish(s));
    // (40, 40) lies on the plane but outside the square.
    EXPECT_EQ(AJ_NOEUD(s, edit, 40, 40).outcome, EditOutcome::OutsideOutline);
    const EditResult first = AJ_NOEUD(s, edit, 20, 20);
    EXPECT_EQ(first.redraw, Redraw::NetworkEdge);
    EXPECT_EQ(first.index, 1);
    EXPECT_TRUE(network_can_finish(s));
    EXPECT_EQ(AJ_NOEUD(s, edit, 20, 20).outcome, EditOutcome::Duplicate);
    // Clicking on the outlet is a duplicate too.
    EXPECT_EQ(AJ_NOEUD(s, edit, 10, 10).outcome, EditOutcome::Duplicate);
    // y = 101 is beyond the plane of 100.
    EXPECT_EQ(AJ_NOEUD(s, edit, 20, 101).outcome, EditOutcome::OutsidePlane);
    // The refusals left the count where the single accepted node put it: the pending slot is index
    // 2.
    EXPECT_EQ(s.NB_NOEUDS, 2);
}

TEST_F(SquareNetwork, ExampleNetworkLengthAndResampling) {
    ASSERT_TRUE(AJ_NOEUD(s, edit, 20, 20).accepted());
    ASSERT_TRUE(AJ_NOEUD(s, edit, 28, 12).accepted());
    // LONG_RESEAU grows as each node is added: 14.142 + 11.314.
    EXPECT_NEAR(s.BV[0].LONG_RESEAU, 25.456f, 0.0005f);
    EXPECT_EQ(s.NOEUDS[2].aval, 1);
    EXPECT_FLOAT_EQ(s.NOEUDS[2].long_cum, s.BV[0].LONG_RESEAU);
    // Finishing removes the pending slot and resamples, giving the same 202 points as the
    // hand-built state.
    finish_network_nodes(s);
    EXPECT_EQ(s.NB_NOEUDS, 2);
    EXPECT_NEAR(s.BV[0].LONG_RESEAU / 200.0f, 0.12728f, 0.000005f);
    EXPECT_EQ(s.NB_DENSE, 202);
    EXPECT_EQ(s.RESEAU_DENSE[202], PointDense{});
}

TEST_F(SquareNetwork, PressingOnANodeStartsATributary) {
    ASSERT_TRUE(AJ_NOEUD(s, edit, 20, 20).accepted());
    ASSERT_TRUE(AJ_NOEUD(s, edit, 28, 12).accepted());
    // Only a press exactly on an existing node starts a tributary; one unit off is ignored.
    EXPECT_FALSE(pick_tributary_start(s, 21, 20));
    EXPECT_TRUE(pick_tributary_start(s, 20, 20));
    // The segment from node 1 to (25, 12) shares only its start with the main branch, so it is no
    // crossing.
    ASSERT_TRUE(AJ_NOEUD(s, edit, 25, 12).outcome == EditOutcome::Accepted);
    EXPECT_EQ(s.NOEUDS[3].aval, 1);
    ASSERT_TRUE(AJ_NOEUD(s, edit, 24, 14).accepted());
    EXPECT_EQ(s.NOEUDS[4].aval, 3);  // the next click continues the tributary
}

TEST_F(SquareNetwork, CrossingSegmentsAreRefusedFromTheThirdNode) {
    ASSERT_TRUE(AJ_NOEUD(s, edit, 20, 20).accepted());
    ASSERT_TRUE(AJ_NOEUD(s, edit, 28, 12).accepted());
    // (28, 12) -> (14, 16) cuts the segment from the outlet to (20, 20).
    EXPECT_EQ(AJ_NOEUD(s, edit, 14, 16).outcome, EditOutcome::Crossing);
    // Ending exactly on an earlier segment is accepted.
    EXPECT_TRUE(AJ_NOEUD(s, edit, 15, 15).accepted());
}

// The outline is a U, with a bay from x = 10 to 20 reaching down to y = 10 from the top edge.
TEST(AjNoeud, SegmentAcrossABayOfTheOutlineIsRefused) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::close_and_raster(s, edit,
                           {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    ASSERT_TRUE(AJ_NOEUD(s, edit, 5, 5).accepted());
    ASSERT_TRUE(AJ_NOEUD(s, edit, 5, 25).accepted());
    // Outline edges are checked as well as network segments: from (5, 25) both targets lie across
    // the bay.
    EXPECT_EQ(AJ_NOEUD(s, edit, 25, 25).outcome, EditOutcome::Crossing);
    EXPECT_EQ(AJ_NOEUD(s, edit, 25, 5).outcome, EditOutcome::Crossing);  // cuts the bay's wall
    // Restarting from node 1 at (5, 5), the segment along y = 5 passes below the bay.
    EXPECT_TRUE(pick_tributary_start(s, 5, 5));
    EXPECT_TRUE(AJ_NOEUD(s, edit, 25, 5).accepted());
}

TEST_F(SquareNetwork, RemovingNodesKeepsTheBranchStart) {
    ASSERT_TRUE(AJ_NOEUD(s, edit, 20, 20).accepted());
    ASSERT_TRUE(AJ_NOEUD(s, edit, 28, 12).accepted());
    // Removes the last node (28, 12) and takes its length off LONG_RESEAU.
    EXPECT_TRUE(SUP_NOEUD(s));
    EXPECT_EQ(s.NB_NOEUDS, 2);
    EXPECT_NEAR(s.BV[0].LONG_RESEAU, 14.142136f, 1e-5f);
    EXPECT_EQ(s.NOEUDS[2].aval, 1);  // the next node starts where the removed one did
    EXPECT_TRUE(SUP_NOEUD(s));
    // Only the outlet remains.
    EXPECT_FALSE(network_can_finish(s));
    // The outlet itself cannot be removed.
    EXPECT_FALSE(SUP_NOEUD(s));
    EXPECT_NEAR(s.BV[0].LONG_RESEAU, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace kalven
