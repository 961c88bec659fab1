// How many cells an animation draws per step, and how long a step lasts, for a given duration.
#pragma once

#include <chrono>
#include <cstdint>

namespace kalven {

struct AnimationPace {
    int32_t cellsPerStep = 1;
    std::chrono::milliseconds stepTime{0};
};

// Spreads `cells` over about `duration`, one step per frame at most: a catchment with fewer
// cells than frames draws one cell per step and stretches its steps; a larger one draws
// several cells per frame. The last step may be shorter.
AnimationPace animation_pace(int32_t cells, std::chrono::milliseconds duration, std::chrono::milliseconds frame);

}  // namespace kalven
