// The menu bar of the main window: every menu and item by its name, with its captions from the table.
#pragma once

#include <QAction>
#include <QMenu>

#include <array>

class QMenuBar;

namespace kalven {

class TextTable;

// Items of the indexed groups are used from index 1 (VOIR_SB from 0 to 5); index 0 of the
// other groups is unused and null.
struct MainMenus {
    QMenu* BASSIN_M = nullptr;
    QAction* BAS_GEO = nullptr;
    QAction* BAS_CAR = nullptr;
    QAction* BAS_CH = nullptr;
    QAction* BAS_SFICH = nullptr;
    QAction* BAS_SAV = nullptr;
    QAction* BAS_NEW = nullptr;
    QAction* MUSKI = nullptr;

    QMenu* SOUS_BASSIN_M = nullptr;
    QMenu* NEW_SB_M = nullptr;
    QMenu* CARA_SB_M = nullptr;
    QMenu* VOIR_SB_M = nullptr;
    QMenu* ACT_SB_M = nullptr;
    QMenu* SUP_SB_M = nullptr;
    std::array<QAction*, 5> NEW_SB{};
    std::array<QAction*, 5> CARA_SB{};
    std::array<QAction*, 6> VOIR_SB{};
    std::array<QAction*, 5> ACT_SB{};
    std::array<QAction*, 5> SUP_SB{};

    QMenu* PLUIE_M = nullptr;
    QAction* PLU_DEF = nullptr;
    QAction* PLU_CH = nullptr;
    QAction* PLU_SFICH = nullptr;
    QAction* PLU_SAV = nullptr;
    QAction* PLU_NEW = nullptr;

    QMenu* HYDRO_M = nullptr;
    QAction* HYD_UNIT = nullptr;
    QAction* HYD_TOT = nullptr;
    QAction* HYD_ACH = nullptr;

    QMenu* FENE = nullptr;
    QAction* AIDE_M = nullptr;
    QAction* sepa = nullptr;
    QMenu* ORDE = nullptr;
    QAction* ORD_CAS = nullptr;
    QAction* ORD_HOR = nullptr;
    QAction* ORD_VER = nullptr;
    QAction* ORD_ICO = nullptr;

    QMenu* SCEN = nullptr;
    QAction* SCENA_BSB = nullptr;
    QAction* SCENA_PLU = nullptr;
    QAction* SCENA_MUSK = nullptr;

    QMenu* PLOT = nullptr;
    QAction* CONF_IMP = nullptr;
    QAction* MEP = nullptr;
};

// Builds every menu and item in the bar with its design caption, shortcut and start state.
MainMenus create_main_menus(QMenuBar& bar);

// Replaces every caption by its text of the table.
void set_menu_captions(MainMenus& menus, const TextTable& texts);

}  // namespace kalven
