#include "ui/characteristics/form_support.h"

#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "core/text/text_table.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"

#include <QLabel>
#include <QLineEdit>

namespace kalven {

float boxValue(const QLineEdit* box) { return float(decimal_value(box->text().toStdString())); }

QString plain(float v) { return QString::fromStdString(plain_number(v)); }

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void warnIfRiverSteeper(const TextTable& texts, Services& services, float penteB, float penteR) {
    if (!(penteB < penteR)) return;
    const auto t = [&](int r, int f) { return table_text(texts, r, f); };
    const QString message =
        t(77, 2) + plain(penteR).trimmed() + t(77, 3) + t(78, 1) + plain(penteB).trimmed() + t(78, 2);
    services.message(message, t(77, 1), MessageIcon::Exclamation);
}

}  // namespace kalven
