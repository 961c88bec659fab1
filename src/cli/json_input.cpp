/*
 * Reads a JSON description file and checks its values through JsonValue, which pairs a value with
 * a path such as "desc.json: subbasins[1].pente_b". Each type or range check either returns the
 * value or throws a Failure that names that path. read_json_file checks the file's size before
 * reading it and turns parse errors into Failures. Callers start from a root JsonValue whose where
 * ends with ": ", go down with operator[], then call a typed accessor. Both fail and operator[]
 * test for that trailing ": ", so the root must keep it.
 */
#include "cli/json_input.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "cli/failure.h"
#include "cli/float_text.h"

namespace kalven::cli {

namespace {

// A description is a few kilobytes; anything this large is not one.
constexpr std::uintmax_t kMaxDescriptionBytes = 64u << 20;

// file_size runs first, so a missing path fails with the system's message and an oversized file is
// refused before any byte is read; the limit 64 << 20 is 67,108,864 bytes.
std::string read_text(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw Failure(path + ": cannot be read: " + ec.message());
    if (size > kMaxDescriptionBytes) throw Failure(path + ": too large for a description");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a stream that failed to open between the size check and the read.
    if (!in) throw Failure(path + ": cannot be read");
    return text.str();
}

// Names a value's JSON type for messages; any value that is not a number, string, boolean, array
// or object is reported as null.
const char* type_name(const Json& v) {
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "a boolean";
    if (v.is_array()) return "an array";
    if (v.is_object()) return "an object";
    return "null";
}

std::string range_text(double low, double high) { return double_text(low) + " to " + double_text(high); }

}  // namespace

Json read_json_file(const std::string& path) {
    const std::string text = read_text(path);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The parse error's byte offset is reported so a malformed description can be found; any
        // other library exception during parsing is reported as a number too large.
        throw Failure(path + ": malformed JSON at byte " + std::to_string(e.byte));
    } catch (const Json::exception&) {
        throw Failure(path + ": malformed JSON (a number too large)");
    }
}

void JsonValue::fail(const std::string& message) const {
    // The root's where is "desc.json: ", so its trailing ": " is dropped to give "desc.json: must
    // be an object" rather than "desc.json: : must be an object".
    const bool root = where.ends_with(": ");
    throw Failure((root ? where.substr(0, where.size() - 2) : where) + ": " + message);
}

bool JsonValue::has(std::string_view key) const {
    return value.is_object() && value.contains(key);
}

JsonValue JsonValue::operator[](std::string_view key) const {
    // The separator depends on the parent: root "d.json: " with key "outline" gives "d.json:
    // outline", while "d.json: subbasins[1]" with key "pente_b" gives "d.json:
    // subbasins[1].pente_b".
    const std::string name = where + (where.ends_with(": ") ? "" : ".") + std::string(key);
    if (!has(key)) throw Failure(name + ": missing");
    return JsonValue{value.find(key).value(), name};
}

JsonValue JsonValue::operator[](std::size_t index) const {
    // at() throws the library's out_of_range, not a Failure, for an index past the end, so callers
    // call array_size first.
    return JsonValue{value.at(index), where + "[" + std::to_string(index) + "]"};
}

void JsonValue::require_object(std::initializer_list<std::string_view> allowed_keys) const {
    if (!value.is_object()) fail(std::string("must be an object, not ") + type_name(value));
    // Every key the object holds must appear in allowed_keys; a non-object is refused before any
    // key is looked at.
    for (const auto& item : value.items()) {
        if (std::find(allowed_keys.begin(), allowed_keys.end(), item.key()) == allowed_keys.end())
            fail("unknown key \"" + item.key() + "\"");
    }
}

std::size_t JsonValue::array_size(std::size_t min, std::size_t max) const {
    if (!value.is_array()) fail(std::string("must be an array, not ") + type_name(value));
    const std::size_t n = value.size();
    if (n < min || n > max) {
        // When min equals max the message gives one count, as in "must hold 7 elements, not 6".
        fail(min == max ? "must hold " + std::to_string(min) + " elements, not " + std::to_string(n)
                        : "must hold " + std::to_string(min) + " to " + std::to_string(max) +
                              " elements, not " + std::to_string(n));
    }
    return n;
}

double JsonValue::number() const {
    if (!value.is_number()) fail(std::string("must be a number, not ") + type_name(value));
    return value.get<double>();
}

double JsonValue::number_in(double low, double high) const {
    const double v = number();
    // Written as a negated range test, so any value that compares false with both bounds is
    // refused too.
    if (!(v >= low && v <= high)) fail(double_text(v) + " is outside " + range_text(low, high));
    return v;
}

float JsonValue::as_float() const {
    const double v = number();
    // The magnitude is checked before the cast, because converting a double beyond float range is
    // undefined; for example, 1e39 is refused here.
    if (std::fabs(v) > double(std::numeric_limits<float>::max())) fail(double_text(v) + " is far too large");
    return static_cast<float>(v);
}

float JsonValue::float_open(float low, float high) const {
    const float v = as_float();
    // The bounds are compared after rounding to float, so 99.999999999 becomes 100.0f and fails a
    // strict upper bound of 100.
    if (!(v > low && v < high))
        fail(float_text(v) + " must lie strictly between " + float_text(low) + " and " + float_text(high));
    return v;
}

float JsonValue::float_in(float low, float high) const {
    const float v = as_float();
    if (!(v >= low && v <= high)) fail(float_text(v) + " is outside " + float_text(low) + " to " + float_text(high));
    return v;
}

float JsonValue::float_at_least(float low) const {
    const float v = as_float();
    if (!(v >= low)) fail(float_text(v) + " is below " + float_text(low));
    return v;
}

int64_t JsonValue::whole_in(int64_t low, int64_t high) const {
    const double v = number();
    // 3.5 is refused and 3.0 gives 3; the range test runs in double before the cast, so the cast
    // only sees values in range.
    if (v != std::floor(v)) fail("must be a whole number, not " + double_text(v));
    if (v < double(low) || v > double(high)) fail(double_text(v) + " is outside " + range_text(double(low), double(high)));
    return static_cast<int64_t>(v);
}

bool JsonValue::boolean() const {
    // There is no coercion: the string "true" is refused here, as a number is refused by string().
    if (!value.is_boolean()) fail(std::string("must be true or false, not ") + type_name(value));
    return value.get<bool>();
}

std::string JsonValue::string() const {
    if (!value.is_string()) fail(std::string("must be a string, not ") + type_name(value));
    return value.get<std::string>();
}

}  // namespace kalven::cli
