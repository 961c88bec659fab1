// Whether a catchment's outline lies on the drawing plane, and the smallest plane that would hold it.
#pragma once

#include <cstdint>
#include <span>

#include "core/state/project_state.h"

namespace kalven {

// The smallest plane the settings accept, grid units.
constexpr int16_t kSmallestPlane = 50;

// True when every outline point lies on a plane of dim grid units (0..dim on both axes).
bool outline_fits(std::span<const PointContour> outline, int16_t dim);

// The smallest plane, in grid units, on which every outline point lies: never below kSmallestPlane.
int16_t plane_needed(std::span<const PointContour> outline);

}  // namespace kalven
