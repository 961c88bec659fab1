// Building a catchment from its description through the same core steps as the geometry window's clicks.
#pragma once

#include <functional>
#include <string>

#include "cli/catchment_description.h"
#include "core/state/project_state.h"

namespace kalven::cli {

// Receives one line of warning or of a skipped click.
using Warn = std::function<void(const std::string&)>;

struct BuildOptions {
    std::string source;         // the description's name, for messages
    bool skip_refused = false;  // a refused click is reported and ignored, as the window beeps and waits
    Warn warn;
};

// On a state fresh from its start-up defaults: the plane size, characteristics and comment, then
// every outline click, Finish, the raster, every network click (a press on its start node first),
// Finish, the attachment and the unit hydrograph, then each sub-basin placed, characterised and
// (de)activated. A refused click is a Failure unless skipped; a refused closing, a raster that
// fails and a network without nodes are Failures always, since the window cannot go on either.
void build_catchment(ProjectState& s, const CatchmentDescription& d, const BuildOptions& options);

}  // namespace kalven::cli
