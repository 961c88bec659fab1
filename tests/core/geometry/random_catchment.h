// Random star-shaped catchments drawn through the real editing steps, for comparison tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/geometry/outline.h"
#include "support/fixtures.h"

namespace kalven::test {

// Draws an outline of about `vertices` points around a random centre of a plane
// of size dim (rays of random length at sorted random angles, so it is simple
// and often concave) and closes it; refused points are skipped as a student
// would. Rays are at most max_reach grid units long. Returns false when no
// closed outline came out.
inline bool random_outline(ProjectState& s, GeometryEditState& edit, std::mt19937& rng, int vertices,
                           double max_reach = 1e9) {
    const double dim = s.DIM_SURF;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double cx = dim * (0.3 + 0.4 * unit(rng));
    const double cy = dim * (0.3 + 0.4 * unit(rng));
    const double reach = std::min({cx, cy, dim - cx, dim - cy, max_reach});
    std::vector<double> angles(std::size_t(vertices), 0.0);
    for (double& a : angles) a = 2.0 * M_PI * unit(rng);
    std::sort(angles.begin(), angles.end());
    for (double a : angles) {
        const double r = reach * (0.15 + 0.85 * unit(rng));
        AJ_CONTOUR(s, edit, int(std::lround(cx + r * std::cos(a))), int(std::lround(cy + r * std::sin(a))));
    }
    while (s.NB_CONTOUR >= 3) {
        if (close_outline(s).accepted()) return true;
        SUP_CONTOUR(s);
    }
    return false;
}

}  // namespace kalven::test
