// The rain's Load, Save As and Save commands: dialogs, messages, the losses recomputed and the rain windows reopened.
#pragma once

#include "ui/platform/load_outcome.h"

#include <string>

namespace kalven {

struct AppContext;

// CHARGE_PLU: a rain chosen in the Load dialog replaces the one in memory, its losses and
// net rain are recomputed, the rain-dependent windows close and the raw-rain window opens
// on it. A refused file leaves everything as it was.
LoadOutcome load_rain_command(AppContext& ctx);

// The load of CHARGE_PLU once the file is known: also for a file named on the command line.
LoadOutcome load_rain_file(AppContext& ctx, const std::string& path);

// PLU_SAV: asks for a name, then saves; FICH_PLU follows only a successful save.
// True when the file was written.
bool save_rain_as_command(AppContext& ctx);

// PLU_SFICH: saves to FICH_PLU without a dialog.
bool save_rain_command(AppContext& ctx);

}  // namespace kalven
