// Reads a text-table source (UTF-8, one record per line or a block over a range) into 80-byte records.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kalven::tblc {

constexpr std::size_t kRecordLength = 80;

// Record number -> its Windows-1252 bytes, at most 80, not yet padded.
using Records = std::map<int, std::string>;

struct Compiled {
    Records records;
    std::vector<std::string> errors;  // each names its line and record
};

// Source syntax:
//   NNN<TAB>text            one record
//   @block FIRST LAST       the following lines, joined with one blank, are split
//   ...                     at word boundaries over records FIRST..LAST; every
//   @end                    continuation record starts with the blank that joins it
//   # comment               ignored, as are empty lines outside blocks
Compiled compile_source(const std::string& utf8_source);

// The table file: record R at offset (R - 1) * 80, blank-padded, gaps blank.
std::string table_bytes(const Records& records);

}  // namespace kalven::tblc
