// Yielding to pending events by elapsed time, at most once per frame, whatever the grain of the work.
#pragma once

#include <chrono>
#include <optional>

namespace kalven {

class Services;

// About sixty frames a second: yielding more often than this only costs time.
inline constexpr std::chrono::milliseconds kFrameTime{16};

// For work that runs as fast as it can (the raster, the attachment): tells when a frame has
// gone by since the last yield, the first call always.
class FrameGate {
public:
    explicit FrameGate(Services& services) : services_(services) {}
    bool due();

private:
    Services& services_;
    std::optional<std::chrono::milliseconds> last_;
};

// For animations: each yield first sleeps out the rest of the current step, so that a step
// lasts its step time however little drawing it holds.
class StepPacer {
public:
    StepPacer(Services& services, std::chrono::milliseconds stepTime);
    void yield();

private:
    Services& services_;
    std::chrono::milliseconds stepTime_;
    std::chrono::milliseconds stepStart_;
};

}  // namespace kalven
