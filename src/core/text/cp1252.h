// Conversions between Windows-1252 bytes and UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalven {

// Every Windows-1252 byte has a UTF-8 form; the five undefined bytes map to U+FFFD.
std::string cp1252_to_utf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character Windows-1252 lacks.
std::optional<std::string> utf8_to_cp1252(std::string_view text);

// As above, but a character Windows-1252 lacks becomes '?'.
std::string utf8_to_cp1252_lossy(std::string_view text);

}  // namespace kalven
