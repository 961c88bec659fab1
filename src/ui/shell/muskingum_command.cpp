// The Muskingum command: the channel window and a new routing channel drawn in the geometry window.
#include "ui/shell/main_window.h"

#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <cstdint>

namespace kalven {

void MainWindow::MUSKI_Click() { MUSK_START(); }

// MUSK_START: a new channel starting at the outlet; the geometry window draws it. A running
// animation is stopped first; a catchment replaced during its stop gets no channel.
void MainWindow::MUSK_START() {
    ProjectState& s = ctx_.state;
    const uint64_t generation = s.generation;
    if (!stopAnimation() || s.generation != generation) return;
    s.ETAT_GEO = GeoMode::Channel;
    s.PT_CANAL.assign(31, PointCanal{});
    s.Q_ACH.assign(1, 0.0f);
    s.NB_PT_CANAL = 0;
    GeometryWindow& geometry = windows_.load<GeometryWindow>();
    geometry.plane().clear();
    DESS_GEO(s, geometry.plane());
    s.PT_CANAL[0].x = s.PTS_CONTOUR[0].x;
    s.PT_CANAL[0].y = s.PTS_CONTOUR[0].y;
    s.NB_PT_CANAL = 1;
    unloadRoutedHydrograph();
    geometry.enterChannelMode();
}

}  // namespace kalven
