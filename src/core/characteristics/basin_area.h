// The area of a basin record: its raster cells, each a square of 2 x 2 grid units.
#pragma once

#include "core/state/project_state.h"

namespace kalven {

// The area (m2) of the cells of a basin record at unite metres per grid unit, in double
// precision so that the largest catchments keep every square metre.
double basin_area_m2(const BasinRecord& basin, float unite);

}  // namespace kalven
