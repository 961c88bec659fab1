// The settings file: where it is looked up, and the reader of its three keys with its messages.
#pragma once

#include "core/text/user_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalven {

// Errors of the settings file, numbered as the messages show them.
enum class SettingsError : int {
    Overflow = 6,
    FileNotFound = 53,
    AccessError = 75,
    PathNotFound = 76,
};

enum class SettingsIcon { Critical, Question };

struct SettingsMessage {
    std::string text;
    SettingsIcon icon;
};

struct Settings {
    std::string reference_folder;  // ends with "/"; the text table lives there
    std::string working_folder;    // the caller makes it the current folder
    std::string base_folder;       // REP_BASE: the folder that holds the settings file
    int16_t DIM_SURF = 0;          // grid units
    std::vector<SettingsMessage> messages;  // to show in this order, each without a title
    bool must_end = false;                  // end the program once the messages are shown
};

// The file the user names: "--ini PATH" (or "--ini=PATH") among the command-line
// arguments, else the value of KALVEN_INI when set and not empty.
std::optional<std::filesystem::path> named_settings_file(const std::vector<std::string>& args,
                                                         const std::optional<std::string>& env_value);

// The named settings file, else KALVEN.INI beside the executable
// when it exists (the build tree), else the user's settings file when it exists or
// when the executable has installed data to write it from, else KALVEN.INI beside
// the executable. Nothing is written.
std::filesystem::path find_settings_file(const std::vector<std::string>& args,
                                         const std::optional<std::string>& env_value,
                                         const std::filesystem::path& executable_dir,
                                         const UserEnvironment& user);

// LIT_INI: reads the keys D_REFEREN, D_TRAVAIL and D_DIMSURF. Every folder must
// exist; a relative one is taken from the folder that holds the settings file.
// The current folder is left alone.
Settings LIT_INI(const std::filesystem::path& ini_path);

// "Problème avec << KALVEN.INI >> err n° N - description", for any error met
// while the settings are taken into use (also by the caller, when the working
// folder cannot be made current: PathNotFound).
std::string settings_error_text(SettingsError error);

}  // namespace kalven
