// The project-state defaults: start-up values from the text table, the rain reset and the catchment reset.
#pragma once

#include "core/state/project_state.h"
#include "core/text/text_table.h"

namespace kalven {

// The four file-dialog filter pieces (descriptions 13/1 to 13/4 and their
// patterns); the main window builds them before its captions.
void build_filters(ProjectState& state, const TextTable& table);

// INIT_ETAT: every other start-up default, in the order the main window's load
// needs them. A missing table leaves every number read from it at 0.
void INIT_ETAT(ProjectState& state, const TextTable& table);

// PLUIE_DEFAUT: the rain back to its defaults; the rain file name and comment stay.
void PLUIE_DEFAUT(ProjectState& state);

// The state part of New catchment: clears the file name, the geometry, the basin
// records and the travel times, restores the catchment defaults from the table
// and bumps the generation. The rain is left as it is.
void reset_catchment(ProjectState& state, const TextTable& table);

// The routing channel gone with the catchment it was drawn from: it must be drawn again
// before routing.
void clear_channel(ProjectState& state);

}  // namespace kalven
