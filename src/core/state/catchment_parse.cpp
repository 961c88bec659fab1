/*
 * Reads a catchment file from a byte buffer into a CatchmentData in four steps: signature, header
 * with comment, counts, tables. Each step stops at its first problem with a FileStatus. The result
 * is moved into out only at the end, so a failed parse leaves out as it was. Header fields are
 * read in a run and checked once, relying on ByteReader's soft failure. The tables are read only
 * after the buffer is known to hold all of them. The signature marks the older layout, which
 * changes the node bound and the size of resampled points, and has no sub-basins.
 */
#include "core/state/catchment_parse.h"

#include "core/state/byte_reader.h"
#include "core/state/file_limits.h"

namespace kalven {

namespace {

constexpr std::size_t kReservedBytes = 30;
constexpr std::size_t kSubbasinBytes = 28;

// needed is the smallest file size that would have got past the failing step.
FileStatus truncated(const ByteReader& in, std::size_t needed) {
    return file_failure(FileError::Truncated,
                        "unexpected end of file: " + std::to_string(in.size()) + " bytes, at least " +
                            std::to_string(needed) + " needed",
                        std::to_string(in.size()) + " / " + std::to_string(needed));
}

FileStatus count_out_of_range(const char* name, long value, long bound) {
    const std::string detail = std::string(name) + " = " + std::to_string(value);
    return file_failure(FileError::BadCount, detail + " is outside 0.." + std::to_string(bound),
                        detail + " (0.." + std::to_string(bound) + ")");
}

FileStatus read_signature(ByteReader& in, CatchmentData& d) {
    const double signature = in.f64();
    // A buffer under 8 bytes reads 0 and fails ok(), so it is reported as not a catchment file
    // rather than as truncated. The exact comparison holds because the writer stores the constant
    // bit for bit.
    if (!in.ok() || (signature != kCatchmentSignature && signature != kCatchmentSignature1994))
        return file_failure(FileError::WrongSignature, "not a catchment file");
    d.older = signature == kCatchmentSignature1994;
    return {};
}

FileStatus read_comment(ByteReader& in, CatchmentData& d) {
    const int32_t length = in.i32();
    // The header has already been read in full, so the offset is 60 here and the reported minimum
    // is 64.
    if (!in.ok()) return truncated(in, in.offset() + 4);
    // A negative length is reported as a count outside 0..kMaxCommentBytes.
    if (length < 0) return count_out_of_range("comment length", length, long(kMaxCommentBytes));
    if (std::size_t(length) > kMaxCommentBytes)
        return file_failure(FileError::TooLong, "comment of " + std::to_string(length) + " bytes",
                            std::to_string(length));
    // has() is tested before text(), so a short comment gets a truncation message with the size it
    // needed.
    if (!in.has(std::size_t(length))) return truncated(in, in.offset() + std::size_t(length));
    d.comment = in.text(std::size_t(length));
    return {};
}

FileStatus read_header(ByteReader& in, CatchmentData& d) {
    d.NB_CONTOUR = in.i16();
    d.bv0.NB_MAILLES = in.i16();
    d.CHEM_OK = in.i16();
    in.skip(kReservedBytes);
    d.UNITE = in.f32();
    d.bv0.TYPE_COUV = in.i16();
    d.bv0.TYPE_LIT = in.i16();
    d.bv0.PENTE_B = in.f32();
    d.bv0.PENTE_R = in.f32();
    // The fields so far take 60 bytes, and the 4-byte comment length follows them, so 64 is the
    // shortest file that gets past this point.
    if (!in.ok()) return truncated(in, 64);
    if (FileStatus s = read_comment(in, d); !s.ok()) return s;
    d.PERIMETRE = in.f32();
    d.CG_X = in.f32();
    d.CG_Y = in.f32();
    d.NB_NOEUDS = in.i16();
    d.bv0.LONG_RESEAU = in.f32();
    d.NB_DENSE = in.i16();
    // 84 is those 64 bytes plus the 20 bytes of fields after the comment.
    if (!in.ok()) return truncated(in, 84 + d.comment.size());
    return {};
}

// The older layout is resampled on loading, which adds up to
// kResamplingExtraPoints to the nodes; the result must fit the table too.
FileStatus check_counts(const CatchmentData& d) {
    if (d.NB_CONTOUR < 0 || d.NB_CONTOUR > kMaxTableBound)
        return count_out_of_range("NB_CONTOUR", d.NB_CONTOUR, kMaxTableBound);
    if (d.bv0.NB_MAILLES < 0 || d.bv0.NB_MAILLES > kMaxCells)
        return count_out_of_range("NB_MAILLES", d.bv0.NB_MAILLES, kMaxCells);
    // An older file may have at most 32766 - 351 = 32415 nodes, so the points added by resampling
    // still fit in the table.
    const int node_bound = d.older ? kMaxTableBound - kResamplingExtraPoints : kMaxTableBound;
    if (d.NB_NOEUDS < 0 || d.NB_NOEUDS > node_bound)
        return count_out_of_range("NB_NOEUDS", d.NB_NOEUDS, node_bound);
    if (d.NB_DENSE < 0 || d.NB_DENSE > kMaxTableBound)
        return count_out_of_range("NB_DENSE", d.NB_DENSE, kMaxTableBound);
    return {};
}

// With every count at 0, each table has one entry. The current layout then needs 4 + 10 + 6 + 16 +
// 4 × 28 = 148 bytes, and the older one 32. The counts are bounded beforehand, so the sum cannot
// overflow.
std::size_t table_bytes(const CatchmentData& d) {
    const std::size_t dense_bytes = d.older ? 12 : 16;
    return 4 * (std::size_t(d.NB_CONTOUR) + 1) + 10 * (std::size_t(d.bv0.NB_MAILLES) + 1) +
           6 * (std::size_t(d.NB_NOEUDS) + 1) + dense_bytes * (std::size_t(d.NB_DENSE) + 1) +
           (d.older ? 0 : kSubbasinCount * kSubbasinBytes);
}

void read_tables(ByteReader& in, CatchmentData& d) {
    d.contour.resize(std::size_t(d.NB_CONTOUR) + 1);
    // Braced initialization evaluates its elements left to right, which keeps the reads in file
    // order. A parenthesized constructor call would leave that order unspecified.
    for (PointContour& p : d.contour) p = PointContour{in.i16(), in.i16()};
    d.mailles.resize(std::size_t(d.bv0.NB_MAILLES) + 1);
    for (Maille& m : d.mailles) m = Maille{in.i16(), in.i16(), in.f32(), in.i16()};
    d.noeuds.resize(std::size_t(d.NB_NOEUDS) + 1);
    for (Noeud& n : d.noeuds) n = Noeud{in.i16(), in.i16(), in.i16(), 0.0f};
    // The older file's 12-byte points and its missing sub-basins leave dense empty and sub_basins
    // value-initialized.
    if (d.older) {
        // Replaced by a fresh resampling once the nodes are checked.
        in.skip(12 * (std::size_t(d.NB_DENSE) + 1));
        return;
    }
    d.dense.resize(std::size_t(d.NB_DENSE) + 1);
    for (PointDense& p : d.dense) p = PointDense{in.f32(), in.f32(), in.f32(), in.i16(), in.i16()};
    for (BasinRecord& b : d.sub_basins)
        b = BasinRecord{in.i16(), in.i16(), in.f32(), in.f32(), in.i16(),
                        in.i16(), in.i16(), in.i16(), in.i32(), in.f32()};
}

}  // namespace

FileStatus parse_catchment(std::span<const unsigned char> bytes, CatchmentData& out) {
    ByteReader in(bytes);
    CatchmentData d;
    if (FileStatus s = read_signature(in, d); !s.ok()) return s;
    if (FileStatus s = read_header(in, d); !s.ok()) return s;
    if (FileStatus s = check_counts(d); !s.ok()) return s;
    // needed only feeds the message. has() measures from the current offset, so no read in
    // read_tables can fail.
    const std::size_t needed = in.offset() + table_bytes(d);
    if (!in.has(table_bytes(d))) return truncated(in, needed);
    read_tables(in, d);
    out = std::move(d);
    return {};
}

}  // namespace kalven
