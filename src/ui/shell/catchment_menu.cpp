// The catchment menu: geometry, characteristics, load, save, New catchment and Muskingum.
#include "ui/shell/main_window.h"

#include "ui/characteristics/characteristics_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/shell/unsaved_changes.h"

namespace kalven {

void MainWindow::connectCatchmentMenu() {
    QMenu* top = menus_.BASSIN_M;
    connect(top, &QMenu::aboutToShow, this, &MainWindow::BASSIN_M_Click);
    onItem(menus_.BAS_GEO, top, &MainWindow::BAS_GEO_CLICK);
    onItem(menus_.BAS_CAR, top, &MainWindow::BAS_CAR_Click);
    onItem(menus_.BAS_CH, top, &MainWindow::BAS_CH_Click);
    onItem(menus_.BAS_SFICH, top, &MainWindow::BAS_SFICH_Click);
    onItem(menus_.BAS_SAV, top, &MainWindow::BAS_SAV_Click);
    onItem(menus_.BAS_NEW, top, &MainWindow::BAS_NEW_Click);
    onItem(menus_.MUSKI, top, &MainWindow::MUSKI_Click);
}

// Shows BASSIN_C, then BASSIN_G, so that the geometry window ends up in front.
void MainWindow::BAS_GEO_CLICK() {
    windows_.show<CharacteristicsWindow>();
    windows_.show<GeometryWindow>();
}

// Shows the catchment characteristics window BASSIN_C.
void MainWindow::BAS_CAR_Click() { windows_.show<CharacteristicsWindow>(); }

// Also after a cancelled load, an open channel or routed hydrograph window goes.
void MainWindow::BAS_CH_Click() {
    if (!catchment_may_be_dropped(ctx_)) return;
    CHARGE();
    unloadRoutedHydrograph();
    unloadChannelWindow();
}

void MainWindow::BAS_NEW_Click() {
    if (!catchment_may_be_dropped(ctx_)) return;
    NEW_BASSIN();
    ctx_.state.BSN_PRET = FAUX;
    menus_.MUSKI->setEnabled(false);
}

}  // namespace kalven
