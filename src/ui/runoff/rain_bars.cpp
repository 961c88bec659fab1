#include "ui/runoff/rain_bars.h"

#include "core/runoff/losses.h"
#include "core/state/project_state.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/graph_style.h"

namespace kalven {

namespace {

// One step: initial loss, infiltration, proportional loss, then net rain, each stacked
// below the last (per-cent units), and a red line where the losses end.
void draw_step(const ProjectState& s, DrawingArea& plane, int i) {
    double d = 0.0;
    if (s.PERTE_3[i] != 0) {
        plane.fillBox(i, 0.0, i + 1, s.PERTE_3[i], kInitialLossColour);
        d = s.PERTE_3[i];
    }
    if (s.PERTE_1[i] != 0) {
        plane.fillBox(i, d, i + 1, d + s.PERTE_1[i], kInfiltrationColour);
        d += s.PERTE_1[i];
    }
    if (s.PERTE_2[i] != 0) {
        plane.fillBox(i, d, i + 1, d + s.PERTE_2[i], kProportionalLossColour);
        d += s.PERTE_2[i];
    }
    if (d + s.P_NETTE[i] != 0.0) plane.fillBox(i, d, i + 1, d + s.P_NETTE[i], kNetRainColour);
    if (d != 0.0) plane.line(i, d, i + 1, d, kGraphRed);
}

}  // namespace

void DESSIN_PLUIE(const ProjectState& state, DrawingArea& plane) {
    plane.setScale(1.0, 0.0, 21.0, 100.0);
    plane.clear();
    plane.setDotted(false);
    for (int i = 1; i <= NB_PAS_PLUIE; ++i) draw_step(state, plane, i);
    plane.setDotted(true);
    for (int x = 2; x <= NB_PAS_PLUIE; ++x) plane.line(x, 0.0, x, 100.0, kGraphAxisGrey);
    // A level beyond the scale (from a file) has no place on the plane.
    const float phi = state.PARAM_PERTE[0];
    if (LossMethod(state.METH_PERTE) == LossMethod::Phi && phi >= 0.0f && phi <= 100.0f)
        plane.line(1.0, phi, 21.0, phi, kGraphRed);
    plane.setDotted(false);
}

}  // namespace kalven
