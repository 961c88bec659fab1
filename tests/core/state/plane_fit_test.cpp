/*
 * Runs each outline through outline_fits against a plane size, and through plane_needed for the
 * smallest plane that holds it. The expected sizes never go below 50, which is also the answer for
 * an empty outline. A negative coordinate fails to fit a plane of 100 even though its largest
 * coordinate, 20, would.
 */
#include "core/state/plane_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalven {
namespace {

struct FitCase {
    const char* name;
    std::vector<PointContour> outline;
    int16_t dim;
    bool fits;
    int16_t needed;
};

const FitCase kFitCases[] = {
    {"inside a small plane", {{10, 10}, {30, 10}, {30, 30}, {10, 10}}, 50, true, 50},
    {"touching the far corner", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 100, true, 100},
    {"one unit beyond in x", {{0, 0}, {101, 40}, {0, 0}}, 100, false, 101},
    {"beyond in y only", {{5, 5}, {20, 640}, {5, 5}}, 100, false, 640},
    {"drawn on the largest plane", {{3, 3}, {1001, 500}, {400, 1001}, {3, 3}}, 100, false, 1001},
    {"negative coordinate", {{-1, 10}, {20, 20}, {-1, 10}}, 100, false, 50},
    {"no points", {}, 50, true, 50},
};

TEST(PlaneFit, OutlineAgainstThePlaneAndTheSmallestPlaneThatHoldsIt) {
    for (const FitCase& c : kFitCases) {
        EXPECT_EQ(outline_fits(c.outline, c.dim), c.fits) << c.name;
        EXPECT_EQ(plane_needed(c.outline), c.needed) << c.name;
    }
}

}  // namespace
}  // namespace kalven
