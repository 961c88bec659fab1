/*
 * Maps each loss method to its parameter slots in PARAM_PERTE and converts between stored and
 * shown values by slot kind. Shares are complements of 100, levels scale by mm_h_per_unit, and
 * initial losses scale by the rain step as well.
 */
#include "core/runoff/loss_parameters.h"

#include <array>
#include <limits>

#include "core/runoff/rain_units.h"
#include "core/runoff/scs_runoff.h"

namespace kalven {

namespace {

constexpr std::array<int, 1> kPhiSlots = {kPhiLevel};
constexpr std::array<int, 1> kWSlots = {kWLostShare};
constexpr std::array<int, 3> kModifiedWSlots = {kMwInitialLoss, kMwPhiLevel, kMwLostShare};
constexpr std::array<int, 2> kScsSlots = {kScsInitialLoss, kScsCurveNumber};

bool is_level(int slot) { return slot == kPhiLevel || slot == kMwPhiLevel; }
bool is_share(int slot) { return slot == kWLostShare || slot == kMwLostShare; }
bool is_initial_loss(int slot) { return slot == kMwInitialLoss || slot == kScsInitialLoss; }

// NaN goes to the lower bound.
float bounded(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

}  // namespace

std::span<const int> loss_slots(LossMethod method) {
    switch (method) {
        case LossMethod::Phi: return kPhiSlots;
        case LossMethod::W: return kWSlots;
        case LossMethod::ModifiedW: return kModifiedWSlots;
        case LossMethod::Scs: return kScsSlots;
    }
    return {};
}

float loss_parameter(const ProjectState& state, int slot) {
    // Out-of-range slots read 0; every value is clamped to be nonnegative, shares to at most 100
    // and the curve number to at most kCurveNumberMax.
    if (slot < 0 || slot >= static_cast<int>(state.PARAM_PERTE.size())) return 0.0f;
    const float value = state.PARAM_PERTE[slot];
    if (is_share(slot)) return bounded(value, 0.0f, 100.0f);
    if (slot == kScsCurveNumber) return bounded(value, 0.0f, kCurveNumberMax);
    return bounded(value, 0.0f, std::numeric_limits<float>::max());
}

float stored_loss_parameter(const ProjectState& state, int slot, double shown) {
    const double factor = mm_h_per_unit(state);
    const double step_s = rain_step_s(state);
    // A shown 30 is stored as 70.
    if (is_share(slot)) return static_cast<float>(100.0 - shown);
    if (slot == kScsCurveNumber) return static_cast<float>(shown);
    // A zero factor, or a zero rain step for an initial loss, gives 0 instead of a division by
    // zero.
    if (factor <= 0.0 || (is_initial_loss(slot) && step_s <= 0.0)) return 0.0f;
    if (is_level(slot)) return static_cast<float>(shown / factor);
    // For an initial loss with factor 1 and a 600 s step, a shown 5 is stored as 5 * 3600 / 600 =
    // 30.
    return static_cast<float>(shown / factor * 3600.0 / step_s);
}

float shown_loss_parameter(const ProjectState& state, int slot, float stored) {
    const float factor = mm_h_per_unit(state);
    if (is_share(slot)) return 100.0f - stored;
    if (is_level(slot)) return stored * factor;
    if (is_initial_loss(slot)) {
        // The inverse of the stored form: 30 * 1 * 600 / 3600 gives back 5.
        return static_cast<float>(static_cast<double>(stored * factor) * rain_step_s(state) / 3600.0);
    }
    return stored;
}

}  // namespace kalven
