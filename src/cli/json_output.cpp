/*
 * Renders an ordered_json value as text by recursing through write. Scalars use the library's
 * dump. Empty containers and containers with no array or object member go on one line with ", "
 * between members. Any other container puts each member on its own line, indented one blank per
 * depth. ordered_json keeps keys in insertion order.
 */
#include "cli/json_output.h"

#include <algorithm>

namespace kalven::cli {

namespace {

using OJson = nlohmann::ordered_json;

bool flat(const OJson& value) {
    // None_of is true for an empty container, and each member that is a scalar keeps it true.
    return std::none_of(value.begin(), value.end(), [](const OJson& v) { return v.is_structured(); });
}

void write(const OJson& value, int depth, std::string& out);

void write_flat(const OJson& value, std::string& out) {
    const bool object = value.is_object();
    out += object ? "{" : "[";
    bool first = true;
    for (const auto& item : value.items()) {
        out += first ? "" : ", ";
        first = false;
        // The key goes through OJson so it gets JSON quoting and escaping.
        if (object) out += OJson(item.key()).dump() + ": ";
        out += item.value().dump();
    }
    out += object ? "}" : "]";
}

void write_nested(const OJson& value, int depth, std::string& out) {
    const bool object = value.is_object();
    const std::string indent(std::size_t(depth + 1), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (const auto& item : value.items()) {
        out += first ? "" : ",\n";
        first = false;
        out += indent;
        if (object) out += OJson(item.key()).dump() + ": ";
        write(item.value(), depth + 1, out);
    }
    // The closing bracket sits at the parent's depth: at depth 0 the members are indented one
    // blank and the bracket starts the line.
    out += "\n" + std::string(std::size_t(depth), ' ') + (object ? "}" : "]");
}

void write(const OJson& value, int depth, std::string& out) {
    if (!value.is_structured())
        out += value.dump();
    else if (value.empty() || flat(value))
        write_flat(value, out);
    else
        write_nested(value, depth, out);
}

}  // namespace

std::string json_text(const nlohmann::ordered_json& value) {
    std::string out;
    write(value, 0, out);
    return out + "\n";
}

}  // namespace kalven::cli
