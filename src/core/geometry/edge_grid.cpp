#include "core/geometry/edge_grid.h"

#include <algorithm>
#include <cstddef>

namespace kalven {

namespace {

// Paths from a cell to its network point are a few grid units long, so cells
// of this size keep a path within a few of them.
constexpr double kMinCell = 4.0;   // grid units
constexpr int kMaxCellsPerSide = 32;
// A long slanting edge is listed in every cell of its box; coarser cells keep
// the lists of a many-sided outline within this many entries.
constexpr long kMaxEntries = 1L << 20;

// floor() without the library call.
int whole_floor(double t) {
    const int i = int(t);
    return i - int(t < double(i));
}

}  // namespace

OutlineEdgeGrid::OutlineEdgeGrid(const ProjectState& s) {
    const int last = std::min<int>(s.NB_CONTOUR, int(s.PTS_CONTOUR.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const PointContour a = s.PTS_CONTOUR[std::size_t(i - 1)];
        const PointContour b = s.PTS_CONTOUR[std::size_t(i)];
        const Segment seg{float(a.x), float(a.y), float(b.x), float(b.y)};
        edges_.push_back(Edge{seg, std::min(seg.x1, seg.x2), std::max(seg.x1, seg.x2), std::min(seg.y1, seg.y2),
                              std::max(seg.y1, seg.y2), CellRange{0, 0, 0, 0}});
    }
    if (edges_.empty()) return;
    min_x_ = max_x_ = edges_[0].min_x;
    min_y_ = max_y_ = edges_[0].min_y;
    for (const Edge& e : edges_) {
        min_x_ = std::min(min_x_, e.min_x);
        max_x_ = std::max(max_x_, e.max_x);
        min_y_ = std::min(min_y_, e.min_y);
        max_y_ = std::max(max_y_, e.max_y);
    }
    choose_cells(double(max_x_) - min_x_, double(max_y_) - min_y_);
    fill_cells();
    fill_counts();
}

void OutlineEdgeGrid::choose_cells(double width, double height) {
    const double extent = std::max({width, height, 1.0});
    for (int per_side = kMaxCellsPerSide;; per_side /= 2) {
        per_unit_ = 1.0 / std::max(kMinCell, extent / per_side);
        columns_ = int(width * per_unit_) + 1;
        rows_ = int(height * per_unit_) + 1;
        long entries = 0;
        for (Edge& e : edges_) {
            e.cells = cells_of(e.min_x, e.max_x, e.min_y, e.max_y);
            entries += long(e.cells.x1 - e.cells.x0 + 1) * long(e.cells.y1 - e.cells.y0 + 1);
        }
        if (entries <= kMaxEntries || per_side == 1) return;
    }
}

void OutlineEdgeGrid::fill_cells() {
    first_.assign(std::size_t(columns_) * std::size_t(rows_) + 1, 0);
    for (const Edge& e : edges_) {
        for (int cy = e.cells.y0; cy <= e.cells.y1; ++cy) {
            for (int cx = e.cells.x0; cx <= e.cells.x1; ++cx) ++first_[cell_number(cx, cy) + 1];
        }
    }
    for (std::size_t c = 1; c < first_.size(); ++c) first_[c] += first_[c - 1];
    entries_.resize(std::size_t(first_.back()));
    std::vector<int32_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t n = 0; n < edges_.size(); ++n) {
        const Edge& e = edges_[n];
        for (int cy = e.cells.y0; cy <= e.cells.y1; ++cy) {
            for (int cx = e.cells.x0; cx <= e.cells.x1; ++cx) {
                entries_[std::size_t(next[cell_number(cx, cy)]++)] = int32_t(n);
            }
        }
    }
}

void OutlineEdgeGrid::fill_counts() {
    const std::size_t stride = std::size_t(columns_) + 1;
    counts_below_left_.assign(stride * (std::size_t(rows_) + 1), 0);
    for (int cy = 0; cy < rows_; ++cy) {
        for (int cx = 0; cx < columns_; ++cx) {
            const std::size_t c = cell_number(cx, cy);
            const std::size_t at = (std::size_t(cy) + 1) * stride + std::size_t(cx) + 1;
            counts_below_left_[at] = first_[c + 1] - first_[c] + counts_below_left_[at - 1] +
                                     counts_below_left_[at - stride] - counts_below_left_[at - stride - 1];
        }
    }
}

// Most paths lie far from the outline, where no cell lists an edge.
bool OutlineEdgeGrid::any_edge_in(const CellRange& r) const {
    const std::size_t stride = std::size_t(columns_) + 1;
    const std::size_t low = std::size_t(r.y0) * stride, high = (std::size_t(r.y1) + 1) * stride;
    const std::size_t left = std::size_t(r.x0), right = std::size_t(r.x1) + 1;
    return counts_below_left_[high + right] - counts_below_left_[high + left] - counts_below_left_[low + right] +
               counts_below_left_[low + left] != 0;
}

std::size_t OutlineEdgeGrid::cell_number(int cx, int cy) const {
    return std::size_t(cy) * std::size_t(columns_) + std::size_t(cx);
}

// Both are non-decreasing in their argument, so a point inside two boxes lies
// in a cell that both boxes' ranges hold.
int OutlineEdgeGrid::column(float x) const {
    return std::clamp(whole_floor((double(x) - min_x_) * per_unit_), 0, columns_ - 1);
}

int OutlineEdgeGrid::row(float y) const {
    return std::clamp(whole_floor((double(y) - min_y_) * per_unit_), 0, rows_ - 1);
}

OutlineEdgeGrid::CellRange OutlineEdgeGrid::cells_of(float min_x, float max_x, float min_y, float max_y) const {
    return CellRange{column(min_x), column(max_x), row(min_y), row(max_y)};
}

// The box test is the first step of CROISE, done here on the stored boxes.
bool OutlineEdgeGrid::meets(const Edge& e, const Segment& b, float min_x, float max_x, float min_y,
                            float max_y) const {
    if (min_x >= e.max_x || max_x <= e.min_x || min_y >= e.max_y || max_y <= e.min_y) return false;
    return CROISE(e.segment, b);
}

OutlineEdgeGrid::Place OutlineEdgeGrid::place(float x, float y) const { return Place{column(x), row(y)}; }

bool OutlineEdgeGrid::crosses(const Segment& b) const {
    return crosses(b, place(b.x1, b.y1), place(b.x2, b.y2));
}

// Cell numbers are non-decreasing in the coordinates, so the cells of b's box
// run from the lower to the higher of its ends' cells.
bool OutlineEdgeGrid::crosses(const Segment& b, Place from, Place to) const {
    if (edges_.empty()) return false;
    return crosses_in(b, CellRange{std::min(from.column, to.column), std::max(from.column, to.column),
                                   std::min(from.row, to.row), std::max(from.row, to.row)});
}

bool OutlineEdgeGrid::crosses_in(const Segment& b, const CellRange& r) const {
    if (!any_edge_in(r)) return false;
    const float min_x = std::min(b.x1, b.x2), max_x = std::max(b.x1, b.x2);
    const float min_y = std::min(b.y1, b.y2), max_y = std::max(b.y1, b.y2);
    for (int cy = r.y0; cy <= r.y1; ++cy) {
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            const std::size_t c = cell_number(cx, cy);
            for (int32_t n = first_[c]; n < first_[c + 1]; ++n) {
                const Edge& e = edges_[std::size_t(entries_[std::size_t(n)])];
                // An edge listed in several of these cells is tested in the first one only.
                if (cx != std::max(r.x0, e.cells.x0) || cy != std::max(r.y0, e.cells.y0)) continue;
                if (meets(e, b, min_x, max_x, min_y, max_y)) return true;
            }
        }
    }
    return false;
}

}  // namespace kalven
