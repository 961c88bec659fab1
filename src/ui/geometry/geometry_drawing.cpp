/*
 * Draws the catchment geometry onto a DrawingArea. DESS_GEO layers the outlet marker, outline,
 * network with its sub-basin outlets, and channel over whatever the plane shows, reading counts
 * and mode from ProjectState. DESS_GRILLE adds the reference dots, and the small helpers draw the
 * markers and squares shared with the geometry window.
 */
#include "ui/geometry/geometry_drawing.h"

#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"

#include <algorithm>

namespace kalven {

namespace {

void drawOutline(const ProjectState& s, DrawingArea& plane) {
    // Fewer than two vertices give no edge to draw.
    if (s.NB_CONTOUR <= 1) return;
    const auto& v = s.PTS_CONTOUR;
    // Vertex 0 is the outlet, marked by DESS_GEO; NB_CONTOUR = 3 draws edges 0-1 and 1-2, with
    // squares on vertices 1 and 2.
    for (int i = 1; i <= s.NB_CONTOUR - 1; ++i) {
        plane.line(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y, kGeoBlack);
        drawVertexSquare(plane, v[i].x, v[i].y, kGeoBlack);
    }
    // While the outline is still being drawn, it gets no closing edge and no centroid.
    if (s.ETAT_GEO == GeoMode::Outline) return;
    const int last = s.NB_CONTOUR;
    // The closing edge to v[last] is drawn only when the array holds that entry.
    if (last < int(v.size())) plane.line(v[last - 1].x, v[last - 1].y, v[last].x, v[last].y, kGeoBlack);
    if (s.CG_X != 0.0f && s.CG_Y != 0.0f) drawCentroidMarker(plane, s.CG_X, s.CG_Y);
}

void drawNetwork(const ProjectState& s, DrawingArea& plane) {
    if (s.NB_NOEUDS == 0) return;
    // In network mode the last counted node is still being placed, so NB_NOEUDS = 5 draws nodes 1
    // to 4 only.
    const int last = s.ETAT_GEO == GeoMode::Network ? s.NB_NOEUDS - 1 : s.NB_NOEUDS;
    const auto& n = s.NOEUDS;
    for (int i = 1; i <= last && i < int(n.size()); ++i) {
        const Noeud& down = n[n[i].aval];
        plane.line(down.x, down.y, n[i].x, n[i].y, kGeoBlue);
        plane.circle(n[i].x, n[i].y, 0.6, kGeoBlue);
    }
    for (int i = 1; i <= 4; ++i) {
        const BasinRecord& bv = s.BV[i];
        // Undefined sub-basins and outlet indices outside the dense network are skipped.
        if (bv.DEFINI == 0 || bv.PT_EXUT < 0 || bv.PT_EXUT >= int(s.RESEAU_DENSE.size())) continue;
        const PointDense& p = s.RESEAU_DENSE[bv.PT_EXUT];
        plane.circle(p.x, p.y, 0.6, bv.COULEUR);
        plane.circle(p.x, p.y, 1.1, bv.COULEUR);
    }
}

void drawChannel(const ProjectState& s, DrawingArea& plane) {
    if (s.NB_PT_CANAL == 0) return;
    const auto& c = s.PT_CANAL;
    const int count = std::min<int>(s.NB_PT_CANAL, int(c.size()));
    for (int i = 1; i <= count - 1; ++i) {
        // Each channel point is joined to its predecessor, found through prec.
        const PointCanal& prev = c[c[i].prec];
        plane.line(prev.x, prev.y, c[i].x, c[i].y, kGeoGreen);
        plane.circle(c[i].x, c[i].y, 0.6, kGeoGreen);
    }
    // Outside channel mode the last point gets the larger finishing circle, as finishChannel draws
    // it.
    if (s.ETAT_GEO != GeoMode::Channel) plane.circle(c[count - 1].x, c[count - 1].y, 1.3, kGeoGreen);
}

}  // namespace

void DESS_GEO(const ProjectState& s, DrawingArea& plane) {
    const PointContour& outlet = s.PTS_CONTOUR[0];
    if (outlet.x != 0 && outlet.y != 0) drawOutletMarker(plane, outlet.x, outlet.y);
    drawOutline(s, plane);
    drawNetwork(s, plane);
    drawChannel(s, plane);
}

void DESS_GRILLE(int16_t dimSurf, DrawingArea& plane, Services& services) {
    services.setBusy(true);
    // Dots fall strictly inside the plane: dimSurf = 100 gives 10 to 90 on each axis, 81 dots.
    for (int i = 10; i <= dimSurf - 1; i += 10)
        for (int j = 10; j <= dimSurf - 1; j += 10) plane.point(i, j, kGeoDarkGrey);
    services.setBusy(false);
}

void drawOutletMarker(DrawingArea& plane, double x, double y) {
    plane.circle(x, y, 1.25, kGeoBlue);
    plane.circle(x, y, 0.6, kGeoBlue);
}

void drawCentroidMarker(DrawingArea& plane, float cgX, float cgY) {
    plane.line(cgX - 2.0, cgY, cgX + 2.0, cgY, kGeoRed);
    plane.line(cgX, cgY - 2.0, cgX, cgY + 2.0, kGeoRed);
    plane.circle(cgX, cgY, 0.5, kGeoRed);
    plane.circle(cgX, cgY, 1.0, kGeoRed);
}

void drawVertexSquare(DrawingArea& plane, double x, double y, int bgr) {
    plane.box(x - 0.5, y - 0.5, x + 0.5, y + 0.5, bgr);
}

void drawCellSquare(DrawingArea& plane, const Maille& cell, int bgr) {
    plane.box(cell.x - 1.0, cell.y - 1.0, cell.x + 1.0, cell.y + 1.0, bgr);
}

void fillCellSquare(DrawingArea& plane, const Maille& cell, int bgr) {
    plane.fillBox(cell.x - 1.0, cell.y - 1.0, cell.x + 1.0, cell.y + 1.0, bgr);
}

}  // namespace kalven
