// Drawing the outline: outlet and vertices, removal, closing, and its bounding box.
#pragma once

#include "core/geometry/crossing.h"
#include "core/geometry/edit_result.h"
#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"

namespace kalven {

// Adds the outlet (first point) or the next outline vertex at grid point (x, y).
// A vertex is refused outside the plane, on an earlier vertex, or when its edge
// crosses the outline drawn so far. Keeps PERIMETRE and the bounding box.
EditResult AJ_CONTOUR(ProjectState& s, GeometryEditState& box, int x, int y);

// Takes the last vertex (or the outlet) back; false when there was none.
bool SUP_CONTOUR(ProjectState& s);

// True when the newest edge, vertex NB_CONTOUR - 1 to NB_CONTOUR, crosses an
// earlier edge other than its neighbour.
bool CROIS_CONTOUR(const ProjectState& s);

// Closes the outline back to the outlet; refused when the closing edge crosses
// it (the outline then stays open) or with fewer than three points.
EditResult FERME_CONTOUR(ProjectState& s);

// The Finish command while drawing the outline: closes it and, when accepted,
// starts the network at the outlet (ETAT_GEO Network, first node being placed).
// The raster of the inside cells comes next.
EditResult close_outline(ProjectState& s);

// Finish may close the outline from the third point on (outlet and two vertices).
bool outline_can_close(const ProjectState& s);

// True when segment b crosses an edge of the closed outline, from vertex i - 1
// to vertex i for i = 1..NB_CONTOUR (the closing edge included), b being the
// new segment in the sense of CROISE.
bool crosses_outline(const ProjectState& s, const Segment& b);

// Sets XMIN..YMAX from the closed outline's vertices, for a catchment that was
// not drawn in this window (loaded from a file).
void rebuild_outline_box(const ProjectState& s, GeometryEditState& box);

}  // namespace kalven
