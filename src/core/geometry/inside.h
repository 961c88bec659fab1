// The point-in-outline test PT_INTERIEUR and the point check PT_VALIDE.
#pragma once

#include "core/geometry/edit_result.h"
#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"

namespace kalven {

// True when (x, y) lies inside the closed outline (vertices 0..NB_CONTOUR),
// counted by crossings of a ray towards increasing x. Points outside the
// window's bounding box XMIN..YMAX are outside at once. A point exactly on an
// edge does not count that edge, so points on left and lower edges come out
// inside and points on right and upper edges outside.
bool PT_INTERIEUR(const ProjectState& s, const GeometryEditState& box, int x, int y);

// The abscissa, relative to pi, where the edge pi -> pj meets the line of
// ordinate y (single precision); the edge counts for a point whose offset
// from pi is strictly smaller. Only meaningful when the edge spans y.
float ray_crossing_offset(PointContour pi, PointContour pj, int y);

// Whether an edge from pi to pj meets the ray of ordinate y: half-open in y, so
// a vertex on the ray counts once and a horizontal edge never.
inline bool edge_spans(PointContour pi, PointContour pj, int y) {
    return (pi.y <= y && y < pj.y) || (pj.y <= y && y < pi.y);
}

// Checks the newest point of the current polyline: node NB_NOEUDS in network
// mode (ETAT_GEO Network), otherwise outline vertex NB_CONTOUR. Refused when outside
// the plane 0..DIM_SURF or equal to an earlier point of the same polyline.
EditOutcome PT_VALIDE(const ProjectState& s);

}  // namespace kalven
