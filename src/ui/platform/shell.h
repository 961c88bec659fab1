// The main window KLV_TETE as the other windows see it: its menu items, its public routines, the menu lock.
#pragma once

#include "ui/platform/load_outcome.h"

#include <QString>

namespace kalven {

// The two kinds of file whose Save item carries the file's short name.
enum class SavedFile { Catchment, Rain };

// Windows reach the main window only through this, so that a window can be built in a test with
// a double in its place. The routines with described names are the main window's own.
class Shell {
public:
    virtual ~Shell() = default;

    // MUSKI, "Muskingum".
    virtual void enableRouting(bool enabled) = 0;
    // HYD_ACH, the routed hydrograph command.
    virtual void enableRoutedHydrograph(bool enabled) = 0;
    // BAS_SFICH or PLU_SFICH: its caption (the bare caption, or followed by the short file name).
    virtual void setSaveItem(SavedFile file, const QString& caption, bool enabled) = 0;
    // Closes the routed hydrograph window when it is open, and disables its command.
    virtual void unloadRoutedHydrograph() = 0;

    // Load a catchment or a rain with the file dialog; start a new catchment; start the channel.
    virtual LoadOutcome CHARGE() = 0;
    virtual LoadOutcome CHARGE_PLU() = 0;
    virtual void NEW_BASSIN() = 0;
    virtual void MUSK_START() = 0;

    // Lock and unlock the six main menus (about window, tutorials).
    virtual void VERROU_MENUS() = 0;
    virtual void LIBERE_MENUS() = 0;
    // The about window gone: the menus unlocked, with the tutorial and window menus.
    virtual void aboutDismissed() = 0;
};

}  // namespace kalven
