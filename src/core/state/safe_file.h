// Whole-file reads with a size cap, and saves that never leave a half-written file behind.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/state/byte_writer.h"
#include "core/state/file_status.h"

namespace kalven {

// Reads at most max_bytes of the file into out; bytes beyond can belong to no
// valid file of the caller's kind, so they are left unread.
FileStatus read_file_capped(const std::string& path, std::size_t max_bytes, Bytes& out);

// Writes a temporary file in the target's folder and renames it over the target
// once it is complete: on failure the previous file is untouched and no
// temporary file is left.
FileStatus save_file_safely(const std::string& path, std::span<const unsigned char> bytes);

}  // namespace kalven
