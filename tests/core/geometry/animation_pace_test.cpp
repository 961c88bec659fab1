// The pace of the flow-path and isochrone animations: cells per step and step time.
#include "core/geometry/animation_pace.h"

#include <gtest/gtest.h>

namespace kalven {
namespace {

using std::chrono::milliseconds;

struct PaceCase {
    int32_t cells;
    int64_t durationMs;
    int64_t frameMs;
    int32_t cellsPerStep;
    int64_t stepMs;
};

TEST(AnimationPace, CellsPerStepAndStepTime) {
    const PaceCase cases[] = {
        {100, 2500, 16, 1, 25},        // fewer cells than frames: one per step, longer steps
        {156, 2500, 16, 1, 16},        // exactly one cell per frame
        {157, 2500, 16, 2, 31},        // two per step: 79 steps stretched over the duration
        {32000, 2500, 16, 206, 16},    // the largest plane: about two hundred cells a frame
        {1, 2500, 16, 1, 2500},        // a single cell takes the whole duration
        {0, 2500, 16, 1, 2500},        // nothing to draw still gives a valid pace
        {1000, 10, 16, 1000, 16},      // a duration shorter than a frame: one frame
        {1000, 2500, 0, 1000, 2500},   // no frame time: everything in one step
    };
    for (const PaceCase& c : cases) {
        const AnimationPace pace = animation_pace(c.cells, milliseconds(c.durationMs), milliseconds(c.frameMs));
        EXPECT_EQ(pace.cellsPerStep, c.cellsPerStep) << c.cells << " cells";
        EXPECT_EQ(pace.stepTime.count(), c.stepMs) << c.cells << " cells";
    }
}

}  // namespace
}  // namespace kalven
