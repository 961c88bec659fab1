#include "cli/float_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kalven::cli {

namespace {

template <typename T>
std::string shortest(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string float_text(float value) { return shortest(value); }

nlohmann::ordered_json float_json(float value) {
    // JSON has no infinities or NaN; the writer would print null for them anyway.
    if (!std::isfinite(value)) return nullptr;
    const std::string text = float_text(value);
    double nearest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    return nearest;
}

std::string double_text(double value) { return shortest(value); }

}  // namespace kalven::cli
