/*
 * Uses ceiling divisions to spread the cells over the frames that fit in the duration. With 10
 * cells, 2000 ms and 20 ms frames: 100 frames, 1 cell per step, 10 steps of 200 ms each.
 */
#include "core/geometry/animation_pace.h"

#include <algorithm>

namespace kalven {

AnimationPace animation_pace(int32_t cells, std::chrono::milliseconds duration, std::chrono::milliseconds frame) {
    const int64_t all = std::max<int64_t>(cells, 1);
    const int64_t frames = frame.count() > 0 ? std::max<int64_t>(1, duration / frame) : 1;
    const int64_t perStep = (all + frames - 1) / frames;
    const int64_t steps = (all + perStep - 1) / perStep;
    return {int32_t(perStep), std::max(frame, duration / steps)};
}

}  // namespace kalven
