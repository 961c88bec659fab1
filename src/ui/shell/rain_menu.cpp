// The rain menu: the raw-rain window, load, save and New rain.
#include "ui/shell/main_window.h"

#include "core/state/defaults.h"
#include "ui/platform/table_text.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/runoff/rain_editor.h"
#include "ui/shell/menu_texts.h"
#include "ui/shell/unsaved_changes.h"

namespace kalven {

void MainWindow::connectRainAndHydrographMenus() {
    QMenu* rain = menus_.PLUIE_M;
    connect(rain, &QMenu::aboutToShow, this, &MainWindow::PLUIE_M_Click);
    onItem(menus_.PLU_DEF, rain, &MainWindow::PLU_DEF_Click);
    onItem(menus_.PLU_CH, rain, &MainWindow::PLU_CH_Click);
    onItem(menus_.PLU_SFICH, rain, &MainWindow::PLU_SFICH_Click);
    onItem(menus_.PLU_SAV, rain, &MainWindow::PLU_SAV_Click);
    onItem(menus_.PLU_NEW, rain, &MainWindow::PLU_NEW_Click);
    QMenu* hydro = menus_.HYDRO_M;
    connect(hydro, &QMenu::aboutToShow, this, &MainWindow::HYDRO_M_Click);
    onItem(menus_.HYD_UNIT, hydro, &MainWindow::HYD_UNIT_Click);
    onItem(menus_.HYD_TOT, hydro, &MainWindow::HYD_TOT_Click);
}

// Shows the raw-rain window PLUIE_B.
void MainWindow::PLU_DEF_Click() { windows_.show<RainEditor>(); }

void MainWindow::PLU_CH_Click() {
    if (rain_may_be_dropped(ctx_)) CHARGE_PLU();
}

// The comment of the rain is kept; the rain windows start again from the defaults.
void MainWindow::PLU_NEW_Click() {
    if (!rain_may_be_dropped(ctx_)) return;
    ctx_.state.FICH_PLU.clear();
    menus_.PLU_SFICH->setText(table_text(ctx_.texts, kRainSaveItem));
    menus_.PLU_SFICH->setEnabled(false);
    windows_.unload<RainEditor>();
    windows_.unload<ScsTableWindow>();
    unloadRoutedHydrograph();
    PLUIE_DEFAUT(ctx_.state);
    PLU_DEF_Click();
    ctx_.state.rainChanged = false;
}

}  // namespace kalven
