// Losses and net rain of the 20 rain steps by the Phi, W, modified W or SCS method.
#pragma once

#include <cstdint>

#include "core/state/project_state.h"

namespace kalven {

// Values of METH_PERTE.
enum class LossMethod : int16_t { Phi = 0, W = 1, ModifiedW = 2, Scs = 3 };

// PLUIE_NETTE: fills PERTE_1, PERTE_2, PERTE_3, P_NETTE and the five sums from
// P_BRUTE, METH_PERTE and PARAM_PERTE; every rain value is a whole number in
// per-cent units of the bar scale. Raw rain outside 0..100 is brought back into
// that range first and parameters outside the editor's ranges are read as their
// nearest bound, so that no value or sum can overflow and every sum matches its array.
void PLUIE_NETTE(ProjectState& state);

}  // namespace kalven
