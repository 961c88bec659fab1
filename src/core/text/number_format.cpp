/*
 * Turns numbers into display text in two ways. plain_number gives the shortest float32 text that
 * reads back to the same value: fixed notation in the usual range, scientific outside it.
 * format_number sends non-finite values to not_finite. It sends pictures holding an 'e' or 'E' to
 * format_scientific and all others to format_digits. format_digits parses the picture into a
 * DigitPicture, lets std::to_chars do the rounding, then trims, pads and groups the digits as the
 * picture asks.
 */
#include "core/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kalven {
namespace {

bool is_placeholder(char c) { return c == '0' || c == '#'; }

// A digit picture: literal text around it, integer and decimal placeholders.
// '0' is a digit always shown, '#' a digit shown only when significant; a blank
// among the integer placeholders groups the integer digits by three.
struct DigitPicture {
    std::string prefix, suffix;
    // Count of '0' placeholders before the point; the integer part is padded with zeros up to this
    // width, and '#' adds nothing.
    int forced_integer = 0;
    bool grouped = false;
    bool point = false;
    int decimals = 0;
    // Position of the last '0' after the point; trailing zeros are kept down to this many
    // decimals, so "0.0#" gives decimals 2 and forced_decimals 1.
    int forced_decimals = 0;
};

DigitPicture parse_digits(std::string_view picture) {
    DigitPicture p;
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#.");
    if (first == std::string_view::npos) {
        p.prefix = picture;
        return p;
    }
    p.prefix = picture.substr(0, first);
    p.suffix = picture.substr(last + 1);
    bool in_decimals = false;
    // Only the span from the first to the last of "0#." is scanned, and a blank anywhere in it
    // sets grouped. Example "# ##0.00": forced_integer 1, grouped, point, decimals 2,
    // forced_decimals 2.
    for (const char c : picture.substr(first, last - first + 1)) {
        if (c == '.') {
            p.point = in_decimals = true;
        } else if (in_decimals && is_placeholder(c)) {
            ++p.decimals;
            if (c == '0') p.forced_decimals = p.decimals;
        } else if (c == '0') {
            ++p.forced_integer;
        } else if (c == ' ') {
            p.grouped = true;
        }
    }
    return p;
}

std::string group_by_three(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before each digit that starts a run whose length is a multiple of three, so
        // "1234567" becomes "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

// Checked on the rounded text, so -0.001 with "0.00" shows "0.00" with no minus.
bool all_zero(std::string_view digits) { return digits.find_first_not_of("0.") == std::string_view::npos; }

std::string not_finite(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

std::string format_digits(double value, std::string_view picture) {
    const DigitPicture p = parse_digits(picture);
    // The exact binary value, correctly rounded, ties to even.
    std::string fixed(340 + static_cast<std::size_t>(p.decimals), '\0');
    const auto r = std::to_chars(fixed.data(), fixed.data() + fixed.size(), std::fabs(value),
                                 std::chars_format::fixed, p.decimals);
    fixed.resize(static_cast<std::size_t>(r.ptr - fixed.data()));

    const std::size_t dot = fixed.find('.');
    std::string integer = fixed.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : fixed.substr(dot + 1);
    // With "0.0#", 2.5 is written "2.50" and kept as "2.5", while 2 becomes "2.0".
    while (fraction.size() > static_cast<std::size_t>(p.forced_decimals) && fraction.back() == '0')
        fraction.pop_back();
    // With "#.##", 0.5 keeps an empty integer part and gives ".5"; "0.00" pads it back and gives
    // "0.50".
    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < static_cast<std::size_t>(p.forced_integer))
        integer.insert(0, static_cast<std::size_t>(p.forced_integer) - integer.size(), '0');
    if (p.grouped) integer = group_by_three(integer);

    const bool negative = std::signbit(value) && !all_zero(fixed);
    std::string out = p.prefix + (negative ? "-" : "") + integer;
    // The point is written whenever the picture has one, so 3 with "#.##" gives "3.".
    if (p.point) out += "." + fraction;
    return out + p.suffix;
}

// A scientific picture such as "0000e-00": the mantissa keeps as many integer
// digits as the picture has before "e" (and its decimals after a point); the
// exponent has at least as many digits as zeros follow, and a sign when negative
// ("e-") or always ("e+").
std::string format_scientific(double value, std::string_view picture) {
    const std::size_t e = picture.find_first_of("eE");
    const std::string_view mantissa = picture.substr(0, e);
    std::string_view exponent = picture.substr(e + 1);
    const bool always_sign = !exponent.empty() && exponent[0] == '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    // Only placeholders before the point count as integer digits (at least one), but every
    // character after the point counts as a decimal, and every character after the exponent sign
    // counts as an exponent digit.
    const int integer_digits = std::max(1, static_cast<int>(std::count_if(whole.begin(), whole.end(), is_placeholder)));
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent_digits = static_cast<int>(exponent.size());

    std::string digits(static_cast<std::size_t>(integer_digits + decimals), '0');
    int exp10 = 0;
    // Zero keeps the all-zero digits and exponent 0, so "0000e-00" gives "0000e00".
    if (value != 0.0) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                     integer_digits + decimals - 1);
        const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
        const std::size_t mark = text.find('e');
        digits.clear();
        for (const char c : text.substr(0, mark))
            if (c != '.') digits += c;
        // std::from_chars takes no leading '+', so it is stepped over. The exponent then drops by
        // the extra integer digits: 12345.678 with "0000e-00" gives "1.235e+04", digits "1235" and
        // exp10 1, written "1235e01".
        std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(), exp10);
        exp10 -= integer_digits - 1;
    }
    std::string out = value < 0 ? "-" : "";
    out += digits.substr(0, static_cast<std::size_t>(integer_digits));
    if (point != std::string_view::npos) out += "." + digits.substr(static_cast<std::size_t>(integer_digits));
    out += picture[e];
    if (exp10 < 0) out += '-';
    else if (always_sign) out += '+';
    std::string magnitude = std::to_string(exp10 < 0 ? -exp10 : exp10);
    if (magnitude.size() < static_cast<std::size_t>(exponent_digits))
        magnitude.insert(0, static_cast<std::size_t>(exponent_digits) - magnitude.size(), '0');
    return out + magnitude;
}

}  // namespace

std::string plain_number(float value) {
    if (value == 0.0f) return " 0";
    // Only +inf gets the leading blank; NaN and -inf come back without one.
    if (!std::isfinite(value)) return value > 0 ? " " + not_finite(value) : not_finite(value);
    // Fixed notation in the usual range, so that text boxes show "0.00001" rather
    // than "1e-05"; the decimal reader reads both forms back to the same float.
    const float magnitude = std::fabs(value);
    const auto format = magnitude >= 1e-5f && magnitude < 1e15f ? std::chars_format::fixed
                                                                : std::chars_format::scientific;
    char buf[64];
    // With no precision given, to_chars writes the shortest text that reads back to the same
    // float.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, format);
    const std::string text(buf, r.ptr);
    return value < 0 ? text : " " + text;
}

std::string format_number(double value, std::string_view picture) {
    if (!std::isfinite(value)) return not_finite(value);
    if (picture.find_first_of("eE") != std::string_view::npos) return format_scientific(value, picture);
    return format_digits(value, picture);
}

}  // namespace kalven
