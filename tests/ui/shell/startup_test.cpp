// The start-up sequence: settings, table, splash, main window, about window and the menu lock.
#include "support/recording_services.h"
#include "ui/platform/picture_box.h"
#include "ui/shell/about_window.h"
#include "ui/shell/splash_window.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <algorithm>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace kalven;
using kalven::test::ProgramEnded;
using kalven::test::RecordingServices;

namespace {

// Returns the visible top-level splash, or nullptr once it has closed. The callbacks use it, and
// so do the checks that no splash is left.
SplashWindow* splash_window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = qobject_cast<SplashWindow*>(w); s != nullptr && s->isVisible()) return s;
    }
    return nullptr;
}

// A menu counts as enabled when its menu action is.
bool enabled(QMenu* menu) { return menu->menuAction()->isEnabled(); }

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A fresh recording service for each test. `services` is a plain pointer to it, for use in
    // callbacks.
    std::unique_ptr<RecordingServices> owned_;
    RecordingServices* services = nullptr;
    std::unique_ptr<Program> program_;
    // Taken before any start, so cleanup can restore the working folder that start-up changes.
    QString originalFolder_ = QDir::currentPath();

    // A settings file in the temporary folder; the working folder is that folder.
    std::filesystem::path settings(const QString& body) {
        // Truncating the file lets one test write it again with a new body.
        const QString path = dir_.filePath("KALVEN.INI");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(body.toUtf8());
        return path.toStdString();
    }

    std::filesystem::path settings_for(const QString& referenceFolder) {
        // A valid file: the given reference folder, the temporary folder as the working folder,
        // and a dimension of 100.
        return settings("D_REFEREN=" + referenceFolder + "\nD_TRAVAIL=" + dir_.path() +
                        "\nD_DIMSURF=100\n");
    }

    // Each wait of the start-up gives the splash one event to react to.
    void dismiss_with(std::function<void(SplashWindow&)> action) {
        // The action is copied into the hook, so it outlives the call. It runs only while a splash
        // is still visible.
        services->onProcessEvents = [action] {
            if (SplashWindow* s = splash_window()) action(*s);
        };
    }

    bool start(const std::filesystem::path& file) {
        // Each start builds a new Program, kept so cleanup can close its main window.
        program_ = std::make_unique<Program>();
        return DEMARRAGE(*program_, *services, file);
    }

private slots:
    void init() {
        owned_ = std::make_unique<RecordingServices>();
        services = owned_.get();
        // By default, the splash is dismissed by a click on it.
        dismiss_with([](SplashWindow& s) { QTest::mouseClick(&s, Qt::LeftButton); });
    }

    void cleanup() {
        // The main window exists only if start-up got past the settings.
        if (program_ && program_->main) {
            program_->main->close();
        }
        program_.reset();
        QDir::setCurrent(originalFolder_);
    }

    void startsWithTheAboutWindowAndLockedMenus() {
        // The French table is in the reference folder, so start-up succeeds with no message and no
        // beep.
        QVERIFY(start(settings_for(KALVEN_TABLE_DIR "/fr/")));
        ProjectState& s = program_->state;
        QVERIFY(services->messages.empty());
        QCOMPARE(services->beeps, 0);
        QCOMPARE(s.DIM_SURF, int16_t(100));
        QCOMPARE(s.ATTENTE_INTRO, FAUX);
        // The current folder is compared in canonical form with the working folder, and REP_BASE
        // is the working folder as written.
        QCOMPARE(QDir::currentPath(), QDir(dir_.path()).canonicalPath());
        QCOMPARE(QString::fromStdString(s.REP_BASE), dir_.path());
        QVERIFY(s.UNITE > 0.0f);  // the main window's load built the defaults

        MainWindow& main = *program_->main;
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowTitle(), QString::fromStdString(program_->texts.TEXTE(1, 1)));
        // While the about window is open, the French picture shows and every command menu is
        // locked.
        auto* about = main.windows().loaded<AboutWindow>();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        QVERIFY(about->IMAG_F->isVisible());
        QVERIFY(!about->IMAG_E->isVisible());
        QCOMPARE(about->TXT[2]->text(), QString::fromStdString(program_->texts.TEXTE(721, 1)));

        MainMenus& m = main.menus();
        for (QMenu* menu : {m.BASSIN_M, m.SOUS_BASSIN_M, m.PLUIE_M, m.HYDRO_M, m.PLOT, m.SCEN}) {
            QVERIFY(!enabled(menu));
        }
        QVERIFY(!enabled(m.FENE));  // the click was on the splash window itself
        QCOMPARE(s.TUT_ACTIF, VRAI);

        // A click inside the about window closes it, and unlocks every menu, including the window
        // menu.
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(main.windows().loaded<AboutWindow>() == nullptr);
        for (QMenu* menu : {m.BASSIN_M, m.SOUS_BASSIN_M, m.PLUIE_M, m.HYDRO_M, m.PLOT, m.SCEN,
                            m.FENE}) {
            QVERIFY(enabled(menu));
        }
        QCOMPARE(s.TUT_ACTIF, FAUX);
    }

    // The first two about texts each join several table records in order: 710 to 715, then 716 to
    // 720.
    void aboutWindowTextsJoinTheirRecords() {
        QVERIFY(start(settings_for(KALVEN_TABLE_DIR "/fr/")));
        const TextTable& t = program_->texts;
        std::string first;
        for (int16_t r = 710; r <= 715; ++r) first += t.TEXTE(r, 1);
        std::string second;
        for (int16_t r = 716; r <= 720; ++r) second += t.TEXTE(r, 1);
        auto* about = program_->main->windows().loaded<AboutWindow>();
        QCOMPARE(about->TXT[0]->text(), QString::fromStdString(first));
        QCOMPARE(about->TXT[1]->text(), QString::fromStdString(second));
        QCOMPARE(about->TXT[3]->text(), QString::fromStdString(t.TEXTE(722, 1)));
    }

    void englishTableShowsEnglishPicturesAndAClickOnThemKeepsTheWindowMenu() {
        // With the English table, the splash shows the English picture. A click on that picture,
        // rather than on the splash itself, leaves the window menu enabled.
        dismiss_with([](SplashWindow& s) {
            QVERIFY(s.IMAG_E->isVisible());
            QTest::mouseClick(s.IMAG_E, Qt::LeftButton);
        });
        QVERIFY(start(settings_for(KALVEN_TABLE_DIR "/en/")));
        MainWindow& main = *program_->main;
        auto* about = main.windows().loaded<AboutWindow>();
        QVERIFY(about->IMAG_E->isVisible());
        QVERIFY(!about->IMAG_F->isVisible());
        QVERIFY(!enabled(main.menus().SCEN));
        QVERIFY(enabled(main.menus().FENE));
        // Space also dismisses the about window and unlocks the menus.
        QTest::keyClick(about, Qt::Key_Space);
        QVERIFY(main.windows().loaded<AboutWindow>() == nullptr);
        QVERIFY(enabled(main.menus().BASSIN_M));
    }

    // Both start-up windows are centred on the double's 1280 x 1024 screen, the about
    // window by the same offsets inside the main window, moved in where they would carry it
    // beyond the frame's right or bottom edge.
    void aKeyDismissesTheSplashAndKeepsTheWindowMenu() {
        // The splash's place and size are recorded inside the callback, since the splash is gone
        // when start returns.
        QPoint splashAt;
        QSize splashSize;
        dismiss_with([&](SplashWindow& s) {
            splashAt = s.pos();
            splashSize = s.size();
            QTest::keyClick(&s, Qt::Key_Return);
        });
        QVERIFY(start(settings_for(KALVEN_TABLE_DIR "/fr/")));
        QCOMPARE(splashSize, QSize(512, 316));  // 7680 x 4740 twips
        QCOMPARE(splashAt, QPoint((1280 - 512) / 2, (1024 - 316) / 2));
        QWidget* about = program_->main->windows().loaded<AboutWindow>()->frame();
        QCOMPARE(about->size(), QSize(340, 507));  // 5100 x 7605 twips
        const QSize frame = program_->main->area().viewport()->size();
        // Centring gives (470, 258). With a viewport 700 high, 700 - 507 = 193 is smaller than
        // 258, so y would be 193.
        QCOMPARE(about->pos(), QPoint(std::min((1280 - 340) / 2, frame.width() - 340),
                                      std::min((1024 - 507) / 2, frame.height() - 507)));
        QVERIFY(enabled(program_->main->menus().FENE));
        QVERIFY(!enabled(program_->main->menus().BASSIN_M));
    }

    // Closing the splash any other way ends the wait the same way.
    void aSplashClosedOtherwiseEndsTheWait() {
        // Closing the splash directly still lets start-up finish with the about window open and
        // the menus locked.
        dismiss_with([](SplashWindow& s) { s.close(); });
        QVERIFY(start(settings_for(KALVEN_TABLE_DIR "/fr/")));
        QVERIFY(program_->main->windows().loaded<AboutWindow>() != nullptr);
        QCOMPARE(program_->state.TUT_ACTIF, VRAI);
    }

    void ctrlSDoesNothingAtStart() {
        QVERIFY(start(settings_for(KALVEN_TABLE_DIR "/fr/")));
        MainWindow& main = *program_->main;
        QTest::mouseClick(main.windows().loaded<AboutWindow>(), Qt::LeftButton);
        // Counts any trigger of the save action, including one through its shortcut.
        int saves = 0;
        connect(main.menus().BAS_SFICH, &QAction::triggered, [&saves] { ++saves; });
        QVERIFY(!main.menus().BAS_SFICH->isEnabled());
        main.activateWindow();
        // Ctrl+S reaches the main window while Save is disabled, so nothing is triggered,
        // requested or reported.
        QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves, 0);
        QVERIFY(services->saveRequests.empty());
        QVERIFY(services->messages.empty());
    }

    void missingTableIsReportedAndStartUpGoesOn() {
        // The temporary folder has no table, so it serves as the missing reference folder.
        const QString reference = dir_.path() + "/";
        QVERIFY(start(settings_for(reference)));
        // Two beeps and one untitled-question message report the missing table. Start-up still
        // returns true.
        QCOMPARE(services->beeps, 2);
        QCOMPARE(services->messages.size(), std::size_t(1));
        const auto& m = services->messages[0];
        QCOMPARE(m.text, "Fixhier " + reference + "KALVEN.TBL pas trouver !!!");
        QCOMPARE(m.title, QString("Pas de text"));
        QCOMPARE(m.icon, MessageIcon::Question);
        MainWindow& main = *program_->main;
        QCOMPARE(main.windowTitle(), QString("-?-"));
        QCOMPARE(main.menus().BASSIN_M->title(), QString("-?-"));
        QCOMPARE(main.menus().BAS_GEO->text(), QString("???"));
        QCOMPARE(program_->state.UNITE, 0.0f);
        QVERIFY(main.windows().loaded<AboutWindow>()->IMAG_F->isVisible());
    }

    void faultySettingsEndTheProgram_data() {
        // Each row gives a settings body, the expected messages in order, and their shared icon.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("icon");
        // Only a dimension gives two critical messages, one for each missing folder.
        QTest::newRow("only the dimension")
            << "D_DIMSURF=100\n"
            << QStringList{"Directoire REFERENCE non defini dans KALVEN.INI",
                           "Directoire TRAVAIL non defini dans KALVEN.INI"}
            << int(MessageIcon::Critical);
        QTest::newRow("out of range")
            << "D_REFEREN=" + dir_.path() + "\nD_TRAVAIL=" + dir_.path() + "\nD_DIMSURF=1002\n"
            << QStringList{"Dimension de la surface de travail hors limite (1002) dans KALVEN.INI"}
            << int(MessageIcon::Critical);
        // A missing folder or an overflowing number is reported as a file error with a question
        // icon.
        QTest::newRow("missing folder")
            << "D_REFEREN=" + dir_.path() + "/none\nD_TRAVAIL=" + dir_.path() + "\nD_DIMSURF=100\n"
            << QStringList{QString::fromUtf8("Problème avec << KALVEN.INI >> err n° 76 - Path not found")}
            << int(MessageIcon::Question);
        QTest::newRow("huge number")
            << "D_REFEREN=" + dir_.path() + "\nD_TRAVAIL=" + dir_.path() + "\nD_DIMSURF=1e30\n"
            << QStringList{QString::fromUtf8("Problème avec << KALVEN.INI >> err n° 6 - Overflow")}
            << int(MessageIcon::Question);
        // Unreadable bytes set nothing, so all three settings are reported missing.
        QTest::newRow("binary garbage")
            << QString::fromLatin1("\x01\x02\xff\xfe garbage \x7f\n\x03")
            << QStringList{"Directoire REFERENCE non defini dans KALVEN.INI",
                           "Directoire TRAVAIL non defini dans KALVEN.INI",
                           "Dimension de la surface de travail non defini dans KALVEN.INI"}
            << int(MessageIcon::Critical);
    }

    void faultySettingsEndTheProgram() {
        QFETCH(QString, body);
        QFETCH(QStringList, texts);
        QFETCH(int, icon);
        const auto file = settings(body);
        // A faulty file ends start-up with ProgramEnded and exit status 1, before any main window
        // or splash exists.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, start(file));
        QCOMPARE(services->exitStatus, std::optional<int>(1));
        QCOMPARE(services->messageTexts(), texts);
        for (const auto& m : services->messages) {
            QCOMPARE(int(m.icon), icon);
            // Settings messages carry no title.
            QVERIFY(m.title.isEmpty());
        }
        QVERIFY(!program_->main);
        QVERIFY(splash_window() == nullptr);
    }

    void aMissingSettingsFileEndsTheProgram() {
        // A settings file that does not exist gives a single message with error 53, and exit
        // status 1.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, start(dir_.filePath("none.ini").toStdString()));
        QCOMPARE(services->messages.size(), std::size_t(1));
        QVERIFY(services->messages[0].text.contains("err n° 53"));
        QCOMPARE(services->exitStatus, std::optional<int>(1));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
