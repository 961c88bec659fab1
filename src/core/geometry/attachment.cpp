/*
 * Attaches each raster cell to its nearest resampled network point and checks whether the straight
 * path from the cell to that point leaves the outline. RATTACHE walks the cells in runs of
 * DIM_SURF. Before each run it calls the yield; then a nearest-point sweep fills dist and
 * pt_reseau, and PathCheck tests each new path against an edge grid of the outline. Each leaving
 * cell clears CHEM_OK and is reported. PathCheck finds the grid places of the network points and
 * of coordinates 0..DIM_SURF once, so most tests only look places up. CROIS_CHEMIN tests a single
 * cell through crosses_outline.
 */
#include "core/geometry/attachment.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/geometry/edge_grid.h"
#include "core/geometry/nearest_point.h"
#include "core/geometry/outline.h"

namespace kalven {

namespace {

// Successive cells are neighbours in a column, so the points around one cell
// serve the next few.
void attach_run(ProjectState& s, NearestPointSweep& sweep, int first, int last) {
    for (int k = first; k <= last; ++k) {
        Maille& cell = s.MAILLES[std::size_t(k)];
        const NearestPoint p = sweep.nearest(float(cell.x), float(cell.y));
        cell.dist = p.dist;
        cell.pt_reseau = p.index;
    }
}

// CROIS_CHEMIN against the outline's edge grid, with the grid places of the
// network points and of the whole-number coordinates of the plane found once.
class PathCheck {
public:
    explicit PathCheck(const ProjectState& s) : outline_(s) {
        for (int p = 0; p < s.NB_DENSE; ++p) {
            points_.push_back(outline_.place(s.RESEAU_DENSE[std::size_t(p)].x, s.RESEAU_DENSE[std::size_t(p)].y));
        }
        // A column depends only on x and a row only on y, so one table of places at (v, v) serves
        // both: place_of takes the column from the x entry and the row from the y entry.
        for (int v = 0; v <= s.DIM_SURF; ++v) plane_.push_back(outline_.place(float(v), float(v)));
    }

    bool leaves_outline(const ProjectState& s, int k) const {
        const Maille& cell = s.MAILLES[std::size_t(k)];
        const std::size_t p = std::size_t(cell.pt_reseau);
        const Segment path{float(cell.x), float(cell.y), s.RESEAU_DENSE[p].x, s.RESEAU_DENSE[p].y};
        // A pt_reseau past the precomputed points has its place computed on the spot.
        const OutlineEdgeGrid::Place to = p < points_.size() ? points_[p] : outline_.place(path.x2, path.y2);
        return outline_.crosses(path, place_of(cell), to);
    }

private:
    OutlineEdgeGrid::Place place_of(const Maille& cell) const {
        // A negative coordinate becomes a large value through uint16_t, fails the size check and
        // takes the computed place.
        const std::size_t x = std::size_t(uint16_t(cell.x)), y = std::size_t(uint16_t(cell.y));
        if (x >= plane_.size() || y >= plane_.size()) return outline_.place(float(cell.x), float(cell.y));
        return OutlineEdgeGrid::Place{plane_[x].column, plane_[y].row};
    }

    OutlineEdgeGrid outline_;
    std::vector<OutlineEdgeGrid::Place> points_;  // of the network points
    std::vector<OutlineEdgeGrid::Place> plane_;   // of (v, v) for v = 0..DIM_SURF
};

void check_run(ProjectState& s, const PathCheck& paths, int first, int last, const LeavingCell& leaving) {
    for (int k = first; k <= last; ++k) {
        if (!paths.leaves_outline(s, k)) continue;
        s.CHEM_OK = FAUX;
        leaving(k);
    }
}

}  // namespace

AttachOutcome RATTACHE(ProjectState& s, const Yield& yield, const LeavingCell& leaving) {
    const int total = s.BV[0].NB_MAILLES;
    // A DIM_SURF of zero or less still gives runs of one cell.
    const int run = std::max<int>(1, s.DIM_SURF);
    const NearestPointIndex index(s.RESEAU_DENSE, s.NB_DENSE);
    NearestPointSweep sweep(index);
    const PathCheck paths(s);
    for (int first = 1; first <= total; first += run) {
        const int last = std::min(total, first + run - 1);
        // The yield is asked before the run's cells change, so on Abandoned the later cells keep
        // their earlier dist and pt_reseau. CHEM_OK is only ever cleared here, never set.
        if (!yield(first)) return AttachOutcome::Abandoned;
        attach_run(s, sweep, first, last);
        // Must follow attach_run, because leaves_outline reads the pt_reseau that attach_run has
        // just written.
        check_run(s, paths, first, last, leaving);
    }
    return AttachOutcome::Done;
}

bool CROIS_CHEMIN(const ProjectState& s, int k) {
    const Maille& cell = s.MAILLES[std::size_t(k)];
    const PointDense& p = s.RESEAU_DENSE[std::size_t(cell.pt_reseau)];
    return crosses_outline(s, Segment{float(cell.x), float(cell.y), p.x, p.y});
}

}  // namespace kalven
