/*
 * Turns travel times into isochrone band numbers and band cell counts into time-area discharges,
 * both scaled by UNITE and the longest time.
 */
#include "core/geometry/isochrones.h"

#include <cmath>

namespace kalven {

int isochrone_band(float t, float unite, int32_t longestTime) {
    if (longestTime == 0) return -1;
    const float scaled = unite * t * 10.0f;
    const double band = std::floor(double(scaled) / double(longestTime));
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(band >= 0.0 && band <= 10.0)) return -1;
    return int(band);
}

double time_area_discharge(int32_t cells, float unite, int32_t longestTime) {
    if (longestTime == 0) return 0.0;
    const float area = float(cells * 4) * unite;  // grid units x metres
    return double(unite * area * 10.0f) / double(longestTime);
}

}  // namespace kalven
