#include "core/geometry/edge_grid.h"

#include <gtest/gtest.h>

#include <random>

#include "core/geometry/outline.h"
#include "core/geometry/random_catchment.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

// Segments of every kind against the plain loop over the edges: whole-number
// ends that touch vertices and edges, fractional ends, long ones across the
// whole outline and short ones, some outside the outline's box.
Segment random_segment(std::mt19937& rng, double dim) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const bool whole = unit(rng) < 0.5;
    const double length = unit(rng) < 0.7 ? 12.0 : dim;
    auto coord = [&](double v) { return whole ? float(std::lround(v)) : float(v); };
    const double x = dim * unit(rng), y = dim * unit(rng);
    return Segment{coord(x), coord(y), coord(x + length * (unit(rng) - 0.5)), coord(y + length * (unit(rng) - 0.5))};
}

TEST(OutlineEdgeGrid, AnswersAsThePlainLoopOverTheEdges) {
    std::mt19937 rng(5150);
    const int16_t dims[] = {40, 100, 1001};
    int outlines = 0, crossings = 0;
    for (int round = 0; round < 30; ++round) {
        ProjectState s = test::plane_state(dims[round % 3]);
        GeometryEditState edit;
        if (!test::random_outline(s, edit, rng, 4 + round * 3)) continue;
        const OutlineEdgeGrid grid(s);
        for (int q = 0; q < 3000; ++q) {
            Segment b = random_segment(rng, s.DIM_SURF);
            if (q % 5 == 0) {  // from a vertex, or to one
                const PointContour v = s.PTS_CONTOUR[std::size_t(q / 5) % std::size_t(s.NB_CONTOUR)];
                (q % 2 ? b.x1 : b.x2) = float(v.x);
                (q % 2 ? b.y1 : b.y2) = float(v.y);
            }
            const bool want = crosses_outline(s, b);
            ASSERT_EQ(grid.crosses(b), want)
                << "round " << round << " segment " << b.x1 << "," << b.y1 << " " << b.x2 << "," << b.y2;
            crossings += want;
        }
        ++outlines;
    }
    EXPECT_GT(outlines, 25);
    EXPECT_GT(crossings, 1000);
}

TEST(OutlineEdgeGrid, ManySlantedEdgesStillAnswerAsThePlainLoop) {
    // A zigzag of long slanted edges, each listed in many cells.
    ProjectState s = test::plane_state(1001);
    GeometryEditState edit;
    test::GridPoints zigzag{{10, 10}};
    for (int i = 0; i < 40; ++i) zigzag.emplace_back(20 + 24 * i, i % 2 ? 990 : 30);
    zigzag.emplace_back(990, 5);
    test::draw_outline(s, edit, zigzag);
    ASSERT_TRUE(close_outline(s).accepted());
    const OutlineEdgeGrid grid(s);
    std::mt19937 rng(61);
    for (int q = 0; q < 20000; ++q) {
        const Segment b = random_segment(rng, 1001);
        ASSERT_EQ(grid.crosses(b), crosses_outline(s, b)) << b.x1 << "," << b.y1 << " " << b.x2 << "," << b.y2;
    }
}

TEST(OutlineEdgeGrid, OpenOrEmptyOutlineNeverCrosses) {
    const ProjectState s = test::plane_state(100);
    EXPECT_FALSE(OutlineEdgeGrid(s).crosses(Segment{0, 0, 100, 100}));
}

}  // namespace
}  // namespace kalven
