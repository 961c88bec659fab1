// The four subcommands run from parsed arguments, and the entry that turns failures into exit status 2.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/program_setup.h"

namespace kalven::cli {

// Runs one command; standard output for results written to "-" or no -o, errors for messages.
// Throws Failure on any refusal.
void run_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& out, std::ostream& err);

// The whole tool: parses args (without the program name), runs, and returns the exit status.
// Every failure is one line on err, never a crash.
int run_tool(const std::vector<std::string>& args, const SettingsLookup& lookup, std::ostream& out,
             std::ostream& err);

}  // namespace kalven::cli
