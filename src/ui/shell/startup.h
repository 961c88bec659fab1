// DEMARRAGE: the start of the program, from the settings file to the main window with its about window.
#pragma once

#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "ui/shell/main_window.h"

#include <filesystem>
#include <memory>

namespace kalven {

class Services;

// What lives as long as the program runs.
struct Program {
    ProjectState state;
    TextTable texts;
    std::unique_ptr<MainWindow> main;
};

// Reads the settings, opens the text table, shows the splash, loads the main window
// hidden, waits for the splash to go, then shows the main window maximised (the about
// window comes with the splash's dismissal). A fatal settings problem shows its
// messages and ends the program through services.exitProgram; false is returned when
// that call comes back (a test double).
bool DEMARRAGE(Program& program, Services& services, const std::filesystem::path& settingsFile);

}  // namespace kalven
