// The raw and net rain volumes of the design rain and its runoff coefficient.
#pragma once

#include "core/state/project_state.h"

namespace kalven {

struct RainVolumes {
    float raw_mm = 0.0f;             // SOM_P_BRUTE as a depth
    float net_mm = 0.0f;             // SOM_P_NETTE as a depth
    float runoff_coefficient = 0.0f;  // net over raw; 0 without rain
};

// The volumes shown by the raw-rain editor, with the current scale and step.
RainVolumes rain_volumes(const ProjectState& state);

}  // namespace kalven
