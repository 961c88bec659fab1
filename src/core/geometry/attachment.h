// The attachment RATTACHE of every cell to its nearest network point, and the path checks.
#pragma once

#include <cstdint>
#include <functional>

#include "core/geometry/yield.h"
#include "core/state/project_state.h"

namespace kalven {

enum class AttachOutcome {
    Done,       // when CHEM_OK is no longer true the window warns once
    Abandoned,  // the yield asked to stop
};

// Told each cell k whose straight path to its point leaves the outline, as found.
using LeavingCell = std::function<void(int32_t k)>;

// Attaches every cell 1..NB_MAILLES to its nearest point of RESEAU_DENSE
// (0..NB_DENSE - 1), filling dist (grid units) and pt_reseau, and clears
// CHEM_OK when a path from a cell to its point leaves the outline. Works in
// runs of DIM_SURF cells and yields before each run with the run's first cell
// as progress.
AttachOutcome RATTACHE(ProjectState& s, const Yield& yield, const LeavingCell& leaving);

// True when the straight path from cell k to its attached point crosses an
// outline edge (closing edge included).
bool CROIS_CHEMIN(const ProjectState& s, int k);

}  // namespace kalven
