/*
 * SCS retention and cumulative runoff for the loss method and its table, plus the readout shown
 * beside the editor's SCS boxes.
 */
#include "core/runoff/scs_runoff.h"

#include <algorithm>

namespace kalven {

float scs_retention_mm(float curve_number) {
    // Avoids dividing by zero; with so large an S the runoff is practically 0.
    if (curve_number == 0.0f) return 1e10f;
    return (25400.0f - 254.0f * curve_number) / curve_number;
}

float scs_cumulative_runoff_mm(float rain_mm, float initial_loss_mm, float retention_mm) {
    if (rain_mm <= initial_loss_mm) return 0.0f;
    const float excess = rain_mm - initial_loss_mm;
    // Example: P 30, Ia 10 and S 63.5 (CN 80) give 400 / 83.5 ≈ 4.79 mm.
    return excess * excess / (excess + retention_mm);
}

ScsBoxReadout scs_box_readout(double curve_number, double initial_loss_mm) {
    if (curve_number > 0.0) {
        // The box never holds more than 99.99; the bound keeps S above 0 all the same.
        const double cn = std::min(curve_number, 99.99);
        const double retention = (25400.0 - 254.0 * cn) / cn;
        return {retention, initial_loss_mm / retention};
    }
    return {std::nullopt, initial_loss_mm / 1e11};
}

}  // namespace kalven
