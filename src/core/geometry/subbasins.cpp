#include "core/geometry/subbasins.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/geometry/travel_times.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven {

namespace {

constexpr int32_t kNewSubbasinColour = 0x00FF00;  // green, 0x00BBGGRR

// The last real point of the resampled network; the entry at NB_DENSE is the zero terminator.
int last_point(const ProjectState& s) {
    return std::min<int>(s.NB_DENSE, static_cast<int>(s.RESEAU_DENSE.size())) - 1;
}

// The points upstream of p, p excluded, in index order. Every point drains to a smaller index,
// so one forward pass that keeps the points whose downstream point is already collected finds
// all of them.
std::vector<int> upstream_points(const ProjectState& s, int16_t p) {
    const int last = last_point(s);
    std::vector<int> upstream;
    if (p < 0 || p > last) return upstream;
    std::vector<bool> collected(static_cast<std::size_t>(last) + 1, false);
    collected[static_cast<std::size_t>(p)] = true;
    for (int q = p + 1; q <= last; ++q) {
        const int down = s.RESEAU_DENSE[static_cast<std::size_t>(q)].aval;
        if (down < 0 || down >= q || !collected[static_cast<std::size_t>(down)]) continue;
        collected[static_cast<std::size_t>(q)] = true;
        upstream.push_back(q);
    }
    return upstream;
}

// Grid units from point q to its downstream point, in single precision.
float length_to_downstream(const ProjectState& s, int q) {
    const PointDense& a = s.RESEAU_DENSE[static_cast<std::size_t>(q)];
    const PointDense& b = s.RESEAU_DENSE[static_cast<std::size_t>(a.aval)];
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool belongs_elsewhere(const PointDense& point, int16_t n) { return point.sb != 0 && point.sb != n; }

void release_points(ProjectState& s, int16_t n) {
    for (int q = 0; q <= last_point(s); ++q) {
        PointDense& point = s.RESEAU_DENSE[static_cast<std::size_t>(q)];
        if (point.sb == n) point.sb = 0;
    }
}

int16_t count_cells(const ProjectState& s, int16_t n) {
    const int cells = std::min<int>(s.BV[0].NB_MAILLES, static_cast<int>(s.MAILLES.size()) - 1);
    int16_t count = 0;
    for (int k = 1; k <= cells; ++k) {
        const int p = s.MAILLES[static_cast<std::size_t>(k)].pt_reseau;
        if (p >= 0 && p < static_cast<int>(s.RESEAU_DENSE.size()) &&
            s.RESEAU_DENSE[static_cast<std::size_t>(p)].sb == n) {
            ++count;
        }
    }
    return count;
}

// The version with sub-basins follows every change of sub-basins once the catchment is complete.
void recompute_with_subbasins(ProjectState& s) {
    s.TC_SB = 0;
    if (s.GEO_FINIE == VRAI) CALC_HU(s, false);
}

}  // namespace

OutletChoice EXU_SB(const ProjectState& s, int16_t n, float x, float y) {
    // The best starts far beyond any threshold, so that no candidate at all is "too far".
    float best = static_cast<float>(s.DIM_SURF * 1.41);
    int16_t chosen = 0;
    for (int p = 1; p <= last_point(s); ++p) {
        const PointDense& point = s.RESEAU_DENSE[static_cast<std::size_t>(p)];
        const float dx = x - point.x;
        const float dy = y - point.y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            chosen = static_cast<int16_t>(p);
        }
    }
    // A squared distance against a tenth of the plane size, as the rule has it.
    if (chosen == 0 || static_cast<double>(best) > static_cast<double>(s.DIM_SURF) / 10.0) return {};
    if (!SB_LIBRE(s, chosen, n)) return {OutletOutcome::EnclosesAnother, chosen};
    return {OutletOutcome::Chosen, chosen};
}

bool SB_LIBRE(const ProjectState& s, int16_t p, int16_t n) {
    if (p < 0 || p > last_point(s)) return false;
    // The outlet itself counts too: inside another sub-basin it would take a point of it.
    if (belongs_elsewhere(s.RESEAU_DENSE[static_cast<std::size_t>(p)], n)) return false;
    for (int q : upstream_points(s, p)) {
        if (belongs_elsewhere(s.RESEAU_DENSE[static_cast<std::size_t>(q)], n)) return false;
    }
    return true;
}

void SB_AMONT(ProjectState& s, int16_t p, int16_t n) {
    release_points(s, n);
    float length = 0.0f;  // grid units
    for (int q : upstream_points(s, p)) {
        s.RESEAU_DENSE[static_cast<std::size_t>(q)].sb = n;
        length += length_to_downstream(s, q);
    }
    s.RESEAU_DENSE[static_cast<std::size_t>(p)].sb = n;
    BasinRecord& bv = s.BV[static_cast<std::size_t>(n)];
    const BasinRecord& whole = s.BV[0];
    bv.DEFINI = VRAI;
    bv.ACTIF = VRAI;
    bv.PENTE_B = whole.PENTE_B;
    bv.PENTE_R = whole.PENTE_R;
    bv.TYPE_COUV = whole.TYPE_COUV;
    bv.TYPE_LIT = whole.TYPE_LIT;
    bv.PT_EXUT = p;
    bv.COULEUR = kNewSubbasinColour;
    bv.LONG_RESEAU = length;
    bv.NB_MAILLES = count_cells(s, n);
}

void place_subbasin(ProjectState& s, int16_t p, int16_t n) {
    SB_AMONT(s, p, n);
    s.catchmentChanged = true;
    TEMPS_CONC(s, false);
    if (s.GEO_FINIE == VRAI) CALC_HU(s, false);
}

void delete_subbasin(ProjectState& s, int16_t n) {
    BasinRecord& bv = s.BV[static_cast<std::size_t>(n)];
    bv.DEFINI = 0;
    bv.ACTIF = 0;
    release_points(s, n);
    s.catchmentChanged = true;
    recompute_with_subbasins(s);
}

void set_subbasin_active(ProjectState& s, int16_t n, bool active) {
    s.BV[static_cast<std::size_t>(n)].ACTIF = flag(active);
    s.catchmentChanged = true;
    recompute_with_subbasins(s);
}

bool any_subbasin_active(const ProjectState& s) {
    for (std::size_t i = 1; i <= 4; ++i) {
        if (s.BV[i].ACTIF != 0) return true;
    }
    return false;
}

}  // namespace kalven
