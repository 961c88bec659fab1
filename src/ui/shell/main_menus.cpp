#include "ui/platform/table_text.h"
#include "ui/shell/main_menus.h"

#include "core/text/text_table.h"

#include <QMenuBar>

#include <initializer_list>

namespace kalven {

namespace {

QAction* item(QMenu* menu, const char* caption, bool enabled = true) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setEnabled(enabled);
    return action;
}

// The five indexed submenus of the sub-basin menu share one layout: items 1 to 4.
void add_subbasin_items(QMenu* menu, std::array<QAction*, 5>& items, bool checkable) {
    for (int i = 1; i <= 4; ++i) {
        items[i] = item(menu, "Sous-Bassin n° ");
        items[i]->setText(items[i]->text() + QString::number(i));
        items[i]->setCheckable(checkable);
        items[i]->setChecked(checkable);
    }
}

void create_catchment_menu(QMenuBar& bar, MainMenus& m) {
    m.BASSIN_M = bar.addMenu("Bassin");
    m.BAS_GEO = item(m.BASSIN_M, "Geometrie ...");
    m.BAS_CAR = item(m.BASSIN_M, "Caracteristique ...");
    m.BAS_CH = item(m.BASSIN_M, "Charge ...");
    m.BAS_CH->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m.BAS_SFICH = item(m.BASSIN_M, "Sauver", false);
    m.BAS_SFICH->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m.BAS_SAV = item(m.BASSIN_M, "Sauver sous ...", false);
    m.BAS_NEW = item(m.BASSIN_M, "Nouveau ");
    m.BAS_NEW->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m.MUSKI = item(m.BASSIN_M, "Muskingum", false);
}

void create_subbasin_menu(QMenuBar& bar, MainMenus& m) {
    m.SOUS_BASSIN_M = bar.addMenu("Sous-Bassin");
    m.NEW_SB_M = m.SOUS_BASSIN_M->addMenu("Nouveau ...");
    add_subbasin_items(m.NEW_SB_M, m.NEW_SB, false);
    m.CARA_SB_M = m.SOUS_BASSIN_M->addMenu(QString::fromUtf8("Caractéristiques ..."));
    add_subbasin_items(m.CARA_SB_M, m.CARA_SB, false);
    m.VOIR_SB_M = m.SOUS_BASSIN_M->addMenu(QString::fromUtf8("Voir / Géometrie ..."));
    m.VOIR_SB[0] = item(m.VOIR_SB_M, "Les Actives");
    m.VOIR_SB[5] = item(m.VOIR_SB_M, "Tous les Sous-Bassins");
    std::array<QAction*, 5> shown{};
    add_subbasin_items(m.VOIR_SB_M, shown, false);
    for (int i = 1; i <= 4; ++i) m.VOIR_SB[i] = shown[i];
    m.ACT_SB_M = m.SOUS_BASSIN_M->addMenu("Actives / Inactives ...");
    add_subbasin_items(m.ACT_SB_M, m.ACT_SB, true);
    m.SUP_SB_M = m.SOUS_BASSIN_M->addMenu("Suppression ...");
    add_subbasin_items(m.SUP_SB_M, m.SUP_SB, false);
}

void create_rain_menu(QMenuBar& bar, MainMenus& m) {
    m.PLUIE_M = bar.addMenu("Pluie");
    m.PLU_DEF = item(m.PLUIE_M, "Definition ...");
    m.PLU_CH = item(m.PLUIE_M, "Charge ...");
    m.PLU_SFICH = item(m.PLUIE_M, "Sauver", false);
    m.PLU_SAV = item(m.PLUIE_M, "Sauver sous ...", false);
    m.PLU_NEW = item(m.PLUIE_M, "Nouvelle");
}

void create_hydrograph_menu(QMenuBar& bar, MainMenus& m) {
    m.HYDRO_M = bar.addMenu("Hydrogramme");
    m.HYD_UNIT = item(m.HYDRO_M, "Unitaire ...");
    m.HYD_TOT = item(m.HYDRO_M, "Pluie >> Total ...");
    m.HYD_ACH = item(m.HYDRO_M, "Acheminé", false);
}

void create_window_menu(QMenuBar& bar, MainMenus& m) {
    m.FENE = bar.addMenu("Fenetres");
    m.AIDE_M = item(m.FENE, "Aide");
    m.sepa = m.FENE->addSeparator();
    m.ORDE = m.FENE->addMenu("Ordone ...");
    m.ORD_CAS = item(m.ORDE, "Cascade");
    m.ORD_HOR = item(m.ORDE, "Horizontal");
    m.ORD_VER = item(m.ORDE, "Vertical");
    m.ORD_ICO = item(m.ORDE, "Icones");
}

void create_tutorial_and_report_menus(QMenuBar& bar, MainMenus& m) {
    m.SCEN = bar.addMenu(QString::fromUtf8("Scénarios"));
    m.SCENA_BSB = item(m.SCEN, "Bassin/Sous Bassins");
    m.SCENA_PLU = item(m.SCEN, "Pluie");
    m.SCENA_MUSK = item(m.SCEN, "Muskingum");
    m.PLOT = bar.addMenu("Etat de Sortie");
    m.CONF_IMP = item(m.PLOT, "Configurer l'imprimante ...");
    m.MEP = item(m.PLOT, "Mise en page - imprimer");
}

struct Caption {
    QAction* action;
    int16_t record;
    int16_t field;
};

void set_captions(std::initializer_list<Caption> captions, const TextTable& texts) {
    for (const Caption& c : captions) {
        c.action->setText(table_text(texts, c.record, c.field));
    }
}

}  // namespace

MainMenus create_main_menus(QMenuBar& bar) {
    MainMenus m;
    create_catchment_menu(bar, m);
    create_subbasin_menu(bar, m);
    create_rain_menu(bar, m);
    create_hydrograph_menu(bar, m);
    create_window_menu(bar, m);
    create_tutorial_and_report_menus(bar, m);
    return m;
}

void set_menu_captions(MainMenus& m, const TextTable& texts) {
    set_captions({{m.BASSIN_M->menuAction(), 2, 1}, {m.BAS_GEO, 2, 2}, {m.BAS_CAR, 2, 3},
                  {m.BAS_CH, 2, 4}, {m.BAS_SFICH, 3, 1}, {m.BAS_SAV, 3, 2}, {m.BAS_NEW, 3, 3},
                  {m.MUSKI, 649, 1}},
                 texts);
    set_captions({{m.SOUS_BASSIN_M->menuAction(), 9, 1}, {m.NEW_SB_M->menuAction(), 9, 2},
                  {m.CARA_SB_M->menuAction(), 9, 3}, {m.VOIR_SB_M->menuAction(), 9, 4},
                  {m.VOIR_SB[0], 10, 1}, {m.VOIR_SB[5], 10, 2}, {m.ACT_SB_M->menuAction(), 10, 3},
                  {m.SUP_SB_M->menuAction(), 10, 4}},
                 texts);
    for (int16_t i = 1; i <= 4; ++i) {
        set_captions({{m.NEW_SB[i], 11, i}, {m.CARA_SB[i], 11, i}, {m.VOIR_SB[i], 11, i},
                      {m.ACT_SB[i], 11, i}, {m.SUP_SB[i], 11, i}},
                     texts);
    }
    set_captions({{m.PLUIE_M->menuAction(), 4, 1}, {m.PLU_DEF, 4, 2}, {m.PLU_CH, 4, 3},
                  {m.PLU_SFICH, 5, 1}, {m.PLU_SAV, 5, 2}, {m.PLU_NEW, 5, 3},
                  {m.HYDRO_M->menuAction(), 6, 1}, {m.HYD_UNIT, 6, 2}, {m.HYD_TOT, 6, 3},
                  {m.HYD_ACH, 649, 2}},
                 texts);
    set_captions({{m.FENE->menuAction(), 7, 1}, {m.AIDE_M, 7, 7}, {m.ORDE->menuAction(), 7, 2},
                  {m.ORD_CAS, 7, 3}, {m.ORD_HOR, 7, 4}, {m.ORD_VER, 7, 5}, {m.ORD_ICO, 7, 6},
                  {m.SCEN->menuAction(), 424, 1}, {m.SCENA_BSB, 424, 2}, {m.SCENA_PLU, 424, 3},
                  {m.SCENA_MUSK, 649, 1}, {m.PLOT->menuAction(), 8, 1}, {m.CONF_IMP, 8, 2},
                  {m.MEP, 8, 3}},
                 texts);
}

}  // namespace kalven
