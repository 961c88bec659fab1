/*
 * Both pacers read the time through Services. FrameGate answers true at most once per kFrameTime,
 * and StepPacer sleeps out each step before processing pending events.
 */
#include "ui/platform/frame_pacing.h"

#include "ui/platform/services.h"

namespace kalven {

bool FrameGate::due() {
    const std::chrono::milliseconds now = services_.steadyNow();
    if (last_ && now - *last_ < kFrameTime) return false;
    last_ = now;
    return true;
}

StepPacer::StepPacer(Services& services, std::chrono::milliseconds stepTime)
    : services_(services), stepTime_(stepTime), stepStart_(services.steadyNow()) {}

void StepPacer::yield() {
    const std::chrono::milliseconds now = services_.steadyNow();
    const std::chrono::milliseconds rest = stepStart_ + stepTime_ - now;
    if (rest.count() > 0) services_.sleepFor(rest);
    // After an overrun the next step starts now rather than when this one was due, so lateness
    // does not pile up; with 40 ms steps and 10 ms of work it sleeps 30 ms.
    stepStart_ = rest.count() > 0 ? now + rest : now;
    services_.processEvents();
}

}  // namespace kalven
