// A whole program for window tests: state, French text table, recording services and the main window.
#pragma once

#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "support/recording_services.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>
#include <string>

namespace kalven::test {

// The main window is built as at start-up (its constructor runs the state defaults) on a plane
// of dim grid units, shown at a fixed size so that window sizes do not depend on the screen.
struct WindowApp {
    ProjectState state;
    TextTable texts;
    RecordingServices services;
    std::unique_ptr<MainWindow> main;

    explicit WindowApp(int16_t dim = 50, const std::string& language = "fr") {
        texts.OUVRE_TEXTES(std::string(KALVEN_TABLE_DIR) + "/" + language + "/KALVEN.TBL");
        state.DIM_SURF = dim;
        main = std::make_unique<MainWindow>(state, texts, services);
        main->setWindowState(Qt::WindowNoState);
        main->resize(1100, 800);
        main->show();
        if (!QTest::qWaitForWindowExposed(main.get())) qWarning("main window not exposed");
    }

    ~WindowApp() {
        state.FIN_APPLI = VRAI;
        main->windows().unloadAll();
    }

    // TEXTE(record, field) as a QString, for comparisons with captions.
    QString text(int record, int field) const {
        return QString::fromStdString(texts.TEXTE(int16_t(record), int16_t(field)));
    }
};

// Opens window W by its menu item (showing it when the item left it loaded but hidden) and lets
// it draw once.
template <class W>
W& openFromMenu(WindowApp& app, QAction* item) {
    item->trigger();
    W* window = app.main->windows().loaded<W>();
    if (window == nullptr) window = &app.main->windows().show<W>();
    QTest::qWait(1);
    return *window;
}

}  // namespace kalven::test
