// Every command that changes the unit hydrographs leaves each open result window showing a fresh computation.
#include "core/runoff/losses.h"
#include "core/runoff/unit_hydrograph.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::WindowApp;

namespace {

// Stored in the data rows as int and cast back; each value selects one branch of run.
enum class Command { Activate, Delete, Place, SubbasinApply, CatchmentApply, Load };

MainMenus& menus(WindowApp& app) { return app.main->menus(); }

// Opening the menu runs its enabling rules, as the student's click does.
void chooseSubbasinItem(WindowApp& app, QAction* item) {
    // The menu is closed right after it opens, so only its enabling rules have run when the item
    // is triggered.
    menus(app).SOUS_BASSIN_M->popup(QPoint(0, 0));
    menus(app).SOUS_BASSIN_M->close();
    item->trigger();
}

// The square 10..30 with a branch to (28, 28) and a tributary to (28, 12), sub-basin 1 placed
// on the branch, and a storm with net rain.
GeometryWindow& drawStudy(WindowApp& app) {
    // BAS_GEO_CLICK opens the geometry window, which is then taken from the window list to receive
    // the clicks.
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    QTest::qWait(1);
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    clickAll(g.plane(), {{20, 20}, {28, 28}});
    // The drag from the branch's start at (20, 20) to (28, 12) draws the tributary.
    test::dragTo(g.plane(), 20, 20, 28, 12);
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    chooseSubbasinItem(app, menus(app).NEW_SB[1]);
    // NEW_SB[1] then a click at (26, 26) places sub-basin 1 on the branch.
    clickAt(g.plane(), 26, 26);
    ProjectState& s = app.state;
    // Bars 1 to 4 get 20, 40, 60 and 80; PLUIE_NETTE derives the net rain from them, so the flood
    // window has something to show.
    for (int k : {1, 2, 3, 4}) s.P_BRUTE[k] = int16_t(20 * k);
    PLUIE_NETTE(s);
    return g;
}

void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

void run(WindowApp& app, GeometryWindow& g, Command command, const QString& saved) {
    switch (command) {
    case Command::Activate: chooseSubbasinItem(app, menus(app).ACT_SB[1]); break;
    case Command::Delete: chooseSubbasinItem(app, menus(app).SUP_SB[1]); break;
    case Command::Place:
        // NEW_SB[2] and a click at (26, 14) place a second sub-basin on the tributary.
        chooseSubbasinItem(app, menus(app).NEW_SB[2]);
        clickAt(g.plane(), 26, 14);
        break;
    case Command::SubbasinApply: {
        SubbasinWindow& w = app.main->windows().show<SubbasinWindow>();
        typeInto(w.surfaceSlopeBox(), "9");
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        break;
    }
    case Command::CatchmentApply: {
        CharacteristicsWindow& w = app.main->windows().show<CharacteristicsWindow>();
        typeInto(w.unitBox(), "30");
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        break;
    }
    case Command::Load:
        // The saved study is queued as the open dialog's answer before BAS_CH runs the Load
        // command.
        app.services.openAnswers.push_back(saved);
        menus(app).BAS_CH->trigger();
        break;
    }
    // One event-loop turn lets the windows repaint before their pictures are taken.
    QTest::qWait(1);
}

// What the result windows show after everything is computed again from the state's inputs.
struct Pictures {
    QImage unit, flood;
};

// A window that is not loaded gives a null image, which the test compares against withUnitWindow.
Pictures pictures(WindowApp& app) {
    auto* unit = app.main->windows().loaded<UnitHydrographWindow>();
    auto* flood = app.main->windows().loaded<FloodHydrographWindow>();
    return {unit != nullptr ? unit->plane().persistentImage() : QImage(),
            flood != nullptr ? flood->plane().persistentImage() : QImage()};
}

// Works on the app's own state and windows, so it is called only after the shown pictures are
// taken; TC_BV and TC_SB are zeroed before the two CALC_HU calls and each open window is redrawn
// from the result.
Pictures freshPictures(WindowApp& app) {
    ProjectState& s = app.state;
    s.TC_BV = 0;
    s.TC_SB = 0;
    CALC_HU(s, true);
    CALC_HU(s, false);
    if (auto* unit = app.main->windows().loaded<UnitHydrographWindow>())
        unit->REF_X(UnitHydrographWindow::kRedraw);
    if (auto* flood = app.main->windows().loaded<FloodHydrographWindow>())
        flood->REF(FloodHydrographWindow::kResampleAndConvolve);
    return pictures(app);
}

}  // namespace

class ChangeNotificationsTest : public QObject {
    Q_OBJECT

private slots:
    void resultWindowsShowAFreshComputation_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("withUnitWindow");
        const std::pair<const char*, Command> commands[] = {
            {"activate", Command::Activate},
            {"delete", Command::Delete},
            {"place", Command::Place},
            {"sub-basin apply", Command::SubbasinApply},
            {"catchment apply", Command::CatchmentApply},
            {"load", Command::Load},
        };
        // Six commands, each with and without the unit window: twelve rows.
        for (const auto& [name, command] : commands) {
            QTest::addRow("%s, flood window alone", name) << int(command) << false;
            QTest::addRow("%s, unit and flood windows", name) << int(command) << true;
        }
    }

    void resultWindowsShowAFreshComputation() {
        QFETCH(int, command);
        QFETCH(bool, withUnitWindow);
        WindowApp app;
        GeometryWindow& g = drawStudy(app);
        // The study is saved before any command, so the Load row has a file of the same study to
        // read back.
        QTemporaryDir dir;
        const QString saved = dir.filePath("STUDY.BSN");
        app.services.saveAnswers.push_back(saved);
        // Save As is enabled by its menu's rule, so the menu opens first.
        menus(app).BASSIN_M->popup(QPoint(0, 0));
        menus(app).BASSIN_M->close();
        menus(app).BAS_SAV->trigger();
        QVERIFY(QFile::exists(saved));
        // The flood window is shown in every row; the unit window is unloaded only for the
        // flood-alone rows.
        if (!withUnitWindow) app.main->windows().unload<UnitHydrographWindow>();
        app.main->windows().show<FloodHydrographWindow>();
        QTest::qWait(1);
        const Pictures before = pictures(app);

        run(app, g, Command(command), saved);
        const Pictures shown = pictures(app);
        // Taken after shown because it recomputes in place; the command's own result must already
        // match it.
        const Pictures fresh = freshPictures(app);
        QCOMPARE(shown.unit.isNull(), !withUnitWindow);
        QVERIFY(shown.unit == fresh.unit);
        QVERIFY(shown.flood == fresh.flood);
        // A new sub-basin takes the catchment's characteristics and a loaded file is the same
        // study: the flood stays as it was. Every other command changes it.
        if (Command(command) != Command::Place && Command(command) != Command::Load)
            QVERIFY(shown.flood != before.flood);
    }
};

QTEST_MAIN(ChangeNotificationsTest)
#include "change_notifications_test.moc"
