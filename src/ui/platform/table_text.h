// Texts of the interface table as Qt strings, for captions, labels and messages.
#pragma once

#include <QString>

namespace kalven {

class TextTable;

// TEXTE(record, field) of the table, as a QString.
QString table_text(const TextTable& texts, int record, int field);

}  // namespace kalven
