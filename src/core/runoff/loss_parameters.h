// The loss-method parameters: their slots, valid ranges and conversions between stored and shown values.
#pragma once

#include <cstdint>
#include <span>

#include "core/runoff/losses.h"
#include "core/state/project_state.h"

namespace kalven {

// Slots of PARAM_PERTE (and boxes T_VAL of the editor). Levels and initial losses
// are stored in per-cent units of the scale (initial losses per step), shares as
// the lost per cent, the curve number as it is.
enum LossSlot : int {
    kPhiLevel = 0,        // shown in mm/h
    kWLostShare = 1,      // shown as per cent of net rain in the raw rain
    kMwInitialLoss = 2,   // shown in mm
    kMwPhiLevel = 3,      // shown in mm/h
    kMwLostShare = 4,     // shown as per cent of net rain in what remains
    kScsInitialLoss = 5,  // shown in mm
    kScsCurveNumber = 6,  // shown as it is
};

// The slots a method uses, in box order.
std::span<const int> loss_slots(LossMethod method);

// The stored parameter of a slot read within the range the editor keeps it in:
// levels and initial losses at least 0, shares 0..100, curve numbers 0..99.99;
// a value that is not a number reads as 0.
float loss_parameter(const ProjectState& state, int slot);

// The value to store for what a box shows, with the scale and step current now;
// 0 when the scale factor or the step is 0.
float stored_loss_parameter(const ProjectState& state, int slot, double shown);

// The value a box shows for a stored parameter, with the scale and step current now.
float shown_loss_parameter(const ProjectState& state, int slot, float stored);

}  // namespace kalven
