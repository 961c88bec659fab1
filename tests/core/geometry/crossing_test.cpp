#include "core/geometry/crossing.h"

#include <gtest/gtest.h>

namespace kalven {
namespace {

struct CrossingCase {
    const char* name;
    Segment a;  // the existing segment
    Segment b;  // the new segment
    bool crosses;
};

const CrossingCase kCases[] = {
    {"proper crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, true},
    {"new segment ends on the old one", {0, 0, 10, 10}, {0, 10, 5, 5}, false},
    {"new segment starts on the old one", {0, 0, 10, 10}, {5, 5, 0, 10}, false},
    {"old end on the new interior", {0, 10, 5, 5}, {0, 0, 10, 10}, true},
    {"collinear overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, false},
    {"boxes only touch in x", {0, 0, 10, 5}, {10, 0, 20, 10}, false},
    {"boxes only touch in y", {0, 0, 5, 10}, {0, 10, 10, 20}, false},
    {"apart", {0, 0, 1, 1}, {5, 0, 6, 1}, false},
    {"parallel", {0, 0, 10, 0}, {0, 1, 10, 1}, false},
    // Without the shared-end rule the rounded direction of a puts these two
    // ends one unit apart and the continuing branch would be refused.
    {"branch continuing from the old end", {0, 37, 20, 20}, {20, 20, 1, 37}, false},
    {"shared end, other order", {20, 20, 0, 37}, {1, 37, 20, 20}, false},
    {"zero-length old segment", {5, 5, 5, 5}, {0, 0, 10, 10}, false},
    {"zero-length new segment", {0, 0, 10, 10}, {3, 6, 3, 6}, false},
};

TEST(Croise, TableOfCases) {
    for (const CrossingCase& c : kCases) {
        EXPECT_EQ(CROISE(c.a, c.b), c.crosses) << c.name;
    }
}

TEST(Croise, ArgumentOrderMatters) {
    const Segment touching{0, 10, 5, 5};  // ends on the diagonal
    const Segment diagonal{0, 0, 10, 10};
    EXPECT_FALSE(CROISE(diagonal, touching));
    EXPECT_TRUE(CROISE(touching, diagonal));
}

TEST(Croise, ProperCrossingIsSymmetric) {
    const Segment a{2, 1, 9, 8};
    const Segment b{1, 7, 8, 2};
    EXPECT_TRUE(CROISE(a, b));
    EXPECT_TRUE(CROISE(b, a));
}

}  // namespace
}  // namespace kalven
