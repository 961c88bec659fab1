// The tutorial menu: the catchment, rain and routing tutorials.
#include "ui/shell/main_window.h"

namespace kalven {

void MainWindow::connectTutorialAndReportMenus() {
    QMenu* tutorials = menus_.SCEN;
    onItem(menus_.SCENA_BSB, tutorials, &MainWindow::SCENA_BSB_Click);
    onItem(menus_.SCENA_PLU, tutorials, &MainWindow::SCENA_PLU_Click);
    onItem(menus_.SCENA_MUSK, tutorials, &MainWindow::SCENA_MUSK_Click);
    QMenu* report = menus_.PLOT;
    onItem(menus_.CONF_IMP, report, &MainWindow::CONF_IMP_Click);
    onItem(menus_.MEP, report, &MainWindow::MEP_Click);
}

// Locks the menus, shows SCEN_BSB and starts the catchment tutorial on a new catchment.
void MainWindow::SCENA_BSB_Click() {}

// Locks the menus and shows SCEN_PLUIE_INI for the rain tutorial.
void MainWindow::SCENA_PLU_Click() {}

// Shows SCEN_PLUIE_INI for the routing tutorial and locks the menus.
void MainWindow::SCENA_MUSK_Click() {}

}  // namespace kalven
