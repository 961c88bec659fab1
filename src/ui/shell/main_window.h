// KLV_TETE, the main window: the frame of every child window, its menus and their commands.
#pragma once

#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/shell.h"
#include "ui/tutorials/tutorials.h"
#include "ui/shell/main_menus.h"

#include <QMainWindow>

class QMdiArea;

namespace kalven {

// Constructing it is its Load handler: captions from the table, then the state defaults.
// Each menu's commands live in a file of their own (catchment_menu.cpp, subbasin_menu.cpp...).
class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    MainWindow(ProjectState& state, const TextTable& texts, Services& services);
    ~MainWindow() override;

    AppContext& context() { return ctx_; }
    ChildWindows& windows() { return windows_; }
    QMdiArea& area() { return *area_; }
    // The menus, for the windows that switch items (MUSKI, HYD_ACH, BAS_SFICH...) and for tests.
    MainMenus& menus() { return menus_; }

    // Public routines, called by other windows and the tutorials. The load commands tell
    // whether the user cancelled their dialog.
    LoadOutcome CHARGE() override;
    void NEW_BASSIN() override;
    LoadOutcome CHARGE_PLU() override;
    void MUSK_START() override;
    void BAS_GEO_CLICK();

    // The rest of the shell seen by the windows (shell_items.cpp).
    void enableRouting(bool enabled) override;
    void enableRoutedHydrograph(bool enabled) override;
    void setSaveItem(SavedFile file, const QString& caption, bool enabled) override;
    void aboutDismissed() override;

    // When loaded: unload HYDRO_ACH and disable HYD_ACH; unload MUSKING and disable MUSKI
    // (routing_windows.cpp).
    void unloadRoutedHydrograph() override;
    void unloadChannelWindow();
    // Stops a running flow-path or isochrone animation (new_catchment.cpp); false when the main
    // window went during its yields.
    bool stopAnimation();

    // Lock and unlock the six main menus (about window, tutorials).
    void VERROU_MENUS() override;
    void LIBERE_MENUS() override;

    // The enabling rules of the four parent menus, run each time the menu opens.
    void BASSIN_M_Click();
    void SOUS_BASSIN_M_Click();
    void PLUIE_M_Click();
    void HYDRO_M_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();
    void connectCatchmentMenu();
    void connectSubbasinMenu();
    void connectRainAndHydrographMenus();
    void connectWindowMenu();
    void connectTutorialAndReportMenus();
    // Connects an item whose parent top menu must be enabled for it to run, also by its shortcut.
    void onItem(QAction* item, QMenu* top, void (MainWindow::*command)());
    void onIndexedItem(QAction* item, QMenu* top, int index, void (MainWindow::*command)(int));
    void Form_Unload();

    // Catchment menu (catchment_menu.cpp, catchment_files.cpp, muskingum_command.cpp)
    void BAS_CAR_Click();
    void BAS_CH_Click();
    void BAS_SFICH_Click();
    void BAS_SAV_Click();
    void BAS_NEW_Click();
    void MUSKI_Click();
    // Sub-basin menu (subbasin_menu.cpp)
    void NEW_SB_Click(int i);
    void CARA_SB_Click(int i);
    void VOIR_SB_Click(int k);
    void ACT_SB_Click(int i);
    void SUP_SB_Click(int i);
    // Rain menu (rain_menu.cpp, rain_files.cpp)
    void PLU_DEF_Click();
    void PLU_CH_Click();
    void PLU_SFICH_Click();
    void PLU_SAV_Click();
    void PLU_NEW_Click();
    // Hydrograph menu (hydrograph_menu.cpp)
    void HYD_UNIT_Click();
    void HYD_TOT_Click();
    // Window menu (window_menu.cpp)
    void AIDE_M_Click();
    void squareGeometryPlane();
    void FENE_Click();
    // Report menu (report_menu.cpp; tutorial_menu.cpp connects it)
    void CONF_IMP_Click();

    QMdiArea* area_;
    ChildWindows windows_;
    Tutorials tutorials_;
    AppContext ctx_;
    MainMenus menus_;
    QList<QAction*> windowList_;
};

}  // namespace kalven
