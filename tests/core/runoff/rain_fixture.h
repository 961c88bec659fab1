// A project state with the rain scales and time steps set, for the runoff tests.
#pragma once

#include <initializer_list>

#include "core/state/project_state.h"

namespace kalven::test {

// Scales of 1, 10, 100 and 1000 mm/h; 13 steps from 1 min to 24 h; step 3 (600 s)
// and scale 2 (0-100 mm/h) selected.
inline void set_rain_units(ProjectState& s) {
    s.FACT_PLUIE = {0.01f, 0.1f, 1.0f, 10.0f};
    s.PAS_PLUIE_S = {60, 120, 300, 600, 900, 1200, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    s.PAS_PLUIE = 3;
    s.ECH_PLUIE = 2;
}

inline ProjectState rain_state() {
    ProjectState s;
    set_rain_units(s);
    return s;
}

// Raw rain of steps 1, 2, ... in per-cent units; the other steps stay 0.
inline void set_raw_rain(ProjectState& s, std::initializer_list<int> steps) {
    int k = 1;
    for (const int value : steps) s.P_BRUTE[k++] = static_cast<int16_t>(value);
}

}  // namespace kalven::test
