/*
 * Looks up a table text with TEXTE and converts it to a QString for the widgets.
 */
#include "ui/platform/table_text.h"

namespace kalven {

QString table_text(const TextTable& texts, TextRef ref) { return QString::fromStdString(texts.TEXTE(ref)); }

}  // namespace kalven
