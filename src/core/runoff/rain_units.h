// The rain's units: the selected step length and the millimetres per per-cent unit of the selected scale.
#pragma once

#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

// Length of the selected rain time step (s); 0 when PAS_PLUIE is out of range.
int32_t rain_step_s(const ProjectState& state);

// mm/h of one per-cent unit on the selected scale (FACT_PLUIE); 0 when ECH_PLUIE
// is out of range or the factor is not a positive finite number.
float mm_h_per_unit(const ProjectState& state);

// Top of the selected scale in mm/h (1, 10, 100 or 1000): a bar of 100 per cent.
float scale_limit_mm_h(const ProjectState& state);

// Depth (mm) of one per-cent unit over one step: mm/h per unit times the step in hours.
float depth_per_unit_mm(float mm_h_per_unit, int32_t step_s);

}  // namespace kalven
