// Drawing the routing channel: a polyline from the outlet running outside the catchment.
#pragma once

#include "core/geometry/edit_result.h"
#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"

namespace kalven {

// Starts a new channel at the outlet, discarding any previous one: points
// 0..30, point 0 at outline vertex 0, one point placed, routed flow emptied,
// channel mode (ETAT_GEO Channel).
void start_channel(ProjectState& s);

// Adds channel point NB_PT_CANAL at grid point (x, y) after its preset previous
// point. Refused off the plane, on the previous point (a segment of length zero
// has no direction), inside the outline (a point on its left or lower edge
// counts as inside), or when its segment crosses the outline or the channel.
EditResult AJ_CANAL(ProjectState& s, const GeometryEditState& box, int x, int y);

// Takes the last channel point back; false when only the outlet is left.
bool SUP_CANAL(ProjectState& s);

// True when the new segment, from the pending point's previous point to it,
// crosses an outline edge (for every network size), resp. an earlier
// channel segment (from the third point on).
bool CROIS_CAN_CONT(const ProjectState& s);
bool CROIS_CAN_CAN(const ProjectState& s);

// Finish may end the channel once a point after the outlet was placed.
bool channel_can_finish(const ProjectState& s);

// The channel is finished: CANAL_FINI set, back to the idle mode (ETAT_GEO Complete).
void finish_channel(ProjectState& s);

}  // namespace kalven
