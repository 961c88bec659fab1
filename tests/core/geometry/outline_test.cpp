/*
 * Checks drawing the catchment outline. AJ_CONTOUR adds a vertex after refusing duplicates, points
 * off the plane and edges that cross earlier ones, and it keeps PERIMETRE and the bounding box in
 * GeometryEditState up to date. close_outline adds the edge back to the outlet, then switches to
 * network editing. SUP_CONTOUR undoes vertices one by one, and prepare_geometry_edit rebuilds the
 * box for a state set up as a whole.
 */
#include "core/geometry/outline.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace kalven {
namespace {

TEST(AjContour, SquareAllowsClosingFromTheThirdPoint) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    // The first vertex is the outlet.
    EXPECT_EQ(AJ_CONTOUR(s, edit, 10, 10).redraw, Redraw::Outlet);
    // Fewer than three vertices cannot enclose an area.
    EXPECT_FALSE(outline_can_close(s));
    const EditResult second = AJ_CONTOUR(s, edit, 30, 10);
    EXPECT_EQ(second.redraw, Redraw::OutlineEdge);
    EXPECT_EQ(second.index, 1);
    EXPECT_FALSE(outline_can_close(s));
    EXPECT_TRUE(AJ_CONTOUR(s, edit, 30, 30).accepted());
    EXPECT_TRUE(outline_can_close(s));
    EXPECT_TRUE(AJ_CONTOUR(s, edit, 10, 30).accepted());
    EXPECT_EQ(s.NB_CONTOUR, 4);
    // The open outline is three edges of 20: 60.
    EXPECT_FLOAT_EQ(s.PERIMETRE, 60.0f);

    const EditResult closed = close_outline(s);
    EXPECT_EQ(closed.redraw, Redraw::ClosingEdge);
    // The closing edge adds the last 20.
    EXPECT_FLOAT_EQ(s.PERIMETRE, 80.0f);
    EXPECT_EQ(s.PTS_CONTOUR.size(), 5u);
    // Closing appends a copy of the outlet after the last vertex.
    EXPECT_EQ(s.PTS_CONTOUR[4], (PointContour{10, 10}));
    EXPECT_EQ(s.ETAT_GEO, GeoMode::Network);
    // Closing seeds the network: the outlet becomes node 0 and pending node 1 drains to it.
    EXPECT_EQ(s.NB_NOEUDS, 1);
    EXPECT_EQ(s.NOEUDS[0].x, 10);
    EXPECT_EQ(s.NOEUDS[0].y, 10);
    EXPECT_EQ(s.NOEUDS[1].aval, 0);
    // The box spans every vertex drawn, 10 to 30 on both axes.
    EXPECT_EQ(edit.XMIN, 10);
    EXPECT_EQ(edit.XMAX, 30);
    EXPECT_EQ(edit.YMIN, 10);
    EXPECT_EQ(edit.YMAX, 30);
}

TEST(AjContour, RefusedVerticesChangeNothing) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}, {30, 30}});
    // (20, 0) and (25, 5) are crossings because the edge from (30, 30) to each cuts the first edge
    // (10, 10)-(30, 10), at about (23.3, 10) and at (26, 10).
    const struct {
        int x, y;
        EditOutcome why;
    } cases[] = {{10, 10, EditOutcome::Duplicate},  {30, 10, EditOutcome::Duplicate},
                 {101, 50, EditOutcome::OutsidePlane}, {20, -3, EditOutcome::OutsidePlane},
                 {20, 0, EditOutcome::Crossing},     {25, 5, EditOutcome::Crossing}};
    for (const auto& c : cases) {
        // A copy per case, so that each refusal can be shown to change nothing and every case
        // meets the same three-vertex outline.
        const ProjectState before = s;
        EXPECT_EQ(AJ_CONTOUR(s, edit, c.x, c.y).outcome, c.why) << outcome_name(c.why);
        EXPECT_EQ(s.NB_CONTOUR, before.NB_CONTOUR);
        EXPECT_EQ(s.PERIMETRE, before.PERIMETRE);
    }
}

TEST(OutcomeName, NamesAreStable) {
    // These names are printed with failed expectations, as in the loop above.
    EXPECT_STREQ(outcome_name(EditOutcome::Accepted), "accepted");
    EXPECT_STREQ(outcome_name(EditOutcome::ClosingEdgeCrossing), "closing-edge-crossing");
    EXPECT_STREQ(outcome_name(EditOutcome::UpstreamOfSubBasin), "upstream-of-sub-basin");
}

TEST(AjContour, NewVertexMayEndOnAnEarlierEdge) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}, {30, 30}});
    // (20, 10) lies on the first edge; a new vertex may touch an earlier edge.
    EXPECT_TRUE(AJ_CONTOUR(s, edit, 20, 10).accepted());
}

TEST(AjContour, EdgeThroughAnEarlierVertexIsRefused) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {20, 10}, {20, 20}, {15, 20}});
    // From (15, 20) the edge to (25, 10) cuts edge (20, 10)-(20, 20) at (20, 15);
    // the edge to (25, 0) passes through its end (20, 10).
    EXPECT_EQ(AJ_CONTOUR(s, edit, 25, 10).outcome, EditOutcome::Crossing);
    EXPECT_EQ(AJ_CONTOUR(s, edit, 25, 0).outcome, EditOutcome::Crossing);
}

TEST(FermeContour, CrossingClosingEdgeKeepsTheOutlineOpen) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    // A spiral whose way back to the outlet (20, 20) cuts the edge at x = 30.
    test::draw_outline(s, edit,
                       {{20, 20}, {30, 20}, {30, 30}, {10, 30}, {10, 10}, {40, 10}, {40, 25}});
    // From (40, 25) back to (20, 20), the closing edge crosses x = 30 at y = 22.5, inside edge
    // (30, 20)-(30, 30).
    EXPECT_EQ(close_outline(s).outcome, EditOutcome::ClosingEdgeCrossing);
    EXPECT_EQ(s.NB_CONTOUR, 7);
    // A refused closing keeps the outline open and in outline mode.
    EXPECT_EQ(s.ETAT_GEO, GeoMode::Outline);
    EXPECT_TRUE(SUP_CONTOUR(s));
    // Closing from (35, 15) meets x = 30 at y ≈ 16.7, below that edge, so it now passes.
    EXPECT_TRUE(AJ_CONTOUR(s, edit, 35, 15).accepted());
    EXPECT_TRUE(close_outline(s).accepted());
}

TEST(FermeContour, NeedsThreePoints) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}});
    // Two vertices leave no area to close.
    EXPECT_EQ(close_outline(s).outcome, EditOutcome::TooFewPoints);
}

TEST(SupContour, RemovesVerticesThenTheOutlet) {
    ProjectState s = test::plane_state(100);
    GeometryEditState edit;
    test::draw_outline(s, edit, {{10, 10}, {30, 10}, {30, 30}});
    EXPECT_TRUE(SUP_CONTOUR(s));
    // Removing (30, 30) takes its 20-unit edge off the perimeter.
    EXPECT_FLOAT_EQ(s.PERIMETRE, 20.0f);
    EXPECT_FALSE(outline_can_close(s));
    EXPECT_TRUE(SUP_CONTOUR(s));
    EXPECT_TRUE(SUP_CONTOUR(s));
    EXPECT_EQ(s.NB_CONTOUR, 0);
    // The emptied first slot is reset to a default point.
    EXPECT_EQ(s.PTS_CONTOUR[0], PointContour{});
    EXPECT_FLOAT_EQ(s.PERIMETRE, 0.0f);
    // Nothing is left to remove.
    EXPECT_FALSE(SUP_CONTOUR(s));
    // The box is not narrowed by removals, only reset by a new outlet.
    EXPECT_EQ(edit.XMAX, 30);
    EXPECT_EQ(AJ_CONTOUR(s, edit, 40, 40).redraw, Redraw::Outlet);
    EXPECT_EQ(edit.XMIN, 40);
}

TEST(AjContour, ArrayGrowsPastFiftyVertices) {
    ProjectState s = test::plane_state(1001);
    GeometryEditState edit;
    ASSERT_TRUE(AJ_CONTOUR(s, edit, 0, 0).accepted());
    // The points follow y = i²/20, a convex curve with distinct x, so no new edge crosses an
    // earlier one; i = 120 reaches y = 720 on a plane of 1001.
    for (int i = 1; i <= 120; ++i) ASSERT_TRUE(AJ_CONTOUR(s, edit, i, i * i / 20).accepted()) << i;
    EXPECT_EQ(s.NB_CONTOUR, 121);
    // Room must remain beyond the 121 vertices: at least 124 slots.
    EXPECT_GE(s.PTS_CONTOUR.size(), 124u);
}

TEST(RebuildOutlineBox, SpansTheLoadedVertices) {
    ProjectState s = test::plane_state(100);
    s.PTS_CONTOUR = {{12, 40}, {50, 8}, {70, 60}, {12, 40}};
    s.NB_CONTOUR = 3;
    s.GEO_FINIE = VRAI;
    GeometryEditState edit;
    // The box comes from the stored vertices: x from 12 to 70, y from 8 to 60.
    prepare_geometry_edit(s, edit);
    EXPECT_EQ(edit.XMIN, 12);
    EXPECT_EQ(edit.XMAX, 70);
    EXPECT_EQ(edit.YMIN, 8);
    EXPECT_EQ(edit.YMAX, 60);
    // A finished geometry marks the cells ready and the finish as requested.
    EXPECT_TRUE(edit.MAILLES_PRETES);
    EXPECT_TRUE(edit.FIN_DEMANDEE);
}

}  // namespace
}  // namespace kalven
