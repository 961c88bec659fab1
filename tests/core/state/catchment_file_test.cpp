/*
 * Tests the binary catchment codec. encode_catchment writes a ProjectState to bytes,
 * decode_catchment reads bytes into a state that already exists, and load_catchment_on_plane reads
 * a file and also checks that it fits the drawing plane. Hand-built fixtures in the current and
 * the older layout are compared byte for byte and field for field. Most tests start from
 * previous_state, so a refused file must leave every field as it was, and a load must overwrite
 * every field, set the geometry as complete and bump generation once. Exhaustive truncation and
 * single-byte corruption loops check that every outcome is either a usable state or a refusal.
 */
#include "core/state/catchment_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <span>

#include "core/geometry/network.h"
#include "core/state/safe_file.h"
#include "support/file_bytes.h"
#include "support/state_invariants.h"

namespace kalven {
namespace {

using test::FileBytes;

// The square root of 200, the length of the first segment.
constexpr float NODE1_LENGTH = 14.142136f;   // (10,10) -> (20,20), grid units
// The second segment is the square root of 128, or 11.313708, which is also the sub-basin length
// stored in the fixture.
constexpr float NETWORK_LENGTH = 25.455845f; // plus (20,20) -> (28,12)

// Byte offsets in the current-layout fixture (comment of 5 bytes).
constexpr std::size_t AT_NB_CONTOUR = 8, AT_NB_MAILLES = 10, AT_UNITE = 44, AT_TYPE_COUV = 48,
                      AT_PENTE_B = 52, AT_COMMENT_LENGTH = 60, AT_NB_NOEUDS = 81,
                      AT_LONG_RESEAU = 83, AT_NB_DENSE = 87, AT_CELLS = 109, AT_NODES = 149,
                      AT_DENSE = 167, AT_SUB_BASINS = 231, FIXTURE_SIZE = 343;

// Header after the 8-byte signature: outline count at 8, cell count at 10, a flag at 12, 30 blank
// bytes, scale at 44, the two type codes at 48 and 50, the two slopes at 52 and 56, a 4-byte
// comment length at 60, and 5 comment bytes. Perimeter, centre, node count, network length and
// resampled count then follow, ending at byte 89.
void header(FileBytes& f, float long_reseau, int nb_dense) {
    f.i16(4).i16(3).i16(-1).repeat(' ', 30).f32(10.0f).i16(3).i16(2).f32(5.0f).f32(1.5f);
    f.i32(5).raw({'C', 'r', 0xEA, 't', 'e'});
    f.f32(80.0f).f32(20.0f).f32(20.0f).i16(2).f32(long_reseau).i16(nb_dense);
}

// Outline, cells and nodes of a square catchment from (10,10) to (30,30).
void first_tables(FileBytes& f) {
    // Five outline points (the last repeats the first) for an outline count of 4, at 4 bytes each,
    // fill bytes 89 to 108.
    f.i16(10).i16(10).i16(30).i16(10).i16(30).i16(30).i16(10).i16(30).i16(10).i16(10);
    // Cell records are 10 bytes (x, y, distance, network point) and start from index 0, so a cell
    // count of 3 stores four records.
    f.i16(0).i16(0).f32(0.0f).i16(0);
    f.i16(11).i16(11).f32(1.0f).i16(1);
    f.i16(13).i16(13).f32(0.5f).i16(2);
    f.i16(15).i16(15).f32(0.25f).i16(2);
    // Three 6-byte node records (x, y, downstream node) for a node count of 2. The cumulative
    // lengths are not stored.
    f.i16(10).i16(10).i16(0).i16(20).i16(20).i16(0).i16(28).i16(12).i16(1);
}

// Current layout: 89 header bytes, then the outline, 4 cells, 3 nodes, 4 resampled points of 16
// bytes and 4 sub-basin records of 28 bytes, for 343 bytes in all.
std::vector<unsigned char> current_fixture() {
    FileBytes f;
    f.raw({0xD7, 0xA3, 0x70, 0x72, 0x20, 0x09, 0x73, 0x41});
    header(f, NETWORK_LENGTH, 3);
    first_tables(f);
    // Resampled point records are x, y, distance along the network, downstream point at +12 and
    // sub-basin at +14. Point 0 is the outlet and drains to itself.
    f.f32(10.0f).f32(10.0f).f32(0.0f).i16(0).i16(0);
    f.f32(20.0f).f32(20.0f).f32(NODE1_LENGTH).i16(0).i16(1);
    f.f32(28.0f).f32(12.0f).f32(NETWORK_LENGTH).i16(1).i16(1);
    f.f32(0.0f).f32(0.0f).f32(0.0f).i16(0).i16(0);
    // Sub-basin 1 record: two flags, two slopes, two type codes at +12 and +14, cell count at +16,
    // outlet point at +18, colour at +20 and network length at +24.
    f.i16(-1).i16(-1).f32(4.0f).f32(1.0f).i16(5).i16(6).i16(2).i16(1).i32(0x00FF00).f32(11.313708f);
    // Sub-basins 2 to 4 are left all zero, so they count as not defined.
    f.repeat(0, 3 * 28);
    return f.bytes();
}

// The same catchment in the older layout: 12-byte resampled points (to be
// replaced) and no sub-basins.
std::vector<unsigned char> older_fixture(float long_reseau = NETWORK_LENGTH, int nb_dense = 3) {
    FileBytes f;
    f.raw({0xFE, 0x43, 0xFA, 0x21, 0x70, 0x04, 0x73, 0x41});
    header(f, long_reseau, nb_dense);
    first_tables(f);
    // The older layout stores nb_dense + 1 points of three floats each; the reader discards them
    // and rebuilds the network.
    for (int i = 0; i <= nb_dense; ++i) f.f32(float(i)).f32(float(i)).f32(float(i));
    return f.bytes();
}

// The state that current_fixture decodes to, before the fields that a load sets itself (geometry
// mode, finished flag, generation).
ProjectState expected_state() {
    ProjectState s;
    s.NB_CONTOUR = 4;
    s.PTS_CONTOUR = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}};
    s.CHEM_OK = VRAI;
    s.UNITE = 10.0f;
    s.BV[0] = BasinRecord{0, 0, 5.0f, 1.5f, 3, 2, 3, 0, 0, NETWORK_LENGTH};
    s.COMMENT_BSN = "Cr\xC3\xAAte";
    s.PERIMETRE = 80.0f;
    s.CG_X = 20.0f;
    s.CG_Y = 20.0f;
    // Cell 0 is a placeholder record that is still stored and read back.
    s.MAILLES = {{0, 0, 0.0f, 0}, {11, 11, 1.0f, 1}, {13, 13, 0.5f, 2}, {15, 15, 0.25f, 2}};
    s.NB_NOEUDS = 2;
    // The cumulative lengths are 0 here because the current layout does not store them.
    s.NOEUDS = {{10, 10, 0, 0.0f}, {20, 20, 0, 0.0f}, {28, 12, 1, 0.0f}};
    s.NB_DENSE = 3;
    s.RESEAU_DENSE = {{10.0f, 10.0f, 0.0f, 0, 0}, {20.0f, 20.0f, NODE1_LENGTH, 0, 1},
                      {28.0f, 12.0f, NETWORK_LENGTH, 1, 1}, {}};
    s.BV[1] = BasinRecord{-1, -1, 4.0f, 1.0f, 5, 6, 2, 1, 0x00FF00, 11.313708f};
    return s;
}

// A catchment different from the fixture in every saved field, with results
// and window state that a load must reset.
ProjectState previous_state() {
    ProjectState s;
    s.NB_CONTOUR = 2;
    s.PTS_CONTOUR = {{1, 1}, {5, 1}, {1, 1}};
    s.UNITE = 2.0f;
    s.BV[0] = BasinRecord{0, 0, 3.0f, 2.0f, 1, 1, 0, 0, 0, 4.0f};
    s.BV[2] = BasinRecord{-1, 0, 3.0f, 2.0f, 1, 1, 0, 0, 0xFF, 1.0f};
    s.COMMENT_BSN = "before";
    s.TC_BV = 120;
    s.TC_SB = 90;
    s.ETAT_GEO = GeoMode::Network;
    return s;
}

// Each field is compared on its own so a failure names the field that differs.
void expect_same_catchment(const ProjectState& got, const ProjectState& want) {
    EXPECT_EQ(got.NB_CONTOUR, want.NB_CONTOUR);
    EXPECT_EQ(got.PTS_CONTOUR, want.PTS_CONTOUR);
    EXPECT_EQ(got.CHEM_OK, want.CHEM_OK);
    EXPECT_EQ(got.UNITE, want.UNITE);
    EXPECT_EQ(got.COMMENT_BSN, want.COMMENT_BSN);
    EXPECT_EQ(got.PERIMETRE, want.PERIMETRE);
    EXPECT_EQ(got.CG_X, want.CG_X);
    EXPECT_EQ(got.CG_Y, want.CG_Y);
    EXPECT_EQ(got.MAILLES, want.MAILLES);
    EXPECT_EQ(got.NB_NOEUDS, want.NB_NOEUDS);
    EXPECT_EQ(got.NOEUDS, want.NOEUDS);
    EXPECT_EQ(got.NB_DENSE, want.NB_DENSE);
    EXPECT_EQ(got.RESEAU_DENSE, want.RESEAU_DENSE);
    EXPECT_EQ(got.BV, want.BV);
    EXPECT_EQ(got.TC_BV, want.TC_BV);
    EXPECT_EQ(got.TC_SB, want.TC_SB);
    EXPECT_EQ(got.ETAT_GEO, want.ETAT_GEO);
    EXPECT_EQ(got.GEO_FINIE, want.GEO_FINIE);
    EXPECT_EQ(got.generation, want.generation);
}

// The same comparison in one go, for loops over thousands of files.
bool same_catchment(const ProjectState& a, const ProjectState& b) {
    return a.NB_CONTOUR == b.NB_CONTOUR && a.PTS_CONTOUR == b.PTS_CONTOUR && a.CHEM_OK == b.CHEM_OK &&
           a.UNITE == b.UNITE && a.COMMENT_BSN == b.COMMENT_BSN && a.PERIMETRE == b.PERIMETRE &&
           a.CG_X == b.CG_X && a.CG_Y == b.CG_Y && a.MAILLES == b.MAILLES && a.NB_NOEUDS == b.NB_NOEUDS &&
           a.NOEUDS == b.NOEUDS && a.NB_DENSE == b.NB_DENSE && a.RESEAU_DENSE == b.RESEAU_DENSE &&
           a.BV == b.BV && a.TC_BV == b.TC_BV && a.TC_SB == b.TC_SB && a.ETAT_GEO == b.ETAT_GEO &&
           a.GEO_FINIE == b.GEO_FINIE && a.generation == b.generation;
}

// The state is taken by value because encode_catchment may change it: an empty comment becomes "
// ". EXPECT is used rather than ASSERT because this function returns a value.
Bytes encoded(ProjectState s) {
    Bytes out;
    EXPECT_TRUE(encode_catchment(s, out).ok());
    return out;
}

TEST(CatchmentFile, WritesTheCurrentLayoutByteForByte) {
    EXPECT_EQ(encoded(expected_state()), current_fixture());
}

TEST(CatchmentFile, ReadsEveryFieldAndResetsTheTravelTimes) {
    // Starts from a different catchment so that any field the reader leaves unset shows up as a
    // mismatch.
    ProjectState s = previous_state();
    ASSERT_TRUE(decode_catchment(current_fixture(), s).ok());
    ProjectState want = expected_state();
    want.ETAT_GEO = GeoMode::Complete;
    want.GEO_FINIE = VRAI;
    // Loading sets the geometry as complete and finished and bumps generation from 0 to 1. The
    // travel times come back as 0, the default of expected_state.
    want.generation = 1;
    expect_same_catchment(s, want);
    EXPECT_EQ(s.BV[0].DEFINI, 0);  // not stored: kept from memory
}

// The channel was drawn from the old outlet, outside the old outline.
TEST(CatchmentFile, ReadingDropsTheRoutingChannel) {
    // A channel that was drawn on the old catchment must be dropped, leaving only the placeholder
    // at index 0.
    ProjectState s = previous_state();
    s.PT_CANAL.assign(3, PointCanal{});
    s.PT_CANAL[1] = PointCanal{40, 5, 0, 12.0f};
    s.NB_PT_CANAL = 2;
    s.CANAL_FINI = VRAI;
    ASSERT_TRUE(decode_catchment(current_fixture(), s).ok());
    EXPECT_EQ(s.NB_PT_CANAL, 0);
    EXPECT_EQ(s.PT_CANAL.size(), 1u);
    EXPECT_EQ(s.CANAL_FINI, FAUX);
}

TEST(CatchmentFile, RoundTripGivesTheSameBytes) {
    ProjectState s;
    ASSERT_TRUE(decode_catchment(current_fixture(), s).ok());
    // Decoding then encoding must give back the fixture's bytes exactly.
    EXPECT_EQ(encoded(s), current_fixture());
}

TEST(CatchmentFile, EmptyCommentIsWrittenAsOneSpace) {
    ProjectState empty = expected_state();
    empty.COMMENT_BSN = "";
    ProjectState space = expected_state();
    space.COMMENT_BSN = " ";
    Bytes from_empty;
    ASSERT_TRUE(encode_catchment(empty, from_empty).ok());
    // The one-space comment stores a length of 1 instead of 5, so the file is 4 bytes shorter than
    // the fixture.
    EXPECT_EQ(from_empty, encoded(space));
    EXPECT_EQ(empty.COMMENT_BSN, " ");
    EXPECT_EQ(from_empty.size(), FIXTURE_SIZE - 4);
}

TEST(CatchmentFile, IgnoresBytesAfterTheEnd) {
    Bytes longer = current_fixture();
    // Extra bytes after the last sub-basin record are not read, and they do not cause a refusal.
    longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7});
    ProjectState s;
    ASSERT_TRUE(decode_catchment(longer, s).ok());
    EXPECT_EQ(encoded(s), current_fixture());
}

TEST(CatchmentFile, RefusesOtherFilesAsWrongSignature) {
    // A file with another signature, an empty file, a short one and a run of one repeated byte all
    // fail the signature check before anything in the state is changed.
    const Bytes rain = FileBytes().raw({0x30, 0x4C, 0xA6, 0x22, 0xC7, 0x06, 0x73, 0x41}).repeat(0, 80).bytes();
    for (const Bytes& other : {rain, Bytes{}, Bytes{'M', 'Z'}, Bytes(400, 0x41)}) {
        ProjectState s = previous_state();
        EXPECT_EQ(decode_catchment(other, s).error, FileError::WrongSignature);
        expect_same_catchment(s, previous_state());
    }
}

TEST(CatchmentFile, OlderLayoutGetsNodeLengthsAndAFreshNetwork) {
    ProjectState s = previous_state();
    // The older layout has no cumulative node lengths, so the reader computes them. It resamples
    // the network into 202 points, which is what LONG_CUMUL and DENSIFIE_RESEAU give on the
    // expected catchment.
    ASSERT_TRUE(decode_catchment(older_fixture(), s).ok());
    EXPECT_FLOAT_EQ(s.NOEUDS[1].long_cum, NODE1_LENGTH);
    EXPECT_FLOAT_EQ(s.NOEUDS[2].long_cum, NETWORK_LENGTH);
    ASSERT_EQ(s.NB_DENSE, 202);
    ProjectState fresh = expected_state();
    LONG_CUMUL(fresh);
    DENSIFIE_RESEAU(fresh);
    EXPECT_EQ(s.NOEUDS, fresh.NOEUDS);
    EXPECT_EQ(s.RESEAU_DENSE, fresh.RESEAU_DENSE);
    // The older layout has no sub-basins, so all four records are reset to the default.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.BV[k], BasinRecord{}) << k;
    EXPECT_EQ(s.MAILLES, expected_state().MAILLES);
    EXPECT_EQ(s.TC_BV, 0);
    EXPECT_EQ(test::catchment_invariant_failure(s), "");
}

TEST(CatchmentFile, OlderLayoutWithoutNetworkLengthIsRefused) {
    ProjectState s = previous_state();
    const FileStatus status = decode_catchment(older_fixture(0.0f), s);
    // A network length of 0 would give a zero resampling step, so the file is refused before the
    // network is rebuilt.
    EXPECT_EQ(status.error, FileError::ZeroStep);
    EXPECT_FALSE(status.description.empty());
    expect_same_catchment(s, previous_state());
}

TEST(CatchmentFile, OlderLayoutCellsMustFitTheFreshNetwork) {
    Bytes b = older_fixture(NETWORK_LENGTH, 300);
    // Point 250 is valid in a file that claims 300 points, but it lies beyond the rebuilt network,
    // so this check has to run after the network is rebuilt.
    test::patch_i16(b, AT_CELLS + 3 * 10 + 8, 250);  // the new network has 202 points
    ProjectState s = previous_state();
    EXPECT_EQ(decode_catchment(b, s).error, FileError::BadIndex);
    expect_same_catchment(s, previous_state());
}

// A student at a plane of 50 grid units cannot see an outline reaching to 120: the file is refused
// and the plane that would show it named; on a plane that holds it the file loads.
TEST(CatchmentFile, OnAPlaneRefusesAnOutlineBeyondIt) {
    // The outline starts at byte 89 (AT_CELLS minus 20), and 8 bytes further is the x of its third
    // point.
    constexpr std::size_t kThirdOutlinePoint = AT_CELLS - 20 + 8;
    Bytes b = current_fixture();
    test::patch_i16(b, kThirdOutlinePoint, 120);
    const auto path = (std::filesystem::temp_directory_path() / "kalven-plane-fit.BSN").string();
    // load_catchment_on_plane reads from a path, so the patched bytes are written to a temporary
    // file first.
    ASSERT_TRUE(save_file_safely(path, b).ok());
    struct Plane {
        int16_t dim;
        FileError error;
    };
    // The planes 119 and 120 show that a coordinate equal to the plane's size fits, while one
    // above it is refused.
    for (const Plane& plane : {Plane{50, FileError::OutsidePlane}, Plane{119, FileError::OutsidePlane},
                               Plane{120, FileError::None}}) {
        ProjectState s = previous_state();
        s.DIM_SURF = plane.dim;
        int16_t needed = 0;
        const FileStatus status = load_catchment_on_plane(path, s, needed);
        EXPECT_EQ(status.error, plane.error) << plane.dim;
        if (status.ok()) {
            EXPECT_EQ(s.PTS_CONTOUR[2].x, 120);
            EXPECT_EQ(s.FICH_BSN, path);
        } else {
            // On refusal the size that would hold the outline is reported back, and neither the
            // catchment nor the file name changes.
            EXPECT_EQ(needed, 120) << plane.dim;
            expect_same_catchment(s, previous_state());
            EXPECT_EQ(s.FICH_BSN, previous_state().FICH_BSN);
        }
    }
    std::filesystem::remove(path);
}

// A named change to the fixture bytes and the error that decode_catchment must report for it.
struct Corruption {
    const char* name;
    void (*apply)(Bytes&);
    FileError error;
};

// Each row patches one field. A count of 32767 must fail as a bad count, not as truncation, so
// counts are checked before the file length is. A comment length of 400 is truncated, but
// 2000000000 is too long. Cover type 15 is refused because valid types run from 0 to 14.
const Corruption corruptions[] = {
    {"negative outline count", [](Bytes& b) { test::patch_i16(b, AT_NB_CONTOUR, -1); }, FileError::BadCount},
    {"too many cells", [](Bytes& b) { test::patch_i16(b, AT_NB_MAILLES, 32701); }, FileError::BadCount},
    {"outline count at the int16 limit", [](Bytes& b) { test::patch_i16(b, AT_NB_CONTOUR, 32767); },
     FileError::BadCount},
    {"outline count beyond the file", [](Bytes& b) { test::patch_i16(b, AT_NB_CONTOUR, 500); },
     FileError::Truncated},
    {"negative node count", [](Bytes& b) { test::patch_i16(b, AT_NB_NOEUDS, -2); }, FileError::BadCount},
    {"negative resampled count", [](Bytes& b) { test::patch_i16(b, AT_NB_DENSE, -32768); }, FileError::BadCount},
    {"negative comment length", [](Bytes& b) { test::patch_i32(b, AT_COMMENT_LENGTH, -5); }, FileError::BadCount},
    {"huge comment length", [](Bytes& b) { test::patch_i32(b, AT_COMMENT_LENGTH, 2000000000); },
     FileError::TooLong},
    {"comment beyond the file", [](Bytes& b) { test::patch_i32(b, AT_COMMENT_LENGTH, 400); },
     FileError::Truncated},
    {"cover type 15", [](Bytes& b) { test::patch_i16(b, AT_TYPE_COUV, 15); }, FileError::BadIndex},
    {"scale not a number", [](Bytes& b) { test::patch_f32(b, AT_UNITE, NAN); }, FileError::BadValue},
    {"scale 0", [](Bytes& b) { test::patch_f32(b, AT_UNITE, 0.0f); }, FileError::BadValue},
    {"slope 0", [](Bytes& b) { test::patch_f32(b, AT_PENTE_B, 0.0f); }, FileError::BadValue},
    {"infinite network length", [](Bytes& b) { test::patch_f32(b, AT_LONG_RESEAU, INFINITY); },
     FileError::BadValue},
    {"cell attached beyond the network", [](Bytes& b) { test::patch_i16(b, AT_CELLS + 10 + 8, 4); },
     FileError::BadIndex},
    {"node downstream of itself", [](Bytes& b) { test::patch_i16(b, AT_NODES + 2 * 6 + 4, 2); },
     FileError::BadIndex},
    {"resampled point downstream of a later one", [](Bytes& b) { test::patch_i16(b, AT_DENSE + 16 + 12, 2); },
     FileError::BadIndex},
    {"sub-basin 5", [](Bytes& b) { test::patch_i16(b, AT_DENSE + 16 + 14, 5); }, FileError::BadIndex},
    {"point of a sub-basin that does not exist",
     [](Bytes& b) { test::patch_i16(b, AT_DENSE + 16 + 14, 2); }, FileError::BadIndex},
    {"sub-basin outlet beyond the network", [](Bytes& b) { test::patch_i16(b, AT_SUB_BASINS + 18, 4); },
     FileError::BadIndex},
    {"outlet draining elsewhere", [](Bytes& b) { test::patch_i16(b, AT_DENSE + 12, 2); }, FileError::BadIndex},
    {"active sub-basin that is not defined", [](Bytes& b) { test::patch_i16(b, AT_SUB_BASINS + 28 + 2, -1); },
     FileError::BadValue},
    {"sub-basin bed type -1", [](Bytes& b) { test::patch_i16(b, AT_SUB_BASINS + 14, -1); }, FileError::BadIndex},
};

// Every row must give its own error and a description, and it must leave all the saved fields of
// the previous catchment unchanged.
TEST(CatchmentFile, RefusesImpossibleValuesWithoutTouchingTheState) {
    for (const Corruption& c : corruptions) {
        Bytes b = current_fixture();
        c.apply(b);
        ProjectState s = previous_state();
        const FileStatus status = decode_catchment(b, s);
        EXPECT_EQ(status.error, c.error) << c.name << ": " << status.description;
        EXPECT_FALSE(status.description.empty()) << c.name;
        expect_same_catchment(s, previous_state());
    }
}

TEST(CatchmentFile, StaleRecordsOfMissingSubBasinsAreAccepted) {
    Bytes b = current_fixture();
    // Sub-basin 2 is not defined, so out-of-range values in its record are not checked and the
    // file still loads.
    const std::size_t bv2 = AT_SUB_BASINS + 28;
    test::patch_i16(b, bv2 + 12, 40);  // bed type out of range
    test::patch_i16(b, bv2 + 18, 900);  // outlet of an older, larger network
    ProjectState s;
    EXPECT_TRUE(decode_catchment(b, s).ok());
}

TEST(CatchmentFile, EveryTruncationIsRefusedWithoutTouchingTheState) {
    for (const Bytes& whole : {current_fixture(), older_fixture()}) {
        for (std::size_t n = 0; n < whole.size(); ++n) {
            ProjectState s = previous_state();
            const FileStatus status = decode_catchment(std::span(whole).first(n), s);
            // Fewer than 8 bytes cannot hold the signature, so they fail as a wrong signature.
            // Every longer prefix of either layout fails as truncated.
            ASSERT_EQ(status.error, n < 8 ? FileError::WrongSignature : FileError::Truncated) << n;
            ASSERT_TRUE(same_catchment(s, previous_state())) << n;
        }
    }
}

// Every value of every byte: either a load whose state the windows can use, or
// a refusal that leaves the previous catchment in place.
void expect_every_corruption_sound(const Bytes& whole) {
    // Covers each of the 256 values at every byte: 343 × 256 decodes for the current fixture.
    const ProjectState previous = previous_state();
    Bytes b = whole;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            b[at] = static_cast<unsigned char>(value);
            ProjectState s = previous;
            if (decode_catchment(b, s).ok())
                ASSERT_EQ(test::catchment_invariant_failure(s), "") << "byte " << at << " = " << value;
            else
                ASSERT_TRUE(same_catchment(s, previous)) << "byte " << at << " = " << value;
        }
        // Restores the byte so that each decode differs from the fixture in exactly one position.
        b[at] = whole[at];
    }
}

TEST(CatchmentFile, EverySingleByteCorruptionIsLoadedSoundlyOrRefused) {
    expect_every_corruption_sound(current_fixture());
}

TEST(CatchmentFile, EverySingleByteCorruptionOfTheOlderLayoutIsLoadedSoundlyOrRefused) {
    expect_every_corruption_sound(older_fixture());
}

TEST(CatchmentFile, RefusesToWriteTablesShorterThanTheirBounds) {
    // NB_DENSE claims 10 points but the vector holds 4, so the writer refuses the state before
    // writing anything.
    ProjectState s = expected_state();
    s.NB_DENSE = 10;
    Bytes out;
    EXPECT_EQ(encode_catchment(s, out).error, FileError::BadCount);
    EXPECT_TRUE(out.empty());
}

TEST(CatchmentFile, LargestFileIsBounded) {
    // The largest file that the count limits allow must lie between 1 MiB and 4 MiB.
    EXPECT_LT(max_catchment_file_bytes(), std::size_t(4) << 20);
    EXPECT_GT(max_catchment_file_bytes(), std::size_t(1) << 20);
}

}  // namespace
}  // namespace kalven
