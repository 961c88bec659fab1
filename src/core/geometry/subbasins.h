// Sub-basins: their outlet picked on the network, membership upstream of it, deletion and activation.
#pragma once

#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

enum class OutletOutcome {
    Chosen,          // the point can be the outlet
    TooFar,          // no network point near enough the click: three beeps
    EnclosesAnother  // its upstream part touches another sub-basin: message 28/1
};

struct OutletChoice {
    OutletOutcome outcome = OutletOutcome::TooFar;
    int16_t point = 0;  // index in RESEAU_DENSE when Chosen
};

// EXU_SB, the choice of the outlet of sub-basin n for a click at (x, y), unsnapped grid units.
// The nearest of the points 1..NB_DENSE - 1 (never the catchment outlet 0) by the squared
// distance in single precision, ties to the lower index; it must lie within a squared distance
// of DIM_SURF / 10 (about 3.2 grid units on a plane of 100) and the sub-basin must be free
// (SB_LIBRE). The state is not changed.
OutletChoice EXU_SB(const ProjectState& s, int16_t n, float x, float y);

// SB_LIBRE: true when neither the point p nor any point upstream of it belongs to a sub-basin
// other than n (points of n itself are free, so a sub-basin can be placed again).
bool SB_LIBRE(const ProjectState& s, int16_t p, int16_t n);

// SB_AMONT: makes p and every point upstream of it sub-basin n and fills BV(n): defined and
// active, slopes and types of BV(0), outlet p, green, the network length upstream of p (grid
// units) and its cell count. Points that belonged to n before are released first.
void SB_AMONT(ProjectState& s, int16_t p, int16_t n);

// Placing sub-basin n at p: SB_AMONT, then the longest travel time with sub-basins TC_SB and
// the unit hydrograph with sub-basins, which now take the new sub-basin into account.
void place_subbasin(ProjectState& s, int16_t p, int16_t n);

// Deletion without confirmation: BV(n) is no longer defined nor active (its other fields stay)
// and its network points go back to the main catchment.
void delete_subbasin(ProjectState& s, int16_t n);

// Active or inactive: BV(n).ACTIF follows, TC_SB is to be recomputed and the unit hydrograph
// with sub-basins is computed again.
void set_subbasin_active(ProjectState& s, int16_t n, bool active);

// True when at least one of the sub-basins 1..4 is active.
bool any_subbasin_active(const ProjectState& s);

}  // namespace kalven
