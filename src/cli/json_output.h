// JSON text for people and scripts alike: nested containers indented, flat ones on one line.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kalven::cli {

// An array or object holding only numbers, strings, booleans and nulls is written on one line
// ("[0.0, 13.588107, 27.176214]", "{"x": 10, "y": 10}"); any other one puts each member on its
// own line, indented by one blank per level. Ends with a newline.
std::string json_text(const nlohmann::ordered_json& value);

}  // namespace kalven::cli
