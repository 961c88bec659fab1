// The main window's menu items as the other windows switch them, and the end of the about window.
#include "ui/shell/main_window.h"

namespace kalven {

void MainWindow::enableRouting(bool enabled) { menus_.MUSKI->setEnabled(enabled); }

// The routed hydrograph window is not built yet: its command stays disabled until it is.
void MainWindow::enableRoutedHydrograph(bool) { menus_.HYD_ACH->setEnabled(false); }

void MainWindow::setSaveItem(SavedFile file, const QString& caption, bool enabled) {
    QAction* item = file == SavedFile::Catchment ? menus_.BAS_SFICH : menus_.PLU_SFICH;
    item->setText(caption);
    item->setEnabled(enabled);
}

void MainWindow::aboutDismissed() {
    LIBERE_MENUS();
    menus_.SCEN->menuAction()->setEnabled(true);
    menus_.FENE->menuAction()->setEnabled(true);
}

}  // namespace kalven
