// A catchment or rain file as JSON: every header field and every array element as the reader finds them.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kalven::cli {

// Recognises the file by its signature and reads it with the program's checks; a Failure when it
// is missing, of another kind, truncated or holds values the program refuses.
nlohmann::ordered_json dump_file(const std::string& path);

}  // namespace kalven::cli
