#include "support/fixtures.h"

#include <stdexcept>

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
    if (BXY_IN(s, edit, [](int32_t) { return true; }) != RasterOutcome::Done) {
        throw std::logic_error("raster failed");
    }
}

}  // namespace kalven::test
