/*
 * Tests whether a point lies inside the outline by counting ray crossings, and checks the newest
 * point of the polyline being drawn.
 */
#include "core/geometry/inside.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/geometry/polyline.h"

namespace kalven {

namespace {

template <typename Point>
EditOutcome check_newest(const ProjectState& s, const std::vector<Point>& points, int newest) {
    const Point& p = points[std::size_t(newest)];
    if (!on_plane(s, p.x, p.y)) return EditOutcome::OutsidePlane;
    for (int i = 0; i < newest; ++i) {
        if (points[std::size_t(i)].x == p.x && points[std::size_t(i)].y == p.y) {
            return EditOutcome::Duplicate;
        }
    }
    return EditOutcome::Accepted;
}

}  // namespace

float ray_crossing_offset(PointContour pi, PointContour pj, int y) {
    return float(y - pi.y) / float(pj.y - pi.y) * float(pj.x - pi.x);
}

bool PT_INTERIEUR(const ProjectState& s, const GeometryEditState& box, int x, int y) {
    if (int32_t(x - box.XMIN) * int32_t(x - box.XMAX) > 0) return false;
    if (int32_t(y - box.YMIN) * int32_t(y - box.YMAX) > 0) return false;
    // Keeps pj at i + 1 within PTS_CONTOUR even when NB_CONTOUR exceeds the stored vertices.
    const int last = std::min<int>(s.NB_CONTOUR, int(s.PTS_CONTOUR.size()) - 1);
    bool inside = false;
    for (int i = 0; i < last; ++i) {
        const PointContour pi = s.PTS_CONTOUR[std::size_t(i)];
        const PointContour pj = s.PTS_CONTOUR[std::size_t(i) + 1];
        // Each edge whose crossing lies strictly right of x flips the answer; an edge from (0,0)
        // to (0,10) at y 5 gives offset 0, so x = -1 toggles and x = 0 does not.
        if (edge_spans(pi, pj, y) && ray_crossing_offset(pi, pj, y) > float(x - pi.x)) {
            inside = !inside;
        }
    }
    return inside;
}

EditOutcome PT_VALIDE(const ProjectState& s) {
    if (s.ETAT_GEO == GeoMode::Network) return check_newest(s, s.NOEUDS, s.NB_NOEUDS);
    return check_newest(s, s.PTS_CONTOUR, s.NB_CONTOUR);
}

}  // namespace kalven
