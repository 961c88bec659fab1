/*
 * Reads a file up to a size cap, picks a reader from the 8-byte signature at its start, and turns
 * what the program's own parsing and checks accept into ordered JSON. A catchment file goes
 * through parse_catchment and check_catchment, then an optional plane check that only warns. For
 * the older layout, a separate read fetches the resampled points the parser skips. A rain file is
 * decoded into a scratch ProjectState. Keys keep their insertion order, and floats go through
 * float_json so they print in their shortest form.
 */
#include "cli/dump.h"

#include <algorithm>
#include <bit>

#include "cli/failure.h"
#include "cli/float_text.h"
#include "core/state/byte_reader.h"
#include "core/state/catchment_checks.h"
#include "core/state/catchment_file.h"
#include "core/state/catchment_parse.h"
#include "core/state/plane_fit.h"
#include "core/state/rain_file.h"
#include "core/state/safe_file.h"
#include "core/text/cp1252.h"

namespace kalven::cli {

namespace {

using OJson = nlohmann::ordered_json;

// Float fields go through float_json; the others are written as stored.
OJson basin_record(const BasinRecord& bv) {
    return OJson{{"DEFINI", bv.DEFINI},         {"ACTIF", bv.ACTIF},
                 {"PENTE_B", float_json(bv.PENTE_B)}, {"PENTE_R", float_json(bv.PENTE_R)},
                 {"TYPE_COUV", bv.TYPE_COUV},   {"TYPE_LIT", bv.TYPE_LIT},
                 {"NB_MAILLES", bv.NB_MAILLES}, {"PT_EXUT", bv.PT_EXUT},
                 {"COULEUR", bv.COULEUR},       {"LONG_RESEAU", float_json(bv.LONG_RESEAU)}};
}

// The reader skips the older layout's resampled points (it resamples the network afresh), so they
// are read here: x, y and dist, 12 bytes each, right after the nodes. The parser has checked that
// the file holds them.
std::vector<PointDense> older_points(std::span<const unsigned char> bytes, const CatchmentData& d) {
    // Byte offset of the first resampled point. For example, a 10-byte comment, 20 outline points,
    // 100 cells and 5 nodes give 84 + 10 + 80 + 1000 + 30 = 1204.
    const std::size_t at = 84 + d.comment.size() + 4 * d.contour.size() + 10 * d.mailles.size() + 6 * d.noeuds.size();
    ByteReader in(bytes);
    in.skip(at);
    // NB_DENSE + 1 points are read, covering indices 0..NB_DENSE.
    std::vector<PointDense> points(std::size_t(d.NB_DENSE) + 1);
    for (PointDense& p : points) {
        p.x = in.f32();
        p.y = in.f32();
        p.dist = in.f32();
    }
    return points;
}

OJson catchment_arrays(const CatchmentData& d, OJson out) {
    OJson& contour = out["PTS_CONTOUR"] = OJson::array();
    for (const PointContour& p : d.contour) contour.push_back({{"x", p.x}, {"y", p.y}});
    OJson& cells = out["MAILLES"] = OJson::array();
    for (const Maille& m : d.mailles)
        cells.push_back({{"x", m.x}, {"y", m.y}, {"dist", float_json(m.dist)}, {"pt_reseau", m.pt_reseau}});
    OJson& nodes = out["NOEUDS"] = OJson::array();
    for (const Noeud& n : d.noeuds) nodes.push_back({{"x", n.x}, {"y", n.y}, {"aval", n.aval}});
    OJson& dense = out["RESEAU_DENSE"] = OJson::array();
    for (const PointDense& p : d.dense) {
        OJson point{{"x", float_json(p.x)}, {"y", float_json(p.y)}, {"dist", float_json(p.dist)}};
        // The older layout has no aval or sb for these points and no BV records, so those keys are
        // left out rather than filled with defaults.
        if (!d.older) {
            point["aval"] = p.aval;
            point["sb"] = p.sb;
        }
        dense.push_back(point);
    }
    if (!d.older) {
        OJson& records = out["BV"] = OJson::array();
        for (const BasinRecord& bv : d.sub_basins) records.push_back(basin_record(bv));
    }
    return out;
}

void check_plane(const CatchmentData& d, const std::string& path, const std::optional<PlaneSetting>& plane,
                 const Warn& warn) {
    // Stays silent when there is no plane setting, no warn callback, or the outline fits the
    // plane.
    if (!plane || !warn || outline_fits(d.contour, plane->dim)) return;
    warn("warning: " + path + ": the outline needs a plane of " + std::to_string(plane_needed(d.contour)) +
         " grid units, beyond D_DIMSURF=" + std::to_string(plane->dim) + " in " + plane->settings_file);
}

OJson dump_catchment(std::span<const unsigned char> bytes, const std::string& path,
                     const std::optional<PlaneSetting>& plane, const Warn& warn) {
    CatchmentData d;
    FileStatus status = parse_catchment(bytes, d);
    // check_catchment runs only on a file that parsed, and the first failing status becomes the
    // Failure.
    if (status.ok()) status = check_catchment(d);
    if (!status.ok()) throw Failure(path + ": " + status.description);
    check_plane(d, path, plane, warn);
    // For the older layout, the dense points come from the bytes read here rather than from the
    // parser.
    if (d.older) d.dense = older_points(bytes, d);
    OJson out{{"file", "catchment"},
              {"signature", d.older ? "19941122.1236" : "19960327.1525"},
              {"NB_CONTOUR", d.NB_CONTOUR},
              {"NB_MAILLES", d.bv0.NB_MAILLES},
              {"CHEM_OK", d.CHEM_OK},
              {"UNITE", float_json(d.UNITE)},
              {"TYPE_COUV", d.bv0.TYPE_COUV},
              {"TYPE_LIT", d.bv0.TYPE_LIT},
              {"PENTE_B", float_json(d.bv0.PENTE_B)},
              {"PENTE_R", float_json(d.bv0.PENTE_R)},
              {"COMMENT_BSN", cp1252_to_utf8(d.comment)},
              {"PERIMETRE", float_json(d.PERIMETRE)},
              {"CG_X", float_json(d.CG_X)},
              {"CG_Y", float_json(d.CG_Y)},
              {"NB_NOEUDS", d.NB_NOEUDS},
              {"LONG_RESEAU", float_json(d.bv0.LONG_RESEAU)},
              {"NB_DENSE", d.NB_DENSE}};
    // out is moved in, and the arrays are appended after the header fields, so they follow them in
    // the output.
    return catchment_arrays(d, std::move(out));
}

OJson dump_rain(std::span<const unsigned char> bytes, const std::string& path) {
    // A scratch state receives the decoded rain; only the fields written below are used.
    ProjectState s;
    if (const FileStatus status = decode_rain(bytes, s); !status.ok()) throw Failure(path + ": " + status.description);
    OJson params = OJson::array();
    for (float p : s.PARAM_PERTE) params.push_back(float_json(p));
    OJson bars = OJson::array();
    // P_BRUTE is written from index 1 through NB_PAS_PLUIE, leaving out index 0.
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) bars.push_back(s.P_BRUTE[std::size_t(k)]);
    return OJson{{"file", "rain"},          {"signature", "19950706.1656"}, {"PAS_PLUIE", s.PAS_PLUIE},
                 {"ECH_PLUIE", s.ECH_PLUIE}, {"METH_PERTE", s.METH_PERTE},  {"PARAM_PERTE", params},
                 {"P_BRUTE", bars},          {"COMMENT_PLU", s.COMMENT_PLU}};
}

double signature_of(const Bytes& bytes) {
    if (bytes.size() < 8) return 0.0;
    uint64_t raw = 0;
    // The first 8 bytes are assembled little-endian whatever the host order, then reinterpreted
    // bit for bit as a double.
    for (std::size_t i = 0; i < 8; ++i) raw |= uint64_t(bytes[i]) << (8 * i);
    return std::bit_cast<double>(raw);
}

}  // namespace

nlohmann::ordered_json dump_file(const std::string& path, const std::optional<PlaneSetting>& plane, const Warn& warn) {
    Bytes bytes;
    // A single cap, the larger of the two kinds' limits, since the kind is known only after
    // reading.
    const std::size_t cap = std::max(max_catchment_file_bytes(), max_rain_file_bytes());
    if (const FileStatus status = read_file_capped(path, cap, bytes); !status.ok())
        throw Failure(path + ": " + status.description);
    const double signature = signature_of(bytes);
    // Exact double comparison against each known signature; any other value falls through to the
    // Failure below.
    if (signature == kRainSignature) return dump_rain(bytes, path);
    if (signature == kCatchmentSignature || signature == kCatchmentSignature1994) return dump_catchment(bytes, path, plane, warn);
    throw Failure(path + ": not a catchment (.BSN) or rain (.PLU) file: unknown signature");
}

}  // namespace kalven::cli
