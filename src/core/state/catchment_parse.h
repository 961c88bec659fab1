// The content of a catchment file as it lies on disk, and its parsing from a byte buffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/state/file_status.h"
#include "core/state/project_state.h"

namespace kalven {

constexpr double kCatchmentSignature = 19960327.1525;      // current layout
constexpr double kCatchmentSignature1994 = 19941122.1236;  // older layout, read only

// Every field a catchment file holds, before anything is checked.
struct CatchmentData {
    bool older = false;  // 12-byte resampled points, no sub-basins
    int16_t NB_CONTOUR = 0;
    int16_t CHEM_OK = 0;
    float UNITE = 0.0f;
    BasinRecord bv0;  // NB_MAILLES, types, slopes and LONG_RESEAU only
    std::string comment;  // Windows-1252 bytes
    float PERIMETRE = 0.0f;
    float CG_X = 0.0f, CG_Y = 0.0f;
    int16_t NB_NOEUDS = 0;
    int16_t NB_DENSE = 0;
    std::vector<PointContour> contour;
    std::vector<Maille> mailles;
    std::vector<Noeud> noeuds;  // long_cum 0: not stored
    std::vector<PointDense> dense;  // empty for the older layout
    std::array<BasinRecord, 4> sub_basins{};
};

// Reads the fields at their offsets; refuses a foreign signature, a count out of
// its limits and a file too short for its own counts. Bytes past the end of the
// layout are ignored.
FileStatus parse_catchment(std::span<const unsigned char> bytes, CatchmentData& out);

}  // namespace kalven
