// Loading and saving the catchment from the main window.
#include "ui/shell/main_window.h"

#include "ui/shell/catchment_file_commands.h"

namespace kalven {

LoadOutcome MainWindow::CHARGE() { return load_catchment_command(ctx_); }

void MainWindow::BAS_SFICH_Click() { save_catchment_command(ctx_); }

void MainWindow::BAS_SAV_Click() { save_catchment_as_command(ctx_); }

}  // namespace kalven
