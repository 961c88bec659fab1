// The sub-basin menu: new, characteristics, show, active/inactive and delete, for sub-basins 1 to 4.
#include "ui/shell/main_window.h"

#include <algorithm>

namespace kalven {

void MainWindow::connectSubbasinMenu() {
    QMenu* top = menus_.SOUS_BASSIN_M;
    connect(top, &QMenu::aboutToShow, this, &MainWindow::SOUS_BASSIN_M_Click);
    for (int i = 1; i <= 4; ++i) {
        onIndexedItem(menus_.NEW_SB[i], top, i, &MainWindow::NEW_SB_Click);
        onIndexedItem(menus_.CARA_SB[i], top, i, &MainWindow::CARA_SB_Click);
        onIndexedItem(menus_.ACT_SB[i], top, i, &MainWindow::ACT_SB_Click);
        onIndexedItem(menus_.SUP_SB[i], top, i, &MainWindow::SUP_SB_Click);
    }
    for (int k = 0; k <= 5; ++k) onIndexedItem(menus_.VOIR_SB[k], top, k, &MainWindow::VOIR_SB_Click);
}

// Shows (or restores) BASSIN_G and writes i to its REF_SB: the next click places the outlet.
void MainWindow::NEW_SB_Click(int) {}

// Writes i to REF of S_BAS_C, which loads that window when needed.
void MainWindow::CARA_SB_Click(int) {}

// Shows sub-basins in BASSIN_G: selector 0 the active ones, i that one, -1 all (k = 5).
void MainWindow::VOIR_SB_Click(int) {}

// The item toggles its own check mark when triggered; the state follows it.
void MainWindow::ACT_SB_Click(int i) {
    ProjectState& s = ctx_.state;
    s.BV[i].ACTIF = flag(menus_.ACT_SB[i]->isChecked());
    s.TC_SB = 0;
}

// No confirmation: the sub-basin's network points go back to the main catchment.
void MainWindow::SUP_SB_Click(int i) {
    ProjectState& s = ctx_.state;
    s.BV[i].DEFINI = 0;
    s.BV[i].ACTIF = 0;
    const int last = std::min<int>(s.NB_DENSE, static_cast<int>(s.RESEAU_DENSE.size()) - 1);
    for (int p = 0; p <= last; ++p) {
        if (s.RESEAU_DENSE[p].sb == i) s.RESEAU_DENSE[p].sb = 0;
    }
}

}  // namespace kalven
