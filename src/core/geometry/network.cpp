#include "core/geometry/network.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalven {

namespace {

// Straight length between two nodes, grid units, single precision.
float node_distance(const Noeud& a, const Noeud& b) {
    const double dx = double(b.x) - double(a.x);
    const double dy = double(b.y) - double(a.y);
    return float(std::sqrt(dx * dx + dy * dy));
}

// Whole number of intermediate points on an edge of length L at step s,
// bounded by the room left in the work storage (a file whose stored network
// length disagrees with its nodes must not exhaust memory).
int intermediate_count(float L, float s, int room) {
    if (!(s > 0.0f) || room <= 0) return 0;
    const float ratio = L / s;
    if (!(ratio < float(room))) return room;
    return int(std::floor(ratio));
}

}  // namespace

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
        work[k] = PointDense{float(node.x), float(node.y), node.long_cum, m, 0};
        dense_of_node[j] = int16_t(k);
        ++k;
    }
    s.NB_DENSE = int16_t(k);
    s.RESEAU_DENSE.assign(work.begin(), work.begin() + k + 1);
    s.RESEAU_DENSE[k] = PointDense{};
    s.RESEAU_DENSE[0] = PointDense{float(s.NOEUDS[0].x), float(s.NOEUDS[0].y), 0.0f, 0, 0};
}

}  // namespace kalven
