/*
 * Reads texts from a table of fixed-size records. read_record seeks to a record's offset and reads
 * its bytes, and clean applies the end and line-break marks. field_of picks one field between
 * separators, and only then are the bytes converted to UTF-8.
 */
#include "core/text/text_table.h"

#include "core/text/cp1252.h"
#include "core/text/decimal.h"

#include <filesystem>
#include <optional>

namespace kalven {
namespace {

constexpr std::size_t kRecordBytes = 80;
constexpr char kEndTrimmed = '\xA3';  // "£"
constexpr char kEnd = '\xA2';         // "¢"
constexpr char kLineBreak = '|';
constexpr char kFieldSeparator = '\xAC';  // "¬"

// A record of only blanks becomes empty, since npos + 1 wraps to 0.
void trim_trailing_blanks(std::string& s) { s.erase(s.find_last_not_of(' ') + 1); }

// The 80 bytes of a record; nothing for a record below 1 or one not wholly in the file.
std::optional<std::string> read_record(std::ifstream& file, int16_t record) {
    if (record < 1) return std::nullopt;
    // An earlier short read leaves eof and fail set, which would make this seek and read fail;
    // clearing lets each lookup stand alone.
    file.clear();
    // Record 3 starts at byte 160.
    file.seekg(static_cast<std::streamoff>(record - 1) * static_cast<std::streamoff>(kRecordBytes));
    std::string bytes(kRecordBytes, ' ');
    file.read(bytes.data(), static_cast<std::streamsize>(kRecordBytes));
    if (file.gcount() != static_cast<std::streamsize>(kRecordBytes)) return std::nullopt;
    return bytes;
}

// Applies the marks to the Windows-1252 bytes of a record.
std::string clean(std::string text) {
    trim_trailing_blanks(text);
    // With kEndTrimmed the blanks before it go too; with kEnd they stay, so "AB " followed by kEnd
    // keeps its blank.
    if (const auto at = text.find(kEndTrimmed); at != std::string::npos) {
        text.erase(at);
        trim_trailing_blanks(text);
    }
    if (const auto at = text.find(kEnd); at != std::string::npos) text.erase(at);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == kLineBreak) out += "\r\n";
        else out += c;
    }
    return out;
}

// Field (from 1) of the cleaned bytes; nothing when the record has fewer fields.
std::optional<std::string> field_of(const std::string& cleaned, int16_t field) {
    // The added separator closes the last field: for "a", separator, "b", field 2 gives "b" and
    // field 3 gives nothing.
    const std::string text = cleaned + kFieldSeparator;
    std::size_t start = 0;
    for (int16_t f = 1; f < field; ++f) {
        start = text.find(kFieldSeparator, start) + 1;
        if (start >= text.size()) return std::nullopt;
    }
    return text.substr(start, text.find(kFieldSeparator, start) - start);
}

}  // namespace

TextTable::Opening TextTable::OUVRE_TEXTES(const std::string& path) {
    file_.close();
    file_.clear();
    open_ = false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Opening::Missing;
    file_.open(path, std::ios::in | std::ios::binary);
    open_ = file_.is_open();
    return open_ ? Opening::Opened : Opening::Missing;
}

bool TextTable::isOpen() const { return open_; }

std::string TextTable::LIT_ENREG(int16_t record) const {
    if (!open_) return "-?-";
    const auto bytes = read_record(file_, record);
    return bytes ? cp1252_to_utf8(clean(*bytes)) : "???";
}

std::string TextTable::TEXTE(int16_t record, int16_t field) const {
    if (field <= 0) return "";
    if (!open_) return field == 1 ? "-?-" : "???";
    const auto bytes = read_record(file_, record);
    if (!bytes) return "???";
    const auto text = field_of(clean(*bytes), field);
    return text ? cp1252_to_utf8(*text) : "???";
}

double TextTable::number(int16_t record, int16_t field) const { return decimal_value(TEXTE(record, field)); }

}  // namespace kalven
