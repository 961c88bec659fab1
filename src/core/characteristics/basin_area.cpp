/*
 * Gives a basin's area in square metres as four square grid units per cell times UNITE squared: 10
 * cells at 2 m per unit give 160 m2.
 */
#include "core/characteristics/basin_area.h"

namespace kalven {

double basin_area_m2(const BasinRecord& basin, float unite) { return 4.0 * basin.NB_MAILLES * unite * unite; }

}  // namespace kalven
