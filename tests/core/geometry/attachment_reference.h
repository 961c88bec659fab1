// The attachment and its path check as plain loops over every point and edge, to check the fast ones against.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry/crossing.h"
#include "core/state/project_state.h"

namespace kalven::test {

// Nearest point of each cell 1..NB_MAILLES: distance in single precision, the
// first strictly nearer point in index order, from a best of 10000.
inline std::vector<Maille> reference_attachment(const ProjectState& s) {
    std::vector<Maille> cells(s.MAILLES.begin(), s.MAILLES.end());
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) {
        Maille& cell = cells[std::size_t(k)];
        float best = 10000.0f;
        int16_t index = 0;
        for (int p = 0; p < s.NB_DENSE; ++p) {
            const float dx = float(cell.x) - s.RESEAU_DENSE[std::size_t(p)].x;
            const float dy = float(cell.y) - s.RESEAU_DENSE[std::size_t(p)].y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                best = d;
                index = int16_t(p);
            }
        }
        cell.dist = best;
        cell.pt_reseau = index;
    }
    return cells;
}

// The cells, in order, whose straight path to their point crosses an outline
// edge: every edge from vertex i - 1 to vertex i, i = 1..NB_CONTOUR, tested.
inline std::vector<int32_t> reference_leaving(const ProjectState& s, const std::vector<Maille>& cells) {
    std::vector<int32_t> leaving;
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) {
        const Maille& cell = cells[std::size_t(k)];
        const PointDense& p = s.RESEAU_DENSE[std::size_t(cell.pt_reseau)];
        const Segment path{float(cell.x), float(cell.y), p.x, p.y};
        for (int i = 1; i <= s.NB_CONTOUR; ++i) {
            const PointContour a = s.PTS_CONTOUR[std::size_t(i - 1)];
            const PointContour b = s.PTS_CONTOUR[std::size_t(i)];
            if (CROISE(Segment{float(a.x), float(a.y), float(b.x), float(b.y)}, path)) {
                leaving.push_back(k);
                break;
            }
        }
    }
    return leaving;
}

}  // namespace kalven::test
