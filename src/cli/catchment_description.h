// The JSON description of a catchment: plane, characteristics, clicks of the outline, network and sub-basins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/json_input.h"

namespace kalven::cli {

// A pointer position on the plane, grid units, as the mouse would give it.
struct PlanePoint {
    double x = 0.0;
    double y = 0.0;
};

// A network node: where it is clicked and the number of the node its segment starts from
// (0 the outlet, k the k-th node of the description); none continues from the node before.
struct NodeClick {
    PlanePoint at;
    std::optional<int> from;
};

// Characteristics of the whole catchment or of a sub-basin; none keeps the default.
struct Characteristics {
    std::optional<float> pente_b;  // per cent, 0 < J < 100
    std::optional<float> pente_r;  // per cent, 0 < J < 100
    std::optional<int16_t> type_couv;  // 0..14
    std::optional<int16_t> type_lit;   // 0..14
};

struct SubbasinClick {
    int16_t number = 1;  // 1..4
    PlanePoint click;    // not snapped: the outlet is the nearest network point
    Characteristics characteristics;
    std::optional<int32_t> colour;  // 0x00BBGGRR
    bool active = true;
};

struct CatchmentDescription {
    std::optional<int16_t> dim_surf;  // grid units, 50..1001
    std::optional<float> unite;       // metres per grid unit, 1..1000
    Characteristics characteristics;
    std::optional<std::string> comment;  // UTF-8, every character storable in Windows-1252
    std::vector<PlanePoint> outline;     // the first is the outlet
    std::vector<NodeClick> network;
    std::vector<SubbasinClick> subbasins;
};

// Checks every key, type and range; a Failure names the first fault with its place in the file.
CatchmentDescription parse_catchment_description(const Json& json, const std::string& source);

}  // namespace kalven::cli
