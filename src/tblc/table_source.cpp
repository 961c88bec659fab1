/*
 * Compiles a UTF-8 table source into the fixed records the text table reads. Empty lines and "#"
 * lines are skipped, and "NUMBER<tab>TEXT" defines one record through add_record. A "@block FIRST
 * LAST" … "@end" run joins its lines with blanks, and split_block spreads the text over records
 * FIRST to LAST. Each problem is collected in errors with its line, and table_bytes then lays the
 * records out.
 */
#include "tblc/table_source.h"

#include "core/text/cp1252.h"

#include <sstream>

namespace kalven::tblc {
namespace {

struct Block {
    int first = 0;
    int last = 0;
    int line = 0;
    std::string text;  // Windows-1252
};

std::string where(int line, int record) {
    return "line " + std::to_string(line) + ", record " + std::to_string(record) + ": ";
}

// Splits a block's text into records, breaking before a blank so that the
// trailing-blank trimming of the reader never eats a word separator.
void split_block(const Block& b, Compiled& out) {
    std::size_t pos = 0;
    for (int r = b.first; r <= b.last; ++r) {
        // When more text follows, the piece is cut at its last blank, which opens the next record:
        // with 10-byte records, "aaaa bbbbbb cc" gives "aaaa" and " bbbbbb cc". Once the text is
        // used up, the remaining records are defined empty.
        std::string piece = b.text.substr(pos, kRecordLength);
        if (pos + piece.size() < b.text.size()) {
            const auto cut = piece.find_last_of(' ');
            // No blank, or only one at the start, means a single word fills the record; the rest
            // of the block is then left undefined.
            if (cut == std::string::npos || cut == 0) {
                out.errors.push_back(where(b.line, r) + "a word longer than a record");
                return;
            }
            piece.resize(cut);
        }
        pos += piece.size();
        if (out.records.count(r)) out.errors.push_back(where(b.line, r) + "record defined twice");
        out.records[r] = piece;
    }
    if (pos < b.text.size()) out.errors.push_back(where(b.line, b.last) + "block text does not fit its records");
}

void add_record(int line, const std::string& number, const std::string& utf8, Compiled& out) {
    int r = 0;
    try {
        // std::stoi reads the leading digits, so "12x" is taken as 12; text with no number, or a
        // number out of int range, throws.
        r = std::stoi(number);
    } catch (...) {
        out.errors.push_back("line " + std::to_string(line) + ": bad record number '" + number + "'");
        return;
    }
    const auto bytes = utf8_to_cp1252(utf8);
    if (r < 1) out.errors.push_back(where(line, r) + "record numbers start at 1");
    else if (!bytes) out.errors.push_back(where(line, r) + "character missing from Windows-1252");
    else if (bytes->size() > kRecordLength) out.errors.push_back(where(line, r) + "longer than 80 bytes (" + std::to_string(bytes->size()) + ")");
    else if (out.records.count(r)) out.errors.push_back(where(line, r) + "record defined twice");
    else out.records[r] = *bytes;
}

}  // namespace

Compiled compile_source(const std::string& utf8_source) {
    Compiled out;
    std::istringstream in(utf8_source);
    std::string line;
    int n = 0;
    bool inBlock = false;
    Block block;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inBlock) {
            if (line == "@end") {
                split_block(block, out);
                inBlock = false;
                continue;
            }
            const auto bytes = utf8_to_cp1252(line);
            // The field separator is refused because it would split the block's text into fields
            // when read.
            if (!bytes) out.errors.push_back(where(n, block.first) + "character missing from Windows-1252");
            else if (bytes->find('\xAC') != std::string::npos) out.errors.push_back(where(n, block.first) + "field separator inside a block");
            else block.text += (block.text.empty() ? "" : " ") + *bytes;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("@block", 0) == 0) {
            std::istringstream words(line.substr(6));
            block = Block{};
            block.line = n;
            // After a bad range the block is still entered, so its lines are consumed up to @end
            // instead of read as records.
            if (!(words >> block.first >> block.last) || block.first < 1 || block.last < block.first)
                out.errors.push_back("line " + std::to_string(n) + ": bad block range");
            inBlock = true;
            continue;
        }
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            out.errors.push_back("line " + std::to_string(n) + ": no tab after the record number");
            continue;
        }
        add_record(n, line.substr(0, tab), line.substr(tab + 1), out);
    }
    if (inBlock) out.errors.push_back("line " + std::to_string(block.line) + ": block without @end");
    return out;
}

std::string table_bytes(const Records& records) {
    if (records.empty()) return {};
    // The last entry holds the highest record number and so gives the file length; gaps and the
    // tail of each short record stay blank, which the reader trims.
    const int last = records.rbegin()->first;
    std::string bytes(static_cast<std::size_t>(last) * kRecordLength, ' ');
    for (const auto& [r, text] : records)
        bytes.replace(static_cast<std::size_t>(r - 1) * kRecordLength, text.size(), text);
    return bytes;
}

}  // namespace kalven::tblc
