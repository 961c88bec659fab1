/*
 * Builds project states for tests by calling the same geometry steps the program uses. plane_state
 * prepares an empty plane. draw_outline and close_and_raster add the outline points, close the
 * outline and rasterise it. square_catchment then adds two network nodes, finishes the network,
 * attaches it and marks the geometry complete. Any refused step throws std::logic_error, so a
 * broken fixture stops the test instead of handing over a half-built state.
 */
#include "support/fixtures.h"

#include <stdexcept>

#include "core/geometry/attachment.h"
#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/raster.h"

namespace kalven::test {

ProjectState plane_state(int16_t dim) {
    ProjectState s;
    s.DIM_SURF = dim;
    s.UNITE = 1.0f;
    s.COEF_COUV.fill(0.0f);
    s.COEF_LIT.fill(20.0f);
    s.BV[0].PENTE_B = 1.0f;
    s.BV[0].PENTE_R = 0.5f;
    GeometryEditState edit;
    prepare_geometry_edit(s, edit);
    return s;
}

void draw_outline(ProjectState& s, GeometryEditState& edit, const GridPoints& points) {
    for (const auto& [x, y] : points) {
        if (!AJ_CONTOUR(s, edit, x, y).accepted()) throw std::logic_error("outline point refused");
    }
}

void close_and_raster(ProjectState& s, GeometryEditState& edit, const GridPoints& points) {
    draw_outline(s, edit, points);
    if (!close_outline(s).accepted()) throw std::logic_error("outline not closed");
    // The callback answers true to every call it gets; anything but Done is treated as failure.
    if (BXY_IN(s, edit, [](int32_t) { return true; }) != RasterOutcome::Done) {
        throw std::logic_error("raster failed");
    }
}

ProjectState square_catchment() {
    ProjectState s = plane_state(100);
    GeometryEditState edit;
    close_and_raster(s, edit, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    if (!AJ_NOEUD(s, edit, 20, 20).accepted() || !AJ_NOEUD(s, edit, 28, 12).accepted()) {
        throw std::logic_error("network node refused");
    }
    finish_network_nodes(s);
    const auto go_on = [](int32_t) { return true; };
    // One callback answers true to every call, and the other ignores what it receives.
    if (RATTACHE(s, go_on, [](int32_t) {}) != AttachOutcome::Done) throw std::logic_error("not attached");
    // These completion flags are set directly on the state once attaching succeeds.
    s.GEO_FINIE = VRAI;
    s.ETAT_GEO = GeoMode::Complete;
    s.BSN_PRET = VRAI;
    return s;
}

}  // namespace kalven::test
