#include "core/geometry/nearest_point.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalven {

namespace {

float single_distance(float x, float y, float px, float py) {
    const float dx = x - px;
    const float dy = y - py;
    return std::sqrt(dx * dx + dy * dy);
}

// The rounding of a single-precision distance stays far below this, so a point
// beyond best + margin can neither be nearer nor tie.
double margin(float best) { return 1e-3 + 1e-5 * double(best); }

}  // namespace

NearestPointIndex::NearestPointIndex(const std::vector<PointDense>& points, int count) {
    for (int i = 0; i < count; ++i) {
        const PointDense& p = points[std::size_t(i)];
        points_.push_back(Entry{p.x, p.y, int16_t(i)});
    }
    if (points_.empty()) return;
    // About one bucket per point over the square that holds the points.
    double max_x = points_[0].x, max_y = points_[0].y;
    origin_x_ = max_x;
    origin_y_ = max_y;
    for (const Entry& e : points_) {
        origin_x_ = std::min(origin_x_, double(e.x));
        origin_y_ = std::min(origin_y_, double(e.y));
        max_x = std::max(max_x, double(e.x));
        max_y = std::max(max_y, double(e.y));
    }
    side_ = int(std::ceil(std::sqrt(double(points_.size()))));
    size_ = std::max({max_x - origin_x_, max_y - origin_y_, 1.0}) / side_;
    buckets_.resize(std::size_t(side_) * std::size_t(side_));
    for (const Entry& e : points_) {
        buckets_[std::size_t(bucket_of(e.y, origin_y_)) * std::size_t(side_) +
                 std::size_t(bucket_of(e.x, origin_x_))]
            .push_back(e);
    }
}

int NearestPointIndex::bucket_of(float v, double origin) const {
    const double b = std::floor((double(v) - origin) / size_);
    return int(std::clamp(b, 0.0, double(side_ - 1)));
}

void NearestPointIndex::consider(const Entry& e, float x, float y, NearestPoint& best) const {
    const float d = single_distance(x, y, e.x, e.y);
    if (d < best.dist || (d == best.dist && e.index < best.index)) best = NearestPoint{e.index, d};
}

NearestPoint NearestPointIndex::scan_all(float x, float y) const {
    NearestPoint best;
    for (const Entry& e : points_) {
        const float d = single_distance(x, y, e.x, e.y);
        if (d < best.dist) best = NearestPoint{e.index, d};
    }
    return best;
}

NearestPoint NearestPointIndex::nearest(float x, float y, int16_t hint) const {
    if (points_.empty()) return NearestPoint{};
    const Entry& seed = points_[std::size_t(std::clamp<int>(hint, 0, int(points_.size()) - 1))];
    NearestPoint best{seed.index, single_distance(x, y, seed.x, seed.y)};
    if (!(best.dist < 10000.0f)) return scan_all(x, y);
    // Every point that can beat or tie the seed lies within this reach.
    const float reach = float(double(best.dist) + margin(best.dist));
    const int x0 = bucket_of(x - reach, origin_x_), x1 = bucket_of(x + reach, origin_x_);
    const int y0 = bucket_of(y - reach, origin_y_), y1 = bucket_of(y + reach, origin_y_);
    if (std::size_t(x1 - x0 + 1) * std::size_t(y1 - y0 + 1) * 2 > points_.size()) return scan_all(x, y);
    for (int by = y0; by <= y1; ++by) {
        for (int bx = x0; bx <= x1; ++bx) {
            for (const Entry& e : buckets_[std::size_t(by) * std::size_t(side_) + std::size_t(bx)]) {
                consider(e, x, y, best);
            }
        }
    }
    return best;
}

}  // namespace kalven
