// The area of a basin record in square metres, exact in double precision up to the largest catchments.
#include <gtest/gtest.h>

#include "core/characteristics/basin_area.h"

namespace kalven {
namespace {

struct AreaCase {
    int16_t cells;
    float unite;  // m per grid unit
    double expected_m2;
};

TEST(BasinArea, FourSquareGridUnitsPerCell) {
    // The last case needs 29 significant bits: a float product would lose square metres.
    const AreaCase cases[] = {{0, 10.0f, 0.0},        {1, 1.0f, 4.0},           {1, 0.5f, 1.0},
                              {100, 10.0f, 40000.0}, {1094, 20.0f, 1750400.0}, {32639, 1000.0f, 130556000000.0}};
    for (const AreaCase& c : cases) {
        BasinRecord basin;
        basin.NB_MAILLES = c.cells;
        EXPECT_EQ(basin_area_m2(basin, c.unite), c.expected_m2) << c.cells << " cells, unite " << c.unite;
    }
}

}  // namespace
}  // namespace kalven
