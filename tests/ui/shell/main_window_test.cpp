// The main window: enabling rules of the parent menus, the lock, shortcuts, help and closing.
#include "support/recording_services.h"
#include "ui/platform/services.h"
#include "ui/shell/help.h"
#include "ui/shell/inform_window.h"
#include "ui/shell/main_window.h"

#include "core/text/help_page.h"

#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::RecordingServices;

namespace {

// Opens a menu the way the user does, so that its rule runs, then closes it.
void open_menu(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    menu->close();
}

// Title of help page k, as a QString for comparison with window titles.
QString page_title(const TextTable& texts, int k) {
    return QString::fromStdString(help_page(texts, k).title);
}

}  // namespace

// init rebuilds the state, table, services and main window before each test, and cleanup closes
// and destroys the window after it.
class MainWindowTest : public QObject {
    Q_OBJECT

    ProjectState state_;
    TextTable texts_;
    RecordingServices services_;
    // Declared last, so it is destroyed before the state, table and services it was built with.
    std::unique_ptr<MainWindow> main_;

    MainMenus& m() { return main_->menus(); }

private slots:
    void init() {
        // Each test starts from a default state with a surface dimension of 100.
        state_ = ProjectState();
        state_.DIM_SURF = 100;
        // The French table is loaded before the window is built, because the captions are read
        // from it.
        texts_.OUVRE_TEXTES(KALVEN_TABLE_DIR "/fr/KALVEN.TBL");
        main_ = std::make_unique<MainWindow>(state_, texts_, services_);
        // A normal, exposed window of fixed size, so that key clicks and tiling reach and measure
        // it.
        main_->setWindowState(Qt::WindowNoState);
        main_->resize(1000, 760);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup() {
        // Closing runs the window's close handling before destruction. A test that leaves edits
        // queues a save answer for it.
        main_->close();
        main_.reset();
    }

    void captionsComeFromTheTable() {
        // Captions come from record and index pairs; MUSKI and SCENA_MUSK share record 649 index
        // 1.
        QCOMPARE(m().BASSIN_M->title(), QString::fromStdString(texts_.TEXTE(2, 1)));
        QCOMPARE(m().BAS_NEW->text(), QString::fromStdString(texts_.TEXTE(3, 3)));
        QCOMPARE(m().SUP_SB[4]->text(), QString::fromStdString(texts_.TEXTE(11, 4)));
        QCOMPARE(m().MUSKI->text(), QString::fromStdString(texts_.TEXTE(649, 1)));
        QCOMPARE(m().SCENA_MUSK->text(), QString::fromStdString(texts_.TEXTE(649, 1)));
        QCOMPARE(m().AIDE_M->text(), QString::fromStdString(texts_.TEXTE(7, 7)));
        QCOMPARE(m().BAS_CH->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        // These actions are off before any file or result exists.
        for (QAction* off : {m().BAS_SFICH, m().BAS_SAV, m().MUSKI, m().PLU_SFICH, m().PLU_SAV,
                             m().HYD_ACH}) {
            QVERIFY(!off->isEnabled());
        }
        // The second activation entry starts checked.
        QVERIFY(m().ACT_SB[1]->isChecked());
    }

    // In a fresh state, only the geometry command is offered. Saving, every subbasin submenu, rain
    // saving and the hydrograph commands stay off.
    void freshStateMenuRules() {
        open_menu(m().BASSIN_M);
        QVERIFY(!m().BAS_SAV->isEnabled());
        QVERIFY(m().BAS_GEO->isEnabled());
        open_menu(m().SOUS_BASSIN_M);
        for (QMenu* sub : {m().NEW_SB_M, m().CARA_SB_M, m().VOIR_SB_M, m().ACT_SB_M, m().SUP_SB_M}) {
            QVERIFY(!sub->menuAction()->isEnabled());
        }
        open_menu(m().PLUIE_M);
        QVERIFY(!m().PLU_SAV->isEnabled());
        QVERIFY(!m().PLU_SFICH->isEnabled());
        open_menu(m().HYDRO_M);
        QVERIFY(!m().HYD_UNIT->isEnabled());
        QVERIFY(!m().HYD_TOT->isEnabled());
        QVERIFY(!m().HYD_ACH->isEnabled());
    }

    void completeGeometryMenuRules() {
        // Finished geometry, animation, subbasin 2 defined and active, and a net rain sum of 5.
        // Subbasin 3 is checked by hand although undefined, and the rule must uncheck and disable
        // it.
        state_.GEO_FINIE = VRAI;
        state_.ETAT_GEO = GeoMode::Animating;
        state_.BV[2].DEFINI = 1;
        state_.BV[2].ACTIF = VRAI;
        state_.SOM_P_NETTE = 5;
        m().ACT_SB[3]->setChecked(true);
        open_menu(m().BASSIN_M);
        QVERIFY(m().BAS_SAV->isEnabled());
        QVERIFY(!m().BAS_GEO->isEnabled());
        open_menu(m().SOUS_BASSIN_M);
        QVERIFY(m().VOIR_SB_M->menuAction()->isEnabled());
        QVERIFY(m().VOIR_SB[0]->isEnabled());
        QVERIFY(m().VOIR_SB[5]->isEnabled());
        // A defined subbasin cannot be created again, but it can be edited and deleted, and its
        // check follows ACTIF.
        QVERIFY(!m().NEW_SB[2]->isEnabled());
        QVERIFY(m().CARA_SB[2]->isEnabled() && m().SUP_SB[2]->isEnabled());
        QVERIFY(m().ACT_SB[2]->isChecked());
        QVERIFY(m().NEW_SB[3]->isEnabled());
        QVERIFY(!m().ACT_SB[3]->isEnabled() && !m().ACT_SB[3]->isChecked());
        open_menu(m().HYDRO_M);
        QVERIFY(m().HYD_UNIT->isEnabled() && m().HYD_TOT->isEnabled());
        // Clearing GEO_FINIE alone leaves catchment saving on.
        state_.GEO_FINIE = FAUX;
        open_menu(m().BASSIN_M);
        QVERIFY(m().BAS_SAV->isEnabled());  // only New catchment disables it again
    }

    void rainDefinedButNeverSavedOffersSaveAsOnly() {
        // A raw rain sum of 10 enables Save as. Plain Save also needs FICH_PLU.
        state_.SOM_P_BRUTE = 10;
        open_menu(m().PLUIE_M);
        QVERIFY(m().PLU_SAV->isEnabled());
        QVERIFY(!m().PLU_SFICH->isEnabled());
        state_.FICH_PLU = "/tmp/rain.PLU";
        open_menu(m().PLUIE_M);
        QVERIFY(m().PLU_SFICH->isEnabled());
    }

    void lockedMenusIgnoreTheirShortcuts() {
        // The window must be active for the Ctrl+N key click to reach its shortcut.
        main_->activateWindow();
        main_->VERROU_MENUS();
        QCOMPARE(state_.TUT_ACTIF, VRAI);
        // 7 acts as a marker: the value changes only if the Ctrl+N command runs and resets the
        // unit from the table.
        state_.UNITE = 7.0f;
        QTest::keyClick(main_.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(state_.UNITE, 7.0f);
        // Releasing the lock also resets the tutorial step to 0.
        state_.ETAPE_BSB = 3;
        main_->LIBERE_MENUS();
        QCOMPARE(state_.TUT_ACTIF, FAUX);
        QCOMPARE(state_.ETAPE_BSB, int16_t(0));
        QTest::keyClick(main_.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(state_.UNITE, float(texts_.number(32, 1)));
    }

    // Every catchment flag and menu entry is set as after a load, so the reset can be seen on each
    // of them.
    void newCatchmentResetsTheCatchmentAndItsMenus() {
        state_.FICH_BSN = "/tmp/a.BSN";
        state_.GEO_FINIE = VRAI;
        state_.BSN_PRET = VRAI;
        m().BAS_SFICH->setEnabled(true);
        m().BAS_SFICH->setText("Sauver a.BSN");
        m().BAS_SAV->setEnabled(true);
        m().MUSKI->setEnabled(true);
        m().BAS_NEW->trigger();
        QVERIFY(state_.FICH_BSN.empty());
        QCOMPARE(state_.GEO_FINIE, FAUX);
        QCOMPARE(state_.BSN_PRET, FAUX);
        // The save caption returns to the table's default text, without the file name.
        QCOMPARE(m().BAS_SFICH->text(), QString::fromStdString(texts_.TEXTE(3, 1)));
        QVERIFY(!m().BAS_SFICH->isEnabled() && !m().BAS_SAV->isEnabled());
        QVERIFY(!m().MUSKI->isEnabled());
    }

    // New rain clears the file, the amounts and the sum, and sets PAS_PLUIE back to 3, but keeps
    // COMMENT_PLU.
    void newRainResetsTheRainAndKeepsItsComment() {
        state_.FICH_PLU = "/tmp/r.PLU";
        state_.COMMENT_PLU = "orage";
        state_.P_BRUTE[3] = 40;
        state_.SOM_P_BRUTE = 40;
        state_.PAS_PLUIE = 7;
        m().PLU_SFICH->setEnabled(true);
        m().PLU_NEW->trigger();
        QVERIFY(state_.FICH_PLU.empty());
        QCOMPARE(state_.COMMENT_PLU, std::string("orage"));
        QCOMPARE(state_.P_BRUTE[3], int16_t(0));
        QCOMPARE(state_.SOM_P_BRUTE, int16_t(0));
        QCOMPARE(state_.PAS_PLUIE, int16_t(3));
        QVERIFY(!m().PLU_SFICH->isEnabled());
    }

    // Dense points 1 and 2 belong to subbasins 2 and 1, so deleting subbasin 2 must clear only
    // point 1.
    void subbasinActivationAndDeletion() {
        state_.GEO_FINIE = VRAI;
        state_.BV[2].DEFINI = 1;
        state_.BV[2].ACTIF = VRAI;
        state_.TC_SB = 900;
        state_.NB_DENSE = 3;
        state_.RESEAU_DENSE.assign(4, PointDense{});
        state_.RESEAU_DENSE[1].sb = 2;
        state_.RESEAU_DENSE[2].sb = 1;
        open_menu(m().SOUS_BASSIN_M);
        // Deactivating subbasin 2 also sets TC_SB from 900 to 0.
        m().ACT_SB[2]->trigger();
        QCOMPARE(state_.BV[2].ACTIF, FAUX);
        QCOMPARE(state_.TC_SB, 0);
        m().SUP_SB[2]->trigger();
        QCOMPARE(state_.BV[2].DEFINI, int16_t(0));
        QCOMPARE(state_.RESEAU_DENSE[1].sb, int16_t(0));
        QCOMPARE(state_.RESEAU_DENSE[2].sb, int16_t(1));
        // Neither command asked the user anything.
        QVERIFY(services_.messages.empty());
        // The edited catchment is not saved when the window closes.
        services_.saveChoices.push_back(SaveChoice::Discard);
    }

    void helpOpensFromTheMenuAndFromItsButtons() {
        // The help menu opens the help window on page 0. Its text box holds the body with no
        // carriage returns.
        m().AIDE_M->trigger();
        auto* inform = main_->windows().loaded<InformWindow>();
        QVERIFY(inform != nullptr);
        QCOMPARE(state_.OUV_INFORM, VRAI);
        QVERIFY(inform->frame()->isVisible());
        QCOMPARE(inform->windowTitle(), page_title(texts_, 0));
        QVERIFY(!inform->TH->toPlainText().isEmpty());
        QVERIFY(!inform->TH->toPlainText().contains('\r'));
        QCOMPARE(inform->BHP[5]->text(), QString::fromStdString(texts_.TEXTE(199, 2)));

        // B_OPS shows the OPS panel. A page button hides it again and loads page 3 into the same
        // window, retitling both the window and its frame.
        QVERIFY(!inform->OPS->isVisible());
        QTest::mouseClick(inform->B_OPS, Qt::LeftButton);
        QVERIFY(inform->OPS->isVisible());
        QTest::mouseClick(inform->BHP[3], Qt::LeftButton);
        QVERIFY(!inform->OPS->isVisible());
        QCOMPARE(main_->windows().loaded<InformWindow>(), inform);
        QCOMPARE(inform->windowTitle(), page_title(texts_, 3));
        QCOMPARE(inform->frame()->windowTitle(), page_title(texts_, 3));
        // The expected body is the page body with each CRLF turned into LF.
        QCOMPARE(inform->TH->toPlainText(),
                 QString::fromStdString(help_page(texts_, 3).body).replace("\r\n", "\n"));
    }

    void f1OpensTheWindowsOwnPage() {
        // A plain subwindow with the help key for page 6 shows that F1 opens the page given to
        // install_help_key.
        auto* probe = new QWidget;
        probe->setObjectName("probe");
        main_->area().addSubWindow(probe)->show();
        install_help_key(*probe, main_->context(), 6);
        probe->setFocus();
        QTest::keyClick(probe, Qt::Key_F1);
        auto* inform = main_->windows().loaded<InformWindow>();
        QVERIFY(inform != nullptr);
        QCOMPARE(inform->windowTitle(), page_title(texts_, 6));
    }

    void textBoxFollowsTheWindowSize() {
        // Opens the help window on page 1 before resizing its frame.
        AIDE_FENETRE(main_->context(), 1);
        auto* inform = main_->windows().loaded<InformWindow>();
        inform->frame()->resize(600, 450);
        const QSize inner = inform->size();
        // For an inner size of 580 by 420, the box would be 578 by 403.
        QCOMPARE(inform->TH->height(), inner.height() - 17);  // 260 twips
        QCOMPARE(inform->TH->width(), inner.width() - 2);     // 30 twips
        const QSize before = inform->TH->size();
        inform->resize(5, 5);  // 75 twips: too small, the box stays as it was
        QCOMPARE(inform->TH->size(), before);
    }

    // The geometry window, which otherwise only minimises on close, goes too.
    void closingEndsWithoutQuestions() {
        // The help and geometry windows are both open, so closing has to end each of them.
        AIDE_FENETRE(main_->context(), 0);
        m().BAS_GEO->trigger();
        QCOMPARE(state_.OUV_BASSIN_G, VRAI);
        // close returns true: the main window accepts the close without asking anything, and every
        // open flag is cleared.
        QVERIFY(main_->close());
        QCOMPARE(state_.FIN_APPLI, VRAI);
        QCOMPARE(state_.OUV_INFORM, FAUX);
        QCOMPARE(state_.OUV_BASSIN_G, FAUX);
        QCOMPARE(state_.OUV_BASSIN_C, FAUX);
        QVERIFY(main_->area().subWindowList().isEmpty());
        QVERIFY(services_.messages.empty());
    }

    void arrangementCommands() {
        // The help window is the first subwindow; a plain widget is added as the second.
        AIDE_FENETRE(main_->context(), 0);
        auto* other = new QWidget;
        other->setWindowTitle("Second window");
        QMdiSubWindow* second = main_->area().addSubWindow(other);
        second->show();
        QMdiSubWindow* first = main_->windows().loaded<InformWindow>()->frame();
        const QSize area = main_->area().viewport()->size();
        // In rows, the first window spans the full width with the second directly below it. In
        // columns, it spans the full height with the second directly to its right.
        m().ORD_HOR->trigger();
        QCOMPARE(first->width(), area.width());
        QCOMPARE(first->y() + first->height(), second->y());
        m().ORD_VER->trigger();
        QCOMPARE(first->height(), area.height());
        QCOMPARE(first->x() + first->width(), second->x());
        first->showMinimized();
        // Arranging icons puts the minimised window at the bottom edge of the area.
        m().ORD_ICO->trigger();
        QCOMPARE(first->y() + first->height(), area.height());
        open_menu(m().FENE);
        QStringList listed;
        // The window menu lists the open windows after its commands, ending with the one added
        // last.
        for (QAction* a : m().FENE->actions()) listed << a->text();
        QVERIFY(listed.last().endsWith(second->windowTitle()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
