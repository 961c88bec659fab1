/*
 * Turns the project state into the bytes of a catchment file and back. encode_catchment first
 * checks that every table reaches its bound. It then writes the header and the tables in the exact
 * order parse_catchment reads them. decode_catchment parses and checks into a local CatchmentData,
 * resamples the older layout's network, and only then moves everything into the state, so a
 * failure leaves the state untouched. The load functions read at most max_catchment_file_bytes and
 * record the path only after a successful decode.
 */
#include "core/state/catchment_file.h"

#include "core/geometry/network.h"
#include "core/state/catchment_checks.h"
#include "core/state/catchment_parse.h"
#include "core/state/defaults.h"
#include "core/state/file_limits.h"
#include "core/state/plane_fit.h"
#include "core/state/safe_file.h"
#include "core/text/cp1252.h"

namespace kalven {

namespace {

// These thirty spaces follow CHEM_OK, and the parser skips the same thirty bytes.
constexpr int kReservedBytes = 30;

bool tables_hold_their_bounds(const ProjectState& s) {
    // A table holds indices 0..bound, so its size must exceed a non-negative bound. For example, a
    // bound of 5 needs at least 6 entries.
    auto holds = [](std::size_t size, int bound) { return bound >= 0 && size > std::size_t(bound); };
    return holds(s.PTS_CONTOUR.size(), s.NB_CONTOUR) && holds(s.MAILLES.size(), s.BV[0].NB_MAILLES) &&
           holds(s.NOEUDS.size(), s.NB_NOEUDS) && holds(s.RESEAU_DENSE.size(), s.NB_DENSE);
}

void write_header(const ProjectState& s, const std::string& comment, ByteWriter& out) {
    out.f64(kCatchmentSignature);
    out.i16(s.NB_CONTOUR);
    out.i16(s.BV[0].NB_MAILLES);
    out.i16(s.CHEM_OK);
    out.text(std::string(kReservedBytes, ' '));
    out.f32(s.UNITE);
    out.i16(s.BV[0].TYPE_COUV);
    out.i16(s.BV[0].TYPE_LIT);
    out.f32(s.BV[0].PENTE_B);
    out.f32(s.BV[0].PENTE_R);
    // encode_catchment has already limited the comment to kMaxCommentBytes, so its length fits
    // this int32.
    out.i32(int32_t(comment.size()));
    out.text(comment);
    out.f32(s.PERIMETRE);
    out.f32(s.CG_X);
    out.f32(s.CG_Y);
    out.i16(s.NB_NOEUDS);
    out.f32(s.BV[0].LONG_RESEAU);
    out.i16(s.NB_DENSE);
}

void write_tables(const ProjectState& s, ByteWriter& out) {
    // Each loop runs to its bound inclusive; tables_hold_their_bounds has made sure those entries
    // exist.
    for (int i = 0; i <= s.NB_CONTOUR; ++i) {
        out.i16(s.PTS_CONTOUR[i].x);
        out.i16(s.PTS_CONTOUR[i].y);
    }
    for (int i = 0; i <= s.BV[0].NB_MAILLES; ++i) {
        const Maille& m = s.MAILLES[i];
        out.i16(m.x); out.i16(m.y); out.f32(m.dist); out.i16(m.pt_reseau);
    }
    for (int i = 0; i <= s.NB_NOEUDS; ++i) {
        const Noeud& n = s.NOEUDS[i];
        out.i16(n.x); out.i16(n.y); out.i16(n.aval);
    }
    for (int i = 0; i <= s.NB_DENSE; ++i) {
        const PointDense& p = s.RESEAU_DENSE[i];
        out.f32(p.x); out.f32(p.y); out.f32(p.dist); out.i16(p.aval); out.i16(p.sb);
    }
    // Each sub-basin record is 28 bytes: six int16, three floats and one int32, which is
    // kSubbasinBytes in the parser.
    for (int k = 1; k <= kSubbasinCount; ++k) {
        const BasinRecord& b = s.BV[k];
        out.i16(b.DEFINI); out.i16(b.ACTIF); out.f32(b.PENTE_B); out.f32(b.PENTE_R);
        out.i16(b.TYPE_COUV); out.i16(b.TYPE_LIT); out.i16(b.NB_MAILLES); out.i16(b.PT_EXUT);
        out.i32(b.COULEUR); out.f32(b.LONG_RESEAU);
    }
}

// The older layout's resampled points were made by another rule: the network
// is resampled afresh from its nodes, whose lengths are recomputed first.
FileStatus resample_older_network(CatchmentData& d) {
    // While the network functions run, a temporary state owns the nodes. Afterwards the nodes,
    // with their recomputed lengths, are moved back into d.
    ProjectState net;
    net.NOEUDS = std::move(d.noeuds);
    net.NB_NOEUDS = d.NB_NOEUDS;
    net.BV[0].LONG_RESEAU = d.bv0.LONG_RESEAU;
    LONG_CUMUL(net);
    DENSIFIE_RESEAU(net);
    d.noeuds = std::move(net.NOEUDS);
    d.dense = std::move(net.RESEAU_DENSE);
    d.NB_DENSE = net.NB_DENSE;
    // The older file's cell attachments refer to the discarded points, so they are checked against
    // the new count.
    return check_cell_attachments(d.mailles, d.NB_DENSE);
}

void replace_catchment(CatchmentData&& d, ProjectState& s) {
    s.NB_CONTOUR = d.NB_CONTOUR;
    s.CHEM_OK = d.CHEM_OK;
    s.UNITE = d.UNITE;
    BasinRecord& bv0 = s.BV[0];
    bv0.NB_MAILLES = d.bv0.NB_MAILLES;
    bv0.TYPE_COUV = d.bv0.TYPE_COUV;
    bv0.TYPE_LIT = d.bv0.TYPE_LIT;
    bv0.PENTE_B = d.bv0.PENTE_B;
    bv0.PENTE_R = d.bv0.PENTE_R;
    bv0.LONG_RESEAU = d.bv0.LONG_RESEAU;
    // The file holds Windows-1252 bytes, and the state keeps the comment as UTF-8.
    s.COMMENT_BSN = cp1252_to_utf8(d.comment);
    s.PERIMETRE = d.PERIMETRE;
    s.CG_X = d.CG_X;
    s.CG_Y = d.CG_Y;
    s.NB_NOEUDS = d.NB_NOEUDS;
    s.NB_DENSE = d.NB_DENSE;
    s.PTS_CONTOUR = std::move(d.contour);
    s.MAILLES = std::move(d.mailles);
    s.NOEUDS = std::move(d.noeuds);
    s.RESEAU_DENSE = std::move(d.dense);
    // The older layout has no sub-basins, and outlets kept from memory would
    // index a network that was just replaced.
    for (int k = 1; k <= kSubbasinCount; ++k) s.BV[k] = d.older ? BasinRecord{} : d.sub_basins[k - 1];
    // The channel was drawn on the previous catchment, and the travel times belong to it, so both
    // are cleared.
    clear_channel(s);
    s.TC_SB = 0;
    s.TC_BV = 0;
    s.ETAT_GEO = GeoMode::Complete;
    s.GEO_FINIE = VRAI;
    ++s.generation;
}

}  // namespace

std::size_t max_catchment_file_bytes() {
    // rows is 32767: the largest table bound plus index 0.
    constexpr std::size_t rows = kMaxTableBound + 1;
    // The header is 84 bytes plus the comment. After it, each outline point takes 4 bytes, each
    // cell 10, each node 6 and each resampled point 16, and the four sub-basins take 28 each. The
    // older layout's 12-byte points, its lower node bound and its missing sub-basins make its
    // files smaller.
    return 84 + kMaxCommentBytes + 4 * rows + 10 * (kMaxCells + 1) + 6 * rows + 16 * rows +
           kSubbasinCount * 28;
}

FileStatus encode_catchment(ProjectState& state, Bytes& out) {
    if (!tables_hold_their_bounds(state))
        return file_failure(FileError::BadCount, "a table of the catchment is shorter than its bound");
    // The length limit is checked on the converted bytes, because those are what the file holds.
    // An empty comment goes out as one space.
    const std::string comment = utf8_to_cp1252_lossy(state.COMMENT_BSN.empty() ? " " : state.COMMENT_BSN);
    if (comment.size() > kMaxCommentBytes)
        return file_failure(FileError::TooLong, "comment of " + std::to_string(comment.size()) + " bytes",
                            std::to_string(comment.size()));
    // The state changes only after both checks pass, so a failed encode leaves an empty comment
    // empty.
    if (state.COMMENT_BSN.empty()) state.COMMENT_BSN = " ";
    // The writer only appends, so the buffer is emptied first.
    out.clear();
    ByteWriter writer(out);
    write_header(state, comment, writer);
    write_tables(state, writer);
    return {};
}

FileStatus decode_catchment(std::span<const unsigned char> bytes, ProjectState& state) {
    CatchmentData d;
    if (FileStatus s = parse_catchment(bytes, d); !s.ok()) return s;
    if (FileStatus s = check_catchment(d); !s.ok()) return s;
    // Resampling is done only after the checks, so it works on nodes that are already known to be
    // valid.
    if (d.older)
        if (FileStatus s = resample_older_network(d); !s.ok()) return s;
    replace_catchment(std::move(d), state);
    return {};
}

FileStatus ECRIT_BSN(ProjectState& state, const std::string& path) {
    Bytes bytes;
    if (FileStatus s = encode_catchment(state, bytes); !s.ok()) return s;
    return save_file_safely(path, bytes);
}

FileStatus load_catchment(const std::string& path, ProjectState& state) {
    Bytes bytes;
    // The cap is the largest valid file of either layout, so nothing longer is taken in.
    if (FileStatus s = read_file_capped(path, max_catchment_file_bytes(), bytes); !s.ok()) return s;
    if (FileStatus s = decode_catchment(bytes, state); !s.ok()) return s;
    state.FICH_BSN = path;
    return {};
}

FileStatus load_catchment_on_plane(const std::string& path, ProjectState& state, int16_t& needed_plane) {
    Bytes bytes;
    if (FileStatus s = read_file_capped(path, max_catchment_file_bytes(), bytes); !s.ok()) return s;
    CatchmentData d;
    if (FileStatus s = parse_catchment(bytes, d); !s.ok()) return s;
    if (FileStatus s = check_catchment(d); !s.ok()) return s;
    // The fit is tested before decode_catchment touches the state, so a refused file changes
    // nothing but needed_plane.
    if (!outline_fits(d.contour, state.DIM_SURF)) {
        needed_plane = plane_needed(d.contour);
        return file_failure(FileError::OutsidePlane, "the outline needs a plane of " + std::to_string(needed_plane) +
                                                         " grid units");
    }
    // decode_catchment parses and checks the same bytes again, then replaces the state.
    if (FileStatus s = decode_catchment(bytes, state); !s.ok()) return s;
    state.FICH_BSN = path;
    return {};
}

}  // namespace kalven
