#include "core/geometry/attachment.h"

#include <algorithm>
#include <cstddef>

#include "core/geometry/nearest_point.h"
#include "core/geometry/outline.h"

namespace kalven {

namespace {

// Successive cells are neighbours, so each one's point is a close first guess
// for the next one's.
void attach_run(ProjectState& s, const NearestPointIndex& index, int first, int last, int16_t& hint) {
    for (int k = first; k <= last; ++k) {
        Maille& cell = s.MAILLES[std::size_t(k)];
        const NearestPoint p = index.nearest(float(cell.x), float(cell.y), hint);
        cell.dist = p.dist;
        cell.pt_reseau = p.index;
        hint = p.index;
    }
}

void check_run(ProjectState& s, int first, int last, const LeavingCell& leaving) {
    for (int k = first; k <= last; ++k) {
        if (!CROIS_CHEMIN(s, k)) continue;
        s.CHEM_OK = FAUX;
        leaving(k);
    }
}

}  // namespace

AttachOutcome RATTACHE(ProjectState& s, const Yield& yield, const LeavingCell& leaving) {
    const int total = s.BV[0].NB_MAILLES;
    const int run = std::max<int>(1, s.DIM_SURF);
    const NearestPointIndex index(s.RESEAU_DENSE, s.NB_DENSE);
    int16_t hint = 0;
    for (int first = 1; first <= total; first += run) {
        const int last = std::min(total, first + run - 1);
        if (!yield(first)) return AttachOutcome::Abandoned;
        attach_run(s, index, first, last, hint);
        check_run(s, first, last, leaving);
    }
    return AttachOutcome::Done;
}

bool CROIS_CHEMIN(const ProjectState& s, int k) {
    const Maille& cell = s.MAILLES[std::size_t(k)];
    const PointDense& p = s.RESEAU_DENSE[std::size_t(cell.pt_reseau)];
    return crosses_outline(s, Segment{float(cell.x), float(cell.y), p.x, p.y});
}

}  // namespace kalven
