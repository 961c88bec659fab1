// A uniform grid over the closed outline's edges, so a path meets only the edges near it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry/crossing.h"
#include "core/state/project_state.h"

namespace kalven {

// Answers crosses_outline(s, b) for the outline as it was when built, testing
// with CROISE only the edges whose bounding box meets b's. CROISE never finds
// a crossing between segments whose boxes are apart, so the answer is the same.
class OutlineEdgeGrid {
public:
    explicit OutlineEdgeGrid(const ProjectState& s);

    // The grid cell of a point, kept by callers that test many segments from
    // the same points.
    struct Place {
        int column, row;
    };
    Place place(float x, float y) const;

    bool crosses(const Segment& b) const;
    // The same answer, from and to being the places of b's two ends.
    bool crosses(const Segment& b, Place from, Place to) const;

private:
    struct CellRange {
        int x0, x1, y0, y1;  // first and last column, first and last row
    };
    struct Edge {
        Segment segment;
        float min_x, max_x, min_y, max_y;  // grid units
        CellRange cells;                   // the cells its box covers
    };
    std::size_t cell_number(int cx, int cy) const;
    int column(float x) const;
    int row(float y) const;
    CellRange cells_of(float min_x, float max_x, float min_y, float max_y) const;
    bool crosses_in(const Segment& b, const CellRange& r) const;
    bool meets(const Edge& e, const Segment& b, float min_x, float max_x, float min_y, float max_y) const;
    void choose_cells(double width, double height);
    void fill_cells();
    void fill_counts();
    bool any_edge_in(const CellRange& r) const;

    std::vector<Edge> edges_;
    float min_x_ = 0.0f, max_x_ = 0.0f, min_y_ = 0.0f, max_y_ = 0.0f;  // box of all edges
    double per_unit_ = 1.0;  // cells per grid unit
    int columns_ = 1, rows_ = 1;
    std::vector<int32_t> first_;  // per cell, its first entry in entries_; one more at the end
    std::vector<int32_t> entries_;  // edge numbers, cell after cell
    // Entries in the cells left of column c and below row r, at r * (columns_ + 1) + c.
    std::vector<int32_t> counts_below_left_;
};

}  // namespace kalven
