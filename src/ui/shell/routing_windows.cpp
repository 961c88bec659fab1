// Closing the channel window and the routed hydrograph window, with their menu items.
#include "ui/shell/main_window.h"

namespace kalven {

void MainWindow::unloadRoutedHydrograph() {
    if (ctx_.state.OUV_HYDRO_ACH == FAUX) return;
    menus_.HYD_ACH->setEnabled(false);
}

void MainWindow::unloadChannelWindow() {
    if (ctx_.state.OUV_MUSKING == FAUX) return;
    menus_.MUSKI->setEnabled(false);
}

}  // namespace kalven
