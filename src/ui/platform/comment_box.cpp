/*
 * Raises changed only when the shown text differs from the stored one, which it then replaces.
 */
#include "ui/platform/comment_box.h"

namespace kalven {

void keep_comment(const QString& shown, std::string& stored, bool& changed) {
    if (shown == QString::fromStdString(stored)) return;
    stored = shown.toStdString();
    changed = true;
}

}  // namespace kalven
