// One window on its own for tests: the state, a text table, a frame to hold it and recording doubles of the services, the main window and the tutorials.
#pragma once

#include "core/state/defaults.h"
#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "support/recording_services.h"
#include "support/recording_shell.h"
#include "support/recording_tutorial_hooks.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"

#include <QMdiArea>
#include <QTest>

#include <string>

namespace kalven::test {

// No main window: what a window asks of it lands in shell.calls, and every tutorial event in
// tutorial.fired. The state has the start-up defaults of the table, on a plane of dim grid units.
struct WindowBench {
    ProjectState state;
    TextTable texts;
    RecordingServices services;
    RecordingShell shell;
    RecordingTutorialHooks tutorial;
    QMdiArea area;
    ChildWindows windows{area};
    AppContext ctx{state, texts, services, windows, shell, tutorial};

    explicit WindowBench(int16_t dim = 50, const std::string& language = "fr") {
        texts.OUVRE_TEXTES(std::string(KALVEN_TABLE_DIR) + "/" + language + "/KALVEN.TBL");
        state.DIM_SURF = dim;
        build_filters(state, texts);
        INIT_ETAT(state, texts);
        windows.setContext(ctx);
        area.resize(1100, 800);
        area.show();
        if (!QTest::qWaitForWindowExposed(&area)) qWarning("frame not exposed");
    }

    ~WindowBench() {
        state.FIN_APPLI = VRAI;
        windows.unloadAll();
    }
};

}  // namespace kalven::test
