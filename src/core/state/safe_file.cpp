/*
 * Provides the capped whole-file read used by loaders, and the save that writes a temporary
 * sibling and renames it over the target. Each failure becomes a System FileStatus carrying the
 * system's message and the path, with the path alone as its detail.
 */
#include "core/state/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kalven {

namespace {

namespace fs = std::filesystem;

FileStatus system_failure(const std::error_code& ec, const std::string& path) {
    return file_failure(FileError::System, ec.message() + ": " + path, path);
}

FileStatus errno_failure(int err, const std::string& path) {
    return system_failure(std::error_code(err, std::generic_category()), path);
}

// Creates a fresh temporary file beside the target; exclusive creation keeps
// two saves from sharing one.
std::FILE* open_temporary(const fs::path& target, fs::path& temp, int& err) {
    // Names run from target.kalven-0.tmp to target.kalven-99.tmp. A taken name moves on to the
    // next, any other error stops at once, and 100 taken names give up with EEXIST.
    constexpr int attempts = 100;
    for (int n = 0; n < attempts; ++n) {
        temp = target;
        temp += ".kalven-" + std::to_string(n) + ".tmp";
        errno = 0;
        if (std::FILE* f = std::fopen(temp.c_str(), "wbx")) return f;
        err = errno;
        if (err != EEXIST) return nullptr;
    }
    return nullptr;
}

// Writes and closes; the error number of the first failure, 0 on success.
int write_and_close(std::FILE* f, std::span<const unsigned char> bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The first failure wins, but flush and close still run so the handle is always released; EIO
    // is used when errno was not set.
    int err = written ? 0 : (errno ? errno : EIO);
    if (std::fflush(f) != 0 && err == 0) err = errno ? errno : EIO;
    if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
    return err;
}

}  // namespace

FileStatus read_file_capped(const std::string& path, std::size_t max_bytes, Bytes& out) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return errno_failure(errno, path);
    out.clear();
    constexpr std::size_t chunk = 64 * 1024;
    while (out.size() < max_bytes) {
        const std::size_t before = out.size();
        // Grows out by at most 64 KiB a step and never past max_bytes, then shrinks it to what
        // fread returned; a read of 0 bytes ends the loop at end of file or on an error.
        out.resize(before + std::min(chunk, max_bytes - before));
        const std::size_t got = std::fread(out.data() + before, 1, out.size() - before, f);
        out.resize(before + got);
        if (got == 0) break;
    }
    // A file longer than max_bytes is not an error here; its first max_bytes bytes come back.
    const int err = std::ferror(f) ? (errno ? errno : EIO) : 0;
    std::fclose(f);
    if (err != 0) return errno_failure(err, path);
    return {};
}

FileStatus save_file_safely(const std::string& path, std::span<const unsigned char> bytes) {
    const fs::path target(path);
    fs::path temp;
    int err = 0;
    std::FILE* f = open_temporary(target, temp, err);
    if (!f) return errno_failure(err ? err : EEXIST, path);
    err = write_and_close(f, bytes);
    std::error_code ignored;
    if (err != 0) {
        fs::remove(temp, ignored);
        return errno_failure(err, path);
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ignored);
        return system_failure(ec, path);
    }
    return {};
}

}  // namespace kalven
