// The SCS curve-number relations shared by the loss method, its table and its parameter boxes.
#pragma once

#include <optional>

namespace kalven {

// Highest curve number the editor accepts; 100 would mean no retention at all.
inline constexpr float kCurveNumberMax = 99.99f;

// Potential retention S in mm of a curve number; 1E+10 mm (no runoff) for CN 0.
float scs_retention_mm(float curve_number);

// Cumulative runoff Q (mm) of a cumulative rain P (mm) with initial loss Ia (mm)
// and retention S (mm): 0 while P <= Ia, else (P - Ia)^2 / (P - Ia + S).
float scs_cumulative_runoff_mm(float rain_mm, float initial_loss_mm, float retention_mm);

// What the editor shows beside its SCS boxes while the student types.
struct ScsBoxReadout {
    std::optional<double> retention_mm;  // S; none for a curve number of 0 or less
    double initial_loss_in_s;            // Ia / S, S being 1E+11 mm when it has no value
};
ScsBoxReadout scs_box_readout(double curve_number, double initial_loss_mm);

}  // namespace kalven
