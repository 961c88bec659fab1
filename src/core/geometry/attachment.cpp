#include "core/geometry/attachment.h"

#include <algorithm>
#include <cstddef>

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

// Same answers as CROIS_CHEMIN, testing only the outline edges near each path.
bool leaves_outline(const ProjectState& s, const OutlineEdgeGrid& outline, int k) {
    const Maille& cell = s.MAILLES[std::size_t(k)];
    const PointDense& p = s.RESEAU_DENSE[std::size_t(cell.pt_reseau)];
    return outline.crosses(Segment{float(cell.x), float(cell.y), p.x, p.y});
}

void check_run(ProjectState& s, const OutlineEdgeGrid& outline, int first, int last, const LeavingCell& leaving) {
    for (int k = first; k <= last; ++k) {
        if (!leaves_outline(s, outline, k)) continue;
        s.CHEM_OK = FAUX;
        leaving(k);
    }
}

}  // namespace

AttachOutcome RATTACHE(ProjectState& s, const Yield& yield, const LeavingCell& leaving) {
    const int total = s.BV[0].NB_MAILLES;
    const int run = std::max<int>(1, s.DIM_SURF);
    const NearestPointIndex index(s.RESEAU_DENSE, s.NB_DENSE);
    NearestPointSweep sweep(index);
    const OutlineEdgeGrid outline(s);
    for (int first = 1; first <= total; first += run) {
        const int last = std::min(total, first + run - 1);
        if (!yield(first)) return AttachOutcome::Abandoned;
        attach_run(s, sweep, first, last);
        check_run(s, outline, first, last, leaving);
    }
    return AttachOutcome::Done;
}

bool CROIS_CHEMIN(const ProjectState& s, int k) {
    const Maille& cell = s.MAILLES[std::size_t(k)];
    const PointDense& p = s.RESEAU_DENSE[std::size_t(cell.pt_reseau)];
    return crosses_outline(s, Segment{float(cell.x), float(cell.y), p.x, p.y});
}

}  // namespace kalven
