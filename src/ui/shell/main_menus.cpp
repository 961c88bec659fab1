/*
 * Builds the main window's menu bar in two passes. create_main_menus adds each menu and item with
 * a French design caption, its shortcut, and its enabled and checked start state, and keeps every
 * pointer in MainMenus so other code can switch items. set_menu_captions later overwrites those
 * captions with table texts, addressed by record and field. The five sub-basin submenus share one
 * four-item layout, and all of them take their item captions from one record, one field per
 * sub-basin. Index 0 of the indexed groups stays null, except in VOIR_SB.
 */
#include "ui/platform/table_text.h"
#include "ui/shell/main_menus.h"

#include "core/text/text_table.h"
#include "ui/shell/menu_texts.h"

#include <QMenuBar>

#include <initializer_list>

namespace kalven {

namespace {

// Captions are read as UTF-8 so accented design captions display correctly. Items are enabled
// unless told otherwise.
QAction* item(QMenu* menu, const char* caption, bool enabled = true) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setEnabled(enabled);
    return action;
}

// The five indexed submenus of the sub-basin menu share one layout: items 1 to 4.
void add_subbasin_items(QMenu* menu, std::array<QAction*, 5>& items, bool checkable) {
    // Slot 0 is left untouched, so items are addressed by sub-basin number.
    for (int i = 1; i <= 4; ++i) {
        items[i] = item(menu, "Sous-Bassin n° ");
        // The design caption gets the number appended; for example, i = 3 gives "Sous-Bassin n°
        // 3".
        items[i]->setText(items[i]->text() + QString::number(i));
        items[i]->setCheckable(checkable);
        // Checked equals checkable, so only the activation items start checked, all four of them.
        // The other groups are neither checkable nor checked.
        items[i]->setChecked(checkable);
    }
}

void create_catchment_menu(QMenuBar& bar, MainMenus& m) {
    m.BASSIN_M = bar.addMenu("Bassin");
    m.BAS_GEO = item(m.BASSIN_M, "Geometrie ...");
    m.BAS_CAR = item(m.BASSIN_M, "Caracteristique ...");
    m.BAS_CH = item(m.BASSIN_M, "Charge ...");
    m.BAS_CH->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Save and Save As start disabled, as does Muskingum below.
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
    // The two fixed items are added first, so the submenu shows "Les Actives" and "Tous les
    // Sous-Bassins" above the numbered items, although they sit at slots 0 and 5.
    m.VOIR_SB[0] = item(m.VOIR_SB_M, "Les Actives");
    m.VOIR_SB[5] = item(m.VOIR_SB_M, "Tous les Sous-Bassins");
    // The numbered items are built in a five-slot array, the shape add_subbasin_items takes, and
    // then copied into slots 1 to 4 of the six-slot VOIR_SB.
    std::array<QAction*, 5> shown{};
    add_subbasin_items(m.VOIR_SB_M, shown, false);
    for (int i = 1; i <= 4; ++i) m.VOIR_SB[i] = shown[i];
    m.ACT_SB_M = m.SOUS_BASSIN_M->addMenu("Actives / Inactives ...");
    // Only the activation submenu has checkable items; their checks start on.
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
    // The routed hydrograph item starts disabled.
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

constexpr TextRef kGeometryItem{2, 2};
constexpr TextRef kCharacteristicsItem{2, 3};
constexpr TextRef kCatchmentOpenItem{2, 4};
constexpr TextRef kCatchmentSaveAsItem{3, 2};
constexpr TextRef kNewCatchmentItem{3, 3};
constexpr TextRef kRainMenu{4, 1};
constexpr TextRef kRainDefinitionItem{4, 2};
constexpr TextRef kRainOpenItem{4, 3};
constexpr TextRef kRainSaveAsItem{5, 2};
constexpr TextRef kNewRainItem{5, 3};
constexpr TextRef kHydrographMenu{6, 1};
constexpr TextRef kUnitItem{6, 2};
constexpr TextRef kTotalItem{6, 3};
constexpr TextRef kWindowMenu{7, 1};
constexpr TextRef kArrangeMenu{7, 2};
constexpr TextRef kCascadeItem{7, 3};
constexpr TextRef kTileHorizontallyItem{7, 4};
constexpr TextRef kTileVerticallyItem{7, 5};
constexpr TextRef kArrangeIconsItem{7, 6};
constexpr TextRef kHelpItem{7, 7};
constexpr TextRef kReportMenu{8, 1};
constexpr TextRef kPrinterSetupItem{8, 2};
constexpr TextRef kPageSetupItem{8, 3};
constexpr TextRef kSubbasinMenu{9, 1};
constexpr TextRef kNewSubbasinMenu{9, 2};
constexpr TextRef kSubbasinCharacteristicsMenu{9, 3};
constexpr TextRef kViewSubbasinsMenu{9, 4};
constexpr TextRef kViewActiveItem{10, 1};
constexpr TextRef kViewAllItem{10, 2};
constexpr TextRef kActivationMenu{10, 3};
constexpr TextRef kDeleteSubbasinMenu{10, 4};
constexpr TextRef kTutorialMenu{424, 1};
constexpr TextRef kCatchmentTutorialItem{424, 2};
constexpr TextRef kRainTutorialItem{424, 3};
constexpr TextRef kMuskingumItem{649, 1};
constexpr TextRef kRoutedItem{649, 2};
// The sub-basin items of every sub-basin submenu, one field per sub-basin from 1.
constexpr TextRef kSubbasinItems{11, 1};

// Pairs an item with its text-table entry, so each group can be listed inline.
struct Caption {
    QAction* action;
    TextRef text;
};

// Each action's caption is replaced by its table text. Design captions and shortcuts are otherwise
// unchanged here.
void set_captions(std::initializer_list<Caption> captions, const TextTable& texts) {
    for (const Caption& c : captions) {
        c.action->setText(table_text(texts, c.text));
    }
}

}  // namespace

// The order of these calls fixes the bar's order: Bassin, Sous-Bassin, Pluie, Hydrogramme,
// Fenetres, Scénarios, Etat de Sortie.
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
    // A top menu's caption is the text of its menu action, so top menus are captioned through
    // menuAction().
    set_captions({{m.BASSIN_M->menuAction(), kCatchmentMenu}, {m.BAS_GEO, kGeometryItem},
                  {m.BAS_CAR, kCharacteristicsItem}, {m.BAS_CH, kCatchmentOpenItem},
                  {m.BAS_SFICH, kCatchmentSaveItem}, {m.BAS_SAV, kCatchmentSaveAsItem},
                  {m.BAS_NEW, kNewCatchmentItem}, {m.MUSKI, kMuskingumItem}},
                 texts);
    set_captions({{m.SOUS_BASSIN_M->menuAction(), kSubbasinMenu}, {m.NEW_SB_M->menuAction(), kNewSubbasinMenu},
                  {m.CARA_SB_M->menuAction(), kSubbasinCharacteristicsMenu},
                  {m.VOIR_SB_M->menuAction(), kViewSubbasinsMenu}, {m.VOIR_SB[0], kViewActiveItem},
                  {m.VOIR_SB[5], kViewAllItem}, {m.ACT_SB_M->menuAction(), kActivationMenu},
                  {m.SUP_SB_M->menuAction(), kDeleteSubbasinMenu}},
                 texts);
    // Sub-basin i takes field i - 1 after kSubbasinItems: sub-basin 1 takes that entry itself, and
    // sub-basin 4 the entry three fields on. The same text replaces the numbered design caption in
    // all five submenus.
    for (int16_t i = 1; i <= 4; ++i) {
        const TextRef item = kSubbasinItems.plusField(i - 1);
        set_captions({{m.NEW_SB[i], item}, {m.CARA_SB[i], item}, {m.VOIR_SB[i], item}, {m.ACT_SB[i], item},
                      {m.SUP_SB[i], item}},
                     texts);
    }
    // The hydrograph menu is captioned in the same call as the rain menu, with HYD_ACH taking
    // kRoutedItem.
    set_captions({{m.PLUIE_M->menuAction(), kRainMenu}, {m.PLU_DEF, kRainDefinitionItem}, {m.PLU_CH, kRainOpenItem},
                  {m.PLU_SFICH, kRainSaveItem}, {m.PLU_SAV, kRainSaveAsItem}, {m.PLU_NEW, kNewRainItem},
                  {m.HYDRO_M->menuAction(), kHydrographMenu}, {m.HYD_UNIT, kUnitItem}, {m.HYD_TOT, kTotalItem},
                  {m.HYD_ACH, kRoutedItem}},
                 texts);
    // SCENA_MUSK shares kMuskingumItem with MUSKI, so both items show the same caption.
    set_captions({{m.FENE->menuAction(), kWindowMenu}, {m.AIDE_M, kHelpItem}, {m.ORDE->menuAction(), kArrangeMenu},
                  {m.ORD_CAS, kCascadeItem}, {m.ORD_HOR, kTileHorizontallyItem}, {m.ORD_VER, kTileVerticallyItem},
                  {m.ORD_ICO, kArrangeIconsItem}, {m.SCEN->menuAction(), kTutorialMenu},
                  {m.SCENA_BSB, kCatchmentTutorialItem}, {m.SCENA_PLU, kRainTutorialItem},
                  {m.SCENA_MUSK, kMuskingumItem}, {m.PLOT->menuAction(), kReportMenu},
                  {m.CONF_IMP, kPrinterSetupItem}, {m.MEP, kPageSetupItem}},
                 texts);
}

}  // namespace kalven
