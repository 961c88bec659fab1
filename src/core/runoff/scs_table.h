// The step-by-step SCS computation shown by the curve-number table window.
#pragma once

#include <array>

#include "core/state/project_state.h"

namespace kalven {

// One rain step of the table; depths in mm, intensities in mm/h.
struct ScsTableRow {
    int step = 0;                     // 1..20
    float raw_mm_h = 0.0f;            // raw intensity
    float raw_mm = 0.0f;              // raw depth of the step
    float cumulative_mm = 0.0f;       // cumulative raw depth P, this step included
    float cumulative_runoff_mm = 0.0f;  // Q
    float step_runoff_mm = 0.0f;      // Q minus the Q of the step before
    float net_mm_h = 0.0f;            // net intensity of P_NETTE
};

// The 20 rows with the current scale, step and SCS parameters, whatever the method.
std::array<ScsTableRow, NB_PAS_PLUIE> scs_table_rows(const ProjectState& state);

}  // namespace kalven
