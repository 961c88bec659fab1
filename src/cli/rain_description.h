// The JSON description of a design rain and its transfer into the project state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cli/json_input.h"
#include "core/state/project_state.h"

namespace kalven::cli {

// The seven variables a rain file stores; the defaults are those of a new rain.
struct RainDescription {
    int16_t pas_pluie = 3;   // index 0..12 of the rain time step
    int16_t ech_pluie = 2;   // index 0..3 of the bar scale
    int16_t methode = 0;     // loss method 0..3
    std::array<float, 7> param_perte{};  // stored units of the rain file
    std::array<int16_t, NB_PAS_PLUIE> p_brute{};  // per cent of the scale, 0..100
    std::string comment;  // UTF-8, every character storable in Windows-1252
};

// Checks every key, type and range as the rain editor keeps them; at least one bar must be
// above 0, since only a defined rain can be saved.
RainDescription parse_rain_description(const Json& json, const std::string& source);

// The rain variables take the description's values and the losses and net rain are recomputed.
void apply_rain(ProjectState& s, const RainDescription& d);

}  // namespace kalven::cli
