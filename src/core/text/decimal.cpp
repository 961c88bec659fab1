/*
 * Reads the number at the start of a text the way the input fields write it, and rounds doubles to
 * 16- or 32-bit integers. NumberScanner copies the sign, digits, point and exponent into a compact
 * string with blanks dropped, from_chars converts it, and out_of_range settles the one case
 * from_chars leaves without a value. Text after the number is ignored, and text with no digits
 * reads as 0.
 */
#include "core/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kalven {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Collects the characters of the number that starts the text, blanks dropped
// (so "1 234", as the thousands formats write it, reads back as 1234).
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    std::string scan() {
        std::string out;
        // Blanks are skipped before every character through peek, so "- 1 2 . 5" gives "-12.5".
        if (peek() == '-' || peek() == '+') out += take();
        const std::size_t digits_before = digits(out);
        std::size_t digits_after = 0;
        if (peek() == '.') {
            out += take();
            digits_after = digits(out);
        }
        // A lone sign or point is no number: "-" and "." return empty, while ".5" and "5." are
        // kept.
        if (digits_before + digits_after == 0) return {};
        exponent(out);
        return out;
    }

private:
    char peek() {
        while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    char take() { return text_[pos_++]; }

    std::size_t digits(std::string& out) {
        std::size_t n = 0;
        for (; is_digit(peek()); ++n) out += take();
        return n;
    }

    // An exponent counts only when at least one digit follows "e", "E" or the sign.
    void exponent(std::string& out) {
        if (peek() != 'e' && peek() != 'E') return;
        const std::size_t mark = pos_;
        std::string part(1, take());
        if (peek() == '-' || peek() == '+') part += take();
        if (digits(part) == 0) {
            // Rewinding drops the "e" and its sign, so "2e" and "2e-" read as 2.
            pos_ = mark;
            return;
        }
        out += part;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// from_chars reports a magnitude beyond double without a value; the sign of the
// decimal exponent tells infinity from zero.
double out_of_range(const std::string& number) {
    const bool negative = number[0] == '-';
    const std::size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string::npos) {
        const bool exp_negative = number[e + 1] == '-';
        for (std::size_t i = e + 1; i < number.size(); ++i)
            if (is_digit(number[i]) && exponent < 1'000'000) exponent = exponent * 10 + (number[i] - '0');
        if (exp_negative) exponent = -exponent;
    }
    const std::size_t first = number.find_first_of("123456789");
    const std::size_t point = number.find('.');
    const std::size_t end = std::min({point, e, number.size()});
    if (first != std::string::npos)
        exponent += static_cast<long long>(end) - static_cast<long long>(first) + (first > end ? 1 : 0);
    const double magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

template <typename Int>
std::optional<Int> checked(double value) {
    if (std::isnan(value)) return std::nullopt;
    // nearbyint follows the current rounding mode, which by default sends ties to even: 2.5 gives
    // 2 and 3.5 gives 4.
    const double r = std::nearbyint(value);
    // Infinities fail here as out of range.
    if (r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max()) return std::nullopt;
    return static_cast<Int>(r);
}

template <typename Int>
Int saturated(double value) {
    // NaN gives 0, and anything beyond the type's range, infinities included, is clamped: 40000
    // becomes 32767 for int16.
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r <= std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
    if (r >= std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

}  // namespace

double decimal_value(std::string_view text) {
    std::string number = NumberScanner(text).scan();
    if (number.empty()) return 0.0;
    // from_chars accepts no leading '+', so it is skipped.
    const std::size_t start = number[0] == '+' ? 1 : 0;
    double value = 0.0;
    const auto result = std::from_chars(number.data() + start, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) return out_of_range(number);
    return value;
}

int16_t round_int16(double value) { return saturated<int16_t>(value); }
int32_t round_int32(double value) { return saturated<int32_t>(value); }

std::optional<int16_t> checked_int16(double value) { return checked<int16_t>(value); }
std::optional<int32_t> checked_int32(double value) { return checked<int32_t>(value); }

}  // namespace kalven
