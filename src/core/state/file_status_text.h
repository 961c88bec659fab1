// A file error told in the language of the text table: its phrase, then its names and numbers.
#pragma once

#include "core/state/file_status.h"
#include "core/text/text_table.h"

#include <string>

namespace kalven {

// "Valeur hors limites (BV(0).PENTE_B = 150)"; the phrase alone when there is no detail.
// Not for a wrong signature, which each window tells with its own text.
std::string file_error_text(const FileStatus& status, const TextTable& texts);

}  // namespace kalven
