// Window-test helpers for the runoff windows: a catchment in the program's state, the editor opened past its mouse guard.
#pragma once

#include "core/runoff/unit_hydrograph.h"
#include "core/state/project_state.h"
#include "support/fixtures.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/runoff/rain_editor.h"

#include <QTest>

namespace kalven::test {

// The square catchment of the fixtures, put into the program's state (which keeps its
// table defaults: rain steps, scales, formats), with both unit hydrographs computed.
inline void load_square_catchment(ProjectState& s) {
    const ProjectState square = square_catchment();
    s.DIM_SURF = square.DIM_SURF;
    s.UNITE = square.UNITE;
    s.COEF_COUV = square.COEF_COUV;
    s.COEF_LIT = square.COEF_LIT;
    s.BV = square.BV;
    s.PTS_CONTOUR = square.PTS_CONTOUR;
    s.NB_CONTOUR = square.NB_CONTOUR;
    s.PERIMETRE = square.PERIMETRE;
    s.CG_X = square.CG_X;
    s.CG_Y = square.CG_Y;
    s.NOEUDS = square.NOEUDS;
    s.NB_NOEUDS = square.NB_NOEUDS;
    s.RESEAU_DENSE = square.RESEAU_DENSE;
    s.NB_DENSE = square.NB_DENSE;
    s.MAILLES = square.MAILLES;
    s.CHEM_OK = square.CHEM_OK;
    s.GEO_FINIE = VRAI;
    s.ETAT_GEO = GeoMode::Complete;
    s.TC_BV = 0;
    s.TC_SB = 0;
    CALC_HU(s, true);
    CALC_HU(s, false);
}

// Lets the mouse guard of a freshly opened editor run out (the test clock stands still).
inline void pass_mouse_guard(WindowApp& app) { app.services.fixedNow = app.services.fixedNow.addMSecs(1728); }

// Opens the raw-rain editor by its menu item, ready for the mouse.
inline RainEditor& open_rain_editor(WindowApp& app) {
    RainEditor& editor = openFromMenu<RainEditor>(app, app.main->menus().PLU_DEF);
    pass_mouse_guard(app);
    return editor;
}

// A bar of value per cent on step (1..20): pressed, dragged and released inside the step.
inline void drawBar(RainEditor& editor, int step, int value) {
    dragTo(editor.plane(), step + 0.5, 10.0, step + 0.5, value);
}

}  // namespace kalven::test
