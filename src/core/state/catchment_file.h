// Writing and reading the catchment file: outline, cells, network, characteristics and sub-basins.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/state/byte_writer.h"
#include "core/state/file_status.h"
#include "core/state/project_state.h"

namespace kalven {

// Largest file of the current or older layout; nothing beyond it is ever read.
std::size_t max_catchment_file_bytes();

// The current layout, little-endian, the comment in Windows-1252. An empty
// comment is written as one space and becomes that space in the state too.
// Fails, writing nothing, when the comment is too long or a table is shorter
// than its bound.
FileStatus encode_catchment(ProjectState& state, Bytes& out);

// Checks the whole buffer, then replaces the catchment: geometry, cells,
// network, characteristics of BV(0), the comment and BV(1..4) (cleared for the
// older layout, whose nodes get their lengths and a fresh resampled network).
// TC_BV and TC_SB become 0, ETAT_GEO Complete, GEO_FINIE true, and the catchment
// generation moves on. On failure the state is untouched.
FileStatus decode_catchment(std::span<const unsigned char> bytes, ProjectState& state);

// ECRIT_BSN: encodes the catchment and saves it safely at path.
FileStatus ECRIT_BSN(ProjectState& state, const std::string& path);

// Reads and decodes the file at path; on success FICH_BSN becomes path.
FileStatus load_catchment(const std::string& path, ProjectState& state);

// load_catchment for a student at the plane of state.DIM_SURF grid units: an outline reaching
// beyond it would be drawn nowhere, so the file is refused with FileError::OutsidePlane and the
// state untouched; needed_plane is then the smallest plane that holds it, grid units.
FileStatus load_catchment_on_plane(const std::string& path, ProjectState& state, int16_t& needed_plane);

}  // namespace kalven
