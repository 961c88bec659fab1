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
// to the lower index; no point nearer than 10000 gives index 0, 10000).
// Buckets are searched ring by ring around the query and the search stops once
// every unvisited bucket is farther than the best distance plus a margin that
// covers the rounding of that distance.
class NearestPointIndex {
public:
    NearestPointIndex(const std::vector<PointDense>& points, int count, int dim);
    NearestPoint nearest(float x, float y) const;

private:
    struct Entry {
        float x, y;
        int16_t index;
    };
    int bucket_of(float v) const;
    void visit(int bx, int by, float x, float y, NearestPoint& best) const;
    // Distance from (x, y) to the outside of the square of buckets within r
    // of (bx, by); infinite on a side where the grid ends.
    double reach(int bx, int by, int r, float x, float y) const;

    int side_ = 1;       // buckets per side
    double size_ = 1.0;  // bucket size, grid units
    std::vector<std::vector<Entry>> buckets_;
};

}  // namespace kalven
