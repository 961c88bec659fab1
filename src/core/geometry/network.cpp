/*
 * Edits the drainage network as a tree in which each node names its downstream node in aval. A
 * node is added after plane, duplicate, inside and crossing checks, is removed from the end, and
 * its cumulative length is kept along the way. The slot at NB_NOEUDS holds the next node, whose
 * aval is set in advance. Finishing resamples the tree into RESEAU_DENSE at a step of one
 * two-hundredth of the network length.
 */
#include "core/geometry/network.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/geometry/crossing.h"
#include "core/geometry/inside.h"
#include "core/geometry/outline.h"
#include "core/geometry/polyline.h"

namespace kalven {

namespace {

float node_distance(const Noeud& a, const Noeud& b) { return segment_length(a.x, a.y, b.x, b.y); }

// The edge that joins node i to the tree, running from its downstream node to node i.
Segment node_segment(const ProjectState& s, int i) {
    const Noeud& n = s.NOEUDS[std::size_t(i)];
    const Noeud& down = s.NOEUDS[std::size_t(n.aval)];
    return Segment{float(down.x), float(down.y), float(n.x), float(n.y)};
}

EditOutcome check_node(const ProjectState& s, const GeometryEditState& box) {
    const EditOutcome valid = PT_VALIDE(s);
    if (valid != EditOutcome::Accepted) return valid;
    const Noeud& p = s.NOEUDS[std::size_t(s.NB_NOEUDS)];
    if (!PT_INTERIEUR(s, box, p.x, p.y)) return EditOutcome::OutsideOutline;
    if (CROIS_RES_CONT(s) || CROIS_RES_RES(s)) return EditOutcome::Crossing;
    return EditOutcome::Accepted;
}

// Whole number of intermediate points on an edge of length L at step s,
// bounded by the room left in the work storage (a file whose stored network
// length disagrees with its nodes must not exhaust memory).
int intermediate_count(float L, float s, int room) {
    if (!(s > 0.0f) || room <= 0) return 0;
    const float ratio = L / s;
    // The negated test also sends an infinite or NaN ratio to the room limit; L 10 at s 3 gives
    // ratio 3.33 and 3 points.
    if (!(ratio < float(room))) return room;
    return int(std::floor(ratio));
}

}  // namespace

EditResult AJ_NOEUD(ProjectState& s, const GeometryEditState& box, int x, int y) {
    if (!on_plane(s, x, y)) return refused(EditOutcome::OutsidePlane);
    const int n = s.NB_NOEUDS;
    if (n >= kMaxPolylineIndex) return refused(EditOutcome::TooManyPoints);
    make_room(s.NOEUDS, n + 1);
    Noeud& p = s.NOEUDS[std::size_t(n)];
    p.x = int16_t(x);
    // The node is written before checking because the checks read it at NB_NOEUDS; a refusal
    // leaves it there with NB_NOEUDS unchanged.
    p.y = int16_t(y);
    const EditOutcome checked = check_node(s, box);
    if (checked != EditOutcome::Accepted) return refused(checked);

    const Noeud& down = s.NOEUDS[std::size_t(p.aval)];
    const float L = node_distance(down, p);
    s.BV[0].LONG_RESEAU = s.BV[0].LONG_RESEAU + L;
    p.long_cum = down.long_cum + L;
    // Presets the next slot's downstream node to this one, so the network continues from the
    // newest node by default.
    s.NOEUDS[std::size_t(n) + 1].aval = int16_t(n);
    s.NB_NOEUDS = int16_t(n + 1);
    grow_after(s.NOEUDS, s.NB_NOEUDS);
    s.catchmentChanged = true;
    return EditResult{EditOutcome::Accepted, Redraw::NetworkEdge, int16_t(n)};
}

// The first existing node at exactly (x, y) becomes the downstream node of the next node placed;
// false changes nothing.
bool pick_tributary_start(ProjectState& s, int x, int y) {
    for (int i = 0; i < s.NB_NOEUDS; ++i) {
        if (s.NOEUDS[std::size_t(i)].x == x && s.NOEUDS[std::size_t(i)].y == y) {
            s.NOEUDS[std::size_t(s.NB_NOEUDS)].aval = int16_t(i);
            return true;
        }
    }
    return false;
}

// The removed node's slot becomes the next slot and keeps its aval, so the next node added hangs
// from the same downstream node.
bool SUP_NOEUD(ProjectState& s) {
    if (s.NB_NOEUDS < 2) return false;
    s.NB_NOEUDS = int16_t(s.NB_NOEUDS - 1);
    const Noeud& m = s.NOEUDS[std::size_t(s.NB_NOEUDS)];
    s.BV[0].LONG_RESEAU = s.BV[0].LONG_RESEAU - node_distance(s.NOEUDS[std::size_t(m.aval)], m);
    s.catchmentChanged = true;
    return true;
}

bool CROIS_RES_CONT(const ProjectState& s) {
    const int n = s.NB_NOEUDS;
    if (n <= 2) return false;
    return crosses_outline(s, node_segment(s, n));
}

bool CROIS_RES_RES(const ProjectState& s) {
    const int n = s.NB_NOEUDS;
    if (n <= 2) return false;
    const Segment b = node_segment(s, n);
    for (int i = 1; i <= n - 1; ++i) {
        if (CROISE(node_segment(s, i), b)) return true;
    }
    return false;
}

bool network_can_finish(const ProjectState& s) { return s.ETAT_GEO == GeoMode::Network && s.NB_NOEUDS > 1; }

void finish_network_nodes(ProjectState& s) {
    // NB_NOEUDS becomes the last placed node's index, so the loops over 1..NB_NOEUDS cover exactly
    // the placed nodes.
    s.NB_NOEUDS = int16_t(s.NB_NOEUDS - 1);
    DENSIFIE_RESEAU(s);
}

void LONG_CUMUL(ProjectState& s) {
    s.NOEUDS[0].long_cum = 0.0f;
    for (int i = 1; i <= s.NB_NOEUDS; ++i) {
        Noeud& n = s.NOEUDS[i];
        const Noeud& down = s.NOEUDS[n.aval];
        n.long_cum = down.long_cum + node_distance(down, n);
    }
}

void DENSIFIE_RESEAU(ProjectState& s) {
    const int nodes = s.NB_NOEUDS;
    // LONG_RESEAU 400 gives step 2, so an edge of length 5 gets floor(2.5) = 2 intermediate
    // points.
    const float step = s.BV[0].LONG_RESEAU / 200.0f;  // grid units
    const int capacity = nodes + 351;
    std::vector<PointDense> work(capacity);
    std::vector<int16_t> dense_of_node(capacity, 0);
    int k = 1;
    for (int j = 1; j <= nodes; ++j) {
        const Noeud& node = s.NOEUDS[j];
        const Noeud& down = s.NOEUDS[node.aval];
        const int dx = node.x - down.x;
        const int dy = node.y - down.y;
        const float L = node_distance(down, node);
        // The first point of this edge links to the downstream node's dense index;
        // dense_of_node[0] is 0, the outlet's entry.
        int16_t m = dense_of_node[node.aval];
        // Keep one slot for this node and each later one, and the zero entry.
        const int room = capacity - 1 - k - (nodes - j + 1);
        const int q = intermediate_count(L, step, room);
        const float fx = float(double(dx) * double(step) / double(L));
        const float fy = float(double(dy) * double(step) / double(L));
        for (int t = 1; t <= q; ++t) {
            const float tf = float(t);
            work[k] = PointDense{float(down.x) + tf * fx, float(down.y) + tf * fy,
                                 step * tf + down.long_cum, m, 0};
            m = int16_t(k);
            ++k;
        }
        // The node closes the edge's chain, linked to the last intermediate point, or to the
        // downstream node when there are none.
        work[k] = PointDense{float(node.x), float(node.y), node.long_cum, m, 0};
        dense_of_node[j] = int16_t(k);
        ++k;
    }
    s.NB_DENSE = int16_t(k);
    s.RESEAU_DENSE.assign(work.begin(), work.begin() + k + 1);
    s.RESEAU_DENSE[k] = PointDense{};
    // Entry 0 is the outlet at cumulative length 0, linking to index 0.
    s.RESEAU_DENSE[0] = PointDense{float(s.NOEUDS[0].x), float(s.NOEUDS[0].y), 0.0f, 0, 0};
}

}  // namespace kalven
