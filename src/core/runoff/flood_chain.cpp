/*
 * Runs the flood steps in order: the hydrograph step comes first, since both the resampling of the
 * kernels and the convolution use it.
 */
#include "core/runoff/flood_chain.h"

#include "core/runoff/convolution.h"
#include "core/runoff/resampling.h"
#include "core/runoff/time_steps.h"

namespace kalven {

int32_t run_flood_chain(ProjectState& state, FloodStart start) {
    const int32_t dg = CALC_PAS_HYD(state);
    if (start == FloodStart::Resample) HU_PAS_HYD(state, dg);
    CONVOL(state, dg);
    return dg;
}

}  // namespace kalven
