// The segment-crossing test CROISE with its fixed resolution of 0.00001 grid units.
#pragma once

namespace kalven {

// A segment from (x1, y1) to (x2, y2), grid units.
struct Segment {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

// True when the new segment b crosses the existing segment a. The order matters:
// b may end on a (a branch continuing from a point of a), but an end of a lying
// on the interior of b counts as a crossing. Boxes that only touch, an end of b
// that coincides with an end of a, and a zero-length a never cross.
bool CROISE(const Segment& a, const Segment& b);

}  // namespace kalven
