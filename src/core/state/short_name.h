// NOM_COURT: the short form of a file path shown in the Save items' captions.
#pragma once

#include <string>
#include <string_view>

namespace kalven {

// A path of more than 30 characters becomes its first 8 characters, the
// ellipsis text, then its last 12 characters; a shorter one stays whole.
// Characters are counted in the UTF-8 text, not in bytes.
std::string NOM_COURT(std::string_view path, std::string_view ellipsis);

}  // namespace kalven
