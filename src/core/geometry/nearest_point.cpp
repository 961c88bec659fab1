#include "core/geometry/nearest_point.h"

#include <algorithm>
#include <cmath>

namespace kalven {

namespace {

// A hint that good (usually the very answer) leaves few buckets to look into;
// beyond, rings from the query find a nearer point before looking far.
constexpr int64_t kFewBuckets = 16;

constexpr double kSweepSlack = 6.0;  // grid units
// Queries this near the previous one are taken to go on the same way.
constexpr double kNeighbourStep = 4.0;  // grid units

// The rounding of a single-precision distance stays far below this, so a point
// beyond best + margin can neither be nearer nor tie.
double margin(float best) { return 1e-3 + 1e-5 * double(best); }

// A squared distance above square * (1 + 2^-21) has a rounded square root
// above the one of square, so such a point can neither be nearer nor tie;
// square * (1 + 2^-20) rounded to single precision stays above that.
constexpr float kSameRoot = 1.0f + 1.0f / (1 << 20);

}  // namespace

// dx² + dy² as the plain loop forms it, before its square root.
float NearestPointIndex::Search::square_to(const Entry& e) const {
    const float dx = x - e.x;
    const float dy = y - e.y;
    return dx * dx + dy * dy;
}

// The plain loop's rule on the rounded distances: strictly nearer, or as near
// with a lower index. The square root is taken only when it may matter.
void NearestPointIndex::Search::consider(const Entry& e) {
    const float square = square_to(e);
    if (square > best_square * kSameRoot) return;
    const float d = std::sqrt(square);
    if (d < best.dist || (d == best.dist && e.index < best.index)) {
        best = NearestPoint{e.index, d};
        best_square = square;
    }
}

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
    side_ = int64_t(std::ceil(std::sqrt(double(points_.size()))));
    per_unit_ = double(side_) / std::max({max_x - origin_x_, max_y - origin_y_, 1.0});
    fill_buckets();
}

void NearestPointIndex::fill_buckets() {
    std::vector<std::size_t> bucket(points_.size());
    first_.assign(std::size_t(side_ * side_) + 1, 0);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const int64_t bx = std::clamp<int64_t>(column(points_[i].x), 0, side_ - 1);
        const int64_t by = std::clamp<int64_t>(row(points_[i].y), 0, side_ - 1);
        bucket[i] = std::size_t(by * side_ + bx);
        ++first_[bucket[i] + 1];
    }
    for (std::size_t b = 1; b < first_.size(); ++b) first_[b] += first_[b - 1];
    bucketed_.resize(points_.size());
    std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i) bucketed_[next[bucket[i]]++] = points_[i];
}

double NearestPointIndex::bucket_size() const { return 1.0 / per_unit_; }

// Bucket numbers, non-decreasing in their argument: a point whose coordinate
// lies between two values lies in a bucket between theirs once clamped.
int64_t NearestPointIndex::column(double x) const { return int64_t((x - origin_x_) * per_unit_); }

int64_t NearestPointIndex::row(double y) const { return int64_t((y - origin_y_) * per_unit_); }

// The buckets that may hold a point as near as best or nearer.
NearestPointIndex::BucketRange NearestPointIndex::reach(const Search& q) const {
    return within(q.x, q.y, double(q.best.dist) + margin(q.best.dist));
}

// The buckets that may hold a point within r grid units of (x, y).
NearestPointIndex::BucketRange NearestPointIndex::within(double x, double y, double r) const {
    return BucketRange{std::clamp<int64_t>(column(x - r), 0, side_ - 1),
                       std::clamp<int64_t>(column(x + r), 0, side_ - 1),
                       std::clamp<int64_t>(row(y - r), 0, side_ - 1),
                       std::clamp<int64_t>(row(y + r), 0, side_ - 1)};
}

void NearestPointIndex::scan_buckets(int64_t bx0, int64_t bx1, int64_t by, Search& q) const {
    // The buckets of one row are stored one after the other.
    const std::size_t row_start = std::size_t(by * side_);
    const std::size_t end = first_[row_start + std::size_t(bx1) + 1];
    for (std::size_t n = first_[row_start + std::size_t(bx0)]; n < end; ++n) q.consider(bucketed_[n]);
}

// The buckets at Chebyshev distance r from bucket (cx, cy), those within reach only.
void NearestPointIndex::scan_ring(int64_t cx, int64_t cy, int64_t r, const BucketRange& within, Search& q) const {
    const int64_t x0 = std::max(cx - r, within.x0), x1 = std::min(cx + r, within.x1);
    for (const int64_t by : {cy - r, cy + r}) {
        if (by >= within.y0 && by <= within.y1 && x0 <= x1) scan_buckets(x0, x1, by, q);
        if (r == 0) return;
    }
    const int64_t y0 = std::max(cy - r + 1, within.y0), y1 = std::min(cy + r - 1, within.y1);
    for (const int64_t bx : {cx - r, cx + r}) {
        if (bx < within.x0 || bx > within.x1) continue;
        for (int64_t by = y0; by <= y1; ++by) scan_buckets(bx, bx, by, q);
    }
}

// Rings of buckets around the query's own, outwards, until the rings cover
// every bucket within reach of the best point so far.
void NearestPointIndex::scan_rings(BucketRange within, Search& q) const {
    const int64_t cx = column(q.x), cy = row(q.y);
    int64_t r = std::max({within.x0 - cx, cx - within.x1, within.y0 - cy, cy - within.y1, int64_t(0)});
    for (;; ++r) {
        scan_ring(cx, cy, r, within, q);
        within = reach(q);
        if (cx - r <= within.x0 && cx + r >= within.x1 && cy - r <= within.y0 && cy + r >= within.y1) return;
    }
}

float NearestPointIndex::distance(int16_t i, float x, float y) const {
    Search q{x, y, NearestPoint{}, 1e8f};
    if (!points_.empty()) q.consider(points_[std::size_t(std::clamp<int>(i, 0, int(points_.size()) - 1))]);
    return q.best.dist;
}

bool NearestPointIndex::few_buckets_within(double x, double y, double radius) const {
    return few_buckets(within(x, y, radius));
}

// The hint's point, or if it is not nearer than the starting best, every point.
NearestPointIndex::Search NearestPointIndex::seeded(float x, float y, int16_t hint) const {
    Search q{x, y, NearestPoint{}, 1e8f};
    if (points_.empty()) return q;
    q.consider(points_[std::size_t(std::clamp<int>(hint, 0, int(points_.size()) - 1))]);
    if (!(q.best.dist < 10000.0f)) {
        for (const Entry& e : points_) q.consider(e);
    }
    return q;
}

bool NearestPointIndex::few_buckets(const BucketRange& r) {
    return (r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) <= kFewBuckets;
}

void NearestPointIndex::gather(double x, double y, double radius, std::vector<Entry>& near) const {
    if (points_.empty()) return;
    const BucketRange r = within(x, y, radius);
    const Search q{float(x), float(y), NearestPoint{}, 0.0f};
    // The single-precision square is within a few roundings of the true one,
    // far inside this widening, so no point within radius is left out.
    const float limit = float(radius * radius * (1.0 + 1e-5) + 1e-3);
    for (int64_t by = r.y0; by <= r.y1; ++by) {
        const std::size_t row_start = std::size_t(by * side_);
        const std::size_t end = first_[row_start + std::size_t(r.x1) + 1];
        for (std::size_t n = first_[row_start + std::size_t(r.x0)]; n < end; ++n) {
            if (q.square_to(bucketed_[n]) <= limit) near.push_back(bucketed_[n]);
        }
    }
}

NearestPoint NearestPointIndex::nearest(float x, float y, int16_t hint) const {
    Search q = seeded(x, y, hint);
    if (points_.empty() || !(q.best.dist < 10000.0f)) return q.best;
    const BucketRange r = reach(q);
    if (few_buckets(r)) {
        for (int64_t by = r.y0; by <= r.y1; ++by) scan_buckets(r.x0, r.x1, by, q);
    } else {
        scan_rings(r, q);
    }
    return q.best;
}

NearestPoint NearestPointSweep::nearest(float x, float y) {
    NearestPoint answer;
    if (!answer_nearby(x, y, answer)) {
        gather_around(x, y);
        if (!answer_nearby(x, y, answer)) answer = index_.nearest(x, y, last_);
    }
    last_ = answer.index;
    previous_x_ = x;
    previous_y_ = y;
    return answer;
}

// Keeps every point within the slack beyond the nearest distance of (x, y),
// measured from a centre half the slack ahead along the way the queries go,
// so that the points serve the next queries as well.
void NearestPointSweep::gather_around(float x, float y) {
    const double slack = std::max(0.5 * index_.bucket_size(), kSweepSlack);
    const double sx = double(x) - previous_x_, sy = double(y) - previous_y_;
    const double step = std::sqrt(sx * sx + sy * sy);
    const double ahead = step > 0.0 && step <= kNeighbourStep ? 0.5 * slack / step : 0.0;
    origin_x_ = double(x) + sx * ahead;
    origin_y_ = double(y) + sy * ahead;
    // Whatever is as near to (x, y) as the last answer's point lies within
    // this much of the centre, less the slack.
    float nearest = index_.distance(last_, x, y);
    radius_ = double(nearest) + margin(nearest) + 0.5 * slack + step * ahead;
    if (!index_.few_buckets_within(origin_x_, origin_y_, radius_)) {
        nearest = index_.nearest(x, y, last_).dist;
        radius_ = double(nearest) + margin(nearest) + 0.5 * slack + step * ahead;
    }
    near_.clear();
    index_.gather(origin_x_, origin_y_, radius_, near_);
}

// Every point not kept is farther than radius_ - s from (x, y), s being the
// way from the origin; the best kept point is the answer when it is nearer
// than that by more than the rounding of its distance.
bool NearestPointSweep::answer_nearby(float x, float y, NearestPoint& answer) const {
    const double sx = double(x) - origin_x_, sy = double(y) - origin_y_;
    // Cells come up a column, where the way is a plain difference.
    const double way = sx == 0.0 ? std::abs(sy) : std::sqrt(sx * sx + sy * sy);
    const double clear = radius_ - way - margin(float(radius_));
    if (!(clear > 0.0)) return false;
    NearestPointIndex::Search q{x, y, NearestPoint{}, 1e8f};
    for (const NearestPointIndex::Entry& e : near_) q.consider(e);
    if (!(clear * clear > double(q.best_square) * (1.0 + 1e-5))) return false;
    answer = q.best;
    return true;
}

}  // namespace kalven
