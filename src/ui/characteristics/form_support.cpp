/*
 * Helpers that both characteristics windows share: they read and show box numbers, make bold
 * headings, let Enter trigger Apply, and warn about slopes. None of them keeps state; each call
 * works only on the objects and values it is given.
 */
#include "ui/characteristics/form_support.h"

#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "core/text/text_table.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalven {

namespace {

constexpr TextRef kSlopeWarningTitle{77, 1};
// The slope warning: each piece is followed by its slope.
constexpr TextRef kWatercourseSlopePiece{77, 2};
constexpr TextRef kAfterWatercourseSlopePiece{77, 3};
constexpr TextRef kCatchmentSlopePiece{78, 1};
constexpr TextRef kAfterCatchmentSlopePiece{78, 2};

}  // namespace

// The decimal reader's double is narrowed to float, the type the state's fields use for
// comparison.
float boxValue(const QLineEdit* box) { return float(decimal_value(box->text().toStdString())); }

QString plain(float v) { return QString::fromStdString(plain_number(v)); }

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    // The label's own font is copied before bolding, so it keeps the inherited family and size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void applyOnEnter(std::initializer_list<QLineEdit*> boxes, QPushButton* apply) {
    for (QLineEdit* box : boxes) {
        // The connection uses apply as its context, so it ends when the button is destroyed.
        QObject::connect(box, &QLineEdit::returnPressed, apply, [apply] {
            if (apply->isEnabled()) apply->click();
        });
    }
}

void warnIfRiverSteeper(const TextTable& texts, Services& services, float penteB, float penteR) {
    // Equal slopes give no warning. Example: a basin slope of 1.5 and a river slope of 2 produce
    // the warning.
    if (!(penteB < penteR)) return;
    const auto t = [&](TextRef ref) { return table_text(texts, ref); };
    // trimmed drops any blanks around the number text so that the pieces join as written.
    const QString message = t(kWatercourseSlopePiece) + plain(penteR).trimmed() + t(kAfterWatercourseSlopePiece) +
                            t(kCatchmentSlopePiece) + plain(penteB).trimmed() + t(kAfterCatchmentSlopePiece);
    services.message(message, t(kSlopeWarningTitle), MessageIcon::Exclamation);
}

}  // namespace kalven
