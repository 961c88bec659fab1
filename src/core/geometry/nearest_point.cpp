#include "core/geometry/nearest_point.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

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

NearestPointIndex::NearestPointIndex(const std::vector<PointDense>& points, int count, int dim) {
    side_ = std::max(1, int(std::ceil(std::sqrt(double(std::max(count, 1))))));
    size_ = std::max(1.0, double(std::max(dim, 1) + 1) / side_);
    buckets_.resize(std::size_t(side_) * std::size_t(side_));
    for (int i = 0; i < count; ++i) {
        const PointDense& p = points[std::size_t(i)];
        const std::size_t b = std::size_t(bucket_of(p.y)) * std::size_t(side_) + std::size_t(bucket_of(p.x));
        buckets_[b].push_back(Entry{p.x, p.y, int16_t(i)});
    }
}

int NearestPointIndex::bucket_of(float v) const {
    const double b = std::floor(double(v) / size_);
    return int(std::clamp(b, 0.0, double(side_ - 1)));
}

void NearestPointIndex::visit(int bx, int by, float x, float y, NearestPoint& best) const {
    if (bx < 0 || by < 0 || bx >= side_ || by >= side_) return;
    for (const Entry& e : buckets_[std::size_t(by) * std::size_t(side_) + std::size_t(bx)]) {
        const float d = single_distance(x, y, e.x, e.y);
        if (d < best.dist || (d == best.dist && e.index < best.index)) best = NearestPoint{e.index, d};
    }
}

double NearestPointIndex::reach(int bx, int by, int r, float x, float y) const {
    const double inf = std::numeric_limits<double>::infinity();
    const double left = bx - r > 0 ? double(x) - (bx - r) * size_ : inf;
    const double right = bx + r < side_ - 1 ? (bx + r + 1) * size_ - double(x) : inf;
    const double below = by - r > 0 ? double(y) - (by - r) * size_ : inf;
    const double above = by + r < side_ - 1 ? (by + r + 1) * size_ - double(y) : inf;
    return std::min({left, right, below, above});
}

NearestPoint NearestPointIndex::nearest(float x, float y) const {
    NearestPoint best;
    const int bx = bucket_of(x);
    const int by = bucket_of(y);
    for (int r = 0; r < side_; ++r) {
        if (r == 0) {
            visit(bx, by, x, y, best);
        } else {
            for (int i = -r; i <= r; ++i) {
                visit(bx + i, by - r, x, y, best);
                visit(bx + i, by + r, x, y, best);
            }
            for (int j = -r + 1; j <= r - 1; ++j) {
                visit(bx - r, by + j, x, y, best);
                visit(bx + r, by + j, x, y, best);
            }
        }
        const double unvisited = reach(bx, by, r, x, y);
        if (std::isinf(unvisited) || unvisited > double(best.dist) + margin(best.dist)) break;
    }
    return best;
}

}  // namespace kalven
