// Loading and saving the rain from the main window.
#include "ui/shell/main_window.h"

namespace kalven {

// CHARGE_PLU: the rain load command.
void MainWindow::CHARGE_PLU() {}

void MainWindow::PLU_SFICH_Click() {}

void MainWindow::PLU_SAV_Click() {}

}  // namespace kalven
