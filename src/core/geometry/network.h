// The river network: node edits, lengths along the network and its resampling.
#pragma once

#include "core/state/project_state.h"

namespace kalven {

// Recomputes every node's long_cum (grid units from the outlet) in one pass,
// parents coming before their children.
void LONG_CUMUL(ProjectState& s);

// Rebuilds RESEAU_DENSE and NB_DENSE from NOEUDS (0..NB_NOEUDS): about 200
// points spread along the network at a step of LONG_RESEAU / 200 grid units,
// plus every node; entry NB_DENSE stays all zero.
void DENSIFIE_RESEAU(ProjectState& s);

}  // namespace kalven
