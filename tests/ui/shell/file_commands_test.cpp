// Load, Save As and Save of catchments and rains through the main window's menus and shortcuts.
#include "core/runoff/losses.h"
#include "core/state/catchment_file.h"
#include "core/state/rain_file.h"
#include "support/plane_mouse.h"
#include "support/runoff_study.h"
#include "support/saved_bytes.h"
#include "support/window_app.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/runoff/rain_editor.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kalven;
using kalven::test::catchmentOf;
using kalven::test::rainOf;
using namespace kalven::test;

namespace {

// Opens the item's menu as the user does, so that its enabling rule runs, then chooses the item.
void choose(QMenu* menu, QAction* item) {
    // Closing the menu at once leaves no popup open, and the item is triggered only after the
    // menu's enabling rule has run.
    menu->popup(QPoint(0, 0));
    menu->close();
    item->trigger();
}

Bytes readBytes(const QString& path) {
    QFile f(path);
    // An unreadable path yields an empty Bytes, so a comparison against saved bytes fails instead
    // of stopping the run.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return Bytes(all.begin(), all.end());
}

void writeBytes(const QString& path, const Bytes& bytes) {
    QFile f(path);
    // QVERIFY inside this helper returns from the helper only; the calling test goes on after a
    // failed open.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// A W-index rain of five bars with a comment outside ASCII.
void defineRain(ProjectState& s) {
    s.PAS_PLUIE = 5;
    s.ECH_PLUIE = 1;
    s.METH_PERTE = 1;
    s.PARAM_PERTE = {1.5f, 20.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // All bars are zeroed before bars 1 to 5 get 10, 20, 30, 40 and 50, so no value from an
    // earlier rain remains; PLUIE_NETTE then derives the net rain.
    s.P_BRUTE.fill(0);
    for (int k = 1; k <= 5; ++k) s.P_BRUTE[k] = int16_t(10 * k);
    s.COMMENT_PLU = "Orage d'été";
    PLUIE_NETTE(s);
}

// The Save item's caption for a saved file: its record's field 1, then the path's short name.
QString savedCaption(const WindowApp& app, int record, const QString& path) {
    // Paths over 30 characters keep their first 8 and last 12 with text(18, 2) between; a
    // 45-character path shows as 8 characters, the separator, then 12 characters.
    const QString shortName =
        path.size() > 30 ? path.left(8) + app.text(18, 2) + path.right(12) : path;
    return app.text(record, 1) + shortName;
}

QString catchmentFilter(const WindowApp& app) {
    const ProjectState& s = app.state;
    // The three filters are joined in this order; the save requests expect filterIndex 1.
    return QString::fromStdString(s.FILTRE_BSN + s.FILTRE_TXT + s.FILTRE_TOUS);
}

QString rainFilter(const WindowApp& app) {
    const ProjectState& s = app.state;
    return QString::fromStdString(s.FILTRE_PLU + s.FILTRE_TXT + s.FILTRE_TOUS);
}

// The square catchment saved through Save As at path.
void saveSquareAs(WindowApp& app, const QString& path) {
    load_square_catchment(app.state);
    app.state.COMMENT_BSN = "Carré d'essai";
    // The answer is queued before BAS_SAV opens the save dialog, which takes answers in order.
    app.services.saveAnswers.push_back(path);
    choose(app.main->menus().BASSIN_M, app.main->menus().BAS_SAV);
}

void saveRainAs(WindowApp& app, const QString& path) {
    defineRain(app.state);
    app.services.saveAnswers.push_back(path);
    choose(app.main->menus().PLUIE_M, app.main->menus().PLU_SAV);
}

void loadCatchment(WindowApp& app, const QString& path) {
    app.services.openAnswers.push_back(path);
    choose(app.main->menus().BASSIN_M, app.main->menus().BAS_CH);
}

void loadRain(WindowApp& app, const QString& path) {
    app.services.openAnswers.push_back(path);
    choose(app.main->menus().PLUIE_M, app.main->menus().PLU_CH);
}

void pressCtrlS(WindowApp& app) {
    // The shortcut is sent to the main window itself, not to a menu item.
    QTest::keyClick(app.main.get(), Qt::Key_S, Qt::ControlModifier);
}

void verifyPointerReset(const WindowApp& app) {
    // At least one busy change must be recorded, and the last one must turn the busy pointer off.
    QVERIFY(!app.services.busyChanges.empty());
    QCOMPARE(app.services.busyChanges.back(), false);
}

}  // namespace

// dir_ is one temporary folder for the whole object, so each test function uses its own file names
// in it.
class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void catchmentSavedAndLoadedBack() {
        WindowApp app(100);
        const QString file = path("carre.BSN");
        saveSquareAs(app, file);
        const FileDialogRequest& save = app.services.saveRequests.at(0);
        QCOMPARE(save.title, app.text(16, 1));
        // First Save As: no file name is known yet, so none is proposed.
        QCOMPARE(save.fileName, QString());
        QCOMPARE(save.defaultExtension, QString("BSN"));
        QCOMPARE(save.filter, catchmentFilter(app));
        QCOMPARE(save.filterIndex, 1);
        QVERIFY(save.overwritePrompt);
        QCOMPARE(app.services.messages.size(), std::size_t(0));
        QCOMPARE(QString::fromStdString(app.state.FICH_BSN), file);
        QCOMPARE(app.main->menus().BAS_SFICH->text(), savedCaption(app, 3, file));
        QVERIFY(app.main->menus().BAS_SFICH->isEnabled());
        verifyPointerReset(app);

        // Copied right after the save, so the load below is compared with exactly what was
        // written.
        const ProjectState saved = app.state;
        QCOMPARE(readBytes(file), catchmentOf(saved));
        // BAS_NEW empties the catchment, so everything checked after the load comes from the file.
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_NEW);
        QVERIFY(!app.main->menus().MUSKI->isEnabled());
        QCOMPARE(app.state.BSN_PRET, FAUX);
        loadCatchment(app, file);

        const FileDialogRequest& open = app.services.openRequests.at(0);
        QCOMPARE(open.title, app.text(16, 2));
        QCOMPARE(open.fileName, QString());
        QCOMPARE(open.defaultExtension, QString("BSN"));
        QCOMPARE(open.filter, catchmentFilter(app));
        QVERIFY(open.fileMustExist);
        QCOMPARE(app.services.messages.size(), std::size_t(0));
        QCOMPARE(catchmentOf(app.state), catchmentOf(saved));
        QCOMPARE(app.state.HU_BV, saved.HU_BV);
        QCOMPARE(app.state.HU_SB, saved.HU_SB);
        QCOMPARE(app.state.GEO_FINIE, VRAI);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(app.state.BSN_PRET, VRAI);
        QVERIFY(app.main->menus().MUSKI->isEnabled());
        QCOMPARE(app.main->menus().BAS_SFICH->text(), savedCaption(app, 3, file));
        QVERIFY(app.main->windows().loaded<CharacteristicsWindow>() != nullptr);
        GeometryWindow* geometry = app.main->windows().loaded<GeometryWindow>();
        QVERIFY(geometry != nullptr);
        // After a load the geometry window's frame is the active sub-window.
        QCOMPARE(app.main->area().activeSubWindow(), geometry->frame());
        verifyPointerReset(app);
    }

    void openUnitHydrographRedrawnOnTheLoadedCatchment() {
        WindowApp app(100);
        const QString file = path("redraw.BSN");
        saveSquareAs(app, file);
        choose(app.main->menus().HYDRO_M, app.main->menus().HYD_UNIT);
        QVERIFY(app.main->windows().loaded<UnitHydrographWindow>() != nullptr);
        // HU_BV is cut to two zeros; only a recomputation on load can bring it past two values
        // with a positive peak.
        app.state.HU_BV.assign(2, 0.0f);
        loadCatchment(app, file);
        QVERIFY(app.main->windows().loaded<UnitHydrographWindow>() != nullptr);
        QVERIFY(app.state.HU_BV.size() > 2);
        QVERIFY(app.state.QMAX_HU_BV > 0.0f);
    }

    void pathsLeavingTheOutlineAreReportedAfterTheLoad() {
        WindowApp app(100);
        const QString file = path("chemins.BSN");
        load_square_catchment(app.state);
        // CHEM_OK is set to FAUX before saving, so the file carries it and the load reports it.
        app.state.CHEM_OK = FAUX;
        app.services.saveAnswers.push_back(file);
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_SAV);
        loadCatchment(app, file);
        QCOMPARE(app.services.beeps, 1);
        QCOMPARE(app.services.messages.size(), std::size_t(1));
        QCOMPARE(app.services.messages[0].text, app.text(15, 1));
        QCOMPARE(app.services.messages[0].title, app.text(15, 2));
        QCOMPARE(app.services.messages[0].icon, MessageIcon::Exclamation);
        // Despite the warning the geometry counts as finished and MUSKI stays enabled.
        QCOMPARE(app.state.GEO_FINIE, VRAI);
        QVERIFY(app.main->menus().MUSKI->isEnabled());
    }

    // An outline reaching beyond the plane would be drawn nowhere: the load is refused, the state
    // kept, and the message names the plane that would hold it and the settings file's folder.
    void outlineBeyondThePlaneIsRefusedNamingThePlaneItNeeds_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
    }

    void outlineBeyondThePlaneIsRefusedNamingThePlaneItNeeds() {
        QFETCH(QString, language);
        WindowApp app(100, language.toStdString());
        // REP_BASE is the folder the message must name.
        app.state.REP_BASE = "/home/eleve/kalven";
        const QString file = path("grand.BSN");
        load_square_catchment(app.state);
        // A contour point at x = 120 on a plane of 100: the message is expected to name 100, the
        // current plane, and 120, the plane that would hold the outline.
        app.state.PTS_CONTOUR[2] = PointContour{120, 30};
        app.services.saveAnswers.push_back(file);
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_SAV);
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_NEW);
        // Taken after BAS_NEW, so the refused load must leave the emptied state and its generation
        // as they were.
        const ProjectState before = app.state;
        loadCatchment(app, file);

        QCOMPARE(app.services.messages.size(), std::size_t(1));
        const RecordedMessage& m = app.services.messages[0];
        QCOMPARE(m.icon, MessageIcon::Exclamation);
        QCOMPARE(m.title, app.text(825, 1));
        QCOMPARE(m.text, app.text(820, 1) + "100" + app.text(821, 1) + "\n\n" + app.text(822, 1) + "120" +
                             app.text(823, 1) + "\n/home/eleve/kalven\n" + app.text(824, 1));
        // Checked apart from the table texts: the numbers with spaces around them and the literal
        // D_DIMSURF must be in the message in both languages.
        QVERIFY(m.text.contains(" 100 ") && m.text.contains(" 120 ") && m.text.contains("D_DIMSURF"));
        QCOMPARE(app.state.PTS_CONTOUR, before.PTS_CONTOUR);
        QCOMPARE(app.state.GEO_FINIE, before.GEO_FINIE);
        QCOMPARE(app.state.FICH_BSN, before.FICH_BSN);
        QCOMPARE(app.state.generation, before.generation);
        verifyPointerReset(app);
    }

    void rainSavedAndLoadedBack() {
        WindowApp app(100);
        const QString file = path("orage.PLU");
        saveRainAs(app, file);
        const FileDialogRequest& save = app.services.saveRequests.at(0);
        QCOMPARE(save.title, app.text(17, 1));
        QCOMPARE(save.fileName, QString());
        QCOMPARE(save.defaultExtension, QString("PLU"));
        QCOMPARE(save.filter, rainFilter(app));
        QVERIFY(save.overwritePrompt);
        QCOMPARE(app.main->menus().PLU_SFICH->text(), savedCaption(app, 5, file));
        QVERIFY(app.main->menus().PLU_SFICH->isEnabled());
        const ProjectState saved = app.state;
        QCOMPARE(readBytes(file), rainOf(saved));

        open_rain_editor(app);
        app.main->windows().show<ScsTableWindow>();
        // PLU_NEW sets SOM_P_BRUTE to 0 and closes the SCS table window; the table is shown again
        // so the load can be seen closing it too.
        choose(app.main->menus().PLUIE_M, app.main->menus().PLU_NEW);
        QCOMPARE(app.state.SOM_P_BRUTE, int16_t(0));
        QVERIFY(app.main->windows().loaded<ScsTableWindow>() == nullptr);
        app.main->windows().show<ScsTableWindow>();
        app.state.OUV_HYDRO_ACH = VRAI;  // the routed hydrograph window goes with the old rain
        app.main->menus().HYD_ACH->setEnabled(true);
        loadRain(app, file);
        QVERIFY(!app.main->menus().HYD_ACH->isEnabled());
        app.state.OUV_HYDRO_ACH = FAUX;

        const FileDialogRequest& open = app.services.openRequests.at(0);
        QCOMPARE(open.title, app.text(17, 2));
        QCOMPARE(open.defaultExtension, QString("PLU"));
        QCOMPARE(open.filter, rainFilter(app));
        QVERIFY(open.fileMustExist);
        QCOMPARE(app.services.messages.size(), std::size_t(0));
        QCOMPARE(rainOf(app.state), rainOf(saved));
        QCOMPARE(app.state.P_NETTE, saved.P_NETTE);
        QCOMPARE(app.state.PERTE_1, saved.PERTE_1);
        QCOMPARE(app.state.SOM_P_NETTE, saved.SOM_P_NETTE);
        QCOMPARE(app.main->menus().PLU_SFICH->text(), savedCaption(app, 5, file));
        QVERIFY(app.main->windows().loaded<ScsTableWindow>() == nullptr);
        RainEditor* editor = app.main->windows().loaded<RainEditor>();
        QVERIFY(editor != nullptr);
        // The editor shows the loaded rain: step list row 5 from PAS_PLUIE 5, scale option 1 from
        // ECH_PLUIE 1, method button 1 marked " X" from METH_PERTE 1.
        QCOMPARE(editor->stepList()->currentRow(), 5);
        QVERIFY(editor->scaleOption(1)->isChecked());
        QCOMPARE(editor->methodButton(1)->text(), QString(" X"));
        verifyPointerReset(app);
    }

    void saveAsProposesTheKnownName() {
        WindowApp app(100);
        const QString file = path("nom.PLU");
        saveRainAs(app, file);
        // A nullopt answer is a cancelled dialog; the second request still proposes the first
        // file's name, and the state keeps it.
        app.services.saveAnswers.push_back(std::nullopt);
        choose(app.main->menus().PLUIE_M, app.main->menus().PLU_SAV);  // cancelled
        QCOMPARE(app.services.saveRequests.at(1).fileName, file);
        QCOMPARE(QString::fromStdString(app.state.FICH_PLU), file);
        QVERIFY(app.main->menus().PLU_SFICH->isEnabled());
    }

    // Another kind of file chosen through "all files" is refused as not ours; nothing changes.
    void fileOfAnotherKindRefused() {
        WindowApp app(100);
        const QString catchment = path("kind.BSN");
        const QString rain = path("kind.PLU");
        const QString text = path("kind.TXT");
        saveSquareAs(app, catchment);
        saveRainAs(app, rain);
        writeBytes(text, Bytes{'B', 'o', 'n', 'j', 'o', 'u', 'r', ' ', 'l', 'e', 's'});
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_NEW);
        const Bytes catchmentBefore = catchmentOf(app.state);
        const Bytes rainBefore = rainOf(app.state);
        // A catchment read as a rain, text read as a rain, a rain read as a catchment and text
        // read as a catchment: four refusals, one beep each, counted 1 to 4.
        const struct {
            QString file;
            bool asRain;
        } cases[] = {{catchment, true}, {text, true}, {rain, false}, {text, false}};
        int beeps = 0;
        for (const auto& c : cases) {
            app.services.messages.clear();
            if (c.asRain) {
                loadRain(app, c.file);
            } else {
                loadCatchment(app, c.file);
            }
            QCOMPARE(app.services.beeps, ++beeps);
            QCOMPARE(app.services.messages.size(), std::size_t(1));
            QCOMPARE(app.services.messages[0].text, app.text(18, 1));
            QCOMPARE(app.services.messages[0].icon, MessageIcon::Critical);
            verifyPointerReset(app);
        }
        QCOMPARE(catchmentOf(app.state), catchmentBefore);
        QCOMPARE(rainOf(app.state), rainBefore);
        // BAS_NEW before the loop left the geometry unfinished and no catchment file name, and the
        // refusals change neither.
        QCOMPARE(app.state.GEO_FINIE, FAUX);
        QVERIFY(!app.main->menus().MUSKI->isEnabled());
        QCOMPARE(app.state.BSN_PRET, FAUX);
        QCOMPARE(QString::fromStdString(app.state.FICH_BSN), QString());
    }

    // A truncated file gets the read-error text with its description and changes nothing.
    void truncatedFileRefused() {
        WindowApp app(100);
        const QString catchment = path("court.BSN");
        const QString rain = path("court.PLU");
        saveSquareAs(app, catchment);
        saveRainAs(app, rain);
        for (const QString& file : {catchment, rain}) {
            Bytes bytes = readBytes(file);
            // Each file keeps only its first half: 600 bytes become 300, and 601 also become 300.
            bytes.resize(bytes.size() / 2);
            writeBytes(file, bytes);
        }
        // Different contents in memory, which must survive the refused loads.
        choose(app.main->menus().PLUIE_M, app.main->menus().PLU_NEW);
        app.main->windows().unload<RainEditor>();
        app.state.P_BRUTE[3] = 40;
        PLUIE_NETTE(app.state);
        app.state.COMMENT_BSN = "Autre";
        app.state.UNITE = 3.0f;
        const ProjectState before = app.state;
        const QString captionBefore = app.main->menus().BAS_SFICH->text();

        loadCatchment(app, catchment);
        loadRain(app, rain);
        // A truncated file gives no beep, unlike a file of another kind.
        QCOMPARE(app.services.beeps, 0);
        QCOMPARE(app.services.messages.size(), std::size_t(2));
        for (const RecordedMessage& m : app.services.messages) {
            QVERIFY(m.text.startsWith(app.text(19, 2)));
            QVERIFY(m.text.size() > app.text(19, 2).size());
            // Told in the table's language: its phrase, then the bytes present and needed.
            QVERIFY2(m.text.startsWith(app.text(19, 2) + app.text(803, 1) + " ("), qPrintable(m.text));
            QVERIFY2(!m.text.contains("unexpected"), qPrintable(m.text));
            QCOMPARE(m.icon, MessageIcon::Exclamation);
        }
        verifyPointerReset(app);
        QCOMPARE(catchmentOf(app.state), catchmentOf(before));
        QCOMPARE(rainOf(app.state), rainOf(before));
        QCOMPARE(app.state.P_NETTE, before.P_NETTE);
        QCOMPARE(app.state.generation, before.generation);
        QCOMPARE(app.state.FICH_BSN, before.FICH_BSN);
        QCOMPARE(app.state.FICH_PLU, before.FICH_PLU);
        QCOMPARE(app.main->menus().BAS_SFICH->text(), captionBefore);
        // The refused rain load does not reopen the rain editor unloaded above.
        QVERIFY(app.main->windows().loaded<RainEditor>() == nullptr);
    }

    // A folder that does not exist, a directory in the file's place, a comment too long to
    // store, a folder removed since the last save: the write-error text, the Save item reset
    // and disabled, the name kept, and the previous file as it was.
    void failedSavesKeepThePreviousFile() {
        WindowApp app(100);
        const QString file = path("garde.BSN");
        saveSquareAs(app, file);
        const Bytes kept = readBytes(file);
        // dossier.BSN is created as a folder, so the second target names a directory where a file
        // is expected.
        QVERIFY(QDir(dir_.path()).mkpath("dossier.BSN"));
        for (const QString& target : {path("absent/x.BSN"), path("dossier.BSN")}) {
            app.services.messages.clear();
            // Re-enabled before each attempt, so the disabled item afterwards can only come from
            // the failed save.
            app.main->menus().BAS_SFICH->setEnabled(true);
            app.services.saveAnswers.push_back(target);
            choose(app.main->menus().BASSIN_M, app.main->menus().BAS_SAV);
            QCOMPARE(app.services.messages.size(), std::size_t(1));
            QVERIFY(app.services.messages[0].text.startsWith(app.text(19, 1)));
            QVERIFY(app.services.messages[0].text.size() > app.text(19, 1).size());
            QCOMPARE(app.services.messages[0].icon, MessageIcon::Exclamation);
            QCOMPARE(app.main->menus().BAS_SFICH->text(), app.text(3, 1));
            QVERIFY(!app.main->menus().BAS_SFICH->isEnabled());
            // The recorded file name stays the last one saved.
            QCOMPARE(QString::fromStdString(app.state.FICH_BSN), file);
            verifyPointerReset(app);
        }
        QVERIFY(QFileInfo(path("dossier.BSN")).isDir());
        QVERIFY(!QFileInfo::exists(path("absent")));

        // Save As back to the good file makes it the known name again, so Ctrl+S has a target.
        app.services.saveAnswers.push_back(file);
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_SAV);
        app.services.messages.clear();
        // 1 << 20 is 1048576, so the comment has 1048577 characters.
        app.state.COMMENT_BSN = std::string((std::size_t(1) << 20) + 1, 'a');
        pressCtrlS(app);
        QCOMPARE(app.services.messages.size(), std::size_t(1));
        QVERIFY(app.services.messages[0].text.startsWith(app.text(19, 1)));
        QVERIFY(!app.main->menus().BAS_SFICH->isEnabled());
        QCOMPARE(readBytes(file), kept);
        // Only garde.BSN matches the pattern: the failed write left no other file beside it.
        QCOMPARE(QDir(dir_.path()).entryList({"garde*"}, QDir::Files), QStringList{"garde.BSN"});
    }

    void saveIntoARemovedFolderReported() {
        WindowApp app(100);
        QVERIFY(QDir(dir_.path()).mkpath("parti"));
        const QString file = path("parti/pluie.PLU");
        saveRainAs(app, file);
        QVERIFY(app.main->menus().PLU_SFICH->isEnabled());
        // The folder is removed after the save, so Save through PLU_SFICH writes to a path whose
        // folder is gone.
        QVERIFY(QDir(path("parti")).removeRecursively());
        choose(app.main->menus().PLUIE_M, app.main->menus().PLU_SFICH);
        QCOMPARE(app.services.messages.size(), std::size_t(1));
        QVERIFY(app.services.messages[0].text.startsWith(app.text(19, 1)));
        QCOMPARE(app.services.messages[0].icon, MessageIcon::Exclamation);
        QCOMPARE(app.main->menus().PLU_SFICH->text(), app.text(5, 1));
        QVERIFY(!app.main->menus().PLU_SFICH->isEnabled());
        QCOMPARE(QString::fromStdString(app.state.FICH_PLU), file);
    }

    void ctrlSSavesSilentlyOnceThereIsAFile() {
        WindowApp app(100);
        load_square_catchment(app.state);
        const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
        // With no file name known, Ctrl+S asks nothing, shows nothing, leaves the pointer alone
        // and writes no file.
        pressCtrlS(app);
        QCOMPARE(app.services.saveRequests.size(), std::size_t(0));
        QCOMPARE(app.services.messages.size(), std::size_t(0));
        QVERIFY(app.services.busyChanges.empty());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), files);

        const QString file = path("raccourci.BSN");
        app.services.saveAnswers.push_back(file);
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_SAV);
        app.state.COMMENT_BSN = "Deuxième version";
        app.state.UNITE = 12.5f;
        // After Save As, Ctrl+S writes the changed comment and unit to the same file without
        // another dialog, so saveRequests stays at 1.
        pressCtrlS(app);
        QCOMPARE(app.services.saveRequests.size(), std::size_t(1));
        QCOMPARE(app.services.messages.size(), std::size_t(0));
        QCOMPARE(readBytes(file), catchmentOf(app.state));
        QCOMPARE(app.main->menus().BAS_SFICH->text(), savedCaption(app, 3, file));
        QVERIFY(app.main->menus().BAS_SFICH->isEnabled());
    }

    void channelPointInsideTheLoadedCatchmentRefused() {
        WindowApp app(100);
        const QString file = path("canal.BSN");
        saveSquareAs(app, file);
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_NEW);
        loadCatchment(app, file);
        choose(app.main->menus().BASSIN_M, app.main->menus().MUSKI);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Channel);
        GeometryWindow* g = app.main->windows().loaded<GeometryWindow>();
        QVERIFY(g != nullptr);
        // A refused point is not counted: NB_PT_CANAL stays at 1.
        clickAt(g->plane(), 20, 15);  // inside the square: refused with two beeps
        QCOMPARE(app.services.beeps, 2);
        QCOMPARE(app.state.NB_PT_CANAL, int16_t(1));
        // A point at (5, 5), outside the square, is accepted: the count goes to 2 with no further
        // beep.
        clickAt(g->plane(), 5, 5);  // beside the outlet, outside
        QCOMPARE(app.services.beeps, 2);
        QCOMPARE(app.state.NB_PT_CANAL, int16_t(2));
    }

    // Cancelling still enables MUSKI and closes the routed hydrograph and channel windows,
    // which take their items with them; the state is untouched.
    void cancelledLoadStillActs() {
        WindowApp app(100);
        app.services.openAnswers.assign(4, std::nullopt);  // three catchments, then a rain
        load_square_catchment(app.state);
        const Bytes square = catchmentOf(app.state);
        // CHARGE takes the first queued answer directly; cancelled, it still enables MUSKI and
        // keeps the square.
        QCOMPARE(app.main->CHARGE(), LoadOutcome::Cancelled);
        QVERIFY(app.main->menus().MUSKI->isEnabled());
        QCOMPARE(app.state.BSN_PRET, VRAI);
        QCOMPARE(catchmentOf(app.state), square);

        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_NEW);
        const Bytes empty = catchmentOf(app.state);
        app.state.OUV_HYDRO_ACH = VRAI;
        app.main->menus().HYD_ACH->setEnabled(true);
        // The second answer, through BAS_CH: HYD_ACH ends disabled although nothing is loaded.
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_CH);
        QCOMPARE(app.services.openRequests.size(), std::size_t(2));
        QVERIFY(app.main->menus().MUSKI->isEnabled());
        QVERIFY(!app.main->menus().HYD_ACH->isEnabled());

        app.state.OUV_MUSKING = VRAI;
        // The third answer, with OUV_MUSKING set: this time MUSKI ends disabled.
        choose(app.main->menus().BASSIN_M, app.main->menus().BAS_CH);
        QVERIFY(!app.main->menus().MUSKI->isEnabled());
        app.state.OUV_HYDRO_ACH = FAUX;
        app.state.OUV_MUSKING = FAUX;

        QCOMPARE(app.services.messages.size(), std::size_t(0));
        QCOMPARE(app.state.GEO_FINIE, FAUX);
        QCOMPARE(catchmentOf(app.state), empty);

        const Bytes rain = rainOf(app.state);
        // The fourth answer cancels the rain load; the rain stays and the editor is not opened.
        QCOMPARE(app.main->CHARGE_PLU(), LoadOutcome::Cancelled);
        QCOMPARE(rainOf(app.state), rain);
        QVERIFY(app.main->windows().loaded<RainEditor>() == nullptr);
    }

    void loadOutcomesTellTheCaller() {
        WindowApp app(100);
        const QString catchment = path("issue.BSN");
        const QString rain = path("issue.PLU");
        saveSquareAs(app, catchment);
        saveRainAs(app, rain);
        // Answers are taken in order, so the third call, CHARGE, gets the rain file and the
        // fourth, CHARGE_PLU, the catchment file: both are refused.
        app.services.openAnswers = {catchment, rain, rain, catchment};
        QCOMPARE(app.main->CHARGE(), LoadOutcome::Loaded);
        QCOMPARE(app.main->CHARGE_PLU(), LoadOutcome::Loaded);
        QCOMPARE(app.main->CHARGE(), LoadOutcome::Refused);
        QCOMPARE(app.main->CHARGE_PLU(), LoadOutcome::Refused);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
