// What every window of the program receives: the state, the text table, the services and its siblings.
#pragma once

#include "core/state/project_state.h"
#include "core/text/text_table.h"

namespace kalven {

class Services;
class ChildWindows;
class MainWindow;

// One per running program, built by the main window; windows keep a reference.
struct AppContext {
    ProjectState& state;
    const TextTable& texts;
    Services& services;
    ChildWindows& windows;
    // KLV_TETE: its menus (MUSKI, HYD_ACH, BAS_SFICH...) and public routines (CHARGE, NEW_BASSIN...).
    MainWindow& main;
};

}  // namespace kalven
