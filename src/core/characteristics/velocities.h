// The overland and channel-flow velocities V_BASSIN and V_LIT of a basin record.
#pragma once

#include "core/state/project_state.h"

namespace kalven {

// Overland-flow velocity of basin record i (0..4), m/s:
// exp(COEF_COUV(type) + 0.5 ln(PENTE_B)), the velocity at a 1 % slope times the
// square root of the slope in per cent. Computed in double, returned in single.
float V_BASSIN(const ProjectState& s, int i);

// Channel-flow velocity of basin record i (0..4), m/s: Chezy's formula with the
// bed coefficient, a hydraulic radius of 0.5 m and the slope PENTE_R in per cent.
float V_LIT(const ProjectState& s, int i);

}  // namespace kalven
