// A bucket-grid index of the resampled network points for nearest-point searches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/project_state.h"

namespace kalven {

struct NearestPoint {
    int16_t index = 0;
    float dist = 10000.0f;  // grid units
};

// Finds, among points 0..count - 1, the one nearest to a query point with the
// distance sqrt(dx^2 + dy^2) evaluated in single precision, exactly as a plain
// loop in index order keeping the first strictly nearer point would (ties go
// to the lower index; no point nearer than 10000 gives index 0 at 10000).
class NearestPointIndex {
public:
    NearestPointIndex(const std::vector<PointDense>& points, int count);

    // The hint is any point index, best one near the query (the answer for the
    // neighbouring cell): its distance bounds the search. It changes the
    // speed, never the answer.
    NearestPoint nearest(float x, float y, int16_t hint) const;

    struct Entry {
        float x, y;
        int16_t index;
    };

    // The distance from (x, y) to point i (clamped to the points), as nearest() forms it.
    float distance(int16_t i, float x, float y) const;

    // True when the points within radius of (x, y) lie in a handful of buckets.
    bool few_buckets_within(double x, double y, double radius) const;

    // Appends to near every point within radius grid units of (x, y), and
    // perhaps a few points just beyond.
    void gather(double x, double y, double radius, std::vector<Entry>& near) const;

    // The side of a bucket, grid units: about the spacing of the points.
    double bucket_size() const;

private:
    friend class NearestPointSweep;

    // One query and the best point found so far.
    struct Search {
        float x, y;
        NearestPoint best;
        float best_square;  // dx² + dy² of best, grid units²
        float square_to(const Entry& e) const;
        void consider(const Entry& e);
    };
    struct BucketRange {
        int64_t x0, x1, y0, y1;  // first and last column, first and last row
    };
    void fill_buckets();
    int64_t column(double x) const;
    int64_t row(double y) const;
    static bool few_buckets(const BucketRange& r);
    Search seeded(float x, float y, int16_t hint) const;
    BucketRange reach(const Search& q) const;
    BucketRange within(double x, double y, double r) const;
    void scan_buckets(int64_t bx0, int64_t bx1, int64_t by, Search& q) const;
    void scan_ring(int64_t cx, int64_t cy, int64_t r, const BucketRange& within, Search& q) const;
    void scan_rings(BucketRange within, Search& q) const;

    std::vector<Entry> points_;  // in index order
    int64_t side_ = 1;           // buckets per side
    double per_unit_ = 1.0;      // buckets per grid unit
    double origin_x_ = 0.0;      // lower-left corner of the grid, grid units
    double origin_y_ = 0.0;
    std::vector<std::size_t> first_;  // per bucket, its first entry in bucketed_; one more at the end
    std::vector<Entry> bucketed_;     // bucket after bucket, each in index order
};

// Nearest points of queries that move by small steps, each the same answer as
// NearestPointIndex::nearest: the points around one query are kept and serve
// the next queries as long as no point left out can be as near.
class NearestPointSweep {
public:
    explicit NearestPointSweep(const NearestPointIndex& index) : index_(index) {}

    NearestPoint nearest(float x, float y);

private:
    bool answer_nearby(float x, float y, NearestPoint& answer) const;
    void gather_around(float x, float y);

    const NearestPointIndex& index_;
    std::vector<NearestPointIndex::Entry> near_;  // every point within radius_ of the origin
    double origin_x_ = 0.0, origin_y_ = 0.0;     // grid units
    double radius_ = -1.0;                        // grid units; none kept yet
    int16_t last_ = 0;                            // the last answer
    double previous_x_ = 0.0, previous_y_ = 0.0;  // the last query, grid units
};

}  // namespace kalven
