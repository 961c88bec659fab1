// The program entry: --help and --version answer at once; otherwise the settings file is found,
// DEMARRAGE starts the windows, the files named on the command line open, the event loop runs.
#include "core/text/user_settings.h"
#include "ui/platform/qt_services.h"
#include "ui/shell/command_line.h"
#include "ui/shell/screenshot_mode.h"
#include "ui/shell/startup.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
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
    const kalven::CommandLine early = kalven::parse_command_line(std::vector<std::string>(argv, argv + argc));
    if (early.help || early.version) {
        std::cout << (early.help ? kalven::usage_text() : kalven::version_text());
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalven");
    // Qt has taken its own options out of argv by now.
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
    kalven::open_files(program.main->context(), kalven::parse_command_line(args).files);
    return QApplication::exec();
}
