#include "ui/shell/startup.h"

#include "core/text/settings.h"
#include "ui/platform/services.h"
#include "ui/shell/about_window.h"
#include "ui/shell/menu_texts.h"
#include "ui/shell/pictures.h"
#include "ui/shell/splash_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>

namespace kalven {

namespace {

constexpr int kFatalStatus = 1;

// The settings' messages in order, each without a title; the working folder becomes current.
bool take_settings(ProjectState& state, Services& services, const std::filesystem::path& file,
                   std::string& referenceFolder) {
    const Settings settings = LIT_INI(file);
    for (const SettingsMessage& m : settings.messages) {
        const MessageIcon icon =
            m.icon == SettingsIcon::Critical ? MessageIcon::Critical : MessageIcon::Question;
        services.message(QString::fromStdString(m.text), QString(), icon);
    }
    if (settings.must_end) return false;
    if (!QDir::setCurrent(QString::fromStdString(settings.working_folder))) {
        services.setBusy(false);
        services.message(QString::fromStdString(settings_error_text(SettingsError::PathNotFound)),
                         QString(), MessageIcon::Question);
        return false;
    }
    state.DIM_SURF = settings.DIM_SURF;
    referenceFolder = settings.reference_folder;
    return true;
}

// A missing table is reported and the program goes on with "-?-" and "???".
void open_texts(TextTable& texts, Services& services, const std::string& path) {
    if (texts.OUVRE_TEXTES(path) == TextTable::Opening::Opened) return;
    services.beep();
    services.beep();
    services.message("Fixhier " + QString::fromStdString(path) + " pas trouver !!!",
                     "Pas de text", MessageIcon::Question);
}

// The splash's dismissal locks the menus and brings the about window.
void on_splash_gone(MainWindow& main, SplashWindow::Dismissal how) {
    main.VERROU_MENUS();
    main.menus().SCEN->menuAction()->setEnabled(false);
    if (how == SplashWindow::Dismissal::WindowClick) {
        main.menus().FENE->menuAction()->setEnabled(false);
    }
    main.windows().show<AboutWindow>();
}

// Polls ATTENTE_INTRO between window events; a splash that cannot be seen is dismissed,
// so that nothing waits for a click that cannot come.
void wait_for_splash(ProjectState& state, Services& services, QPointer<SplashWindow> splash) {
    while (state.ATTENTE_INTRO != FAUX) {
        if (splash.isNull()) {
            state.ATTENTE_INTRO = FAUX;
            break;
        }
        if (!splash->isVisible()) {
            splash->close();
            continue;
        }
        services.waitForEvents();
    }
}

}  // namespace

bool DEMARRAGE(Program& program, Services& services, const std::filesystem::path& settingsFile) {
    load_pictures();
    QApplication::setWindowIcon(QIcon(pictures::kLogoDrop));
    std::string reference;
    if (!take_settings(program.state, services, settingsFile, reference)) {
        services.exitProgram(kFatalStatus);
        return false;
    }
    open_texts(program.texts, services, reference + "KALVEN.TBL");

    const bool english = program.texts.TEXTE(kCatchmentMenu) == "Catchment";
    QPointer<SplashWindow> splash = new SplashWindow(program.state, services, english);
    splash->show();
    splash->activateWindow();
    splash->setFocus();

    program.main = std::make_unique<MainWindow>(program.state, program.texts, services);
    MainWindow& main = *program.main;
    QObject::connect(splash.data(), &SplashWindow::unloaded, &main,
                     [&main](SplashWindow::Dismissal how) { on_splash_gone(main, how); });
    program.state.REP_BASE = std::filesystem::absolute(settingsFile).parent_path().string();

    wait_for_splash(program.state, services, splash);
    // Without a window manager "maximised" means nothing: the normal size fills the screen too.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        main.setGeometry(screen->availableGeometry());
    }
    main.showMaximized();
    // The about window came up while the main window had no size of its own.
    main.windows().keepAllInside();
    return true;
}

}  // namespace kalven
