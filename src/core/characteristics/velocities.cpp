#include "core/characteristics/velocities.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalven {

namespace {

// A type read from a damaged file must not index past the 15 coefficients.
std::size_t type_index(int16_t type) { return std::size_t(std::clamp<int>(type, 0, NB_TYPES - 1)); }

}  // namespace

float V_BASSIN(const ProjectState& s, int i) {
    const BasinRecord& bv = s.BV[std::size_t(i)];
    const double a = s.COEF_COUV[type_index(bv.TYPE_COUV)];
    return float(std::exp(a + 0.5 * std::log(double(bv.PENTE_B))));
}

float V_LIT(const ProjectState& s, int i) {
    const BasinRecord& bv = s.BV[std::size_t(i)];
    const double c = s.COEF_LIT[type_index(bv.TYPE_LIT)];
    return float(c * std::sqrt(double(bv.PENTE_R) * 0.5 * 0.01));
}

}  // namespace kalven
