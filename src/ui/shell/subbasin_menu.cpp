// The sub-basin menu: new, characteristics, show, active/inactive and delete, for sub-basins 1 to 4.
#include "ui/shell/main_window.h"

#include "core/geometry/subbasins.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/geometry/subbasin_display.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/change_notifications.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace kalven {

void MainWindow::connectSubbasinMenu() {
    QMenu* top = menus_.SOUS_BASSIN_M;
    connect(top, &QMenu::aboutToShow, this, &MainWindow::SOUS_BASSIN_M_Click);
    for (int i = 1; i <= 4; ++i) {
        onIndexedItem(menus_.NEW_SB[i], top, i, &MainWindow::NEW_SB_Click);
        onIndexedItem(menus_.CARA_SB[i], top, i, &MainWindow::CARA_SB_Click);
        onIndexedItem(menus_.ACT_SB[i], top, i, &MainWindow::ACT_SB_Click);
        onIndexedItem(menus_.SUP_SB[i], top, i, &MainWindow::SUP_SB_Click);
    }
    for (int k = 0; k <= 5; ++k) onIndexedItem(menus_.VOIR_SB[k], top, k, &MainWindow::VOIR_SB_Click);
}

// Shows (or restores) BASSIN_G and writes i to its REF_SB: the next click places the outlet.
void MainWindow::NEW_SB_Click(int i) {
    GeometryWindow* g = windows_.loaded<GeometryWindow>();
    if (ctx_.state.OUV_BASSIN_G != VRAI || g == nullptr) {
        g = &windows_.show<GeometryWindow>();
    } else if (g->frame() != nullptr && g->frame()->isMinimized()) {
        g->frame()->showNormal();
    }
    g->REF_SB(QString::number(i));
    if (g->frame() != nullptr) area_->setActiveSubWindow(g->frame());
    g->plane().setFocus();
}

// Writes i to REF of S_BAS_C, which loads that window when needed.
void MainWindow::CARA_SB_Click(int i) { windows_.show<SubbasinWindow>().REF(QString::number(i)); }

// Shows sub-basins in BASSIN_G: selector 0 the active ones, i that one, -1 all (k = 5).
void MainWindow::VOIR_SB_Click(int k) { AFF_SB(ctx_, k == 5 ? kAllSubbasins : k); }

// The item toggles its own check mark when triggered; the state follows it.
void MainWindow::ACT_SB_Click(int i) {
    ProjectState& s = ctx_.state;
    set_subbasin_active(s, int16_t(i), menus_.ACT_SB[i]->isChecked());
    notify_unit_hydrographs_changed(ctx_);
}

// No confirmation: the sub-basin's network points go back to the main catchment.
void MainWindow::SUP_SB_Click(int i) {
    ProjectState& s = ctx_.state;
    delete_subbasin(s, int16_t(i));
    if (s.OUV_S_BAS_C == i) windows_.unload<SubbasinWindow>();
    notify_subbasin_deleted(ctx_);
}

}  // namespace kalven
