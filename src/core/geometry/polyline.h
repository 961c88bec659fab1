// Helpers shared by the three drawn polylines: edge length, array growth, plane bounds.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/project_state.h"

namespace kalven {

// Straight length between two grid points, grid units, single precision.
inline float segment_length(int x1, int y1, int x2, int y2) {
    const double dx = double(x2) - double(x1);
    const double dy = double(y2) - double(y1);
    return float(std::sqrt(dx * dx + dy * dy));
}

// After a point was added at index n: when n exceeds the upper bound minus 2,
// the array grows to 0..n + 10, keeping its contents.
template <typename Point>
void grow_after(std::vector<Point>& points, int n) {
    if (n > int(points.size()) - 3) points.resize(std::size_t(n) + 11);
}

// Makes index n writable without shrinking.
template <typename Point>
void make_room(std::vector<Point>& points, int n) {
    if (int(points.size()) <= n) points.resize(std::size_t(n) + 1);
}

// Polyline indices are 16-bit and the array keeps ten spare slots.
constexpr int kMaxPolylineIndex = INT16_MAX - 11;

inline bool on_plane(const ProjectState& s, int x, int y) {
    return x >= 0 && x <= s.DIM_SURF && y >= 0 && y <= s.DIM_SURF;
}

}  // namespace kalven
