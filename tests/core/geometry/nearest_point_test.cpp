/*
 * Compares NearestPointIndex and NearestPointSweep with plain_nearest, a loop over every point, on
 * random, clustered, branch and comb layouts. Whole-number coordinates give many exact ties in
 * these layouts. Each query must return the same index and the same float distance as the loop, so
 * the fast paths must keep its tie rule as well as its answer. The sweep wraps an index and is
 * queried column by column upwards, in the order cells come. With no points, both give the
 * starting best.
 */
#include "core/geometry/nearest_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kalven {
namespace {

NearestPoint plain_nearest(const std::vector<PointDense>& points, float x, float y) {
    // The starting best, as the empty-index test shows, is index 0 at distance 10000, so a point
    // 10000 or more away never replaces it.
    NearestPoint best;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float dx = x - points[i].x;
        const float dy = y - points[i].y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Strict < keeps the lowest index among equal distances; the fast paths must do the same.
        if (d < best.dist) best = NearestPoint{int16_t(i), d};
    }
    return best;
}

TEST(NearestPointIndex, AnyHintGivesThePlainLoopAnswer) {
    std::mt19937 rng(913);
    std::uniform_int_distribution<int> coord(0, 300);
    for (int round = 0; round < 20; ++round) {
        // Half whole-number points (many exact ties), half fractional ones.
        std::vector<PointDense> points;
        const int count = 1 + round * 23;
        for (int i = 0; i < count; ++i) {
            // Odd-numbered points get a fraction below 1 and even ones stay whole, so some rounds
            // have many equal distances.
            const float jitter = (i % 2) ? float(coord(rng)) / 301.0f : 0.0f;
            points.push_back(PointDense{float(coord(rng) / 3) + jitter, float(coord(rng) / 5), 0, 0, 0});
        }
        const NearestPointIndex index(points, count);
        for (int q = 0; q < 400; ++q) {
            // | 1 sets the low bit, so each query has odd whole coordinates; for example 300
            // becomes 301.
            const float x = float(coord(rng) | 1);
            const float y = float(coord(rng) | 1);
            // Hints run from -2 to count + 2, past both ends of the points, and the answer must
            // not depend on them.
            const int16_t hint = int16_t(std::uniform_int_distribution<int>(-2, count + 2)(rng));
            const NearestPoint got = index.nearest(x, y, hint);
            const NearestPoint want = plain_nearest(points, x, y);
            ASSERT_EQ(got.index, want.index) << round << " " << x << "," << y;
            ASSERT_EQ(got.dist, want.dist);
        }
    }
}

TEST(NearestPointIndex, WideReachesGiveThePlainLoopAnswer) {
    // Points in a few tight clusters or on one spot, queried from far outside
    // their box and from between clusters, with the worst hints.
    std::mt19937 rng(2718);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 30; ++round) {
        std::vector<PointDense> points;
        const int clusters = 1 + round % 4;
        // Every fifth round has a spread of 0, which stacks each cluster's points on one spot,
        // making every distance within it a tie.
        const double spread = round % 5 == 0 ? 0.0 : 3.0 * unit(rng);
        for (int i = 0; i < 40 + round * 9; ++i) {
            // Cluster j of c sits at (100 + 800j/c, 900 − 700j/c); with 2 clusters that gives
            // (100, 900) and (500, 550).
            const double cx = 100.0 + 800.0 * double(i % clusters) / clusters;
            const double cy = 900.0 - 700.0 * double(i % clusters) / clusters;
            // x is rounded and y is not, so ties come from x alone.
            points.push_back(PointDense{float(std::round(cx + spread * unit(rng))),
                                        float(cy + spread * unit(rng)), 0, 0, 0});
        }
        const NearestPointIndex index(points, int(points.size()));
        for (int q = 0; q < 500; ++q) {
            const float x = float(int(unit(rng) * 1001) | 1);
            const float y = float(int(unit(rng) * 1001) | 1);
            // The hints alternate between the first and the last point, whichever is worse for the
            // query.
            const int16_t hint = int16_t(q % 2 ? 0 : points.size() - 1);
            const NearestPoint got = index.nearest(x, y, hint);
            const NearestPoint want = plain_nearest(points, x, y);
            ASSERT_EQ(got.index, want.index) << round << " " << x << "," << y;
            ASSERT_EQ(got.dist, want.dist);
        }
    }
}

// Points spread along a few random straight branches, as a resampled network.
std::vector<PointDense> branch_points(std::mt19937& rng, int branches, double spacing, bool whole) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<PointDense> points;
    for (int b = 0; b < branches; ++b) {
        const double x0 = 200.0 * unit(rng), y0 = 200.0 * unit(rng);
        const double x1 = 200.0 * unit(rng), y1 = 200.0 * unit(rng);
        // Enough steps that neighbouring points are at most spacing apart, with both ends of the
        // branch included.
        const int steps = 1 + int(std::hypot(x1 - x0, y1 - y0) / spacing);
        for (int i = 0; i <= steps; ++i) {
            const double x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
            const float px = whole ? float(std::round(x)) : float(x), py = whole ? float(std::round(y)) : float(y);
            points.push_back(PointDense{px, py, 0, 0, 0});
        }
    }
    // The shuffle breaks any link between index order and position, so ties resolve by index and
    // not by place.
    std::shuffle(points.begin(), points.end(), rng);
    return points;
}

// A main stem up the middle with side branches at regular heights, as the
// resampled network of a large catchment.
std::vector<PointDense> comb_points(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // gap separates the side branches, spacing separates the points along every branch, and half
    // is the reach of each side branch from the stem at x = 100.
    const double gap = 15.0 + 60.0 * unit(rng), spacing = 4.0 + 16.0 * unit(rng);
    const double half = 20.0 + 75.0 * unit(rng);
    std::vector<PointDense> points;
    for (double y = 5.0; y < 195.0; y += spacing) points.push_back(PointDense{100.0f, float(y), 0, 0, 0});
    for (double y = 5.0 + gap * unit(rng); y < 195.0; y += gap) {
        for (double x = spacing; x < half; x += spacing) {
            points.push_back(PointDense{float(100.0 + x), float(y), 0, 0, 0});
            points.push_back(PointDense{float(100.0 - x), float(y), 0, 0, 0});
        }
    }
    return points;
}

TEST(NearestPointSweep, ColumnByColumnGivesThePlainLoopAnswer) {
    // Queries as the cells come, columns upwards, over branches of sparse or
    // dense points, whole-number ones (ties) or not, and over combs.
    std::mt19937 rng(31337);
    for (int round = 0; round < 36; ++round) {
        const std::vector<PointDense> points =
            round % 3 == 2 ? comb_points(rng)
                           : branch_points(rng, 1 + round % 6, round % 4 == 0 ? 0.4 : 3.0 + round, round % 3 == 0);
        const NearestPointIndex index(points, int(points.size()));
        NearestPointSweep sweep(index);
        for (int x = 1; x < 200; x += 2) {
            // Column ends shift with x, so the sweep sees columns that start and stop at different
            // heights.
            for (int y = 1 + 2 * (x % 7); y < 200 - 2 * (x % 5); y += 2) {
                const NearestPoint got = sweep.nearest(float(x), float(y));
                const NearestPoint want = plain_nearest(points, float(x), float(y));
                ASSERT_EQ(got.index, want.index) << round << " " << x << "," << y;
                ASSERT_EQ(got.dist, want.dist);
            }
        }
    }
}

// An index over no points must still answer, returning the starting best rather than reading out
// of range.
TEST(NearestPointIndex, NoPointsGivesTheStartingBest) {
    const NearestPointIndex index({}, 0);
    const NearestPoint p = index.nearest(5.0f, 5.0f, 0);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(p.dist, 10000.0f);
    NearestPointSweep sweep(index);
    EXPECT_EQ(sweep.nearest(5.0f, 5.0f).dist, 10000.0f);
}

}  // namespace
}  // namespace kalven
