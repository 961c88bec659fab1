/*
 * Turns parsed JSON into a CatchmentDescription, checking every key, type and range along the way,
 * so the builder receives only values in range. parse_catchment_description walks the root object,
 * and helpers read points, characteristics, colours and the three click arrays. Every check goes
 * through JsonValue, whose fail reports the place in the file, prefixed by the source name.
 * Optional keys stay empty when absent. The outline and network are read without a has check and
 * must each hold 1 to 32000 entries.
 */
#include "cli/catchment_description.h"

#include <set>

#include "core/text/cp1252.h"

namespace kalven::cli {

namespace {

// Widest plane the settings allow, grid units.
constexpr int kSmallestPlane = 50;
constexpr int kLargestPlane = 1001;
// Positions further off than this are no pointer positions; the clamp would bring them back anyway.
constexpr double kFarthest = 1e6;

PlanePoint plane_point(const JsonValue& v) {
    // Exactly two numbers are required, each bounded before it becomes a PlanePoint.
    v.array_size(2, 2);
    return PlanePoint{v[0].number_in(-kFarthest, kFarthest), v[1].number_in(-kFarthest, kFarthest)};
}

Characteristics characteristics(const JsonValue& v) {
    Characteristics c;
    if (v.has("pente_b")) c.pente_b = v["pente_b"].float_open(0.0f, 100.0f);
    if (v.has("pente_r")) c.pente_r = v["pente_r"].float_open(0.0f, 100.0f);
    if (v.has("type_couv")) c.type_couv = int16_t(v["type_couv"].whole_in(0, 14));
    if (v.has("type_lit")) c.type_lit = int16_t(v["type_lit"].whole_in(0, 14));
    return c;
}

// "#rrggbb" to the stored layout 0x00BBGGRR.
int32_t colour(const JsonValue& v) {
    const std::string text = v.string();
    // Exactly seven characters: a '#' followed by six hex digits in either case.
    // find_first_not_of, starting at index 1, returns npos only when all six qualify.
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) v.fail("must be a colour \"#rrggbb\", not \"" + text + "\"");
    const auto byte = [&](std::size_t at) { return int32_t(std::stoi(text.substr(at, 2), nullptr, 16)); };
    // Red is the low byte, because << binds tighter than |: "#102030" gives 0x10 | 0x20 << 8 |
    // 0x30 << 16 = 0x00302010.
    return byte(1) | byte(3) << 8 | byte(5) << 16;
}

std::vector<PlanePoint> outline(const JsonValue& v) {
    const std::size_t n = v.array_size(1, 32000);
    std::vector<PlanePoint> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(plane_point(v[i]));
    return points;
}

std::vector<NodeClick> network(const JsonValue& v) {
    const std::size_t n = v.array_size(1, 32000);
    std::vector<NodeClick> nodes;
    for (std::size_t i = 0; i < n; ++i) {
        const JsonValue node = v[i];
        node.require_object({"at", "from"});
        NodeClick click{plane_point(node["at"]), std::nullopt};
        // Node i + 1 may start from the outlet or any node given before it.
        if (node.has("from")) click.from = int(node["from"].whole_in(0, int64_t(i)));
        nodes.push_back(click);
    }
    return nodes;
}

std::vector<SubbasinClick> subbasins(const JsonValue& v) {
    // Zero to four entries, one per possible sub-basin number.
    const std::size_t n = v.array_size(0, 4);
    std::vector<SubbasinClick> result;
    std::set<int16_t> numbers;
    for (std::size_t i = 0; i < n; ++i) {
        const JsonValue sb = v[i];
        sb.require_object({"number", "click", "pente_b", "pente_r", "type_couv", "type_lit", "colour", "active"});
        SubbasinClick click;
        click.number = int16_t(sb["number"].whole_in(1, 4));
        // insert reports false for a number already seen, so each number can appear at most once.
        if (!numbers.insert(click.number).second) sb["number"].fail("sub-basin " + std::to_string(click.number) + " is given twice");
        click.click = plane_point(sb["click"]);
        // Reads from the sub-basin object the same four keys that the root uses for the whole
        // catchment.
        click.characteristics = characteristics(sb);
        if (sb.has("colour")) click.colour = colour(sb["colour"]);
        if (sb.has("active")) click.active = sb["active"].boolean();
        result.push_back(click);
    }
    return result;
}

}  // namespace

CatchmentDescription parse_catchment_description(const Json& json, const std::string& source) {
    // Every fail message starts with the source name and ": ".
    const JsonValue root{json, source + ": "};
    root.require_object({"dim_surf", "unite", "pente_b", "pente_r", "type_couv", "type_lit", "comment", "outline",
                         "network", "subbasins"});
    CatchmentDescription d;
    if (root.has("dim_surf")) d.dim_surf = int16_t(root["dim_surf"].whole_in(kSmallestPlane, kLargestPlane));
    if (root.has("unite")) d.unite = root["unite"].float_in(1.0f, 1000.0f);
    d.characteristics = characteristics(root);
    if (root.has("comment")) {
        d.comment = root["comment"].string();
        // A comment holding any character outside Windows-1252 is refused here, at parse time.
        if (!utf8_to_cp1252(*d.comment)) root["comment"].fail("holds a character the catchment file cannot store");
    }
    d.outline = outline(root["outline"]);
    d.network = network(root["network"]);
    if (root.has("subbasins")) d.subbasins = subbasins(root["subbasins"]);
    return d;
}

}  // namespace kalven::cli
