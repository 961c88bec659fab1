// The tutorial and report menus: printer set-up, and the commands whose windows are not built yet.
#include "ui/shell/main_window.h"

namespace kalven {

void MainWindow::connectTutorialAndReportMenus() {
    onItem(menus_.CONF_IMP, menus_.PLOT, &MainWindow::CONF_IMP_Click);
    // The tutorials, the page-setup window and the routed hydrograph window are not built yet:
    // their commands stay disabled until they are (enableRoutedHydrograph keeps HYD_ACH so).
    for (QAction* item : {menus_.SCENA_BSB, menus_.SCENA_PLU, menus_.SCENA_MUSK, menus_.MEP,
                          menus_.HYD_ACH}) {
        item->setEnabled(false);
    }
}

}  // namespace kalven
