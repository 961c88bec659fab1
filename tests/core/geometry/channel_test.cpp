/*
 * Exercises drawing the outlet channel on the square test catchment. start_channel puts the first
 * point on the outlet, AJ_CANAL adds points or reports why it refuses them, SUP_CANAL takes points
 * back, and finish_channel ends the mode. The fixture calls prepare_geometry_edit before
 * start_channel so the outline's box is filled. The last test shows that without this box a point
 * inside the square is accepted.
 */
#include "core/geometry/channel.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace kalven {
namespace {

struct ChannelOnSquare : ::testing::Test {
    ProjectState s = test::square_catchment();
    GeometryEditState edit;
    void SetUp() override {
        prepare_geometry_edit(s, edit);
        start_channel(s);
    }
};

TEST_F(ChannelOnSquare, StartsAtTheOutlet) {
    EXPECT_EQ(s.ETAT_GEO, GeoMode::Channel);
    EXPECT_EQ(s.NB_PT_CANAL, 1);
    EXPECT_EQ(s.PT_CANAL.size(), 31u);
    EXPECT_EQ(s.PT_CANAL[0].x, 10);
    EXPECT_EQ(s.PT_CANAL[0].y, 10);
    EXPECT_FALSE(channel_can_finish(s));
}

TEST_F(ChannelOnSquare, FirstPointInsideIsRefusedThenOutsideAccepted) {
    EXPECT_EQ(AJ_CANAL(s, edit, 20, 20).outcome, EditOutcome::InsideOutline);
    EXPECT_FALSE(channel_can_finish(s));
    // The first segment leaves from the outlet, a vertex of the outline.
    const EditResult first = AJ_CANAL(s, edit, 5, 5);
    EXPECT_EQ(first.redraw, Redraw::ChannelEdge);
    EXPECT_EQ(first.index, 1);
    EXPECT_TRUE(channel_can_finish(s));
    // long_cum is the length summed from the outlet: from (10, 10) to (5, 5) that is 5√2 =
    // 7.0710678.
    EXPECT_FLOAT_EQ(s.PT_CANAL[1].long_cum, 7.0710678f);
    EXPECT_EQ(AJ_CANAL(s, edit, 20, 20).outcome, EditOutcome::InsideOutline);
    EXPECT_TRUE(channel_can_finish(s));
}

TEST_F(ChannelOnSquare, RefusesRepeatsCrossingsAndOffPlanePoints) {
    ASSERT_TRUE(AJ_CANAL(s, edit, 5, 5).accepted());
    EXPECT_EQ(AJ_CANAL(s, edit, 5, 5).outcome, EditOutcome::Duplicate);
    // The segment from (5, 5) to (40, 20) cuts through the square.
    EXPECT_EQ(AJ_CANAL(s, edit, 40, 20).outcome, EditOutcome::Crossing);  // through the square
    EXPECT_EQ(AJ_CANAL(s, edit, -1, 5).outcome, EditOutcome::OutsidePlane);
    ASSERT_TRUE(AJ_CANAL(s, edit, 5, 40).accepted());
    ASSERT_TRUE(AJ_CANAL(s, edit, 8, 40).accepted());
    // The segment from (8, 40) to (2, 20) meets x = 5 at y = 30, on the channel's own segment from
    // (5, 5) to (5, 40).
    EXPECT_EQ(AJ_CANAL(s, edit, 2, 20).outcome, EditOutcome::Crossing);  // across the channel
    EXPECT_EQ(s.NB_PT_CANAL, 4);
    // 7.07 for the first leg, plus 35 from (5, 5) up to (5, 40), plus 3 across to (8, 40).
    EXPECT_FLOAT_EQ(s.PT_CANAL[3].long_cum, 7.0710678f + 35.0f + 3.0f);
}

TEST_F(ChannelOnSquare, RemovingPointsLeavesTheNetworkLength) {
    const float network = s.BV[0].LONG_RESEAU;
    ASSERT_TRUE(AJ_CANAL(s, edit, 5, 5).accepted());
    ASSERT_TRUE(AJ_CANAL(s, edit, 5, 40).accepted());
    EXPECT_TRUE(SUP_CANAL(s));
    EXPECT_TRUE(SUP_CANAL(s));
    // SUP_CANAL refuses once only the outlet point is left.
    EXPECT_FALSE(SUP_CANAL(s));
    EXPECT_EQ(s.NB_PT_CANAL, 1);
    // The channel's points never enter the network length, so removing them leaves LONG_RESEAU
    // unchanged.
    EXPECT_EQ(s.BV[0].LONG_RESEAU, network);
    ASSERT_TRUE(AJ_CANAL(s, edit, 40, 5).accepted());
    // A point added after removals links back to the outlet point.
    EXPECT_EQ(s.PT_CANAL[1].prec, 0);
    finish_channel(s);
    EXPECT_EQ(s.CANAL_FINI, VRAI);
    EXPECT_EQ(s.ETAT_GEO, GeoMode::Complete);
}

TEST(Channel, LoadedCatchmentWithoutItsBoxWouldLetTheChannelThrough) {
    ProjectState s = test::square_catchment();
    GeometryEditState stale;  // a box left at zero counts every point as outside
    start_channel(s);
    EXPECT_EQ(AJ_CANAL(s, stale, 20, 20).outcome, EditOutcome::Accepted);

    ProjectState t = test::square_catchment();
    GeometryEditState edit;
    prepare_geometry_edit(t, edit);
    start_channel(t);
    EXPECT_EQ(AJ_CANAL(t, edit, 20, 20).outcome, EditOutcome::InsideOutline);
}

}  // namespace
}  // namespace kalven
