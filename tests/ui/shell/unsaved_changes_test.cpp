// The question asked before New, Load and closing would drop unsaved catchment or rain changes,
// and what Load and New leave behind of the old catchment.
#include "core/state/catchment_file.h"
#include "core/state/rain_file.h"
#include "support/runoff_study.h"
#include "support/saved_bytes.h"
#include "support/window_app.h"
#include "ui/characteristics/characteristics_window.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kalven;
using kalven::test::catchmentOf;
using kalven::test::rainOf;
using namespace kalven::test;

namespace {

enum class Command { NewCatchment, LoadCatchment, NewRain, LoadRain, Close };
enum class Edited { Catchment, Rain };
// What the user answers; SaveUnnamed answers Save for a file without a name and then
// cancels the Save As dialog.
enum class Answer { Save, SaveUnnamed, Discard, Cancel };

// Opens the menu as the user does, so that its enabling rule runs.
void openMenu(QMenu* menu) {
    // Popping the menu up emits its show signals, so the item states set on opening are current
    // before anything is triggered; it is closed at once so no popup stays open for the next step.
    menu->popup(QPoint(0, 0));
    menu->close();
}

// Every menu command in these tests goes through here, so each item is triggered with the enabled
// and checked states its menu would show the user at that moment.
void choose(QMenu* menu, QAction* item) {
    openMenu(menu);
    item->trigger();
}

// Returns empty bytes when the file cannot be opened, so a missing file compares equal only to
// empty content.
Bytes readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return Bytes(all.begin(), all.end());
}

// Names are sorted so that two lists taken before and after a command compare equal whatever order
// the area lists its sub-windows in.
QStringList openWindows(WindowApp& app) {
    QStringList names;
    for (QMdiSubWindow* w : app.main->area().subWindowList()) names.append(w->widget()->objectName());
    names.sort();
    return names;
}

// What a cancelled command must leave as it was.
struct Snapshot {
    // The encoded catchment and rain content, compared byte for byte.
    Bytes catchment, rain;
    // The file names held in FICH_BSN and FICH_PLU; an empty name means the part has no file.
    std::string catchmentFile, rainFile;
    bool catchmentChanged = false, rainChanged = false;
    // Sorted object names of the open sub-windows, so a cancelled command that closed or opened a
    // window is caught.
    QStringList windows;
};

Snapshot snapshot(WindowApp& app) {
    const ProjectState& s = app.state;
    // The initialiser follows the order of the Snapshot fields, so the two must be changed
    // together.
    return {catchmentOf(s), rainOf(s), s.FICH_BSN, s.FICH_PLU, s.catchmentChanged, s.rainChanged, openWindows(app)};
}

// Checks each field in turn, so a failure names the first part the cancelled command changed.
void compareSnapshots(const Snapshot& got, const Snapshot& expected) {
    QVERIFY(got.catchment == expected.catchment);
    QVERIFY(got.rain == expected.rain);
    QCOMPARE(got.catchmentFile, expected.catchmentFile);
    QCOMPARE(got.rainFile, expected.rainFile);
    QCOMPARE(got.catchmentChanged, expected.catchmentChanged);
    QCOMPARE(got.rainChanged, expected.rainChanged);
    QCOMPARE(got.windows, expected.windows);
}

}  // namespace

// Each test builds its own WindowApp. Example files are copied into one temporary directory kept
// for the whole run.
class UnsavedChangesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A copy of an example, so that Save may write over it.
    QString example(const QString& name) {
        const QString copy = dir_.filePath(name);
        // QFile::copy fails when the target exists, so the old copy goes first; each call thus
        // gives fresh example content even after an earlier Save wrote over it.
        QFile::remove(copy);
        QFile::copy(KALVEN_EXAMPLES_DIR "/" + name, copy);
        // The copy takes the example's permissions, which would otherwise keep a read-only example
        // read-only and make Save fail.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }

    void load(WindowApp& app, Edited kind, const QString& path) {
        MainMenus& m = app.main->menus();
        // The path is queued as the open dialog's answer before the command, which asks for it.
        app.services.openAnswers.push_back(path);
        if (kind == Edited::Catchment) choose(m.BASSIN_M, m.BAS_CH);
        else choose(m.PLUIE_M, m.PLU_CH);
    }

    // A catchment and a rain from their files, with the catchment and rain windows open.
    void loadStudy(WindowApp& app) {
        // Catchment first, then rain, so both windows are open and neither flag is raised before
        // the test edits.
        load(app, Edited::Catchment, example("subbasins.BSN"));
        load(app, Edited::Rain, example("storm.PLU"));
        QVERIFY(!app.state.catchmentChanged);
        QVERIFY(!app.state.rainChanged);
    }

    // Sub-basin 1 switched by its menu item; a bar drawn in the raw-rain editor.
    void edit(WindowApp& app, Edited kind) {
        MainMenus& m = app.main->menus();
        // Toggling sub-basin 1 changes the catchment and raising the flag is left to that menu
        // action; the rain edit draws a bar, which changes the rain.
        if (kind == Edited::Catchment) choose(m.SOUS_BASSIN_M, m.ACT_SB[1]);
        else drawBar(open_rain_editor(app), 3, 40);
    }

    // Runs the command; true when it went through (a close accepted).
    bool run(WindowApp& app, Command command) {
        // Menu commands give no result here and always count as run; only Close reports whether
        // the main window accepted closing.
        MainMenus& m = app.main->menus();
        switch (command) {
        case Command::NewCatchment: choose(m.BASSIN_M, m.BAS_NEW); break;
        case Command::LoadCatchment: choose(m.BASSIN_M, m.BAS_CH); break;
        case Command::NewRain: choose(m.PLUIE_M, m.PLU_NEW); break;
        case Command::LoadRain: choose(m.PLUIE_M, m.PLU_CH); break;
        case Command::Close: return app.main->close();
        }
        return true;
    }

    // What a command leaves when it went through: New empties the file name and the counts, Load
    // names the example it loaded, and Close must have been accepted and set FIN_APPLI.
    void checkCommandRan(WindowApp& app, Command command, bool closed) {
        const ProjectState& s = app.state;
        switch (command) {
        case Command::NewCatchment:
            QCOMPARE(s.NB_CONTOUR, 0);
            QVERIFY(s.FICH_BSN.empty());
            break;
        case Command::LoadCatchment: QVERIFY(QString::fromStdString(s.FICH_BSN).endsWith("square.BSN")); break;
        case Command::NewRain:
            QCOMPARE(s.SOM_P_BRUTE, 0);
            QVERIFY(s.FICH_PLU.empty());
            break;
        case Command::LoadRain: QVERIFY(QString::fromStdString(s.FICH_PLU).endsWith("frontal.PLU")); break;
        case Command::Close:
            QVERIFY(closed);
            QCOMPARE(s.FIN_APPLI, VRAI);
            break;
        }
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void askBeforeDroppingChanges_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Edited>("edited");
        QTest::addColumn<Answer>("answer");
        // Close appears twice, once after each kind of edit, because the question differs by part.
        const struct { const char* name; Command command; Edited edited; } commands[] = {
            {"new catchment", Command::NewCatchment, Edited::Catchment},
            {"load catchment", Command::LoadCatchment, Edited::Catchment},
            {"new rain", Command::NewRain, Edited::Rain},
            {"load rain", Command::LoadRain, Edited::Rain},
            {"close, catchment", Command::Close, Edited::Catchment},
            {"close, rain", Command::Close, Edited::Rain},
        };
        const struct { const char* name; Answer answer; } answers[] = {
            {"save", Answer::Save}, {"save, dialog cancelled", Answer::SaveUnnamed},
            {"discard", Answer::Discard}, {"cancel", Answer::Cancel}};
        for (const auto& c : commands) {
            for (const auto& a : answers) {
                // Six commands by four answers give 24 rows, named for example "load rain:
                // discard".
                QTest::addRow("%s: %s", c.name, a.name) << c.command << c.edited << a.answer;
            }
        }
    }

    void askBeforeDroppingChanges() {
        QFETCH(Command, command);
        QFETCH(Edited, edited);
        QFETCH(Answer, answer);
        WindowApp app(100);  // the plane of the examples
        loadStudy(app);
        edit(app, edited);
        const bool catchment = edited == Edited::Catchment;
        // The edit must raise the flag of its own part, or no question would be asked.
        QVERIFY(catchment ? app.state.catchmentChanged : app.state.rainChanged);
        // With no file name, answering Save must open the Save As dialog; the nullopt queued below
        // then cancels that dialog.
        if (answer == Answer::SaveUnnamed) (catchment ? app.state.FICH_BSN : app.state.FICH_PLU).clear();
        // Taken after the name is cleared, so for SaveUnnamed the expected name is empty and must
        // stay so.
        const std::string file = catchment ? app.state.FICH_BSN : app.state.FICH_PLU;
        const Bytes edits = catchment ? catchmentOf(app.state) : rainOf(app.state);
        const Snapshot before = snapshot(app);

        // Save and SaveUnnamed both answer Save to the question; they differ only in whether a
        // name exists.
        app.services.saveChoices.push_back(answer == Answer::Discard  ? SaveChoice::Discard
                                           : answer == Answer::Cancel ? SaveChoice::Cancel
                                                                      : SaveChoice::Save);
        if (answer == Answer::SaveUnnamed) app.services.saveAnswers.push_back(std::nullopt);
        // Only Save with a name and Discard let the command go on; a cancelled Save As stops it
        // like Cancel.
        const bool goesOn = answer == Answer::Save || answer == Answer::Discard;
        // A Load that goes on asks for a new file, so its path is queued only then; a stopped Load
        // must not reach the open dialog.
        if (goesOn && command == Command::LoadCatchment) app.services.openAnswers.push_back(example("square.BSN"));
        if (goesOn && command == Command::LoadRain) app.services.openAnswers.push_back(example("frontal.PLU"));
        // Counted before the command, so a stopped command can be shown to have requested no open
        // dialog.
        const std::size_t opened = app.services.openRequests.size();
        const bool closed = run(app, command);

        // Exactly one question, because only one part was edited.
        QCOMPARE(app.services.saveQuestions.size(), std::size_t(1));
        // The catchment and the rain each have their own question text; the save button's text is
        // the same for both.
        const QString question = app.text(catchment ? 810 : 811, 1);
        QCOMPARE(app.services.saveQuestions[0].text, question);
        QCOMPARE(app.services.saveQuestions[0].save, app.text(813, 1));
        // Save wrote the edits made before the command to the file named before it.
        if (answer == Answer::Save) QVERIFY(readBytes(QString::fromStdString(file)) == edits);
        if (goesOn) {
            checkCommandRan(app, command, closed);
            // Load and New leave the new part unchanged; after Close the flag is not checked.
            if (command != Command::Close) QVERIFY(!(catchment ? app.state.catchmentChanged : app.state.rainChanged));
            return;
        }
        // The menu commands report true even when stopped, so only a Close must have been refused.
        QVERIFY(!closed || command != Command::Close);
        QCOMPARE(app.state.FIN_APPLI, FAUX);
        QCOMPARE(app.services.openRequests.size(), opened);
        // A stopped command leaves contents, names, flags and windows as they were, including the
        // name cleared for SaveUnnamed.
        compareSnapshots(snapshot(app), before);
    }

    // Closing with both changed asks for each; Cancel at the rain keeps the program running.
    void closeAsksForBoth() {
        WindowApp app(100);  // the plane of the examples
        loadStudy(app);
        edit(app, Edited::Catchment);
        edit(app, Edited::Rain);
        // The catchment is asked about first, then the rain; Discard for the first and Cancel for
        // the second.
        app.services.saveChoices = {SaveChoice::Discard, SaveChoice::Cancel};
        QVERIFY(!app.main->close());
        QCOMPARE(app.services.saveQuestions.size(), std::size_t(2));
        // The second question is the rain's, which confirms the order.
        QCOMPARE(app.services.saveQuestions[1].text, app.text(811, 1));
        QCOMPARE(app.state.FIN_APPLI, FAUX);
        QVERIFY(app.main->isVisible());
        // The rain side stays as it was, with OUV_PLUIE_B still VRAI.
        QCOMPARE(app.state.OUV_PLUIE_B, VRAI);
    }

    // Opening the windows fills their boxes, which is no edit; an unscripted question fails.
    void noQuestionWithoutChanges_data() {
        QTest::addColumn<QString>("since");
        QTest::newRow("load") << "load";
        QTest::newRow("save") << "save";
        QTest::newRow("new") << "new";
        QTest::newRow("load of a comment with CR LF") << "crlf";
    }

    void noQuestionWithoutChanges() {
        QFETCH(QString, since);
        WindowApp app(100);  // the plane of the examples
        MainMenus& m = app.main->menus();
        if (since == "crlf") {
            // A copy of the state is decoded into, so the app's own state stays untouched until
            // the real load.
            ProjectState s = app.state;
            QVERIFY(decode_catchment(readBytes(example("subbasins.BSN")), s).ok());
            // A comment with CR LF line breaks, which a text box hands back with plain line feeds,
            // must still not count as an edit when the box is filled.
            s.COMMENT_BSN = "Deux lignes\r\nde commentaire";
            const QString path = dir_.filePath("crlf.BSN");
            QVERIFY(ECRIT_BSN(s, path.toStdString()).ok());
            load(app, Edited::Catchment, path);
            load(app, Edited::Rain, example("storm.PLU"));
        } else {
            loadStudy(app);
        }
        // Saving both parts through their menus must lower both flags.
        if (since == "save") {
            edit(app, Edited::Catchment);
            edit(app, Edited::Rain);
            choose(m.BASSIN_M, m.BAS_SFICH);
            choose(m.PLUIE_M, m.PLU_SFICH);
        }
        if (since == "new") {
            edit(app, Edited::Rain);
            // The one rain question is answered Discard and then forgotten, so only questions
            // asked later are checked; New catchment asks nothing because the catchment is
            // unchanged.
            app.services.saveChoices.push_back(SaveChoice::Discard);
            choose(m.PLUIE_M, m.PLU_NEW);
            app.services.saveQuestions.clear();
            choose(m.BASSIN_M, m.BAS_NEW);
        }
        // Unloading first makes the windows be built afresh and fill their boxes from the state
        // when reopened.
        app.main->windows().unload<CharacteristicsWindow>();
        app.main->windows().unload<RainEditor>();
        choose(m.BASSIN_M, m.BAS_CAR);
        choose(m.PLUIE_M, m.PLU_DEF);
        QVERIFY(!app.state.catchmentChanged);
        QVERIFY(!app.state.rainChanged);
        // Closing must succeed with no question recorded.
        QVERIFY(app.main->close());
        QVERIFY(app.services.saveQuestions.empty());
    }

    // Every accepted edit of the catchment's file content raises the flag.
    void commentEditsCount() {
        WindowApp app(100);  // the plane of the examples
        loadStudy(app);
        auto& window = app.main->windows().show<CharacteristicsWindow>();
        auto* box = window.findChild<QPlainTextEdit*>();
        QVERIFY(box != nullptr);
        box->setFocus();
        // Key_X with no modifier types a lowercase x into the focused comment box.
        QTest::keyClick(box, Qt::Key_X);
        QVERIFY(app.state.catchmentChanged);
        QVERIFY(QString::fromStdString(app.state.COMMENT_BSN).contains('x'));
    }

    // The check marks follow the loaded records, also where the item was checked before.
    void checkMarksFollowTheLoadedCatchment() {
        WindowApp app(100);  // the plane of the examples
        MainMenus& m = app.main->menus();
        load(app, Edited::Catchment, example("subbasins.BSN"));
        openMenu(m.SOUS_BASSIN_M);
        int inactive = 0;
        // Sub-basins 1 to 4: an item is checked exactly when its record is defined and active;
        // inactive keeps the last defined but inactive one.
        for (int i = 1; i <= 4; ++i) {
            const BasinRecord& bv = app.state.BV[i];
            QCOMPARE(m.ACT_SB[i]->isChecked(), bv.DEFINI != 0 && bv.ACTIF != 0);
            if (bv.DEFINI != 0 && bv.ACTIF == 0) inactive = i;
        }
        // The example must hold at least one defined, inactive sub-basin for the toggle below to
        // mean anything.
        QVERIFY(inactive != 0);
        // Activating the sub-basin changes the catchment, so the close at the end asks once.
        app.services.saveChoices.push_back(SaveChoice::Discard);  // closing at the end
        choose(m.SOUS_BASSIN_M, m.ACT_SB[inactive]);
        QCOMPARE(app.state.BV[inactive].ACTIF, VRAI);
        QVERIFY(m.ACT_SB[inactive]->isChecked());
        QVERIFY(app.main->close());
    }

    // A channel drawn on the old catchment cannot be routed on the new one.
    void loadAndNewClearTheChannel_data() {
        QTest::addColumn<Command>("command");
        QTest::newRow("load") << Command::LoadCatchment;
        QTest::newRow("new") << Command::NewCatchment;
    }

    void loadAndNewClearTheChannel() {
        QFETCH(Command, command);
        WindowApp app(100);  // the plane of the examples
        loadStudy(app);
        ProjectState& s = app.state;
        // A channel of two points marked finished, with routing enabled, as if the student had
        // drawn it.
        s.PT_CANAL.assign(4, PointCanal{});
        s.PT_CANAL[1] = PointCanal{60, 5, 0, 10.0f};
        s.NB_PT_CANAL = 2;
        s.CANAL_FINI = VRAI;
        app.main->enableRoutedHydrograph(true);
        // Load needs a path to open; New needs none, and neither asks a question since the study
        // is unedited.
        if (command == Command::LoadCatchment) app.services.openAnswers.push_back(example("square.BSN"));
        run(app, command);
        QCOMPARE(s.NB_PT_CANAL, 0);
        // One placeholder point is left, not an empty list.
        QCOMPARE(s.PT_CANAL.size(), std::size_t(1));
        QCOMPARE(s.CANAL_FINI, FAUX);
        // The routed hydrograph command is disabled along with the channel.
        QVERIFY(!app.main->menus().HYD_ACH->isEnabled());
    }
};

QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
