// What every window of the program receives: the state, the text table, the services and its siblings.
#pragma once

#include "core/state/project_state.h"
#include "core/text/text_table.h"

namespace kalven {

class Services;
class ChildWindows;
class Shell;
class TutorialHooks;

// One per running program, built by the main window; windows keep a reference.
struct AppContext {
    ProjectState& state;
    const TextTable& texts;
    Services& services;
    ChildWindows& windows;
    // KLV_TETE as far as the windows need it: menu items, public routines, the menu lock.
    Shell& shell;
    // Told of every event that a tutorial follows.
    TutorialHooks& tutorial;
};

}  // namespace kalven
