// Loading and saving the catchment from the main window.
#include "ui/shell/main_window.h"

namespace kalven {

// CHARGE: the catchment load command; MUSKI is enabled at its end, even when cancelled.
void MainWindow::CHARGE() { menus_.MUSKI->setEnabled(true); }

void MainWindow::BAS_SFICH_Click() {}

void MainWindow::BAS_SAV_Click() {}

}  // namespace kalven
