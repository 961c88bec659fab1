#include "ui/platform/comment_box.h"

namespace kalven {

void keep_comment(const QString& shown, std::string& stored, bool& changed) {
    QString before = QString::fromStdString(stored);
    before.replace("\r\n", "\n");
    if (shown == before) return;
    stored = shown.toStdString();
    changed = true;
}

}  // namespace kalven
