// The catchment's Load, Save As and Save commands: dialogs, messages, recomputations and the windows told.
#pragma once

#include "ui/platform/load_outcome.h"

#include <string>

namespace kalven {

struct AppContext;

// CHARGE: a catchment chosen in the Load dialog replaces the one in memory, both unit
// hydrographs are recomputed and the catchment windows start over on it. A refused file
// leaves everything as it was. MUSKI is enabled and BSN_PRET set after a load and after
// a cancelled dialog, not after a refused file.
LoadOutcome load_catchment_command(AppContext& ctx);

// The load of CHARGE once the file is known: also for a file named on the command line.
LoadOutcome load_catchment_file(AppContext& ctx, const std::string& path);

// BAS_SAV: asks for a name, then saves; FICH_BSN follows only a successful save.
// True when the file was written.
bool save_catchment_as_command(AppContext& ctx);

// BAS_SFICH: saves to FICH_BSN without a dialog.
bool save_catchment_command(AppContext& ctx);

}  // namespace kalven
