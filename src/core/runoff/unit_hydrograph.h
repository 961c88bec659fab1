// The unit hydrograph of the catchment, alone or with its sub-basins, by the time-area method.
#pragma once

#include "core/state/project_state.h"

namespace kalven {

// Area of one raster cell (m2): a 2 x 2 grid-unit square.
inline float cell_area_m2(const ProjectState& state) {
    return 4.0f * state.UNITE * state.UNITE;
}

// Litres of 1 mm of rain on the whole catchment (1 mm on 1 m2 is 1 litre).
inline float catchment_litres_per_mm(const ProjectState& state) {
    return cell_area_m2(state) * static_cast<float>(state.BV[0].NB_MAILLES);
}

// CALC_HU: alone fills HU_BV and QMAX_HU_BV (and TC_BV when it is 0), otherwise
// HU_SB and QMAX_HU_SB (and TC_SB when it is 0), in l/s per mm of net rain with
// one ordinate per PAS_ROND of the longest travel time; element 0 is 0.
void CALC_HU(ProjectState& state, bool alone);

}  // namespace kalven
