// Asking to save the catchment or the rain before a command drops their unsaved changes.
#pragma once

namespace kalven {

struct AppContext;

// True when the command may go on: nothing unsaved, or the changes saved (Save As when the
// file has no name yet) or discarded. Cancel, a cancelled file dialog or a failed write
// give false, and the command must then leave everything as it was.
bool catchment_may_be_dropped(AppContext& ctx);
bool rain_may_be_dropped(AppContext& ctx);

}  // namespace kalven
