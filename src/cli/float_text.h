// Floats as their shortest round-trip decimal text, for JSON and CSV output.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kalven::cli {

// The shortest decimal text that reads back as the same float32 ("0.1", "25.455845", "1e-05").
std::string float_text(float value);

// A JSON number that prints as the shortest text of the float32 value: the double nearest to
// that text, which the JSON writer prints in its own shortest form.
nlohmann::ordered_json float_json(float value);

// A double as its shortest round-trip decimal text.
std::string double_text(double value);

}  // namespace kalven::cli
