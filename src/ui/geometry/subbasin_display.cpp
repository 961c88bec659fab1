/*
 * Paints the cells of the chosen sub-basins as coloured dots on the geometry window's plane.
 * AFF_SB opens or restores that window and redraws the geometry. It then walks cells 1..NB_MAILLES
 * and maps each one, through the dense network point it is attached to, to a sub-basin. It dots
 * the cell when chosen accepts that sub-basin. Every 25 cells it yields and stops if the window
 * was unloaded or the catchment generation changed.
 */
#include "ui/geometry/subbasin_display.h"

#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <cstddef>

namespace kalven {

namespace {

constexpr int kCellsPerYield = 25;

// The sub-basin (0..4) of the network point that cell k is attached to.
int subbasin_of_cell(const ProjectState& s, int k) {
    const int p = s.MAILLES[std::size_t(k)].pt_reseau;
    // A cell attached to no valid dense point counts as sub-basin 0, which chosen never paints.
    if (p < 0 || p >= int(s.RESEAU_DENSE.size())) return 0;
    // Out-of-range sb values are clamped, so w only ever indexes BV at 0..4.
    return std::clamp<int>(s.RESEAU_DENSE[std::size_t(p)].sb, 0, 4);
}

bool chosen(const ProjectState& s, int n, int w) {
    if (w == 0) return false;
    if (n == kAllSubbasins) return true;
    if (n == kActiveSubbasins) return s.BV[std::size_t(w)].ACTIF != 0;
    return w == n;
}

GeometryWindow& geometry_window_shown(AppContext& ctx) {
    GeometryWindow& g = ctx.windows.show<GeometryWindow>();
    if (QMdiSubWindow* frame = g.frame(); frame != nullptr && frame->isMinimized()) frame->showNormal();
    return g;
}

}  // namespace

void AFF_SB(AppContext& ctx, int n) {
    ProjectState& s = ctx.state;
    const QPointer<GeometryWindow> window(&geometry_window_shown(ctx));
    const uint64_t generation = s.generation;
    DrawingArea& plane = window->plane();
    plane.clear();
    DESS_GEO(s, plane);
    plane.setLineWidth(2);
    // Cells are indexed from 1, so the count is capped at the array size minus one to keep k in
    // bounds.
    const int cells = std::min<int>(s.BV[0].NB_MAILLES, int(s.MAILLES.size()) - 1);
    for (int k = 1; k <= cells; ++k) {
        const int w = subbasin_of_cell(s, k);
        const Maille& cell = s.MAILLES[std::size_t(k)];
        if (chosen(s, n, w)) plane.point(cell.x, cell.y, s.BV[std::size_t(w)].COULEUR);
        if (k % kCellsPerYield != 0) continue;
        ctx.services.processEvents();
        if (window.isNull() || window->isUnloaded()) return;
        if (s.generation != generation) {
            // The catchment under the dots is gone; the plane belongs to the new one.
            plane.setLineWidth(1);
            return;
        }
    }
    plane.setLineWidth(1);
    DESS_GEO(s, plane);
}

}  // namespace kalven
