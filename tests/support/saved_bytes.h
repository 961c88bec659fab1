// What the catchment and rain files would hold for a state in memory, to compare states by their files.
#pragma once

#include "core/state/catchment_file.h"
#include "core/state/rain_file.h"

namespace kalven::test {

// Two states with equal encodings hold the same saved catchment or rain.
inline Bytes catchmentOf(const ProjectState& s) {
    ProjectState copy = s;
    Bytes out;
    encode_catchment(copy, out);
    return out;
}

inline Bytes rainOf(const ProjectState& s) {
    ProjectState copy = s;
    Bytes out;
    encode_rain(copy, out);
    return out;
}

}  // namespace kalven::test
