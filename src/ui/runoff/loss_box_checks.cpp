/*
 * Checks the typed text of one loss-parameter box against that box's limits and returns the
 * replacement text, or nothing when the value may stand.
 */
#include "ui/runoff/loss_box_checks.h"

#include "core/runoff/loss_parameters.h"
#include "core/runoff/scs_runoff.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"

namespace kalven {

std::optional<QString> corrected_box_text(int box, const QString& text, float scale_top_mm_h) {
    const double value = decimal_value(text.toStdString());
    // A negative value in any box becomes 0 before any upper limit is checked.
    if (value < 0.0) return QString("0");
    if ((box == kPhiLevel || box == kMwPhiLevel) && value > scale_top_mm_h) {
        return QString::fromStdString(format_number(scale_top_mm_h, "0"));
    }
    if ((box == kWLostShare || box == kMwLostShare) && value > 100.0) return QString("100");
    if (box == kScsCurveNumber && value >= 100.0) {
        // A curve number of 100 or more is replaced by kCurveNumberMax, written with two decimals.
        return QString::fromStdString(format_number(kCurveNumberMax, "0.00"));
    }
    return std::nullopt;
}

}  // namespace kalven
