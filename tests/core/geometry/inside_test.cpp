/*
 * Checks PT_INTERIEUR, the point-in-outline test, on a concave U and on the edges and vertices of
 * a square. Also checks PT_VALIDE, which tests the newest vertex or node against the plane's
 * bounds and the points before it. closed() draws and closes the outline through the caller's
 * GeometryEditState, so the box that PT_INTERIEUR reads is filled; a default edit state makes
 * every point outside.
 */
#include "core/geometry/inside.h"

#include <gtest/gtest.h>

#include "core/geometry/outline.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

using test::GridPoints;

struct InsideCase {
    int x, y;
    bool inside;
};

// EXPECT rather than ASSERT, so that a refused close still returns a state to test.
ProjectState closed(const GridPoints& points, GeometryEditState& edit) {
    ProjectState s = test::plane_state(100);
    test::draw_outline(s, edit, points);
    EXPECT_TRUE(close_outline(s).accepted());
    return s;
}

TEST(PtInterieur, ConcaveOutlineLeavesTheBayOutside) {
    GeometryEditState edit;
    // A U open at the top: the bay is 10 < x < 20, 10 < y <= 30.
    const ProjectState s = closed(
        {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, edit);
    // (15, 20) and (15, 29) lie in the bay, while (15, 5) is below its floor at y = 10, inside the
    // U's base.
    const InsideCase cases[] = {{5, 20, true}, {25, 20, true}, {15, 5, true},
                                {15, 20, false}, {15, 29, false}, {35, 5, false}};
    for (const InsideCase& c : cases) {
        EXPECT_EQ(PT_INTERIEUR(s, edit, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(PtInterieur, PointsOnEdgesAndVerticesOfTheSquare) {
    GeometryEditState edit;
    const ProjectState s = closed({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, edit);
    // The edge a point lies on is not counted: left and lower edges come out
    // inside, right and upper ones outside; vertices follow the half-open rule.
    const InsideCase cases[] = {{10, 20, true},  {30, 20, false}, {20, 10, true},
                                {20, 30, false}, {10, 10, true},  {30, 10, false},
                                {30, 30, false}, {10, 30, false}, {20, 20, true},
                                {9, 20, false},  {31, 20, false}, {20, 31, false}};
    for (const InsideCase& c : cases) {
        EXPECT_EQ(PT_INTERIEUR(s, edit, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(PtInterieur, EmptyBoundingBoxRejectsEverything) {
    GeometryEditState edit;
    const ProjectState s = closed({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, edit);
    // A default GeometryEditState has an empty box, so PT_INTERIEUR refuses (20, 20) even though
    // it sits inside the square.
    EXPECT_FALSE(PT_INTERIEUR(s, GeometryEditState{}, 20, 20));
}

// On a plane of 50 both 0 and 50 are accepted, while 51 and -1 are off the plane.
TEST(PtValide, RefusesPointsOffThePlaneAndRepeats) {
    ProjectState s = test::plane_state(50);
    s.PTS_CONTOUR[0] = {10, 10};
    s.PTS_CONTOUR[1] = {20, 20};
    s.NB_CONTOUR = 2;
    const struct {
        int16_t x, y;
        EditOutcome expected;
    } cases[] = {{30, 30, EditOutcome::Accepted}, {10, 10, EditOutcome::Duplicate},
                 {20, 20, EditOutcome::Duplicate}, {51, 5, EditOutcome::OutsidePlane},
                 {5, -1, EditOutcome::OutsidePlane}, {50, 0, EditOutcome::Accepted}};
    for (const auto& c : cases) {
        // Slot 2 holds the point under test, checked against slots 0 and 1, since NB_CONTOUR is 2.
        s.PTS_CONTOUR[2] = {c.x, c.y};
        EXPECT_EQ(PT_VALIDE(s), c.expected) << c.x << "," << c.y;
    }
    s.ETAT_GEO = GeoMode::Network;  // network mode looks at the nodes instead
    s.NOEUDS[0] = {10, 10, 0, 0.0f};
    s.NOEUDS[1] = {10, 10, 0, 0.0f};
    // With NB_NOEUDS at 1, node 1 is compared with node 0, and a node at (10, 10) repeats it.
    s.NB_NOEUDS = 1;
    EXPECT_EQ(PT_VALIDE(s), EditOutcome::Duplicate);
    s.NOEUDS[1] = {20, 20, 0, 0.0f};
    EXPECT_EQ(PT_VALIDE(s), EditOutcome::Accepted);
}

}  // namespace
}  // namespace kalven
