// The texts of a length, an area and a velocity with their units: FMT_LONG, FMT_SURF and the velocity label.
#pragma once

#include <string>

#include "core/text/text_table.h"

namespace kalven {

// A length in metres: from 1000 m on in kilometres with two decimals
// ("### ##0.00" and text 71/9), below in whole metres ("# ##0" and text 71/6).
std::string FMT_LONG(const TextTable& texts, double metres);

// An area in square metres: from 1 000 000 m2 on in square kilometres with two
// decimals ("### ##0.00" and text 71/8), below in whole square metres
// ("### ##0" and text 71/2).
std::string FMT_SURF(const TextTable& texts, double square_metres);

// The velocity label: text 72/1, the velocity (m/s) as "##0.0" from 1 m/s on
// and "0.00" below, text 72/2.
std::string velocity_label(const TextTable& texts, float metres_per_second);

}  // namespace kalven
