#include "core/geometry/crossing.h"

#include <cmath>
#include <cstdint>

namespace kalven {

namespace {

struct Unit {
    float x = 0.0f, y = 0.0f;
};

// Direction from p2 to p1 normalised in double, each component then rounded once
// to single precision.
Unit direction(float x1, float y1, float x2, float y2) {
    const double dx = double(x1) - double(x2);
    const double dy = double(y1) - double(y2);
    const double len = std::sqrt(dx * dx + dy * dy);
    return Unit{float(dx / len), float(dy / len)};
}

// Signed distance of (px, py) to a line through the origin along u, in units
// of 0.00001 grid units, rounded half to even.
int32_t side(Unit u, float px, float py) {
    const double v = 100000.0 * (double(u.x) * double(py) - double(px) * double(u.y));
    return int32_t(std::nearbyint(v));
}

int sign(int64_t v) { return (v > 0) - (v < 0); }

bool boxes_apart(float a1, float a2, float b1, float b2) {
    const bool b_after = b1 >= a1 && b1 >= a2 && b2 >= a1 && b2 >= a2;
    const bool b_before = b1 <= a1 && b1 <= a2 && b2 <= a1 && b2 <= a2;
    return b_after || b_before;
}

bool same_point(float xa, float ya, float xb, float yb) { return xa == xb && ya == yb; }

bool shares_an_end(const Segment& a, const Segment& b) {
    return same_point(a.x1, a.y1, b.x1, b.y1) || same_point(a.x2, a.y2, b.x1, b.y1) ||
           same_point(a.x1, a.y1, b.x2, b.y2) || same_point(a.x2, a.y2, b.x2, b.y2);
}

}  // namespace

bool CROISE(const Segment& a, const Segment& b) {
    if (boxes_apart(a.x1, a.x2, b.x1, b.x2) || boxes_apart(a.y1, a.y2, b.y1, b.y2)) return false;
    // Rounding the direction can put the two ends of a one unit apart on their
    // own line, so a shared end would otherwise look like a crossing.
    if (shares_an_end(a, b)) return false;
    if (a.x1 == a.x2 && a.y1 == a.y2) return false;

    const Unit u = direction(a.x1, a.y1, a.x2, a.y2);
    const int64_t sa1 = side(u, a.x1, a.y1);
    if (sign(sa1 - side(u, b.x2, b.y2)) * sign(sa1 - side(u, b.x1, b.y1)) >= 0) return false;

    // b has distinct ends here, since they lie on opposite sides of a's line.
    const Unit v = direction(b.x1, b.y1, b.x2, b.y2);
    const int64_t sb1 = side(v, b.x1, b.y1);
    return sign(sb1 - side(v, a.x2, a.y2)) * sign(sb1 - side(v, a.x1, a.y1)) <= 0;
}

}  // namespace kalven
