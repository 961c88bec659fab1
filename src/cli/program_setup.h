// The settings file and text table found as the program finds them, and the start-up state built from them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/catchment_builder.h"
#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "core/text/user_settings.h"

namespace kalven::cli {

// Where the program looks: "--ini PATH" among the arguments, else KALVEN_INI, else KALVEN.INI
// beside the executable, else the user's settings file (see settings_file_for_start).
struct SettingsLookup {
    std::vector<std::string> args;
    std::optional<std::string> env_value;
    std::filesystem::path executable_dir;
    UserEnvironment user = {};
};

// The settings file this lookup gives, written first when it is the user's first start.
std::filesystem::path settings_file(const SettingsLookup& lookup);

// The lookup of this process: its arguments, its environment and the folder of its executable.
SettingsLookup process_lookup(int argc, const char* const* argv);

struct Program {
    ProjectState state;
    TextTable texts;
};

// Reads the settings (their messages become warnings, or a Failure when the program would end),
// opens the text table of the reference folder (a Failure when missing: every default comes from
// it) and runs the start-up defaults, with DIM_SURF from the settings.
void set_up_program(Program& program, const SettingsLookup& lookup, const Warn& warn);

}  // namespace kalven::cli
