// The river network: node edits, lengths along the network and its resampling.
#pragma once

#include "core/geometry/edit_result.h"
#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"

namespace kalven {

// Adds node NB_NOEUDS at grid point (x, y), joined to its preset downstream node.
// Refused off the plane, on an existing node, outside the outline, or (from the
// third node on) when its segment crosses the outline or the network.
// Keeps LONG_RESEAU and the node's long_cum; the next node continues this branch.
EditResult AJ_NOEUD(ProjectState& s, const GeometryEditState& box, int x, int y);

// While the button is held in network mode: when an existing node lies exactly at
// (x, y), the node being placed will start from it (a tributary). True on a hit.
bool pick_tributary_start(ProjectState& s, int x, int y);

// Takes the last node back; false with only the outlet and the pending node.
bool SUP_NOEUD(ProjectState& s);

// True when the new segment, from the pending node's downstream node to it,
// crosses an outline edge (closing edge included), resp. an earlier segment.
bool CROIS_RES_CONT(const ProjectState& s);
bool CROIS_RES_RES(const ProjectState& s);

// Finish may end the network once a node was placed.
bool network_can_finish(const ProjectState& s);

// First half of finishing the network, once the cells are ready: NB_NOEUDS
// becomes the last node and the network is resampled. The attachment follows.
void finish_network_nodes(ProjectState& s);

// Recomputes every node's long_cum (grid units from the outlet) in one pass,
// parents coming before their children.
void LONG_CUMUL(ProjectState& s);

// Rebuilds RESEAU_DENSE and NB_DENSE from NOEUDS (0..NB_NOEUDS): about 200
// points spread along the network at a step of LONG_RESEAU / 200 grid units,
// plus every node; entry NB_DENSE stays all zero.
void DENSIFIE_RESEAU(ProjectState& s);

}  // namespace kalven
