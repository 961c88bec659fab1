// The attachment as a plain loop over every network point, to check the indexed one against.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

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

}  // namespace kalven::test
