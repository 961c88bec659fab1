/*
 * Computes the three shape indices from the cell count, the perimeter and the largest network
 * distance among the resampled points, skipping point 0. It also formats a double for display with
 * up to 15 significant digits.
 */
#include "core/characteristics/shape_indices.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace kalven {

ShapeIndices shape_indices(const ProjectState& s) {
    const double area = 4.0 * double(s.BV[0].NB_MAILLES);
    const double perimeter = s.PERIMETRE;
    float longest = 0.0f;
    for (std::size_t p = 1; p < s.RESEAU_DENSE.size(); ++p) {
        if (s.RESEAU_DENSE[p].dist > longest) longest = s.RESEAU_DENSE[p].dist;
    }
    const double lmax = longest;
    return ShapeIndices{0.28 * perimeter / std::sqrt(area), area / (lmax * lmax),
                        area * 12.56637 / (perimeter * perimeter)};
}

std::string general_number(double value) {
    char buffer[64];
    // to_chars is locale-independent, and 64 characters hold any general-format double at this
    // precision.
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, done.ptr);
}

}  // namespace kalven
