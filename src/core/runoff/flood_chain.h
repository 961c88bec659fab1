// The flood chain: hydrograph step, kernels at that step and convolution, from any starting point.
#pragma once

#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

// Where the chain starts: Resample brings the unit hydrographs to the hydrograph step
// (after they or the rain step changed); Convolve keeps the kernels (after the net rain changed).
enum class FloodStart { Resample, Convolve };

// Chooses the hydrograph step with CALC_PAS_HYD, refills CONV_BV and CONV_SB with
// HU_PAS_HYD when starting at Resample, then fills HTOT_BV, HTOT_SB and QMAX_HTOT
// with CONVOL. Returns the hydrograph step PAS_HYD (s).
int32_t run_flood_chain(ProjectState& state, FloodStart start);

}  // namespace kalven
