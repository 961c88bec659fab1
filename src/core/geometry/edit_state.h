// Private state of the geometry window that the editing algorithms read and write.
#pragma once

#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

// Owned by the geometry window for as long as it is loaded; never shared.
struct GeometryEditState {
    // Bounding box of the outline vertices in grid units, used by the inside test.
    int16_t XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
    // The student asked to finish the network (or the catchment was complete on set-up).
    bool FIN_DEMANDEE = false;
    // The raster of inside cells has completed.
    bool MAILLES_PRETES = false;
    // Sub-basin (1..4) whose outlet click is awaited.
    int16_t NUM_SB = 0;
    // The next isochrone run neither yields nor watches for a stop request.
    bool ISO_RAPIDE = false;
};

// The geometry window's set-up when it loads or the catchment was replaced: on a
// complete catchment everything is ready and the bounding box is rebuilt from
// the outline; otherwise the outline and network start afresh (outline
// indices 0..50, nodes 0..30).
void prepare_geometry_edit(ProjectState& s, GeometryEditState& edit);

}  // namespace kalven
