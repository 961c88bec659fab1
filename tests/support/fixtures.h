// Ready-made project states for tests: an empty plane, drawn outlines, the square catchment.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"

namespace kalven::test {

using GridPoints = std::vector<std::pair<int, int>>;

// A fresh catchment on a plane of dim grid units, as the geometry window sets
// it up: no outlet yet, velocities of 1 m/s overland and in the watercourse
// with the default types, 1 metre per grid unit.
ProjectState plane_state(int16_t dim = 100);

// Adds the outlet and vertices in order; every one must be accepted.
void draw_outline(ProjectState& s, GeometryEditState& edit, const GridPoints& points);

// Draws and closes the outline and rasterises it (mode 1, first node pending).
void close_and_raster(ProjectState& s, GeometryEditState& edit, const GridPoints& points);

// The square from (10, 10) to (30, 30) with its outlet at (10, 10) and the
// network (10, 10) -> (20, 20) -> (28, 12), finished and attached (mode 2).
ProjectState square_catchment();

}  // namespace kalven::test
