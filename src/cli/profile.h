// Timing each stage of the computation chain on a built catchment: best and median of several runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/project_state.h"

namespace kalven::cli {

struct StageTime {
    std::string name;
    double best_ms = 0.0;
    double median_ms = 0.0;
};

struct ChainProfile {
    std::vector<StageTime> stages;  // in the chain's order, "whole" last
    int32_t runs = 0;
    int32_t cells = 0;
    int32_t network_points = 0;
    int32_t steps = 0;  // hydrograph steps of the resulting hydrograph
    int32_t pas_hyd = 0;
};

// Each stage runs on its own copy of s, so that no run sees another's results; s itself then
// goes through the chain once as the study command's load does: unit hydrographs, net rain,
// hydrograph step, kernels and convolution. runs >= 1.
ChainProfile profile_chain(ProjectState& s, int32_t runs);

nlohmann::ordered_json profile_json(const ChainProfile& profile);

}  // namespace kalven::cli
