// The interface text table: fixed 80-byte Windows-1252 records looked up by record and field.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace kalven {

// A field of a record of the table (both from 1), named where a window or a routine reads it.
struct TextRef {
    int16_t record;
    int16_t field;

    // The same record, n fields further on: one of a run of fields read by index.
    constexpr TextRef plusField(int n) const { return {record, static_cast<int16_t>(field + n)}; }
    // The same field, n records further on: one of a run of records read by index.
    constexpr TextRef plusRecord(int n) const { return {static_cast<int16_t>(record + n), field}; }
};

// Texts come back in UTF-8; the marks are applied to the Windows-1252 bytes first.
// Every lookup reads its record from the file afresh; nothing is cached.
class TextTable {
public:
    enum class Opening { Opened, Missing };

    // OUVRE_TEXTES: opens the table at path, closing any table opened before.
    // Missing means no table is open now; the caller reports it (two beeps and a message).
    Opening OUVRE_TEXTES(const std::string& path);

    bool isOpen() const;

    // LIT_ENREG: the cleaned text of one record; "-?-" with no table open, "???"
    // for a record below 1 or one not wholly in the file.
    std::string LIT_ENREG(int16_t record) const;

    // TEXTE: field F (from 1) of record R; "???" when missing, "" for F <= 0.
    std::string TEXTE(int16_t record, int16_t field) const;
    std::string TEXTE(TextRef ref) const { return TEXTE(ref.record, ref.field); }

    // The number that starts TEXTE(record, field), read by the decimal reader (0 when none).
    double number(int16_t record, int16_t field) const;

private:
    mutable std::ifstream file_;
    bool open_ = false;
};

}  // namespace kalven
