// Reading the JSON descriptions: the file itself and typed values with messages that name where they stand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kalven::cli {

using Json = nlohmann::json;

// The parsed file; a missing, unreadable or malformed file is a Failure naming it (and, when
// malformed, the byte where parsing stopped).
Json read_json_file(const std::string& path);

// A value and where it stands, for messages such as "desc.json: subbasins[1].pente_b: ...".
struct JsonValue {
    const Json& value;
    std::string where;

    JsonValue operator[](std::string_view key) const;  // the member; must exist
    JsonValue operator[](std::size_t index) const;     // the element; must exist
    bool has(std::string_view key) const;

    // A Failure "where: message".
    [[noreturn]] void fail(const std::string& message) const;

    // Each a Failure unless the value has that type.
    void require_object(std::initializer_list<std::string_view> allowed_keys) const;
    std::size_t array_size(std::size_t min, std::size_t max) const;
    double number() const;
    double number_in(double low, double high) const;  // low <= v <= high
    float as_float() const;                           // rounded to single precision
    float float_open(float low, float high) const;    // low < float(v) < high
    float float_in(float low, float high) const;      // low <= float(v) <= high
    float float_at_least(float low) const;            // low <= float(v)
    int64_t whole_in(int64_t low, int64_t high) const;
    bool boolean() const;
    std::string string() const;
};

}  // namespace kalven::cli
