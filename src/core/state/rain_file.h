// Writing and reading the rain file: time step, depth unit, loss method and parameters, the 20 raw-rain bars and a comment.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/state/byte_writer.h"
#include "core/state/file_status.h"
#include "core/state/project_state.h"

namespace kalven {

constexpr double kRainSignature = 19950706.1656;

// Largest rain file; nothing beyond it is ever read.
std::size_t max_rain_file_bytes();

// 86 bytes plus the comment in Windows-1252. An empty comment is written as
// one space and becomes that space in the state too. Fails, writing nothing,
// when the comment is too long.
FileStatus encode_rain(ProjectState& state, Bytes& out);

// Checks the whole buffer, then replaces PAS_PLUIE, ECH_PLUIE, METH_PERTE,
// PARAM_PERTE, P_BRUTE and COMMENT_PLU; the losses and net rain are left for
// the caller to recompute. On failure the state is untouched.
FileStatus decode_rain(std::span<const unsigned char> bytes, ProjectState& state);

// ECRIT_PLU: encodes the rain and saves it safely at path.
FileStatus ECRIT_PLU(ProjectState& state, const std::string& path);

// Reads and decodes the file at path; on success FICH_PLU becomes path.
FileStatus load_rain(const std::string& path, ProjectState& state);

}  // namespace kalven
