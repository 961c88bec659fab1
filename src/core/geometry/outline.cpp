/*
 * Builds the catchment outline in PTS_CONTOUR, outlet first. Each new point is written at index
 * NB_CONTOUR before its checks, so the validity and crossing tests see the pending edge.
 * NB_CONTOUR grows only on acceptance, and PERIMETRE and the bounding box grow with it. Closing
 * copies the outlet after the last vertex without counting it, so a closed outline holds points
 * 0..NB_CONTOUR, the last equal to the first.
 */
#include "core/geometry/outline.h"

#include <algorithm>
#include <cstddef>

#include "core/geometry/inside.h"
#include "core/geometry/polyline.h"

namespace kalven {

namespace {

PointContour vertex(const ProjectState& s, int i) { return s.PTS_CONTOUR[std::size_t(i)]; }

// Edge i runs from vertex i - 1 to vertex i, so i must be at least 1; edge NB_CONTOUR is the
// pending or closing edge.
Segment edge(const ProjectState& s, int i) {
    const PointContour a = vertex(s, i - 1);
    const PointContour b = vertex(s, i);
    return Segment{float(a.x), float(a.y), float(b.x), float(b.y)};
}

float edge_length(const ProjectState& s, int i) {
    const PointContour a = vertex(s, i - 1);
    const PointContour b = vertex(s, i);
    return segment_length(a.x, a.y, b.x, b.y);
}

void widen(GeometryEditState& box, PointContour p) {
    box.XMIN = std::min(box.XMIN, p.x);
    box.XMAX = std::max(box.XMAX, p.x);
    box.YMIN = std::min(box.YMIN, p.y);
    box.YMAX = std::max(box.YMAX, p.y);
}

EditResult place_outlet(ProjectState& s, GeometryEditState& box, PointContour p) {
    box.XMIN = box.XMAX = p.x;
    box.YMIN = box.YMAX = p.y;
    s.NB_CONTOUR = 1;
    grow_after(s.PTS_CONTOUR, s.NB_CONTOUR);
    s.catchmentChanged = true;
    return EditResult{EditOutcome::Accepted, Redraw::Outlet, 0};
}

}  // namespace

EditResult AJ_CONTOUR(ProjectState& s, GeometryEditState& box, int x, int y) {
    if (!on_plane(s, x, y)) return refused(EditOutcome::OutsidePlane);
    const int n = s.NB_CONTOUR;
    if (n >= kMaxPolylineIndex) return refused(EditOutcome::TooManyPoints);
    make_room(s.PTS_CONTOUR, n);
    const PointContour p{int16_t(x), int16_t(y)};
    // Written before the checks; on refusal it stays in the slot past NB_CONTOUR, uncounted, and
    // the next point overwrites it.
    s.PTS_CONTOUR[std::size_t(n)] = p;
    if (n == 0) return place_outlet(s, box, p);

    const EditOutcome valid = PT_VALIDE(s);
    if (valid != EditOutcome::Accepted) return refused(valid);
    if (CROIS_CONTOUR(s)) return refused(EditOutcome::Crossing);

    widen(box, p);
    s.PERIMETRE = s.PERIMETRE + edge_length(s, n);
    s.NB_CONTOUR = int16_t(n + 1);
    grow_after(s.PTS_CONTOUR, s.NB_CONTOUR);
    s.catchmentChanged = true;
    return EditResult{EditOutcome::Accepted, Redraw::OutlineEdge, int16_t(n)};
}

bool SUP_CONTOUR(ProjectState& s) {
    if (s.NB_CONTOUR <= 0) return false;
    s.NB_CONTOUR = int16_t(s.NB_CONTOUR - 1);
    if (s.NB_CONTOUR == 0) {
        s.PTS_CONTOUR[0] = PointContour{};
        s.PERIMETRE = 0.0f;
    } else {
        // The removed vertex still sits at index NB_CONTOUR, so its edge can still be measured:
        // going from 3 points to 2 subtracts the edge from vertex 1 to vertex 2.
        s.PERIMETRE = s.PERIMETRE - edge_length(s, s.NB_CONTOUR);
    }
    s.catchmentChanged = true;
    return true;
}

bool CROIS_CONTOUR(const ProjectState& s) {
    const int n = s.NB_CONTOUR;
    if (n <= 2) return false;
    const Segment b = edge(s, n);
    // Edge n - 1 shares vertex n - 1 with the new edge and is skipped; for n = 4 the edge from 3
    // to 4 is tested against the edges 0 to 1 and 1 to 2.
    for (int i = 1; i <= n - 2; ++i) {
        if (CROISE(edge(s, i), b)) return true;
    }
    return false;
}

EditResult FERME_CONTOUR(ProjectState& s) {
    const int n = s.NB_CONTOUR;
    if (n < 3) return refused(EditOutcome::TooFewPoints);
    make_room(s.PTS_CONTOUR, n);
    s.PTS_CONTOUR[std::size_t(n)] = s.PTS_CONTOUR[0];
    if (CROIS_CONTOUR(s)) return refused(EditOutcome::ClosingEdgeCrossing);
    // Drops the spare slots, leaving exactly points 0..NB_CONTOUR with the outlet copy last.
    s.PTS_CONTOUR.resize(std::size_t(n) + 1);
    s.PERIMETRE = s.PERIMETRE + edge_length(s, n);
    make_room(s.NOEUDS, 0);
    s.NOEUDS[0].x = s.PTS_CONTOUR[0].x;
    s.NOEUDS[0].y = s.PTS_CONTOUR[0].y;
    s.catchmentChanged = true;
    return EditResult{EditOutcome::Accepted, Redraw::ClosingEdge, int16_t(n)};
}

EditResult close_outline(ProjectState& s) {
    const EditResult closed = FERME_CONTOUR(s);
    if (!closed.accepted()) return closed;
    make_room(s.NOEUDS, 1);
    s.NB_NOEUDS = 1;
    s.ETAT_GEO = GeoMode::Network;
    // Node 0 drains to itself and the pending node 1 drains to node 0.
    s.NOEUDS[0].aval = 0;
    s.NOEUDS[1].aval = 0;
    return closed;
}

bool crosses_outline(const ProjectState& s, const Segment& b) {
    const int last = std::min<int>(s.NB_CONTOUR, int(s.PTS_CONTOUR.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        if (CROISE(edge(s, i), b)) return true;
    }
    return false;
}

bool outline_can_close(const ProjectState& s) { return s.ETAT_GEO == GeoMode::Outline && s.NB_CONTOUR >= 3; }

void rebuild_outline_box(const ProjectState& s, GeometryEditState& box) {
    const PointContour first = vertex(s, 0);
    box.XMIN = box.XMAX = first.x;
    box.YMIN = box.YMAX = first.y;
    const int last = std::min<int>(s.NB_CONTOUR, int(s.PTS_CONTOUR.size()) - 1);
    // The closing point equals vertex 0, so including it leaves the box unchanged; vertex 0 must
    // exist.
    for (int i = 1; i <= last; ++i) widen(box, vertex(s, i));
}

}  // namespace kalven
