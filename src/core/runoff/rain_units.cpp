/*
 * Reads the selected rain step and scale factor by index, giving 0 when an index is out of range,
 * and turns them into depths.
 */
#include "core/runoff/rain_units.h"

#include <cmath>

namespace kalven {

int32_t rain_step_s(const ProjectState& state) {
    if (state.PAS_PLUIE < 0 || state.PAS_PLUIE >= static_cast<int>(state.PAS_PLUIE_S.size())) return 0;
    return state.PAS_PLUIE_S[state.PAS_PLUIE];
}

float mm_h_per_unit(const ProjectState& state) {
    if (state.ECH_PLUIE < 0 || state.ECH_PLUIE >= static_cast<int>(state.FACT_PLUIE.size())) return 0.0f;
    const float factor = state.FACT_PLUIE[state.ECH_PLUIE];
    return std::isfinite(factor) && factor > 0.0f ? factor : 0.0f;
}

float scale_limit_mm_h(const ProjectState& state) {
    return 100.0f * mm_h_per_unit(state);
}

// Example: 10 mm/h per unit over a 600 s step gives 10 × 600 / 3600 ≈ 1.67 mm.
float depth_per_unit_mm(float mm_h_per_unit, int32_t step_s) {
    return mm_h_per_unit * static_cast<float>(step_s) / 3600.0f;
}

}  // namespace kalven
