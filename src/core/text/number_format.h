// Number texts: the plain shortest form and the picture formats ("0.00", "# ##0", "0000e-00", ...).
#pragma once

#include <string>
#include <string_view>

namespace kalven {

// Shortest decimal form of a float32 that reads back the same, preceded by a
// blank when not negative.
std::string plain_number(float value);

// Formats value with one of the system's pictures; a blank in "# ##0", "### ##0"
// and "### ##0.00" is a literal thousands separator. Halves round to even.
std::string format_number(double value, std::string_view picture);

}  // namespace kalven
