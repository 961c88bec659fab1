/*
 * Collects the process's arguments, KALVEN_INI value, executable folder and user environment into
 * a SettingsLookup, and builds the start-up state from the settings file that lookup gives.
 * set_up_program reads the settings first and joins their messages. A message that ends the
 * program becomes a Failure; any other messages become one warning. It then opens the text table
 * in the reference folder, puts the plane size and base folder into the state, and runs INIT_ETAT.
 */
#include "cli/program_setup.h"

#include <cstdlib>

#include "cli/failure.h"
#include "core/state/defaults.h"
#include "core/text/settings.h"

namespace kalven::cli {

namespace {

std::filesystem::path executable_dir(const char* argv0) {
    std::error_code ec;
    // On Linux /proc/self/exe names the running binary; elsewhere the fallback is argv[0] made
    // absolute, and a null argv[0] gives the current directory, because the parent of "cwd/." is
    // cwd.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : ".", ec).parent_path();
}

}  // namespace

SettingsLookup process_lookup(int argc, const char* const* argv) {
    SettingsLookup lookup;
    // argv[0] is kept among args.
    lookup.args.assign(argv, argv + argc);
    if (const char* value = std::getenv("KALVEN_INI")) lookup.env_value = std::string(value);
    lookup.executable_dir = executable_dir(argc > 0 ? argv[0] : nullptr);
    lookup.user = process_user_environment();
    return lookup;
}

std::filesystem::path settings_file(const SettingsLookup& lookup) {
    return settings_file_for_start(lookup.args, lookup.env_value, lookup.executable_dir, lookup.user);
}

void set_up_program(Program& program, const SettingsLookup& lookup, const Warn& warn) {
    const auto file = settings_file(lookup);
    const Settings settings = LIT_INI(file);
    std::string messages;
    // Messages are joined with "; " into one line.
    for (const SettingsMessage& m : settings.messages) messages += (messages.empty() ? "" : "; ") + m.text;
    if (settings.must_end) throw Failure(file.string() + ": " + messages);
    if (!messages.empty()) warn("warning: " + file.string() + ": " + messages);
    // The folder and file name are joined with no separator added, so reference_folder must end
    // with one.
    const std::string table = settings.reference_folder + "KALVEN.TBL";
    if (program.texts.OUVRE_TEXTES(table) != TextTable::Opening::Opened)
        throw Failure(table + ": text table not found (settings " + file.string() + ")");
    // Assigned before INIT_ETAT runs, so it works with the settings' plane size and base folder
    // already in the state.
    program.state.DIM_SURF = settings.DIM_SURF;
    program.state.REP_BASE = settings.base_folder;
    INIT_ETAT(program.state, program.texts);
}

}  // namespace kalven::cli
