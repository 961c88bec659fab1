/*
 * Checks an outline against a square plane of side dim, and finds the least side that holds every
 * point.
 */
#include "core/state/plane_fit.h"

#include <algorithm>

namespace kalven {

bool outline_fits(std::span<const PointContour> outline, int16_t dim) {
    return std::all_of(outline.begin(), outline.end(), [dim](const PointContour& p) {
        return p.x >= 0 && p.y >= 0 && p.x <= dim && p.y <= dim;
    });
}

int16_t plane_needed(std::span<const PointContour> outline) {
    int16_t needed = kSmallestPlane;
    // An outline reaching x = 72 gives 72; one that stays within 40 gives 50.
    for (const PointContour& p : outline) needed = std::max({needed, p.x, p.y});
    return needed;
}

}  // namespace kalven
