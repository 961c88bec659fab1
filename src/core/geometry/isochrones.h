// The isochrone bands of travel time and the time-area discharge of each band.
#pragma once

#include <array>
#include <cstdint>

namespace kalven {

// Band 0..10 of a travel time t (grid units per m/s) against the longest time T (seconds):
// the whole part of UNITE * t * 10 / T. -1 when T is 0 or the time falls outside the bands,
// which happens with a T left stale by characteristics edited but not applied.
int isochrone_band(float t, float unite, int32_t longestTime);

// Cells counted in each band of an isochrone map.
using BandCounts = std::array<int32_t, 11>;

// The discharge (l/s per mm of rain) of band b's area spread over one tenth of T:
// UNITE * (cells * 4 * UNITE) * 10 / T, i.e. area in m2 over the band width in seconds.
double time_area_discharge(int32_t cells, float unite, int32_t longestTime);

}  // namespace kalven
