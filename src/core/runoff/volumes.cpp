/*
 * Turns the step sums SOM_P_BRUTE and SOM_P_NETTE into depths in mm and takes their ratio as the
 * runoff coefficient.
 */
#include "core/runoff/volumes.h"

#include "core/runoff/rain_units.h"

namespace kalven {

RainVolumes rain_volumes(const ProjectState& state) {
    const float factor = mm_h_per_unit(state);
    const auto step_s = static_cast<float>(rain_step_s(state));
    RainVolumes volumes;
    volumes.raw_mm = factor * static_cast<float>(state.SOM_P_BRUTE) * step_s / 3600.0f;
    volumes.net_mm = factor * static_cast<float>(state.SOM_P_NETTE) * step_s / 3600.0f;
    // Without raw rain the coefficient keeps its default of 0.
    if (volumes.raw_mm != 0.0f) volumes.runoff_coefficient = volumes.net_mm / volumes.raw_mm;
    return volumes;
}

}  // namespace kalven
