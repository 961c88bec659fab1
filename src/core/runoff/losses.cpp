#include "core/runoff/losses.h"

#include <algorithm>
#include <cmath>

#include "core/runoff/loss_parameters.h"
#include "core/runoff/rain_units.h"
#include "core/runoff/scs_runoff.h"

namespace kalven {

namespace {

constexpr int16_t kMaxRain = 100;  // per cent of the scale

// nint: nearest whole number, halves to even. Every argument stays within a few
// hundred units once the inputs are in range; the bounds only guard the conversion.
int16_t nint(float value) {
    const float rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0f)) return -32768;
    return rounded > 32767.0f ? int16_t{32767} : static_cast<int16_t>(rounded);
}

// The initial loss of one step (units): takes what remains of it, carried as a real.
int16_t take_initial_loss(int16_t rain, float& remaining) {
    if (static_cast<float>(rain) >= remaining) {
        const int16_t loss = nint(remaining);
        remaining = 0.0f;
        return loss;
    }
    remaining -= static_cast<float>(rain);
    return rain;
}

void phi_losses(ProjectState& s) {
    const float level = loss_parameter(s, kPhiLevel);
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        const int16_t r = s.P_BRUTE[k];
        const bool above = static_cast<float>(r) > level;
        s.PERTE_1[k] = above ? nint(level) : r;
        s.P_NETTE[k] = above ? nint(static_cast<float>(r) - level) : int16_t{0};
    }
}

void w_losses(ProjectState& s) {
    const float lost = loss_parameter(s, kWLostShare) / 100.0f;
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        const int16_t r = s.P_BRUTE[k];
        s.PERTE_2[k] = nint(static_cast<float>(r) * lost);
        s.P_NETTE[k] = static_cast<int16_t>(r - s.PERTE_2[k]);
    }
}

// Initial loss, then a constant infiltration, then a share of what remains.
void modified_w_losses(ProjectState& s) {
    float remaining = loss_parameter(s, kMwInitialLoss);
    const float level = loss_parameter(s, kMwPhiLevel);
    const float lost = loss_parameter(s, kMwLostShare) / 100.0f;
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        const int16_t r = s.P_BRUTE[k];
        s.PERTE_3[k] = take_initial_loss(r, remaining);
        auto left = static_cast<int16_t>(r - s.PERTE_3[k]);
        if (static_cast<float>(left) > level) {
            s.PERTE_1[k] = nint(level);
            left = nint(static_cast<float>(left) - level);
        } else if (left > 0) {
            s.PERTE_1[k] = left;
            left = 0;
        }
        s.PERTE_2[k] = nint(static_cast<float>(left) * lost);
        s.P_NETTE[k] = static_cast<int16_t>(left - s.PERTE_2[k]);
    }
}

// Net rain of each step from the exact cumulative runoff, so that a step's
// rounding is not carried into the next one.
void scs_losses(ProjectState& s) {
    const float f = depth_per_unit_mm(mm_h_per_unit(s), rain_step_s(s));  // mm per unit and step
    float remaining = loss_parameter(s, kScsInitialLoss);
    const float initial_mm = remaining * f;
    const float retention_mm = scs_retention_mm(loss_parameter(s, kScsCurveNumber));
    float rain_mm = 0.0f;
    float runoff_before_mm = 0.0f;
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        const int16_t r = s.P_BRUTE[k];
        s.PERTE_3[k] = take_initial_loss(r, remaining);
        const auto left = static_cast<int16_t>(r - s.PERTE_3[k]);
        rain_mm += static_cast<float>(r) * f;
        const float runoff_mm = scs_cumulative_runoff_mm(rain_mm, initial_mm, retention_mm);
        // A step of no length holds no rain to run off.
        s.P_NETTE[k] = f > 0.0f ? nint((runoff_mm - runoff_before_mm) / f) : int16_t{0};
        runoff_before_mm = runoff_mm;
        s.PERTE_1[k] = static_cast<int16_t>(left - s.P_NETTE[k]);
    }
}

int16_t sum_of_steps(const std::array<int16_t, NB_PAS_PLUIE + 1>& values) {
    int total = 0;
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) total += values[k];
    return static_cast<int16_t>(total);
}

}  // namespace

void PLUIE_NETTE(ProjectState& s) {
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        s.P_BRUTE[k] = std::clamp<int16_t>(s.P_BRUTE[k], 0, kMaxRain);
        s.PERTE_1[k] = s.PERTE_2[k] = s.PERTE_3[k] = s.P_NETTE[k] = 0;
    }
    switch (static_cast<LossMethod>(s.METH_PERTE)) {
        case LossMethod::Phi: phi_losses(s); break;
        case LossMethod::W: w_losses(s); break;
        case LossMethod::ModifiedW: modified_w_losses(s); break;
        case LossMethod::Scs: scs_losses(s); break;
    }
    s.SOM_P_BRUTE = sum_of_steps(s.P_BRUTE);
    s.SOM_PERTE_1 = sum_of_steps(s.PERTE_1);
    s.SOM_PERTE_2 = sum_of_steps(s.PERTE_2);
    s.SOM_PERTE_3 = sum_of_steps(s.PERTE_3);
    s.SOM_P_NETTE = sum_of_steps(s.P_NETTE);
}

}  // namespace kalven
