// NEW_BASSIN: the catchment reset, its geometry window cleared and the windows that depend on it closed.
#include "ui/shell/main_window.h"

#include "core/state/defaults.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/change_notifications.h"
#include "ui/shell/menu_texts.h"

#include <QPointer>

namespace kalven {

// A running flow-path or isochrone animation is asked to stop and sees the request during two
// yields; false when the main window went meanwhile.
bool MainWindow::stopAnimation() {
    ProjectState& s = ctx_.state;
    if (s.ETAT_GEO != GeoMode::Animating) return true;
    s.ETAT_GEO = GeoMode::StopRequested;
    const QPointer<MainWindow> alive(this);
    for (int i = 0; i < 2; ++i) {
        ctx_.services.processEvents();
        if (alive.isNull()) return false;
    }
    return true;
}

void MainWindow::NEW_BASSIN() {
    ProjectState& s = ctx_.state;
    s.FICH_BSN.clear();
    menus_.BAS_SFICH->setText(table_text(ctx_.texts, kCatchmentSaveItem));
    menus_.BAS_SFICH->setEnabled(false);
    windows_.load<GeometryWindow>().plane().clear();
    if (!stopAnimation()) return;
    reset_catchment(s, ctx_.texts);
    menus_.BAS_SAV->setEnabled(false);

    windows_.unload<FloodHydrographWindow>();
    windows_.unload<UnitHydrographWindow>();
    windows_.unload<SubbasinWindow>();
    notify_catchment_replaced(ctx_);
    unloadRoutedHydrograph();
    enableRoutedHydrograph(false);
    unloadChannelWindow();
    BAS_GEO_CLICK();
    s.catchmentChanged = false;
}

}  // namespace kalven
