// The program's own command line: --help, --version and the files to open once started.
#pragma once

#include <string>
#include <vector>

namespace kalven {

struct AppContext;

struct CommandLine {
    bool help = false;
    bool version = false;
    std::vector<std::string> files;  // in the order given
};

// args[0] is the program; "--ini PATH" and "--ini=PATH" belong to the settings lookup and are skipped.
CommandLine parse_command_line(const std::vector<std::string>& args);

std::string usage_text();
std::string version_text();

// Each file through the Load command of its kind, as if chosen in its dialog: a name ending in
// .PLU (any case) is a rain, any other a catchment. A refused file shows the command's message.
void open_files(AppContext& ctx, const std::vector<std::string>& files);

}  // namespace kalven
