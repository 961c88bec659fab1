/*
 * Computes each cell's travel time to the catchment outlet and keeps the largest. The time has an
 * overland part from the cell and a channel part along the network from the cell's attached point.
 * TEMPS_CONC builds velocity_tables once per call and every cell's time uses it.
 */
#include "core/geometry/travel_times.h"

#include <algorithm>
#include <cstddef>

#include "core/characteristics/velocities.h"
#include "core/text/decimal.h"

namespace kalven {

namespace {

const PointDense& attached_point(const ProjectState& s, int k) {
    return s.RESEAU_DENSE[std::size_t(s.MAILLES[std::size_t(k)].pt_reseau)];
}

}  // namespace

VelocityTables velocity_tables(const ProjectState& s) {
    VelocityTables v;
    v.Vov[0] = V_BASSIN(s, 0);
    v.Vch[0] = V_LIT(s, 0);
    for (std::size_t i = 1; i <= 4; ++i) {
        // Inactive records keep Lout and O at zero, so their points are timed with the catchment
        // velocities.
        if (s.BV[i].ACTIF != VRAI) {
            v.Vov[i] = v.Vov[0];
            v.Vch[i] = v.Vch[0];
            continue;
        }
        v.Vov[i] = V_BASSIN(s, int(i));
        v.Vch[i] = V_LIT(s, int(i));
        v.Lout[i] = s.RESEAU_DENSE[std::size_t(s.BV[i].PT_EXUT)].dist;
        v.O[i] = v.Vch[i] != 0.0f ? v.Lout[i] / v.Vch[i] : 0.0f;
    }
    return v;
}

float travel_time_alone(const ProjectState& s, const VelocityTables& v, int k) {
    const float lov = s.MAILLES[std::size_t(k)].dist;
    const float lch = attached_point(s, k).dist;
    return lov / v.Vov[0] + lch / v.Vch[0];
}

float travel_time_with_subbasins(const ProjectState& s, const VelocityTables& v, int k) {
    const PointDense& p = attached_point(s, k);
    const std::size_t w = std::size_t(std::clamp<int>(p.sb, 0, 4));
    const float lov = s.MAILLES[std::size_t(k)].dist;
    // Points outside any sub-basin have w = 0, where O and Lout are 0, so the time reduces to the
    // alone formula.
    return lov / v.Vov[w] + v.O[w] + (p.dist - v.Lout[w]) / v.Vch[w];
}

void TEMPS_CONC(ProjectState& s, bool alone) {
    const VelocityTables v = velocity_tables(s);
    float tmax = 0.0f;
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) {
        const float t = alone ? travel_time_alone(s, v, k) : travel_time_with_subbasins(s, v, k);
        if (t > tmax) tmax = t;
    }
    // tmax starts at 0, so with no cells the result is 0 s; a tmax of 12.5 with UNITE 40 gives 500
    // s.
    const int32_t seconds = round_int32(double(tmax * s.UNITE));
    if (alone) {
        s.TC_BV = seconds;
    } else {
        s.TC_SB = seconds;
    }
}

}  // namespace kalven
