// A main window that writes down what the windows ask of it, for tests of a window on its own.
#pragma once

#include "ui/platform/shell.h"

#include <QString>

#include <string>
#include <vector>

namespace kalven::test {

class RecordingShell final : public Shell {
public:
    // The calls so far, oldest first, e.g. "enableRouting(1)" or "NEW_BASSIN".
    std::vector<std::string> calls;

    void enableRouting(bool enabled) override { record("enableRouting", enabled); }
    void enableRoutedHydrograph(bool enabled) override { record("enableRoutedHydrograph", enabled); }
    void setSaveItem(SavedFile file, const QString& caption, bool enabled) override {
        calls.push_back(std::string(file == SavedFile::Catchment ? "setSaveItem(catchment, " : "setSaveItem(rain, ") +
                        caption.toStdString() + ", " + (enabled ? "1)" : "0)"));
    }
    void unloadRoutedHydrograph() override { calls.push_back("unloadRoutedHydrograph"); }
    LoadOutcome CHARGE() override {
        calls.push_back("CHARGE");
        return LoadOutcome::Cancelled;
    }
    LoadOutcome CHARGE_PLU() override {
        calls.push_back("CHARGE_PLU");
        return LoadOutcome::Cancelled;
    }
    void NEW_BASSIN() override { calls.push_back("NEW_BASSIN"); }
    void MUSK_START() override { calls.push_back("MUSK_START"); }
    void VERROU_MENUS() override { calls.push_back("VERROU_MENUS"); }
    void LIBERE_MENUS() override { calls.push_back("LIBERE_MENUS"); }
    void aboutDismissed() override { calls.push_back("aboutDismissed"); }

private:
    void record(const char* name, bool on) { calls.push_back(std::string(name) + (on ? "(1)" : "(0)")); }
};

}  // namespace kalven::test
