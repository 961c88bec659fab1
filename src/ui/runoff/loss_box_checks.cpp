#include "ui/runoff/loss_box_checks.h"

#include "core/runoff/loss_parameters.h"
#include "core/runoff/scs_runoff.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"

namespace kalven {

std::optional<QString> corrected_box_text(int box, const QString& text, float scale_top_mm_h) {
    const double value = decimal_value(text.toStdString());
    if (value < 0.0) return QString("0");
    if ((box == PHI_LEVEL || box == MW_PHI_LEVEL) && value > scale_top_mm_h) {
        return QString::fromStdString(format_number(scale_top_mm_h, "0"));
    }
    if ((box == W_LOST_SHARE || box == MW_LOST_SHARE) && value > 100.0) return QString("100");
    if (box == SCS_CURVE_NUMBER && value >= 100.0) {
        return QString::fromStdString(format_number(CN_MAX, "0.00"));
    }
    return std::nullopt;
}

}  // namespace kalven
