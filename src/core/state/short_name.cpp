/*
 * Shortens a path for display by counting UTF-8 characters through their start offsets, and cuts
 * only at those boundaries.
 */
#include "core/state/short_name.h"

#include <cstddef>
#include <vector>

namespace kalven {

namespace {

constexpr std::size_t kLongestWhole = 30;
constexpr std::size_t kHead = 8;
constexpr std::size_t kTail = 12;

// Bytes of the form 10xxxxxx continue a character; every other byte starts one.
bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset where each character starts.
std::vector<std::size_t> character_starts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!continuation_byte(text[i])) starts.push_back(i);
    return starts;
}

}  // namespace

std::string NOM_COURT(std::string_view path, std::string_view ellipsis) {
    const std::vector<std::size_t> starts = character_starts(path);
    if (starts.size() <= kLongestWhole) return std::string(path);
    // For a 40-character path, starts[8] ends the first 8 characters and starts[28] begins the
    // last 12, so 20 characters remain plus the ellipsis.
    std::string result(path.substr(0, starts[kHead]));
    result += ellipsis;
    result += path.substr(starts[starts.size() - kTail]);
    return result;
}

}  // namespace kalven
