#include "core/geometry/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry/inside.h"

namespace kalven {

namespace {

bool within(int v, int lo, int hi) { return int32_t(v - lo) * int32_t(v - hi) <= 0; }

// For one row of ordinate y, an edge toggles the inside flag of the points
// with x < threshold: x - xi < X holds for whole x exactly when x - xi < ceil(X).
// The thresholds of each row are computed once and sorted, so the inside flag
// of a point is the parity of the thresholds above its x.
std::vector<int> row_thresholds(const ProjectState& s, int y) {
    std::vector<int> out;
    const int last = std::min<int>(s.NB_CONTOUR, int(s.PTS_CONTOUR.size()) - 1);
    for (int i = 0; i < last; ++i) {
        const PointContour pi = s.PTS_CONTOUR[std::size_t(i)];
        const PointContour pj = s.PTS_CONTOUR[std::size_t(i) + 1];
        if (edge_spans(pi, pj, y)) {
            out.push_back(pi.x + int(std::ceil(ray_crossing_offset(pi, pj, y))));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool inside_row(const std::vector<int>& thresholds, int x) {
    const auto above = thresholds.end() - std::upper_bound(thresholds.begin(), thresholds.end(), x);
    return (above % 2) != 0;
}

// Odd ordinates 1, 3, ... <= DIM_SURF that pass the bounding-box test, with
// their rows of thresholds.
struct Rows {
    std::vector<int16_t> y;
    std::vector<std::vector<int>> thresholds;
};

Rows inside_rows(const ProjectState& s, const GeometryEditState& box) {
    Rows rows;
    for (int y = 1; y <= s.DIM_SURF; y += 2) {
        if (!within(y, box.YMIN, box.YMAX)) continue;
        rows.y.push_back(int16_t(y));
        rows.thresholds.push_back(row_thresholds(s, y));
    }
    return rows;
}

void store_cells(ProjectState& s, const std::vector<Maille>& cells) {
    float sum_x = 0.0f;
    float sum_y = 0.0f;
    s.MAILLES.assign(1, Maille{});
    s.MAILLES.insert(s.MAILLES.end(), cells.begin(), cells.end());
    for (const Maille& c : cells) {
        sum_x = sum_x + float(c.x);
        sum_y = sum_y + float(c.y);
    }
    const float n = float(cells.size());
    s.BV[0].NB_MAILLES = int16_t(cells.size());
    s.CG_X = sum_x / n;
    s.CG_Y = sum_y / n;
}

}  // namespace

RasterOutcome BXY_IN(ProjectState& s, GeometryEditState& edit, const Yield& yield) {
    const Rows rows = inside_rows(s, edit);
    std::vector<Maille> cells;
    for (int x = 1; x <= s.DIM_SURF; x += 2) {
        if (!yield(x)) return RasterOutcome::Abandoned;
        if (!within(x, edit.XMIN, edit.XMAX)) continue;
        for (std::size_t r = 0; r < rows.y.size(); ++r) {
            if (!inside_row(rows.thresholds[r], x)) continue;
            if (cells.size() == std::size_t(kMaxRasterCells)) return RasterOutcome::TooManyCells;
            cells.push_back(Maille{int16_t(x), rows.y[r], 0.0f, 0});
        }
    }
    if (cells.empty()) return RasterOutcome::NoCells;
    store_cells(s, cells);
    edit.MAILLES_PRETES = true;
    return RasterOutcome::Done;
}

}  // namespace kalven
