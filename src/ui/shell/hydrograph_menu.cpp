// The hydrograph menu: unit, resulting and routed hydrograph windows.
#include "ui/shell/main_window.h"

#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"

namespace kalven {

// Shows the unit hydrograph window HYDRO_U.
void MainWindow::HYD_UNIT_Click() { windows_.show<UnitHydrographWindow>(); }

// Shows the resulting hydrograph window HYDRO_G.
void MainWindow::HYD_TOT_Click() { windows_.show<FloodHydrographWindow>(); }

// Shows the routed hydrograph window HYDRO_ACH; its refusal to open is ignored.
void MainWindow::HYD_ACH_Click() {}

}  // namespace kalven
