/*
 * Rebuilds the SCS computation step by step for the table window from the current scale, step and
 * SCS parameters, beside the net rain stored in P_NETTE, whatever method filled it.
 */
#include "core/runoff/scs_table.h"

#include "core/runoff/loss_parameters.h"
#include "core/runoff/rain_units.h"
#include "core/runoff/scs_runoff.h"

namespace kalven {

std::array<ScsTableRow, NB_PAS_PLUIE> scs_table_rows(const ProjectState& state) {
    const float factor = mm_h_per_unit(state);
    const float f = depth_per_unit_mm(factor, rain_step_s(state));  // mm per unit and step
    // The initial loss is stored in units, so the depth of one unit per step turns it into mm.
    const float initial_mm = loss_parameter(state, kScsInitialLoss) * f;
    const float retention_mm = scs_retention_mm(loss_parameter(state, kScsCurveNumber));
    std::array<ScsTableRow, NB_PAS_PLUIE> rows{};
    float rain_mm = 0.0f;
    float runoff_before_mm = 0.0f;
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        // Rows are numbered from 0 while the rain steps run 1..20.
        ScsTableRow& row = rows[k - 1];
        row.step = k;
        row.raw_mm_h = static_cast<float>(state.P_BRUTE[k]) * factor;
        row.raw_mm = static_cast<float>(state.P_BRUTE[k]) * f;
        rain_mm += row.raw_mm;
        row.cumulative_mm = rain_mm;
        row.cumulative_runoff_mm = scs_cumulative_runoff_mm(rain_mm, initial_mm, retention_mm);
        // As in scs_losses, the step's runoff is the difference of exact cumulative Q, but here it
        // stays unrounded.
        row.step_runoff_mm = row.cumulative_runoff_mm - runoff_before_mm;
        runoff_before_mm = row.cumulative_runoff_mm;
        row.net_mm_h = static_cast<float>(state.P_NETTE[k]) * factor;
    }
    return rows;
}

}  // namespace kalven
