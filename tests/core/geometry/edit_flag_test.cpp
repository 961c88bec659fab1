// Every accepted edit of what the catchment file holds marks the catchment as changed; a refused one does not.
#include <gtest/gtest.h>

#include <functional>

#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/subbasins.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

using test::GridPoints;

// Each case builds its own starting state, applies one edit and gives the catchmentChanged value
// expected afterwards.
struct EditCase {
    const char* name;
    std::function<ProjectState()> start;
    std::function<void(ProjectState&, GeometryEditState&)> edit;
    bool marks;
};

// An open outline of three vertices, so that adding, removing and closing all have something to
// act on.
ProjectState outline_started() {
    ProjectState s = test::plane_state();
    GeometryEditState edit;
    test::draw_outline(s, edit, GridPoints{{10, 10}, {10, 40}, {40, 40}});
    return s;
}

// A square that is closed and rastered but has no nodes yet, the state in which nodes are added.
ProjectState network_started() {
    ProjectState s = test::plane_state();
    GeometryEditState edit;
    test::close_and_raster(s, edit, GridPoints{{10, 10}, {10, 40}, {40, 40}, {40, 10}});
    return s;
}

ProjectState network_with_a_node() {
    ProjectState s = network_started();
    GeometryEditState edit;
    // Each builder makes a fresh GeometryEditState, so the outline box is rebuilt before AJ_NOEUD;
    // with an empty box every point counts as outside.
    rebuild_outline_box(s, edit);
    AJ_NOEUD(s, edit, 20, 20);
    return s;
}

// Sub-basin 1 is placed on the outlet point that EXU_SB picks for (20, 20).
ProjectState square_with_subbasin() {
    ProjectState s = test::square_catchment();
    const OutletChoice choice = EXU_SB(s, 1, 20.0f, 20.0f);
    place_subbasin(s, choice.point, 1);
    return s;
}

// The refused cases are (10, 40), which repeats an existing vertex, and (60, 60), which lies
// outside the square from 10 to 40.
const EditCase kCases[] = {
    {"outlet", [] { return test::plane_state(); }, [](ProjectState& s, GeometryEditState& e) { AJ_CONTOUR(s, e, 5, 5); }, true},
    {"vertex", outline_started, [](ProjectState& s, GeometryEditState& e) { AJ_CONTOUR(s, e, 40, 12); }, true},
    {"vertex refused", outline_started, [](ProjectState& s, GeometryEditState& e) { AJ_CONTOUR(s, e, 10, 40); }, false},
    {"vertex removed", outline_started, [](ProjectState& s, GeometryEditState&) { SUP_CONTOUR(s); }, true},
    {"outline closed", outline_started, [](ProjectState& s, GeometryEditState&) { close_outline(s); }, true},
    {"node", network_started,
     [](ProjectState& s, GeometryEditState& e) {
         rebuild_outline_box(s, e);
         AJ_NOEUD(s, e, 20, 20);
     },
     true},
    {"node outside refused", network_started,
     [](ProjectState& s, GeometryEditState& e) {
         // The box is rebuilt here too, so the refusal comes from the point itself and not from an
         // empty box.
         rebuild_outline_box(s, e);
         AJ_NOEUD(s, e, 60, 60);
     },
     false},
    {"node removed", network_with_a_node, [](ProjectState& s, GeometryEditState&) { SUP_NOEUD(s); }, true},
    {"sub-basin placed", [] { return test::square_catchment(); },
     [](ProjectState& s, GeometryEditState&) { place_subbasin(s, EXU_SB(s, 1, 20.0f, 20.0f).point, 1); }, true},
    {"sub-basin inactive", square_with_subbasin, [](ProjectState& s, GeometryEditState&) { set_subbasin_active(s, 1, false); }, true},
    {"sub-basin deleted", square_with_subbasin, [](ProjectState& s, GeometryEditState&) { delete_subbasin(s, 1); }, true},
};

// Every case starts from a state built in the same way, so only the single edit can set the flag.
TEST(EditFlag, AcceptedEditsMarkTheCatchmentChanged) {
    for (const EditCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ProjectState s = c.start();
        // The builders make accepted edits of their own, so the flag is cleared before the edit
        // under test.
        s.catchmentChanged = false;
        GeometryEditState edit;
        c.edit(s, edit);
        EXPECT_EQ(s.catchmentChanged, c.marks);
    }
}

}  // namespace
}  // namespace kalven
