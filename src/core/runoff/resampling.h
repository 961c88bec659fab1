// Unit hydrographs brought to the hydrograph step: S-curve, interpolation, trimming and scaling to 1 mm.
#pragma once

#include <cstdint>
#include <vector>

#include "core/state/project_state.h"

namespace kalven {

// COURBE_S: the running sum of a unit hydrograph, same indices.
std::vector<float> COURBE_S(const std::vector<float>& unit_hydrograph);

// The value at time x (s) of ordinates at step du (s), each first rounded to a
// whole number: linear on ((j-1) du, j du], 0 at time 0, the last ordinate repeated
// beyond the end. Evaluates x = i * dg for i = 1..last into out(1..last); out(0) = 0.
void interpolate_ordinates(const std::vector<float>& ordinates, int32_t du, int32_t dg, std::vector<float>& out);

// HU_INTERP: CONV_BV (alone) or CONV_SB, already sized, by plain interpolation of
// HU_BV or HU_SB at every multiple of dg (s).
void HU_INTERP(ProjectState& state, bool alone, int32_t du, int32_t dg);

// HU_COURBE_S: the response at step dg (s) to 1 mm spread over one rain step of dt (s),
// from an S-curve at step du (s): the S-curve minus itself delayed by one rain step.
std::vector<float> HU_COURBE_S(const std::vector<float>& s_curve, int32_t du, int32_t dg, int32_t dt);

// HU_NORME: trims CONV_BV (alone) or CONV_SB after its last positive ordinate
// (keeping one 0) and scales it so that it carries 1 mm on the whole catchment.
// A kernel with no positive ordinate becomes the single element 0.
void HU_NORME(ProjectState& state, bool alone, int32_t dg);

// HU_PAS_HYD: fills CONV_BV and CONV_SB from HU_BV and HU_SB at the hydrograph step dg (s);
// interpolation when dg is finer than 0.3 of the unit hydrograph's step, else the S-curve.
void HU_PAS_HYD(ProjectState& state, int32_t dg);

}  // namespace kalven
