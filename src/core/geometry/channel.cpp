/*
 * Builds the routing channel one point at a time. start_channel resets the points with point 0 at
 * outline vertex 0. AJ_CANAL writes a candidate into slot NB_PT_CANAL and tests it before counting
 * it; SUP_CANAL lowers the count; finish_channel leaves channel mode. Each point's prec names its
 * predecessor. The slot after the last counted point has its prec preset, which is how the
 * candidate and the crossing tests find the new segment.
 */
#include "core/geometry/channel.h"

#include <cstddef>

#include "core/geometry/crossing.h"
#include "core/geometry/inside.h"
#include "core/geometry/outline.h"
#include "core/geometry/polyline.h"

namespace kalven {

namespace {

const PointCanal& point(const ProjectState& s, int i) { return s.PT_CANAL[std::size_t(i)]; }

Segment channel_segment(const ProjectState& s, int i) {
    const PointCanal& p = point(s, i);
    const PointCanal& prev = point(s, p.prec);
    return Segment{float(prev.x), float(prev.y), float(p.x), float(p.y)};
}

EditOutcome check_point(const ProjectState& s, const GeometryEditState& box) {
    const PointCanal& p = point(s, s.NB_PT_CANAL);
    const PointCanal& prev = point(s, p.prec);
    // Tested first, because a zero-length new segment has no direction for the crossing tests that
    // follow.
    if (p.x == prev.x && p.y == prev.y) return EditOutcome::Duplicate;
    if (PT_INTERIEUR(s, box, p.x, p.y)) return EditOutcome::InsideOutline;
    if (CROIS_CAN_CONT(s) || CROIS_CAN_CAN(s)) return EditOutcome::Crossing;
    return EditOutcome::Accepted;
}

}  // namespace

void start_channel(ProjectState& s) {
    // Slots 0..30 at first; AJ_CANAL widens the array through make_room and grow_after as points
    // are added.
    s.PT_CANAL.assign(31, PointCanal{});
    s.Q_ACH.assign(1, 0.0f);
    s.PT_CANAL[0].x = s.PTS_CONTOUR[0].x;
    s.PT_CANAL[0].y = s.PTS_CONTOUR[0].y;
    s.NB_PT_CANAL = 1;
    s.ETAT_GEO = GeoMode::Channel;
}

EditResult AJ_CANAL(ProjectState& s, const GeometryEditState& box, int x, int y) {
    if (!on_plane(s, x, y)) return refused(EditOutcome::OutsidePlane);
    const int n = s.NB_PT_CANAL;
    // kMaxPolylineIndex caps the index that the candidate point may take.
    if (n >= kMaxPolylineIndex) return refused(EditOutcome::TooManyPoints);
    make_room(s.PT_CANAL, n + 1);
    PointCanal& p = s.PT_CANAL[std::size_t(n)];
    p.x = int16_t(x);
    p.y = int16_t(y);
    // The candidate sits in its slot, but NB_PT_CANAL is unchanged, so a refusal counts nothing;
    // check_point reads the candidate at index NB_PT_CANAL.
    const EditOutcome checked = check_point(s, box);
    if (checked != EditOutcome::Accepted) return refused(checked);

    const PointCanal& prev = point(s, p.prec);
    // long_cum builds up along the prec chain, adding this segment's length to the predecessor's
    // total.
    p.long_cum = prev.long_cum + segment_length(prev.x, prev.y, p.x, p.y);
    // Presets the next slot's predecessor, so the next AJ_CANAL and the crossing tests start the
    // new segment at this point.
    s.PT_CANAL[std::size_t(n) + 1].prec = int16_t(n);
    s.NB_PT_CANAL = int16_t(n + 1);
    grow_after(s.PT_CANAL, s.NB_PT_CANAL);
    return EditResult{EditOutcome::Accepted, Redraw::ChannelEdge, int16_t(n)};
}

bool SUP_CANAL(ProjectState& s) {
    // Point 0 is never taken back; only the count drops, and the slot keeps its data until it is
    // written over.
    if (s.NB_PT_CANAL < 2) return false;
    s.NB_PT_CANAL = int16_t(s.NB_PT_CANAL - 1);
    return true;
}

bool CROIS_CAN_CONT(const ProjectState& s) {
    return crosses_outline(s, channel_segment(s, s.NB_PT_CANAL));
}

bool CROIS_CAN_CAN(const ProjectState& s) {
    const int n = s.NB_PT_CANAL;
    if (n <= 2) return false;
    const Segment b = channel_segment(s, n);
    // Each earlier segment is a and the new one is b, so an earlier segment's end lying inside the
    // new segment counts as a crossing.
    for (int i = 1; i <= n - 1; ++i) {
        if (CROISE(channel_segment(s, i), b)) return true;
    }
    return false;
}

bool channel_can_finish(const ProjectState& s) { return s.ETAT_GEO == GeoMode::Channel && s.NB_PT_CANAL > 1; }

void finish_channel(ProjectState& s) {
    s.ETAT_GEO = GeoMode::Complete;
    s.CANAL_FINI = VRAI;
}

}  // namespace kalven
