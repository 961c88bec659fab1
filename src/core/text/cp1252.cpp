/*
 * Converts between Windows-1252 and UTF-8 one character at a time. Bytes below 0x80 and from 0xA0
 * up map to the same code point, while 0x80..0x9F go through kHigh in both directions. Decoding
 * never fails; strict encoding stops at the first bad input, and lossy encoding writes '?'
 * instead.
 */
#include "core/text/cp1252.h"

#include <array>
#include <cstdint>

namespace kalven {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes at most suffice, because every code point passed here comes from a byte, from kHigh,
// or is U+FFFD.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<char> to_byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at pos; nothing when it is malformed.
std::optional<char32_t> next_code_point(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<uint8_t>(s[pos]);
    // The lead byte sets the length: 0xC3 has top bits 110, so two bytes. A lone continuation
    // byte, or any byte from 0xF8 up, gives 0.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > s.size()) return std::nullopt;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<uint8_t>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // pos moves only on success; a malformed sequence leaves it for the caller to step past.
    pos += len;
    return cp;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        char32_t cp = b;
        // Byte 0xE9 stays U+00E9 and becomes the two bytes 0xC3 0xA9.
        if (b >= 0x80 && b < 0xA0) cp = kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD;
        append_utf8(out, cp);
    }
    return out;
}

std::optional<std::string> utf8_to_cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = next_code_point(text, pos);
        if (!cp) return std::nullopt;
        const auto byte = to_byte(*cp);
        if (!byte) return std::nullopt;
        out += *byte;
    }
    return out;
}

std::string utf8_to_cp1252_lossy(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = next_code_point(text, pos);
        if (!cp) {
            ++pos;
            out += '?';
            continue;
        }
        // A well-formed character outside Windows-1252, such as any four-byte one, also becomes
        // '?'.
        out += to_byte(*cp).value_or('?');
    }
    return out;
}

}  // namespace kalven
