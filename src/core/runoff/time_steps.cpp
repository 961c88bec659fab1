#include "core/runoff/time_steps.h"

#include <algorithm>
#include <cmath>

#include "core/runoff/rain_units.h"

namespace kalven {

namespace {

// Upper limits (s, exclusive) of the durations served by kStandardSteps[0..18];
// anything longer takes the last step.
constexpr std::array<int32_t, 19> kStepLimits = {
    60, 120, 180, 300, 600, 900, 1800, 3600, 7200, 10800, 18000,
    36000, 54000, 108000, 216000, 432000, 648000, 1296000, 2592000};

// The divisor of dt nearest to wished (ties to the smaller one); dt > 0, wished >= 1.
int64_t nearest_divisor(int64_t dt, int64_t wished) {
    int64_t down = wished;
    int64_t up = wished;
    for (;;) {
        if (dt % down == 0) return down;
        --down;
        if (dt % up == 0) return up;
        ++up;
    }
}

}  // namespace

int32_t PAS_ROND(int32_t duration_s) {
    for (std::size_t i = 0; i < kStepLimits.size(); ++i) {
        if (duration_s < kStepLimits[i]) return kStandardSteps[i];
    }
    return kStandardSteps.back();
}

int32_t CALC_PAS_HYD(const ProjectState& state) {
    const int64_t dt = rain_step_s(state);
    if (dt <= 0) return 1;
    const int64_t longest = std::max(state.TC_BV, state.TC_SB);
    // Hydrograph steps wished per rain step: about 500 over the whole flood.
    const auto per_500 = static_cast<int64_t>(std::nearbyint(static_cast<double>(longest + 20 * dt) / 500.0));
    const int64_t c = std::max<int64_t>(per_500, 1);
    int64_t wished = static_cast<int64_t>(std::nearbyint(static_cast<double>(dt) / static_cast<double>(c)));
    if (wished < 1) wished = 1;
    return static_cast<int32_t>(dt / nearest_divisor(dt, wished));
}

}  // namespace kalven
