// The shape indices of the catchment: Gravelius, Horton and Miller.
#pragma once

#include <string>

#include "core/state/project_state.h"

namespace kalven {

// All in grid units, so independent of the scale UNITE.
struct ShapeIndices {
    double gravelius = 0.0;  // 0.28 P / sqrt(A)
    double horton = 0.0;     // A / Lmax^2
    double miller = 0.0;     // 4 pi A / P^2
};

// For a complete catchment: A = 4 NB_MAILLES, P = PERIMETRE, Lmax = the longest
// distance along the network to the outlet over the resampled points.
ShapeIndices shape_indices(const ProjectState& s);

// The indices formatted without a picture: up to 15 significant digits, "."
// as decimal point whatever the locale.
std::string general_number(double value);

}  // namespace kalven
