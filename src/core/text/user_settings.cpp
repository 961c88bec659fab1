/*
 * Places the user's files from environment variables and writes a first settings file.
 * settings_file_for_start asks find_settings_file for the path. It calls write_first_settings only
 * when no file was named, the path is the user's own file and that file does not exist. The writer
 * creates the working folder, copies the examples, then writes the three keys LIT_INI reads.
 */
#include "core/text/user_settings.h"

#include "core/text/settings.h"

#include <cstdlib>
#include <fstream>

namespace kalven {
namespace {

namespace fs = std::filesystem;

// Lies within the 50 to 1001 range the settings reader accepts.
constexpr int kFirstPlaneSize = 100;  // grid units

// A variable that is set to an absolute folder; the others do not count.
std::optional<fs::path> absolute_folder(const std::optional<std::string>& value) {
    // A relative value is ignored, so the next variable in the lookup is tried.
    if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
    return fs::path(*value);
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool copy_examples(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // Data without an examples folder is no failure, since there is nothing to copy.
    if (!fs::is_directory(from, ec)) return true;
    fs::copy(from, to, fs::copy_options::skip_existing | fs::copy_options::recursive, ec);
    return !ec;
}

}  // namespace

UserEnvironment process_user_environment() {
    return {variable("HOME"),   variable("XDG_CONFIG_HOME"), variable("XDG_DOCUMENTS_DIR"),
            variable("LC_ALL"), variable("LC_MESSAGES"),     variable("LANG")};
}

std::optional<fs::path> user_settings_file(const UserEnvironment& user) {
    if (const auto config = absolute_folder(user.xdg_config_home)) return *config / "kalven" / "KALVEN.INI";
    if (const auto home = absolute_folder(user.home)) return *home / ".config" / "kalven" / "KALVEN.INI";
    return std::nullopt;
}

std::string user_language(const UserEnvironment& user) {
    for (const auto* value : {&user.lc_all, &user.lc_messages, &user.lang}) {
        if (*value && !(*value)->empty()) return (*value)->starts_with("fr") ? "fr" : "en";
    }
    return "en";
}

std::optional<fs::path> user_working_folder(const UserEnvironment& user) {
    if (const auto documents = absolute_folder(user.xdg_documents_dir)) return *documents / "Kalven";
    if (const auto home = absolute_folder(user.home)) return *home / "Documents" / "Kalven";
    return std::nullopt;
}

fs::path installed_data_folder(const fs::path& executable_dir) {
    return (executable_dir / ".." / "share" / "kalven").lexically_normal();
}

bool holds_installed_data(const fs::path& data_folder) {
    std::error_code ec;
    return fs::is_regular_file(data_folder / "fr" / "KALVEN.TBL", ec) &&
           fs::is_regular_file(data_folder / "en" / "KALVEN.TBL", ec);
}

bool write_first_settings(const fs::path& ini_path, const fs::path& data_folder, const UserEnvironment& user) {
    const auto working = user_working_folder(user);
    if (!working) return false;
    std::error_code ec;
    fs::create_directories(*working, ec);
    if (ec || !copy_examples(data_folder / "examples", *working, ec)) return false;
    fs::create_directories(ini_path.parent_path(), ec);
    if (ec) return false;
    std::ofstream out(ini_path, std::ios::binary);
    // Each key fills the nine characters before '=', the tenth character that take_line skips, so
    // every value starts where the reader looks for it.
    out << "D_REFEREN=" << (data_folder / user_language(user)).string() << "/\n"
        << "D_TRAVAIL=" << working->string() << "\n"
        << "D_DIMSURF=" << kFirstPlaneSize << "\n";
    out.close();
    return !out.fail();
}

fs::path settings_file_for_start(const std::vector<std::string>& args, const std::optional<std::string>& env_value,
                                 const fs::path& executable_dir, const UserEnvironment& user) {
    const fs::path file = find_settings_file(args, env_value, executable_dir, user);
    std::error_code ec;
    // A file left unwritten is met missing by LIT_INI and reported there.
    if (!named_settings_file(args, env_value) && file == user_settings_file(user) && !fs::exists(file, ec))
        write_first_settings(file, installed_data_folder(executable_dir), user);
    return file;
}

}  // namespace kalven
