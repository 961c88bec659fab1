// A catchment or rain file as JSON: every header field and every array element as the reader finds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/catchment_builder.h"

namespace kalven::cli {

// Recognises the file by its signature and reads it with the program's checks; a Failure when it
// is missing, of another kind, truncated or holds values the program refuses.
// A catchment whose outline lies beyond the plane of the settings is dumped all the same, with a
// warning naming the plane it needs.
struct PlaneSetting {
    int16_t dim = 0;  // D_DIMSURF, grid units
    std::string settings_file;
};
nlohmann::ordered_json dump_file(const std::string& path, const std::optional<PlaneSetting>& plane = std::nullopt,
                                 const Warn& warn = {});

}  // namespace kalven::cli
