// Time steps: the standard step for a duration and the hydrograph time step.
#pragma once

#include <array>
#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

// The preferred durations in seconds from which every graph step is chosen.
inline constexpr std::array<int32_t, 20> kStandardSteps = {
    1, 2, 3, 5, 10, 15, 30, 60, 120, 180, 300, 600,
    900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};

// PAS_ROND: the standard step (s) for a duration T (s); between 30 and 60 steps
// cover any duration from 60 s to 30 days.
int32_t PAS_ROND(int32_t duration_s);

// CALC_PAS_HYD: the hydrograph step (s), a divisor of the rain step, chosen so that
// about 500 steps cover the longest travel time plus 20 rain steps. A rain step
// of 0 s (no text table) gives 1 s rather than a division by zero.
int32_t CALC_PAS_HYD(const ProjectState& state);

}  // namespace kalven
