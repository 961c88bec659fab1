// The enabling rules of the four parent menus, applied each time one of them opens.
#include "ui/shell/main_window.h"

namespace kalven {

void MainWindow::BASSIN_M_Click() {
    const ProjectState& s = ctx_.state;
    // Only New catchment disables Save As again.
    if (s.GEO_FINIE != FAUX) menus_.BAS_SAV->setEnabled(true);
    menus_.BAS_GEO->setEnabled(s.ETAT_GEO != GeoMode::Animating);
}

void MainWindow::SOUS_BASSIN_M_Click() {
    const ProjectState& s = ctx_.state;
    const bool complete = s.GEO_FINIE != FAUX;
    for (QMenu* sub : {menus_.NEW_SB_M, menus_.CARA_SB_M, menus_.VOIR_SB_M, menus_.ACT_SB_M,
                       menus_.SUP_SB_M}) {
        sub->menuAction()->setEnabled(complete);
    }
    if (!complete) return;
    menus_.VOIR_SB[5]->setEnabled(false);
    menus_.VOIR_SB[0]->setEnabled(true);
    bool any = false;
    for (int i = 1; i <= 4; ++i) {
        const bool defined = s.BV[i].DEFINI != 0;
        any = any || defined;
        menus_.NEW_SB[i]->setEnabled(!defined);
        for (QAction* item : {menus_.CARA_SB[i], menus_.VOIR_SB[i], menus_.SUP_SB[i],
                              menus_.ACT_SB[i]}) {
            item->setEnabled(defined);
        }
        // The mark follows the record, which a load may have set inactive.
        menus_.ACT_SB[i]->setChecked(defined && s.BV[i].ACTIF != 0);
    }
    menus_.VOIR_SB[5]->setEnabled(any);
}

void MainWindow::PLUIE_M_Click() {
    const ProjectState& s = ctx_.state;
    const bool defined = s.SOM_P_BRUTE != 0;
    menus_.PLU_SAV->setEnabled(defined);
    menus_.PLU_SFICH->setEnabled(defined && !s.FICH_PLU.empty());
}

void MainWindow::HYDRO_M_Click() {
    const ProjectState& s = ctx_.state;
    menus_.HYD_UNIT->setEnabled(false);
    menus_.HYD_TOT->setEnabled(false);
    if (s.GEO_FINIE == FAUX) return;
    menus_.HYD_UNIT->setEnabled(true);
    menus_.HYD_TOT->setEnabled(s.SOM_P_NETTE > 0);
}

}  // namespace kalven
