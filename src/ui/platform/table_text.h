// Texts of the interface table as Qt strings, for captions, labels and messages.
#pragma once

#include "core/text/text_table.h"

#include <QString>

namespace kalven {

// TEXTE(ref) of the table, as a QString.
QString table_text(const TextTable& texts, TextRef ref);

}  // namespace kalven
