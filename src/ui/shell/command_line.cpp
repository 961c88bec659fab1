/*
 * Turns the program's arguments into help and version flags and a list of files, and supplies the
 * usage and version texts. The settings option "--ini" is recognised only so that it can be
 * skipped. open_files then passes each file, in the order given, to the rain or the catchment Load
 * command, choosing by the file's extension alone.
 */
#include "ui/shell/command_line.h"

#include "ui/shell/catchment_file_commands.h"
#include "ui/shell/rain_file_commands.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace kalven {

namespace {

// Compares the last four characters with ".plu", lowering only the path's character, so "A.PLU"
// and "b.Plu" both match. A path shorter than the extension is never a rain file.
bool is_rain_file(const std::string& path) {
    constexpr std::string_view kRainExtension = ".plu";
    if (path.size() < kRainExtension.size()) return false;
    return std::equal(kRainExtension.begin(), kRainExtension.end(), path.end() - kRainExtension.size(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine line;
    // Starts at 1 because args[0] is the program.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--ini") {
            // The separate form takes the next argument as its path, so stepping past it keeps
            // that path out of files. When "--ini" comes last, i passes the end and the loop
            // stops.
            ++i;
        } else if (!arg.starts_with("--ini=")) {
            line.files.push_back(arg);
        }
    }
    return line;
}

std::string usage_text() {
    return "Usage: kalven [--ini PATH] [FILE.BSN] [FILE.PLU]\n"
           "       kalven --help | --version\n"
           "Kalven, a teaching tool for catchment runoff. A catchment file (.BSN) and a rain file\n"
           "(.PLU) named here are opened once the program has started.\n"
           "\n"
           "  --ini PATH   the settings file; else $KALVEN_INI, else KALVEN.INI beside the program,\n"
           "               else $XDG_CONFIG_HOME/kalven/KALVEN.INI (~/.config/kalven/KALVEN.INI),\n"
           "               which the first start of an installed program writes\n"
           "  --help       this text\n"
           "  --version    the version\n";
}

std::string version_text() { return std::string("kalven ") + KALVEN_VERSION + "\n"; }

void open_files(AppContext& ctx, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        // Only the name is looked at here; the Load command reads and checks the contents.
        if (is_rain_file(file))
            load_rain_file(ctx, file);
        else
            load_catchment_file(ctx, file);
    }
}

}  // namespace kalven
