// The program entry: the settings file is found, DEMARRAGE starts the windows, the event loop runs.
#include "core/text/user_settings.h"
#include "ui/platform/qt_services.h"
#include "ui/shell/screenshot_mode.h"
#include "ui/shell/startup.h"

#include <QApplication>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalven");
    const std::vector<std::string> args(argv, argv + argc);
    const auto settingsFile =
        kalven::settings_file_for_start(args, environment("KALVEN_INI"),
                                        QCoreApplication::applicationDirPath().toStdString(),
                                        kalven::process_user_environment());

    kalven::QtServices services;
    kalven::Program program;
    if (const auto folder = environment("KALVEN_SCREENSHOT")) {
        kalven::schedule_screenshots(program, QString::fromStdString(*folder));
    }
    if (!kalven::DEMARRAGE(program, services, settingsFile)) return 1;
    services.setDialogParent(program.main.get());
    return QApplication::exec();
}
