// Loading and saving the rain from the main window.
#include "ui/shell/main_window.h"

#include "ui/shell/rain_file_commands.h"

namespace kalven {

LoadOutcome MainWindow::CHARGE_PLU() { return load_rain_command(ctx_); }

void MainWindow::PLU_SFICH_Click() { save_rain_command(ctx_); }

void MainWindow::PLU_SAV_Click() { save_rain_as_command(ctx_); }

}  // namespace kalven
