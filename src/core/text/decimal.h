// The locale-independent decimal reader and the half-to-even integer conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalven {

// Skips blanks, takes "." as the decimal point, stops at the first character that
// cannot continue the number; 0 when no number starts the text.
double decimal_value(std::string_view text);

// Nearest integer, halves to even, saturated to the type's range.
int16_t round_int16(double value);
int32_t round_int32(double value);

// Nearest integer, halves to even; nothing when the value does not fit.
std::optional<int16_t> checked_int16(double value);
std::optional<int32_t> checked_int32(double value);

}  // namespace kalven
