// The invariants a loaded catchment and rain must satisfy before any window uses them; empty text when they hold.
#pragma once

#include <cmath>
#include <string>

#include "core/state/project_state.h"

namespace kalven::test {

// Checks run in order and the label of the first broken rule is returned, so one call reports a
// single fault. The loops below index each array up to its bound, and they rely on the size checks
// made before them.
inline std::string catchment_invariant_failure(const ProjectState& s) {
    // Each array is used from 0 to bound inclusive, so its size must be bound plus one. A bound of
    // 3 needs 4 elements, and a negative bound fails.
    auto bounded = [](std::size_t size, int bound) { return bound >= 0 && bound <= 32766 && size == std::size_t(bound) + 1; };
    if (!bounded(s.PTS_CONTOUR.size(), s.NB_CONTOUR)) return "PTS_CONTOUR bound";
    if (!bounded(s.MAILLES.size(), s.BV[0].NB_MAILLES) || s.BV[0].NB_MAILLES > 32700) return "MAILLES bound";
    if (!bounded(s.NOEUDS.size(), s.NB_NOEUDS)) return "NOEUDS bound";
    if (!bounded(s.RESEAU_DENSE.size(), s.NB_DENSE)) return "RESEAU_DENSE bound";
    // Index 0 of both networks is the outlet, and its aval must be 0.
    if (s.NOEUDS[0].aval != 0 || s.RESEAU_DENSE[0].aval != 0) return "outlet drains elsewhere";
    // Each later node must drain to a strictly lower index, so following aval always ends at 0
    // without a cycle.
    for (int i = 1; i <= s.NB_NOEUDS; ++i)
        if (s.NOEUDS[i].aval < 0 || s.NOEUDS[i].aval >= i) return "NOEUDS aval";
    for (int i = 0; i <= s.NB_DENSE; ++i) {
        const PointDense& p = s.RESEAU_DENSE[i];
        if (i > 0 && (p.aval < 0 || p.aval >= i)) return "RESEAU_DENSE aval";
        // Sub-basin numbers run from 0 to 4, and a nonzero number must name a basin whose DEFINI
        // is set.
        if (p.sb < 0 || p.sb > 4 || (p.sb > 0 && s.BV[p.sb].DEFINI == 0)) return "RESEAU_DENSE sb";
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.dist)) return "RESEAU_DENSE number";
    }
    for (int i = 0; i <= s.BV[0].NB_MAILLES; ++i) {
        const Maille& m = s.MAILLES[i];
        if (m.pt_reseau < 0 || m.pt_reseau > s.NB_DENSE || !std::isfinite(m.dist)) return "MAILLES cell";
    }
    for (int k = 0; k <= 4; ++k) {
        const BasinRecord& b = s.BV[k];
        // A sub-basin that is neither defined nor active is skipped, but BV[0] is always checked.
        if (k > 0 && b.DEFINI == 0 && b.ACTIF == 0) continue;
        if (b.TYPE_COUV < 0 || b.TYPE_COUV > 14 || b.TYPE_LIT < 0 || b.TYPE_LIT > 14) return "BV types";
        if (!(b.PENTE_B > 0.0f && b.PENTE_B < 100.0f && b.PENTE_R > 0.0f && b.PENTE_R < 100.0f)) return "BV slopes";
        if (!std::isfinite(b.LONG_RESEAU)) return "BV length";
        if (k > 0 && (b.PT_EXUT < 0 || b.PT_EXUT > s.NB_DENSE)) return "BV outlet";
    }
    if (!(s.UNITE >= 1.0f && s.UNITE <= 1000.0f)) return "UNITE";
    if (!std::isfinite(s.PERIMETRE) || !std::isfinite(s.CG_X) || !std::isfinite(s.CG_Y)) return "numbers";
    return {};
}

// The rain is checked the same way: the first fault wins, and every range is inclusive.
inline std::string rain_invariant_failure(const ProjectState& s) {
    if (s.PAS_PLUIE < 0 || s.PAS_PLUIE > 12) return "PAS_PLUIE";
    if (s.ECH_PLUIE < 0 || s.ECH_PLUIE > 3) return "ECH_PLUIE";
    if (s.METH_PERTE < 0 || s.METH_PERTE > 3) return "METH_PERTE";
    for (int k = 1; k <= NB_PAS_PLUIE; ++k)
        if (s.P_BRUTE[k] < 0 || s.P_BRUTE[k] > 100) return "P_BRUTE";
    for (float p : s.PARAM_PERTE)
        if (!std::isfinite(p) || p < 0.0f) return "PARAM_PERTE";
    // Beyond being finite and non-negative, entries 1 and 4 may reach 100, while entry 6 must stay
    // below 100.
    if (s.PARAM_PERTE[1] > 100.0f || s.PARAM_PERTE[4] > 100.0f || s.PARAM_PERTE[6] >= 100.0f) return "PARAM_PERTE";
    return {};
}

}  // namespace kalven::test
