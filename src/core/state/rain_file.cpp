/*
 * Reads and writes the rain file as a fixed header followed by a Windows-1252 comment, with no
 * tags, so encode_rain and parse_rain must keep the same field order. Saving builds the bytes and
 * hands them to save_file_safely. Loading reads at most max_rain_file_bytes, parses into a scratch
 * RainData, range-checks it and only then copies it into the state.
 */
#include "core/state/rain_file.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/state/byte_reader.h"
#include "core/state/file_limits.h"
#include "core/state/safe_file.h"
#include "core/text/cp1252.h"

namespace kalven {

namespace {

// The header is an 8-byte signature, three int16 indices (6 bytes), seven float loss parameters
// (28), twenty int16 bars (40) and the int32 comment length (4): 86 bytes in all.
constexpr std::size_t kHeaderBytes = 86;  // up to and with the comment length
constexpr int kStepCount = 13;            // rain time steps 0..12
constexpr int kScaleCount = 4;            // depth units 0..3
constexpr int kMethodCount = 4;           // loss methods 0..3
constexpr int16_t kMaxBar = 100;          // per cent of the scale

struct RainData {
    int16_t PAS_PLUIE = 0;
    int16_t ECH_PLUIE = 0;
    int16_t METH_PERTE = 0;
    std::array<float, 7> PARAM_PERTE{};
    std::array<int16_t, NB_PAS_PLUIE + 1> P_BRUTE{};
    std::string comment;  // Windows-1252 bytes
};

FileStatus truncated(std::size_t size, std::size_t needed) {
    return file_failure(FileError::Truncated,
                        "unexpected end of file: " + std::to_string(size) + " bytes, at least " +
                            std::to_string(needed) + " needed",
                        std::to_string(size) + " / " + std::to_string(needed));
}

// The detail alone, such as "ECH_PLUIE = 7", is what follows a window's own phrase.
FileStatus out_of_range(FileError error, const std::string& what, double v) {
    const std::string detail = what + " = " + describe_number(v);
    return file_failure(error, detail + " is out of range", detail);
}

FileStatus parse_rain(std::span<const unsigned char> bytes, RainData& d) {
    ByteReader in(bytes);
    const double signature = in.f64();
    // The signature is compared as an exact double; a file shorter than 8 bytes is reported as a
    // wrong signature, not as truncated.
    if (!in.ok() || signature != kRainSignature) return file_failure(FileError::WrongSignature, "not a rain file");
    d.PAS_PLUIE = in.i16();
    d.ECH_PLUIE = in.i16();
    d.METH_PERTE = in.i16();
    for (float& p : d.PARAM_PERTE) p = in.f32();
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) d.P_BRUTE[k] = in.i16();
    const int32_t length = in.i32();
    if (!in.ok()) return truncated(bytes.size(), kHeaderBytes);
    if (length < 0) return out_of_range(FileError::BadCount, "comment length", length);
    // The size limits come before the presence test, so an oversized length reports TooLong rather
    // than Truncated.
    if (std::size_t(length) > kMaxCommentBytes)
        return file_failure(FileError::TooLong, "comment of " + std::to_string(length) + " bytes",
                            std::to_string(length));
    if (!in.has(std::size_t(length))) return truncated(bytes.size(), kHeaderBytes + std::size_t(length));
    d.comment = in.text(std::size_t(length));
    return {};
}

// The loss parameters in the rain's own units, as the rain editor keeps them:
// levels and initial losses not negative, shares 0..100 %, a curve number
// below 100 (the losses round their products to int16).
FileStatus check_loss_parameters(const std::array<float, 7>& p) {
    // Indices 1 and 4 are shares and index 6 is a curve number; the others need only be finite and
    // non-negative. PARAM_PERTE(6) = 100 fails as BadValue.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool share = i == 1 || i == 4;
        const bool curve_number = i == 6;
        const float v = p[i];
        const bool valid = std::isfinite(v) && v >= 0.0f && (!share || v <= 100.0f) &&
                           (!curve_number || v < 100.0f);
        if (!valid) return out_of_range(FileError::BadValue, "PARAM_PERTE(" + std::to_string(i) + ")", v);
    }
    return {};
}

// The indices come first, then bars 1..20, then the loss parameters; only the first failure is
// reported.
FileStatus check_rain(const RainData& d) {
    if (d.PAS_PLUIE < 0 || d.PAS_PLUIE >= kStepCount)
        return out_of_range(FileError::BadIndex, "PAS_PLUIE", d.PAS_PLUIE);
    if (d.ECH_PLUIE < 0 || d.ECH_PLUIE >= kScaleCount)
        return out_of_range(FileError::BadIndex, "ECH_PLUIE", d.ECH_PLUIE);
    if (d.METH_PERTE < 0 || d.METH_PERTE >= kMethodCount)
        return out_of_range(FileError::BadIndex, "METH_PERTE", d.METH_PERTE);
    for (int k = 1; k <= NB_PAS_PLUIE; ++k)
        if (d.P_BRUTE[k] < 0 || d.P_BRUTE[k] > kMaxBar)
            return out_of_range(FileError::BadValue, "P_BRUTE(" + std::to_string(k) + ")", d.P_BRUTE[k]);
    return check_loss_parameters(d.PARAM_PERTE);
}

}  // namespace

std::size_t max_rain_file_bytes() { return kHeaderBytes + kMaxCommentBytes; }

FileStatus encode_rain(ProjectState& state, Bytes& out) {
    // The limit applies to the converted Windows-1252 bytes, where a character outside that set
    // counts as one '?' byte.
    const std::string comment = utf8_to_cp1252_lossy(state.COMMENT_PLU.empty() ? " " : state.COMMENT_PLU);
    if (comment.size() > kMaxCommentBytes)
        return file_failure(FileError::TooLong, "comment of " + std::to_string(comment.size()) + " bytes",
                            std::to_string(comment.size()));
    // The comment is written back only once the size check has passed, so a failed encode leaves
    // the state as it was.
    if (state.COMMENT_PLU.empty()) state.COMMENT_PLU = " ";
    out.clear();
    ByteWriter w(out);
    w.f64(kRainSignature);
    w.i16(state.PAS_PLUIE);
    w.i16(state.ECH_PLUIE);
    w.i16(state.METH_PERTE);
    for (float p : state.PARAM_PERTE) w.f32(p);
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) w.i16(state.P_BRUTE[k]);
    // An empty comment thus gives length 1 and an 87-byte file.
    w.i32(int32_t(comment.size()));
    w.text(comment);
    return {};
}

FileStatus decode_rain(std::span<const unsigned char> bytes, ProjectState& state) {
    RainData d;
    // Nothing is assigned until both steps pass, which keeps a bad file from leaving part of its
    // values in the state.
    if (FileStatus s = parse_rain(bytes, d); !s.ok()) return s;
    if (FileStatus s = check_rain(d); !s.ok()) return s;
    state.PAS_PLUIE = d.PAS_PLUIE;
    state.ECH_PLUIE = d.ECH_PLUIE;
    state.METH_PERTE = d.METH_PERTE;
    state.PARAM_PERTE = d.PARAM_PERTE;
    // P_BRUTE(0) keeps its value; only bars 1..20 come from the file.
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) state.P_BRUTE[k] = d.P_BRUTE[k];
    state.COMMENT_PLU = cp1252_to_utf8(d.comment);
    return {};
}

FileStatus ECRIT_PLU(ProjectState& state, const std::string& path) {
    Bytes bytes;
    // encode_rain may already have turned an empty COMMENT_PLU into " " even when the save then
    // fails.
    if (FileStatus s = encode_rain(state, bytes); !s.ok()) return s;
    return save_file_safely(path, bytes);
}

FileStatus load_rain(const std::string& path, ProjectState& state) {
    Bytes bytes;
    if (FileStatus s = read_file_capped(path, max_rain_file_bytes(), bytes); !s.ok()) return s;
    if (FileStatus s = decode_rain(bytes, state); !s.ok()) return s;
    state.FICH_PLU = path;
    return {};
}

}  // namespace kalven
