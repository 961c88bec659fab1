// The raster as a plain loop over every odd grid point, to check the fast one against.
#pragma once

#include <vector>

#include "core/geometry/inside.h"
#include "core/geometry/raster.h"

namespace kalven::test {

struct ReferenceRaster {
    RasterOutcome outcome = RasterOutcome::Done;
    std::vector<Maille> cells;
};

inline ReferenceRaster reference_raster(const ProjectState& s, const GeometryEditState& box) {
    ReferenceRaster out;
    for (int x = 1; x <= s.DIM_SURF; x += 2) {
        for (int y = 1; y <= s.DIM_SURF; y += 2) {
            if (!PT_INTERIEUR(s, box, x, y)) continue;
            if (out.cells.size() == std::size_t(kMaxRasterCells)) {
                out.outcome = RasterOutcome::TooManyCells;
                return out;
            }
            out.cells.push_back(Maille{int16_t(x), int16_t(y), 0.0f, 0});
        }
    }
    if (out.cells.empty()) out.outcome = RasterOutcome::NoCells;
    return out;
}

}  // namespace kalven::test
