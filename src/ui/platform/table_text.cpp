#include "ui/platform/table_text.h"

#include "core/text/text_table.h"

#include <cstdint>

namespace kalven {

QString table_text(const TextTable& texts, int record, int field) {
    return QString::fromStdString(texts.TEXTE(static_cast<int16_t>(record), static_cast<int16_t>(field)));
}

}  // namespace kalven
