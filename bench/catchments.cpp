/*
 * Builds the benchmark catchments by calling the geometry editor's own steps on a fresh project
 * state: outline vertices, closing the outline, network nodes and tributary starts. It then turns
 * a drawn catchment into an attached state and a rained-on state. Each helper throws
 * std::logic_error when the editor refuses a step, so a benchmark never runs on a half-drawn
 * catchment. attached and rained_on work on copies of the drawn state, so one drawn catchment can
 * seed any number of runs; rained_on builds on attached.
 */
#include "catchments.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/geometry/attachment.h"
#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/raster.h"
#include "core/runoff/loss_parameters.h"
#include "core/runoff/losses.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven::bench {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Always answers true, so the raster and attachment loops it is handed never stop early.
bool go_on(int32_t) { return true; }

// Defaults of a fresh study: 1 m/s overland at a 1 % slope, Chezy 20 in the
// bed, rain units of the text table, and a storm of 20 steps with SCS losses.
ProjectState fresh_state(int16_t dim, float unite) {
    ProjectState s;
    s.DIM_SURF = dim;
    s.UNITE = unite;
    s.COEF_COUV.fill(0.0f);
    s.COEF_LIT.fill(20.0f);
    s.BV[0].PENTE_B = 1.0f;
    s.BV[0].PENTE_R = 0.5f;
    s.FACT_PLUIE = {0.01f, 0.1f, 1.0f, 10.0f};
    s.PAS_PLUIE_S = {60, 120, 300, 600, 900, 1200, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    s.PAS_PLUIE = 3;
    s.ECH_PLUIE = 2;
    const int16_t storm[NB_PAS_PLUIE] = {5, 10, 20, 40, 70, 100, 90, 60, 40, 30, 20, 15, 10, 8, 6, 4, 3, 2, 1, 0};
    // The storm fills P_BRUTE from index 1 onwards, and index 0 keeps its constructed value.
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) s.P_BRUTE[k] = storm[k - 1];
    s.METH_PERTE = static_cast<int16_t>(LossMethod::Scs);
    s.PARAM_PERTE[kScsInitialLoss] = 6.0f;
    s.PARAM_PERTE[kScsCurveNumber] = 75.0f;
    return s;
}

// The edit state is prepared first, then each vertex is added in the given order and the outline
// is closed; a refused vertex or a failed close throws.
void draw(DrawnCatchment& d, const std::vector<std::pair<int, int>>& outline) {
    prepare_geometry_edit(d.state, d.edit);
    for (const auto& [x, y] : outline) {
        if (!AJ_CONTOUR(d.state, d.edit, x, y).accepted()) throw std::logic_error("outline vertex refused");
    }
    if (!close_outline(d.state).accepted()) throw std::logic_error("outline not closed");
}

void node(DrawnCatchment& d, int x, int y) {
    if (!AJ_NOEUD(d.state, d.edit, x, y).accepted()) throw std::logic_error("network node refused");
}

// Side branches from the main-stem node (500, y) towards x_end in steps of dx.
void branch(DrawnCatchment& d, int y, int x_end, int dx) {
    // (500, y) must already be a main-stem node; it becomes the start of the branch. The loop
    // climbs for positive dx and descends for negative dx. Example: y = 500, half = 193, x_end =
    // 693, dx = 15 gives nodes 515, 530 … 690, which is 13 nodes.
    if (!pick_tributary_start(d.state, 500, y)) throw std::logic_error("no main-stem node");
    for (int x = 500 + dx; dx > 0 ? x <= x_end : x >= x_end; x += dx) node(d, x, y);
}

}  // namespace

DrawnCatchment largest_drawn() {
    DrawnCatchment d{fresh_state(1001, 100.0f), {}};
    constexpr int kSides = 40;
    constexpr double kRadius = 203.0;
    std::vector<std::pair<int, int>> outline;
    for (int i = 0; i < kSides; ++i) {  // the outlet at the bottom, then anticlockwise
        // i = 0 gives the angle −π/2, so the first vertex is (500, 297), the lowest point of the
        // circle; increasing angles then go anticlockwise.
        const double a = -kPi / 2 + 2 * kPi * i / kSides;
        outline.emplace_back(static_cast<int>(std::lround(500 + kRadius * std::cos(a))),
                             static_cast<int>(std::lround(500 + kRadius * std::sin(a))));
    }
    draw(d, outline);
    // There are 39 main-stem nodes from y 310 to 690, all inside the circle's y span of 297 to
    // 703.
    for (int y = 310; y <= 690; y += 10) node(d, 500, y);
    for (int y = 320; y <= 680; y += 30) {
        // Half the chord at height y, less 10, keeps every branch inside the outline. Example: y =
        // 320 gives sqrt(41209 − 32400) ≈ 93, so 83, and 5 nodes on each side.
        const int half = static_cast<int>(std::sqrt(kRadius * kRadius - (y - 500.0) * (y - 500.0))) - 10;
        branch(d, y, 500 + half, 15);
        branch(d, y, 500 - half, -15);
    }
    return d;
}

DrawnCatchment typical_drawn() {
    DrawnCatchment d{fresh_state(100, 10.0f), {}};
    draw(d, {{12, 10}, {52, 14}, {62, 42}, {30, 58}, {8, 36}});
    node(d, 20, 18);
    node(d, 34, 30);
    node(d, 36, 46);
    // Picking (34, 30) makes the next node, (52, 34), a branch from it instead of a continuation
    // of the stem.
    if (!pick_tributary_start(d.state, 34, 30)) throw std::logic_error("no node");
    node(d, 52, 34);
    return d;
}

// Works on copies of the drawn state and edit. The raster and the attachment must both return
// Done, and the network nodes are finished between them. Sub-basin 1 is then made as a copy of the
// whole catchment with a gentler slope and network point 1 as its outlet.
ProjectState attached(const DrawnCatchment& drawn) {
    ProjectState s = drawn.state;
    GeometryEditState edit = drawn.edit;
    if (BXY_IN(s, edit, go_on) != RasterOutcome::Done) throw std::logic_error("raster failed");
    finish_network_nodes(s);
    if (RATTACHE(s, go_on, [](int32_t) {}) != AttachOutcome::Done) throw std::logic_error("not attached");
    s.GEO_FINIE = VRAI;
    s.ETAT_GEO = GeoMode::Complete;
    s.BV[1] = s.BV[0];
    s.BV[1].DEFINI = 1;
    s.BV[1].ACTIF = VRAI;
    s.BV[1].PENTE_B = 0.25f;
    s.BV[1].PT_EXUT = 1;
    // Points 1, 4, 7 … below NB_DENSE go to sub-basin 1; point 0 is never included.
    for (int p = 1; p < s.NB_DENSE; p += 3) s.RESEAU_DENSE[p].sb = 1;
    return s;
}

ProjectState rained_on(const DrawnCatchment& drawn) {
    ProjectState s = attached(drawn);
    // Both unit hydrographs are computed, with the true flag first and then the false flag, before
    // the net rain.
    CALC_HU(s, true);
    CALC_HU(s, false);
    PLUIE_NETTE(s);
    return s;
}

}  // namespace kalven::bench
