// The user's own settings file: where it lives, and what the first start of an installed program writes there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalven {

// The environment variables that place the user's files, each absent when unset.
struct UserEnvironment {
    std::optional<std::string> home;               // HOME
    std::optional<std::string> xdg_config_home;    // XDG_CONFIG_HOME
    std::optional<std::string> xdg_documents_dir;  // XDG_DOCUMENTS_DIR
    std::optional<std::string> lc_all, lc_messages, lang;
};

// The variables of this process.
UserEnvironment process_user_environment();

// $XDG_CONFIG_HOME/kalven/KALVEN.INI, else ~/.config/kalven/KALVEN.INI; nothing without either variable.
std::optional<std::filesystem::path> user_settings_file(const UserEnvironment& user);

// "fr" when the first set locale variable among LC_ALL, LC_MESSAGES and LANG starts with "fr", else "en".
std::string user_language(const UserEnvironment& user);

// $XDG_DOCUMENTS_DIR, else ~/Documents, followed by Kalven; nothing without either variable.
std::optional<std::filesystem::path> user_working_folder(const UserEnvironment& user);

// The data an installed program ships: ../share/kalven from the folder of the executable.
std::filesystem::path installed_data_folder(const std::filesystem::path& executable_dir);

// True when the folder holds a text table for both languages.
bool holds_installed_data(const std::filesystem::path& data_folder);

// Writes the settings file of a first start: the installed table of the user's language, the
// user's working folder (created, with the installed examples copied in, none overwritten) and a
// plane of 100 units. False when any of it cannot be done; the reader then reports the file.
bool write_first_settings(const std::filesystem::path& ini_path, const std::filesystem::path& data_folder,
                          const UserEnvironment& user);

// The settings file of this start (find_settings_file); when the lookup came to the user's file
// and it does not exist yet, it is first written from the installed data. A named file is never written.
std::filesystem::path settings_file_for_start(const std::vector<std::string>& args,
                                              const std::optional<std::string>& env_value,
                                              const std::filesystem::path& executable_dir,
                                              const UserEnvironment& user);

}  // namespace kalven
