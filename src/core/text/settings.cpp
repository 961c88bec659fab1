/*
 * Finds and reads the settings file. find_settings_file picks the path from the command line, the
 * environment, the executable's folder or the user's file. LIT_INI reads the whole file with
 * read_file, splits it into lines and passes each line to take_line, which fills a Found. The
 * first error a line raises ends the reading with a single message from failed. Otherwise checked
 * turns each key left unset or out of range into its own message and sets must_end when there is
 * any.
 */
#include "core/text/settings.h"

#include "core/text/decimal.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <variant>

namespace kalven {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kSmallestPlane = 50;   // grid units
constexpr int16_t kLargestPlane = 1001;  // grid units

// Each key stays empty until a line sets it; a later line with the same key replaces the earlier
// value.
struct Found {
    std::optional<std::string> reference, working;
    std::optional<int16_t> dim;
};

std::string_view trim_blanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The whole file, or the error the program reports for it.
std::variant<std::string, SettingsError> read_file(const fs::path& path) {
    std::error_code ec;
    // A failed lookup also counts as missing. A missing file in an existing folder gives 53 and a
    // missing folder gives 76; a bare file name has an empty parent and gives 53.
    if (!fs::exists(path, ec)) {
        const fs::path parent = path.parent_path();
        return parent.empty() || fs::is_directory(parent, ec) ? SettingsError::FileNotFound
                                                              : SettingsError::PathNotFound;
    }
    if (!fs::is_regular_file(path, ec)) return SettingsError::AccessError;
    std::ifstream in(path, std::ios::binary);
    if (!in) return SettingsError::AccessError;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return SettingsError::AccessError;
    return text.str();
}

// Lines end at CR, LF or CR LF; a UTF-8 byte-order mark before the first line is dropped.
std::vector<std::string_view> split_lines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // A CR LF pair is stepped over as one end, so "a\r\nb" gives two lines; a final line end
        // adds no empty line.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// A folder value as the program will use it; nothing when no such folder exists.
std::optional<fs::path> existing_folder(std::string_view value, const fs::path& base) {
    // A NUL byte would cut the name short at the system call.
    if (value.empty() || value.find('\0') != std::string_view::npos) return std::nullopt;
    // operator/ drops base when value is absolute, so only relative values are taken from the
    // settings file's folder.
    const fs::path folder = base / fs::path(value);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::optional<SettingsError> take_line(std::string_view raw, const fs::path& base, Found& found) {
    const std::string_view line = trim_blanks(raw);
    if (line.empty()) return std::nullopt;
    // The key is the first nine characters in any case, and the value starts at the 11th, so
    // "D_TRAVAIL=work" gives value "work". A line of ten characters or fewer has an empty value,
    // and other keys are ignored.
    const std::string key = upper_ascii(line.substr(0, 9));
    // The 10th character separates key and value and is never looked at.
    const std::string_view value = line.size() > 10 ? trim_blanks(line.substr(10)) : std::string_view();
    if (key == "D_REFEREN" || key == "D_TRAVAIL") {
        const auto folder = existing_folder(value, base);
        if (!folder) return SettingsError::PathNotFound;
        std::string text = folder->string();
        if (key == "D_TRAVAIL") {
            found.working = text;
        } else {
            if (text.back() != '/') text += '/';
            found.reference = text;
        }
    } else if (key == "D_DIMSURF") {
        // Halves round to even, so "50.5" reads as 50; a number outside int16, such as 40000,
        // stops the reading with error 6. A missing number reads as 0 and is later reported as out
        // of range.
        const auto dim = checked_int16(decimal_value(value));
        if (!dim) return SettingsError::Overflow;
        found.dim = dim;
    }
    return std::nullopt;
}

Settings checked(const Found& found) {
    Settings s;
    const auto complain = [&s](std::string text) { s.messages.push_back({std::move(text), SettingsIcon::Critical}); };
    // Problems are gathered rather than stopping at the first, so a file lacking two keys gives
    // two messages.
    if (!found.reference) complain("Directoire REFERENCE non defini dans KALVEN.INI");
    if (!found.working) complain("Directoire TRAVAIL non defini dans KALVEN.INI");
    if (!found.dim) {
        complain("Dimension de la surface de travail non defini dans KALVEN.INI");
    } else if (*found.dim < kSmallestPlane || *found.dim > kLargestPlane) {
        complain("Dimension de la surface de travail hors limite (" + std::to_string(*found.dim) +
                 ") dans KALVEN.INI");
    }
    s.reference_folder = found.reference.value_or("");
    s.working_folder = found.working.value_or("");
    s.DIM_SURF = found.dim.value_or(0);
    s.must_end = !s.messages.empty();
    return s;
}

Settings failed(SettingsError error) {
    Settings s;
    s.messages.push_back({settings_error_text(error), SettingsIcon::Question});
    s.must_end = true;
    return s;
}

const char* description(SettingsError error) {
    switch (error) {
        case SettingsError::Overflow: return "Overflow";
        case SettingsError::FileNotFound: return "File not found";
        case SettingsError::AccessError: return "Path/File access error";
        case SettingsError::PathNotFound: return "Path not found";
    }
    return "";
}

}  // namespace

std::optional<fs::path> named_settings_file(const std::vector<std::string>& args,
                                            const std::optional<std::string>& env_value) {
    constexpr std::string_view kOption = "--ini";
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The first matching argument wins; a final "--ini" with no value and an empty "--ini="
        // are passed over.
        if (args[i] == kOption && i + 1 < args.size()) return args[i + 1];
        if (args[i].starts_with("--ini=") && args[i].size() > kOption.size() + 1)
            return args[i].substr(kOption.size() + 1);
    }
    if (env_value && !env_value->empty()) return *env_value;
    return std::nullopt;
}

fs::path find_settings_file(const std::vector<std::string>& args, const std::optional<std::string>& env_value,
                            const fs::path& executable_dir, const UserEnvironment& user) {
    if (const auto named = named_settings_file(args, env_value)) return *named;
    const fs::path beside = executable_dir / "KALVEN.INI";
    std::error_code ec;
    if (fs::exists(beside, ec)) return beside;
    const auto own = user_settings_file(user);
    // The user's file is chosen even before it exists when installed data can write it;
    // settings_file_for_start does that writing.
    if (own && (fs::exists(*own, ec) || holds_installed_data(installed_data_folder(executable_dir)))) return *own;
    return beside;
}

Settings LIT_INI(const fs::path& ini_path) {
    const auto content = read_file(ini_path);
    if (const auto* error = std::get_if<SettingsError>(&content)) return failed(*error);
    std::error_code ec;
    // Relative folder values are resolved against this folder, which is also returned as
    // base_folder.
    const fs::path base = fs::absolute(ini_path, ec).parent_path();
    Found found;
    for (const std::string_view line : split_lines(std::get<std::string>(content)))
        if (const auto error = take_line(line, base, found)) return failed(*error);
    Settings settings = checked(found);
    settings.base_folder = base.string();
    return settings;
}

std::string settings_error_text(SettingsError error) {
    return "Problème avec << KALVEN.INI >> err n° " + std::to_string(static_cast<int>(error)) + " - " +
           description(error);
}

}  // namespace kalven
