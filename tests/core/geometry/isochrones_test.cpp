// Isochrone bands and the time-area discharge of a band.
#include "core/geometry/isochrones.h"

#include <gtest/gtest.h>

namespace kalven {
namespace {

struct BandCase {
    float t;        // grid units per m/s
    float unite;    // metres per grid unit
    int32_t T;      // seconds
    int expected;
};

TEST(IsochroneBand, TenthsOfTheLongestTime) {
    const BandCase cases[] = {
        {0.0f, 10.0f, 100, 0},    // a cell on the outlet
        {0.99f, 10.0f, 100, 0},   // 9.9 s of 100: first tenth
        {1.0f, 10.0f, 100, 1},    // exactly a tenth starts the next band
        {9.5f, 10.0f, 100, 9},
        {10.0f, 10.0f, 100, 10},  // the slowest cell: band 10
        {10.5f, 10.0f, 100, 10},  // past T by less than a tenth: still the last band
        {11.0f, 10.0f, 100, -1},  // a whole tenth past T (stale T)
        {1.0f, 10.0f, 0, -1},     // no T
        {-1.0f, 10.0f, 100, -1},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(isochrone_band(c.t, c.unite, c.T), c.expected) << "t " << c.t << " T " << c.T;
}

TEST(TimeAreaDischarge, AreaOverTheBandWidth) {
    // 25 cells of 4 grid units^2 at 10 m per unit: 10 000 m2 over 100 s / 10 = 1000 l/s/mm.
    EXPECT_DOUBLE_EQ(time_area_discharge(25, 10.0f, 100), 1000.0);
    EXPECT_DOUBLE_EQ(time_area_discharge(0, 10.0f, 100), 0.0);
    EXPECT_DOUBLE_EQ(time_area_discharge(25, 10.0f, 0), 0.0);
}

}  // namespace
}  // namespace kalven
