// The flood hydrograph: the net rain of the 20 steps convolved with the kernels at the hydrograph step.
#pragma once

#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

// CONVOL: fills HTOT_BV from CONV_BV and, when TC_SB is not 0, HTOT_SB from CONV_SB
// (else HTOT_SB is the single element 0), each trimmed after its last positive
// ordinate, and QMAX_HTOT, the largest ordinate of both (l/s). dg is the
// hydrograph step (s), a divisor of the rain step.
void CONVOL(ProjectState& state, int32_t dg);

}  // namespace kalven
