/*
 * Builds the main window as the frame of the child windows, gives them the shared AppContext, and
 * connects every menu command. The constructor's steps run in order. The window registry receives
 * the context, then the file filters, title, menu captions and state defaults are set, and only
 * after that are commands connected. VERROU_MENUS and LIBERE_MENUS lock and unlock six top menus
 * around tutorials and the about window. Items connected through onItem check their top menu at
 * run time, so the lock also stops their shortcuts. Closing first offers unsaved work for saving,
 * then unloads every child window and quits.
 */
#include "ui/platform/table_text.h"
#include "ui/shell/main_window.h"

#include "core/state/defaults.h"
#include "ui/shell/unsaved_changes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenuBar>

namespace kalven {

namespace {

constexpr TextRef kMainCaption{1, 1};

}  // namespace

MainWindow::MainWindow(ProjectState& state, const TextTable& texts, Services& services)
    : area_(new QMdiArea),
      windows_(*area_),
      tutorials_(ctx_),
      ctx_{state, texts, services, windows_, *this, tutorials_},
      menus_(create_main_menus(*menuBar())) {
    setObjectName("KLV_TETE");
    // windows_ is built before ctx_ exists, so it receives the context only here, before any
    // window can be shown.
    windows_.setContext(ctx_);
    setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWindowState(Qt::WindowMaximized);

    build_filters(state, texts);
    setWindowTitle(table_text(texts, kMainCaption));
    set_menu_captions(menus_, texts);
    INIT_ETAT(state, texts);
    connectCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::onItem(QAction* item, QMenu* top, void (MainWindow::*command)()) {
    connect(item, &QAction::triggered, this, [this, top, command] {
        // Checked on each trigger, so disabling only the top menu's action also stops the item
        // when it is reached by its shortcut.
        if (top->menuAction()->isEnabled()) (this->*command)();
    });
}

void MainWindow::onIndexedItem(QAction* item, QMenu* top, int index,
                               void (MainWindow::*command)(int)) {
    connect(item, &QAction::triggered, this, [this, top, index, command] {
        if (top->menuAction()->isEnabled()) (this->*command)(index);
    });
}

void MainWindow::connectCommands() {
    connectCatchmentMenu();
    connectSubbasinMenu();
    connectRainAndHydrographMenus();
    connectWindowMenu();
    connectTutorialAndReportMenus();
}

void MainWindow::VERROU_MENUS() {
    // The window menu FENE is left out, so help and window arranging stay available during a
    // tutorial.
    for (QMenu* menu : {menus_.BASSIN_M, menus_.SOUS_BASSIN_M, menus_.PLUIE_M, menus_.HYDRO_M,
                        menus_.PLOT, menus_.SCEN}) {
        menu->menuAction()->setEnabled(false);
    }
    ctx_.state.TUT_ACTIF = VRAI;
}

void MainWindow::LIBERE_MENUS() {
    ctx_.state.TUT_ACTIF = FAUX;
    for (QMenu* menu : {menus_.BASSIN_M, menus_.SOUS_BASSIN_M, menus_.PLUIE_M, menus_.HYDRO_M,
                        menus_.PLOT, menus_.SCEN}) {
        menu->menuAction()->setEnabled(true);
    }
    // Unlocking also resets all three tutorials to their first step.
    ctx_.state.ETAPE_PLU = 0;
    ctx_.state.ETAPE_BSB = 0;
    ctx_.state.ETAPE_MUSK = 0;
}

// Unsaved changes are offered for saving first, and Cancel keeps the program running as it
// was. Then FIN_APPLI lets the geometry window really close, and every child window goes.
void MainWindow::closeEvent(QCloseEvent* event) {
    // If the catchment prompt is cancelled, the rain is not asked about. Either refusal keeps the
    // window open with nothing changed.
    if (!catchment_may_be_dropped(ctx_) || !rain_may_be_dropped(ctx_)) {
        event->ignore();
        return;
    }
    ctx_.state.FIN_APPLI = VRAI;
    windows_.unloadAll();
    Form_Unload();
    event->accept();
}

void MainWindow::Form_Unload() {
    ProjectState& s = ctx_.state;
    const QString base = QString::fromStdString(s.REP_BASE);
    const QString current = QDir::currentPath();
    // The directories are compared as QDir objects rather than as raw strings. When the user ends
    // somewhere other than REP_BASE, that place is kept in DIR_PRECED and REP_BASE becomes current
    // again. Nothing changes when REP_BASE is empty.
    if (!base.isEmpty() && QDir(current) != QDir(base)) {
        s.DIR_PRECED = current.toStdString();
        QDir::setCurrent(base);
    }
    // Quits the application's event loop once the main window has closed.
    QCoreApplication::quit();
}

}  // namespace kalven
