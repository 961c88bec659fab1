// The raster BXY_IN: the cells inside the closed outline, their count and centroid.
#pragma once

#include "core/geometry/edit_state.h"
#include "core/geometry/yield.h"
#include "core/state/project_state.h"

namespace kalven {

// Cells are counted in 16-bit integers.
constexpr int kMaxRasterCells = 32700;

enum class RasterOutcome {
    Done,          // MAILLES, NB_MAILLES, CG_X, CG_Y filled; MAILLES_PRETES set
    TooManyCells,  // more than kMaxRasterCells inside cells
    NoCells,       // the outline holds no cell, so it has no centroid
    Abandoned,     // the yield asked to stop
};

// Tests every odd grid point (x, y) of the plane with the inside test, column by
// column (x increasing, then y increasing), and stores the inside ones as cells
// 1..NB_MAILLES in that order. Yields once per column with the column's x as
// progress. Nothing of the state changes unless the outcome is Done.
RasterOutcome BXY_IN(ProjectState& s, GeometryEditState& edit, const Yield& yield);

}  // namespace kalven
