// Travel times of the cells to the outlet, alone or with sub-basins, and the longest one TEMPS_CONC.
#pragma once

#include <array>

#include "core/state/project_state.h"

namespace kalven {

// Per basin record 0..4: overland and channel velocities (m/s), the distance
// along the network from the record's outlet to the catchment outlet (grid
// units) and the time to cover it, O = Lout / Vch (grid units per m/s). A
// sub-basin that is not active takes the catchment's velocities and no offset.
struct VelocityTables {
    std::array<float, 5> Vov{}, Vch{}, Lout{}, O{};
};

VelocityTables velocity_tables(const ProjectState& s);

// Travel time of cell k in grid units per (m/s); times UNITE it is in seconds.
// Alone: Lov / Vov(0) + Lch / Vch(0), Lov the overland path and Lch the length
// along the network from the cell's point.
float travel_time_alone(const ProjectState& s, const VelocityTables& v, int k);

// With sub-basins, w the sub-basin of the cell's point:
// Lov / Vov(w) + O(w) + (Lch - Lout(w)) / Vch(w).
float travel_time_with_subbasins(const ProjectState& s, const VelocityTables& v, int k);

// The longest travel time over all cells times UNITE, rounded to whole seconds,
// into TC_BV (alone) or TC_SB (with the active sub-basins).
void TEMPS_CONC(ProjectState& s, bool alone);

}  // namespace kalven
