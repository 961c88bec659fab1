// The catchments the benchmarks run on: the largest the plane allows and a typical classroom one.
#pragma once

#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"

namespace kalven::bench {

// A catchment as the student leaves it just before its raster: outline closed,
// network nodes placed (ETAT_GEO Network), rain units and a rain with SCS losses set.
struct DrawnCatchment {
    ProjectState state;
    GeometryEditState edit;
};

// Plane 1001: a 40-sided outline of radius 203 grid units (about 32 200 cells)
// and a main stem with side branches of about 320 nodes.
DrawnCatchment largest_drawn();

// Plane 100: a five-sided outline of a few hundred cells and a network of a few nodes.
DrawnCatchment typical_drawn();

// The same catchment after its raster, resampling and attachment (ETAT_GEO Complete),
// with an active sub-basin on a third of the network points.
ProjectState attached(const DrawnCatchment& drawn);

// The attached catchment with both unit hydrographs and the net rain computed.
ProjectState rained_on(const DrawnCatchment& drawn);

}  // namespace kalven::bench
