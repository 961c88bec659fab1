// Every reason a click is refused: exit status 2 and one line naming the point, its position and the reason.
#include "cli_tool.h"

#include "cli/refusal.h"

namespace kalven::test {
namespace {

// One refusal scenario: a label for the test name, a complete catchment description, and the start
// of the expected error text.
struct RefusalCase {
    const char* name;
    const char* description;
    const char* message;  // after "kalven-cli: <desc path>: "
};

// Prints only the label, so failure output does not dump the multi-line JSON description.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// A JSON fragment without braces: a 20-by-20 square from (10, 10) to (30, 30) whose first point is
// the outlet. It is spliced into descriptions with std::string concatenation.
constexpr const char* kSquare = R"("outline": [[10, 10], [30, 10], [30, 30], [10, 30]])";

// Each message starts right after the path prefix. Snapping cases round to grid points: (10.2,
// 9.8) snaps to the outlet (10, 10) and is a duplicate, and (20.4, 20) snaps onto node (20, 20).
// The "too many cells" row uses a 1000-by-1000 outline, which the expected message reports as over
// 32700 cells.
const RefusalCase kCases[] = {
    {"duplicate vertex", R"({"outline": [[10, 10], [30, 10], [30, 10], [10, 30]], "network": [{"at": [20, 20]}]})",
     "outline[2] at (30, 10) refused (duplicate): the point repeats an earlier point"},
    {"vertex on the outlet", R"({"outline": [[10, 10], [30, 10], [30, 30], [10.2, 9.8]], "network": [{"at": [20, 20]}]})",
     "outline[3] at (10.2, 9.8) snapped to (10, 10) refused (duplicate)"},
    {"crossing edge", R"({"outline": [[10, 10], [30, 10], [30, 30], [20, 5]], "network": [{"at": [20, 20]}]})",
     "outline[3] at (20, 5) refused (crossing): the new segment crosses an existing one"},
    {"closing edge crossing", R"({"outline": [[10, 10], [20, 30], [30, 10], [30, 30]], "network": [{"at": [20, 20]}]})",
     "outline closing back to the outlet at (10, 10) refused (closing-edge-crossing)"},
    {"too few points", R"({"outline": [[10, 10], [30, 10]], "network": [{"at": [20, 20]}]})",
     "outline closing back to the outlet at (10, 10) refused (too-few-points)"},
    {"too many cells", R"({"dim_surf": 1001, "outline": [[0, 0], [1000, 0], [1000, 1000], [0, 1000]],
      "network": [{"at": [500, 500]}]})",
     "outline closing back to the outlet at (0, 0) refused (too-many-cells): the outline holds more than 32700 cells"},
    {"node outside the outline", R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]], "network": [{"at": [40, 40]}]})",
     "network[0] at (40, 40) refused (outside-outline): the node lies outside the outline"},
    {"duplicate node", R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
      "network": [{"at": [20, 20]}, {"at": [20.4, 20]}]})",
     "network[1] at (20.4, 20) snapped to (20, 20) refused (duplicate)"},
    {"crossing segment", R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
      "network": [{"at": [20, 20]}, {"at": [28, 12]}, {"at": [28, 18], "from": 0}]})",
     "network[2] at (28, 18) refused (crossing): the new segment crosses an existing one"},
    {"sub-basin too far", R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
      "network": [{"at": [20, 20]}, {"at": [28, 12]}], "subbasins": [{"number": 1, "click": [12, 28]}]})",
     "subbasins[0] (sub-basin 1) at (12, 28) refused (too-far-from-network): the click is too far from the network"},
    {"sub-basin upstream of another", R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]],
      "network": [{"at": [20, 20]}, {"at": [28, 12]}],
      "subbasins": [{"number": 1, "click": [25.3, 14]}, {"number": 2, "click": [15, 15]}]})",
     "subbasins[1] (sub-basin 2) at (15, 15) refused (upstream-of-sub-basin): its upstream part touches another sub-basin"},
};

// A fixture parameterised by RefusalCase, giving one "catchment" run per refusal reason.
class Refusals : public CliTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, StopWithStatusTwoAndOneLine) {
    const RefusalCase& c = GetParam();
    write("desc.json", c.description);
    const ToolRun r = run({"catchment", path("desc.json"), "-o", path("out.BSN")});
    EXPECT_EQ(r.status, 2);
    // The prefix holds the real description path, so it is built at run time from path() rather
    // than written in the table.
    const std::string prefix = "kalven-cli: " + path("desc.json") + ": ";
    // rfind at position 0 demands that the message follow the prefix directly. Text after it, such
    // as further explanation, is still allowed.
    EXPECT_EQ(r.err.rfind(prefix + c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    // A refusal must not leave a partial catchment file behind.
    EXPECT_FALSE(std::filesystem::exists(path("out.BSN")));
}

// The same name cleaning as the malformed-input table: for example, "vertex on the outlet" becomes
// "vertex_on_the_outlet".
INSTANTIATE_TEST_SUITE_P(EveryReason, Refusals, ::testing::ValuesIn(kCases),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class RefusalsAlways : public CliTest {};

// Nothing could follow a refused closing or a failed raster: --skip-refused does not skip them.
TEST_F(RefusalsAlways, ClosingAndRasterStopEvenWhenSkipping) {
    // This outline is the one from the "closing edge crossing" row, now run with --skip-refused.
    write("desc.json", R"({"outline": [[10, 10], [20, 30], [30, 10], [30, 30]], "network": [{"at": [20, 20]}]})");
    EXPECT_EQ(run({"catchment", path("desc.json"), "-o", path("a.BSN"), "--skip-refused"}).status, 2);
    // A three-point outline only 2 by 1 units, whose expected error says it holds no cell.
    write("thin.json", R"({"outline": [[10, 10], [12, 10], [12, 11]], "network": [{"at": [11, 10]}]})");
    const ToolRun r = run({"catchment", path("thin.json"), "-o", path("b.BSN"), "--skip-refused"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("holds no cell"), std::string::npos) << r.err;
}

// The only node, at (40, 40), lies outside the square. With skipping on, every node is refused and
// the network is left empty, which is still an error.
TEST_F(RefusalsAlways, ANetworkWithoutAcceptedNodeCannotBeFinished) {
    write("desc.json", std::string("{") + kSquare + R"(, "network": [{"at": [40, 40]}]})");
    const ToolRun r = run({"catchment", path("desc.json"), "-o", path("a.BSN"), "--skip-refused"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("network: no node was accepted"), std::string::npos) << r.err;
}

// Node (40, 40) is refused under --skip-refused, and a later node's "from" refers to it. That
// reference is an error rather than a further skip.
TEST_F(RefusalsAlways, FromARefusedNodeIsAnError) {
    write("desc.json", std::string("{") + kSquare +
                           R"(, "network": [{"at": [20, 20]}, {"at": [40, 40]}, {"at": [28, 12], "from": 2}]})");
    const ToolRun r = run({"catchment", path("desc.json"), "-o", path("a.BSN"), "--skip-refused"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("network[2].from: node 2 was refused"), std::string::npos) << r.err;
}

// Clicks are clamped to the plane, so only the geometry's own callers meet this reason.
TEST(RefusalText, OutsideThePlaneHasItsMessage) {
    // Calls refusal_message directly, because no CLI input can reach OutsidePlane. It joins the
    // label, position, reason code and explanation in the same layout as the CLI lines.
    EXPECT_EQ(cli::refusal_message("d.json: outline[1]", "(101, 5)", EditOutcome::OutsidePlane),
              "d.json: outline[1] at (101, 5) refused (outside-plane): the point lies outside the plane");
}

}  // namespace
}  // namespace kalven::test
