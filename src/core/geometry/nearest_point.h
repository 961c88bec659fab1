// A bucket-grid index of the resampled network points for nearest-point searches.
#pragma once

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
    // neighbouring cell): its distance bounds the search to the buckets within
    // reach. It changes the speed, never the answer.
    NearestPoint nearest(float x, float y, int16_t hint) const;

private:
    struct Entry {
        float x, y;
        int16_t index;
    };
    int bucket_of(float v, double origin) const;
    void consider(const Entry& e, float x, float y, NearestPoint& best) const;
    NearestPoint scan_all(float x, float y) const;

    std::vector<Entry> points_;  // in index order
    int side_ = 1;               // buckets per side
    double size_ = 1.0;          // bucket size, grid units
    double origin_x_ = 0.0;      // lower-left corner of the grid, grid units
    double origin_y_ = 0.0;
    std::vector<std::vector<Entry>> buckets_;
};

}  // namespace kalven
