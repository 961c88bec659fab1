// The hydrograph menu: unit and resulting hydrograph windows.
#include "ui/shell/main_window.h"

#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"

namespace kalven {

// Shows the unit hydrograph window HYDRO_U.
void MainWindow::HYD_UNIT_Click() { windows_.show<UnitHydrographWindow>(); }

// Shows the resulting hydrograph window HYDRO_G.
void MainWindow::HYD_TOT_Click() { windows_.show<FloodHydrographWindow>(); }

}  // namespace kalven
