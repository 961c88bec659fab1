/*
 * Prepares the window's editing state: a finished catchment is kept and marked ready, otherwise
 * outline and network restart empty.
 */
#include "core/geometry/edit_state.h"

#include "core/geometry/outline.h"

namespace kalven {

void prepare_geometry_edit(ProjectState& s, GeometryEditState& edit) {
    if (s.GEO_FINIE == VRAI) {
        edit.FIN_DEMANDEE = true;
        edit.MAILLES_PRETES = true;
        rebuild_outline_box(s, edit);
        return;
    }
    s.PTS_CONTOUR.assign(51, PointContour{});
    s.NOEUDS.assign(31, Noeud{});
    // This also clears the bounding box, the finish request and the ready flag.
    edit = GeometryEditState{};
    s.NB_CONTOUR = 0;
    s.BV[0].NB_MAILLES = 0;
    s.CG_X = 0.0f;
    s.CG_Y = 0.0f;
    s.NB_NOEUDS = 0;
}

}  // namespace kalven
