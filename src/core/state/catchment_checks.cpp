/*
 * Validates a parsed CatchmentData before it may reach the project state. check_catchment checks
 * the header, then the outline and cells, then the nodes, then the network, and returns the first
 * failure. That failure is a FileStatus naming the field, built by item, such as MAILLES(3).dist.
 * The range helpers compare so that NaN fails every test. The older layout skips the sub-basin and
 * resampled-point checks, and its cell attachments are checked again after its network is
 * resampled.
 */
#include "core/state/catchment_checks.h"

#include <cmath>
#include <string>

#include "core/state/file_limits.h"

namespace kalven {

namespace {

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }  // false for NaN
// Both bounds are excluded, so a slope of exactly 0 or exactly 100 is refused, and so is NaN.
bool strictly_within(float v, float lo, float hi) { return v > lo && v < hi; }
bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

FileStatus bad_value(const std::string& what, double v) {
    const std::string detail = what + " = " + describe_number(v);
    return file_failure(FileError::BadValue, detail + " is out of range", detail);
}

FileStatus bad_index(const std::string& what, long v) {
    const std::string detail = what + " = " + std::to_string(v);
    return file_failure(FileError::BadIndex, detail + " is outside its table", detail);
}

// item("MAILLES", 3, "dist") gives "MAILLES(3).dist", and an empty field gives just "MAILLES(3)".
std::string item(const char* table, std::size_t i, const char* field) {
    std::string name = std::string(table) + "(" + std::to_string(i) + ")";
    return *field ? name + "." + field : name;
}

// Slopes in per cent strictly between 0 and 100, as the characteristics
// windows keep them (the overland velocity takes their logarithm).
FileStatus check_characteristics(const BasinRecord& b, const std::string& name) {
    if (!strictly_within(b.PENTE_B, 0.0f, 100.0f)) return bad_value(name + ".PENTE_B", b.PENTE_B);
    if (!strictly_within(b.PENTE_R, 0.0f, 100.0f)) return bad_value(name + ".PENTE_R", b.PENTE_R);
    // Types index tables of kTypeCount entries, so only 0..14 pass.
    if (!within(b.TYPE_COUV, 0, kTypeCount - 1)) return bad_index(name + ".TYPE_COUV", b.TYPE_COUV);
    if (!within(b.TYPE_LIT, 0, kTypeCount - 1)) return bad_index(name + ".TYPE_LIT", b.TYPE_LIT);
    if (!within(b.LONG_RESEAU, 0.0f, kMaxLength)) return bad_value(name + ".LONG_RESEAU", b.LONG_RESEAU);
    return {};
}

FileStatus check_header(const CatchmentData& d) {
    if (!within(d.UNITE, 1.0f, 1000.0f)) return bad_value("UNITE", d.UNITE);
    // BV(0)'s slopes and types lie in the header, so they are checked together with it.
    if (FileStatus s = check_characteristics(d.bv0, "BV(0)"); !s.ok()) return s;
    if (!within(d.PERIMETRE, 0.0f, kMaxLength)) return bad_value("PERIMETRE", d.PERIMETRE);
    if (!within(d.CG_X, kPlaneMinCoordinate, kPlaneMaxCoordinate)) return bad_value("CG_X", d.CG_X);
    if (!within(d.CG_Y, kPlaneMinCoordinate, kPlaneMaxCoordinate)) return bad_value("CG_Y", d.CG_Y);
    return {};
}

FileStatus check_grid_point(int16_t x, int16_t y, const std::string& name) {
    if (!within(x, 0, kPlaneMax)) return bad_value(name + ".x", x);
    if (!within(y, 0, kPlaneMax)) return bad_value(name + ".y", y);
    return {};
}

// The outlet, index 0, drains to itself: any other value would let a walk
// downstream cycle through it.
bool valid_downstream(int aval, std::size_t i) { return i == 0 ? aval == 0 : within(aval, 0, int(i) - 1); }

FileStatus check_outline_and_cells(const CatchmentData& d) {
    for (std::size_t i = 0; i < d.contour.size(); ++i)
        if (FileStatus s = check_grid_point(d.contour[i].x, d.contour[i].y, item("PTS_CONTOUR", i, "")); !s.ok())
            return s;
    for (std::size_t i = 0; i < d.mailles.size(); ++i) {
        const Maille& m = d.mailles[i];
        if (FileStatus s = check_grid_point(m.x, m.y, item("MAILLES", i, "")); !s.ok()) return s;
        if (!within(m.dist, 0.0f, kMaxLength)) return bad_value(item("MAILLES", i, "dist"), m.dist);
    }
    return {};
}

FileStatus check_nodes(const CatchmentData& d) {
    for (std::size_t i = 0; i < d.noeuds.size(); ++i) {
        const Noeud& n = d.noeuds[i];
        if (FileStatus s = check_grid_point(n.x, n.y, item("NOEUDS", i, "")); !s.ok()) return s;
        // Example: node 5 may drain only to nodes 0..4, so following aval always ends at node 0.
        if (!valid_downstream(n.aval, i)) return bad_index(item("NOEUDS", i, "aval"), n.aval);
    }
    return {};
}

FileStatus check_dense_point(const CatchmentData& d, std::size_t i) {
    const PointDense& p = d.dense[i];
    // Resampled points are floats lying between nodes, so they get the wider range with a unit of
    // slack on each side.
    if (!within(p.x, kPlaneMinCoordinate, kPlaneMaxCoordinate)) return bad_value(item("RESEAU_DENSE", i, "x"), p.x);
    if (!within(p.y, kPlaneMinCoordinate, kPlaneMaxCoordinate)) return bad_value(item("RESEAU_DENSE", i, "y"), p.y);
    if (!within(p.dist, 0.0f, kMaxLength)) return bad_value(item("RESEAU_DENSE", i, "dist"), p.dist);
    if (!valid_downstream(p.aval, i)) return bad_index(item("RESEAU_DENSE", i, "aval"), p.aval);
    // A point belongs to the catchment (0) or to a sub-basin that exists.
    if (!within(p.sb, 0, kSubbasinCount) || (p.sb != 0 && d.sub_basins[p.sb - 1].DEFINI == 0))
        return bad_index(item("RESEAU_DENSE", i, "sb"), p.sb);
    return {};
}

// Records of deleted sub-basins keep stale values, perhaps from an earlier
// catchment; only their numbers must be readable. A record that is defined or
// active (the travel times use active ones) must be whole.
FileStatus check_sub_basin(const CatchmentData& d, int k) {
    // Sub-basin k is stored at k - 1, so BV(1) is sub_basins[0].
    const BasinRecord& b = d.sub_basins[k - 1];
    const std::string name = "BV(" + std::to_string(k) + ")";
    // This runs for deleted records too, so a non-finite slope or length is refused in every
    // record.
    for (float v : {b.PENTE_B, b.PENTE_R, b.LONG_RESEAU})
        if (!std::isfinite(v)) return bad_value(name, v);
    if (b.DEFINI == 0 && b.ACTIF == 0) return {};
    if (FileStatus s = check_characteristics(b, name); !s.ok()) return s;
    // A sub-basin cannot hold more cells than the whole catchment.
    if (!within(b.NB_MAILLES, 0, d.bv0.NB_MAILLES)) return bad_value(name + ".NB_MAILLES", b.NB_MAILLES);
    // The outlet indexes the resampled points 0..NB_DENSE.
    if (!within(b.PT_EXUT, 0, d.NB_DENSE)) return bad_index(name + ".PT_EXUT", b.PT_EXUT);
    return {};
}

FileStatus check_network(const CatchmentData& d) {
    // The older file brings no sub-basins or resampled points to check. Its network is resampled
    // later, which needs a positive length. The negated comparison also refuses NaN.
    if (d.older) {
        if (!(d.bv0.LONG_RESEAU > 0.0f))
            return file_failure(FileError::ZeroStep, "network length 0: no resampling step");
        return {};
    }
    for (int k = 1; k <= kSubbasinCount; ++k)
        if (FileStatus s = check_sub_basin(d, k); !s.ok()) return s;
    for (std::size_t i = 0; i < d.dense.size(); ++i)
        if (FileStatus s = check_dense_point(d, i); !s.ok()) return s;
    // In the current layout, cells are checked against the resampled points the file itself holds.
    return check_cell_attachments(d.mailles, d.NB_DENSE);
}

}  // namespace

// This is shared with resample_older_network, which calls it again once the older network has its
// new NB_DENSE.
FileStatus check_cell_attachments(const std::vector<Maille>& mailles, int16_t nb_dense) {
    for (std::size_t i = 0; i < mailles.size(); ++i)
        if (!within(mailles[i].pt_reseau, 0, nb_dense))
            return bad_index(item("MAILLES", i, "pt_reseau"), mailles[i].pt_reseau);
    return {};
}

FileStatus check_catchment(const CatchmentData& d) {
    if (FileStatus s = check_header(d); !s.ok()) return s;
    if (FileStatus s = check_outline_and_cells(d); !s.ok()) return s;
    if (FileStatus s = check_nodes(d); !s.ok()) return s;
    return check_network(d);
}

}  // namespace kalven
