#include "core/geometry/nearest_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kalven {
namespace {

NearestPoint plain_nearest(const std::vector<PointDense>& points, float x, float y) {
    NearestPoint best;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float dx = x - points[i].x;
        const float dy = y - points[i].y;
        const float d = std::sqrt(dx * dx + dy * dy);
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
            const float jitter = (i % 2) ? float(coord(rng)) / 301.0f : 0.0f;
            points.push_back(PointDense{float(coord(rng) / 3) + jitter, float(coord(rng) / 5), 0, 0, 0});
        }
        const NearestPointIndex index(points, count);
        for (int q = 0; q < 400; ++q) {
            const float x = float(coord(rng) | 1);
            const float y = float(coord(rng) | 1);
            const int16_t hint = int16_t(std::uniform_int_distribution<int>(-2, count + 2)(rng));
            const NearestPoint got = index.nearest(x, y, hint);
            const NearestPoint want = plain_nearest(points, x, y);
            ASSERT_EQ(got.index, want.index) << round << " " << x << "," << y;
            ASSERT_EQ(got.dist, want.dist);
        }
    }
}

TEST(NearestPointIndex, NoPointsGivesTheStartingBest) {
    const NearestPointIndex index({}, 0);
    const NearestPoint p = index.nearest(5.0f, 5.0f, 0);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(p.dist, 10000.0f);
}

}  // namespace
}  // namespace kalven
