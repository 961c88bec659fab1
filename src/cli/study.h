// A study: a catchment and a rain loaded as the windows load them, and every result the windows show.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/catchment_builder.h"
#include "core/state/project_state.h"
#include "core/text/text_table.h"

namespace kalven::cli {

// Loads both files into a state fresh from its start-up defaults, then computes as the windows
// do: both unit hydrographs (catchment load), the losses and net rain (rain load), the hydrograph
// step, the kernels and the convolution (resulting hydrograph). Returns PAS_HYD in seconds.
// A file the program refuses is a Failure; a catchment whose paths leave the outline is a warning.
int32_t compute_study(ProjectState& s, const std::string& catchment, const std::string& rain, const Warn& warn);

// Every result: geometry and its sizes, shape indices, velocities, unit hydrographs, rain with
// losses and volumes, kernels and resulting hydrographs.
nlohmann::ordered_json study_json(const ProjectState& s, int32_t pas_hyd);

// The time series at the hydrograph step, a header row then one row per step.
std::string study_csv(const ProjectState& s, int32_t pas_hyd);

}  // namespace kalven::cli
