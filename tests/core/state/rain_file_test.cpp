/*
 * Checks encode_rain and decode_rain against a hand-built 89-byte rain file. Its layout is an
 * 8-byte signature, three 16-bit indexes, seven 32-bit loss parameters, twenty 16-bit bars, a
 * 32-bit comment length and the comment bytes. Decoding must either fill every rain field of
 * ProjectState or, on any refusal, leave them exactly as they were. The tests prove this from a
 * state that differs in every field: they cut the file at each length and try all 256 values of
 * each byte.
 */
#include "core/state/rain_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "support/file_bytes.h"
#include "support/state_invariants.h"

namespace kalven {
namespace {

using test::FileBytes;

// Byte offsets in the fixture: bars begin at 14 + 7 × 4 = 42, the comment length at 42 + 20 × 2 =
// 82, so the comment itself starts at 86.
constexpr std::size_t AT_PAS_PLUIE = 8, AT_ECH_PLUIE = 10, AT_METH_PERTE = 12, AT_PARAM = 14,
                      AT_BARS = 42, AT_COMMENT_LENGTH = 82;

// Percent values, one per bar; the corruptions below treat 0 to 100 as the accepted range.
constexpr int16_t BARS[NB_PAS_PLUIE] = {0, 5, 20, 45, 100, 60, 30, 10, 5, 0,
                                        0, 0, 15, 15, 0, 0, 0, 0, 0, 1};
constexpr float PARAMS[7] = {2.5f, 30.0f, 7.0f, 1.5f, 20.0f, 10.0f, 75.0f};

std::vector<unsigned char> rain_fixture() {
    FileBytes f;
    f.raw({0x30, 0x4C, 0xA6, 0x22, 0xC7, 0x06, 0x73, 0x41});
    f.i16(4).i16(1).i16(3);
    for (float p : PARAMS) f.f32(p);
    for (int16_t b : BARS) f.i16(b);
    // The comment is stored as its length, 3, and its single-byte form; expected_state holds the
    // same text in UTF-8, so decoding converts it and encoding converts back.
    f.i32(3).raw({0xC9, 't', 0xE9});
    return f.bytes();
}

ProjectState expected_state() {
    ProjectState s;
    s.PAS_PLUIE = 4;
    s.ECH_PLUIE = 1;
    s.METH_PERTE = 3;
    for (int i = 0; i < 7; ++i) s.PARAM_PERTE[i] = PARAMS[i];
    // P_BRUTE is indexed from 1, so bar k of the file lands in P_BRUTE[k].
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) s.P_BRUTE[k] = BARS[k - 1];
    s.COMMENT_PLU = "\xC3\x89t\xC3\xA9";
    return s;
}

// Differs from expected_state in every rain field, so a decode that wrote any field before
// refusing shows up in the comparison.
ProjectState previous_state() {
    ProjectState s;
    s.PAS_PLUIE = 7;
    s.ECH_PLUIE = 3;
    s.METH_PERTE = 1;
    s.PARAM_PERTE = {1, 2, 3, 4, 5, 6, 7};
    s.P_BRUTE[3] = 50;
    s.COMMENT_PLU = "before";
    return s;
}

void expect_same_rain(const ProjectState& got, const ProjectState& want) {
    EXPECT_EQ(got.PAS_PLUIE, want.PAS_PLUIE);
    EXPECT_EQ(got.ECH_PLUIE, want.ECH_PLUIE);
    EXPECT_EQ(got.METH_PERTE, want.METH_PERTE);
    EXPECT_EQ(got.PARAM_PERTE, want.PARAM_PERTE);
    EXPECT_EQ(got.P_BRUTE, want.P_BRUTE);
    EXPECT_EQ(got.COMMENT_PLU, want.COMMENT_PLU);
}

// Same comparison as expect_same_rain but returning a bool, so the exhaustive loop can stop with a
// single ASSERT.
bool same_rain(const ProjectState& a, const ProjectState& b) {
    return a.PAS_PLUIE == b.PAS_PLUIE && a.ECH_PLUIE == b.ECH_PLUIE && a.METH_PERTE == b.METH_PERTE &&
           a.PARAM_PERTE == b.PARAM_PERTE && a.P_BRUTE == b.P_BRUTE && a.COMMENT_PLU == b.COMMENT_PLU;
}

// Takes the state by value because encode_rain can change it: an empty comment is replaced by a
// space, as the 87-byte test shows.
Bytes encoded(ProjectState s) {
    Bytes out;
    EXPECT_TRUE(encode_rain(s, out).ok());
    return out;
}

TEST(RainFile, WritesTheLayoutByteForByte) {
    EXPECT_EQ(encoded(expected_state()), rain_fixture());
}

TEST(RainFile, ReadsEveryFieldAndRoundTrips) {
    ProjectState s = previous_state();
    ASSERT_TRUE(decode_rain(rain_fixture(), s).ok());
    expect_same_rain(s, expected_state());
    EXPECT_EQ(encoded(s), rain_fixture());
}

// 86 fixed bytes plus one: an empty comment is written as a single space, and the state passed in
// is left holding that space.
TEST(RainFile, EmptyCommentGivesAn87ByteFile) {
    ProjectState empty = expected_state();
    empty.COMMENT_PLU = "";
    ProjectState space = expected_state();
    space.COMMENT_PLU = " ";
    Bytes from_empty;
    ASSERT_TRUE(encode_rain(empty, from_empty).ok());
    EXPECT_EQ(from_empty.size(), 87u);
    EXPECT_EQ(from_empty.back(), ' ');
    EXPECT_EQ(from_empty, encoded(space));
    EXPECT_EQ(empty.COMMENT_PLU, " ");
}

TEST(RainFile, IgnoresBytesAfterTheEnd) {
    Bytes longer = rain_fixture();
    longer.insert(longer.end(), 50, 0xFF);
    ProjectState s;
    ASSERT_TRUE(decode_rain(longer, s).ok());
    expect_same_rain(s, expected_state());
}

TEST(RainFile, RefusesCatchmentFilesAsWrongSignature) {
    // Two catchment signatures padded with 90 zeros, plus an empty file and 100 blanks; each must
    // be refused as a wrong signature with the state unchanged.
    const Bytes current = FileBytes().raw({0xD7, 0xA3, 0x70, 0x72, 0x20, 0x09, 0x73, 0x41}).repeat(0, 90).bytes();
    const Bytes older = FileBytes().raw({0xFE, 0x43, 0xFA, 0x21, 0x70, 0x04, 0x73, 0x41}).repeat(0, 90).bytes();
    for (const Bytes& other : {current, older, Bytes{}, Bytes(100, ' ')}) {
        ProjectState s = previous_state();
        EXPECT_EQ(decode_rain(other, s).error, FileError::WrongSignature);
        expect_same_rain(s, previous_state());
    }
}

struct Corruption {
    const char* name;
    void (*apply)(Bytes&);
    FileError error;
};

// Each corruption patches one field: floats take 4 bytes, so AT_PARAM + 4 is the second, + 8 the
// third and + 24 the seventh parameter, and AT_BARS + 38 is the twentieth bar. A comment length of
// 4 reaches byte 90 of an 89-byte file, hence Truncated.
const Corruption corruptions[] = {
    {"time step 13", [](Bytes& b) { test::patch_i16(b, AT_PAS_PLUIE, 13); }, FileError::BadIndex},
    {"time step -1", [](Bytes& b) { test::patch_i16(b, AT_PAS_PLUIE, -1); }, FileError::BadIndex},
    {"depth unit 4", [](Bytes& b) { test::patch_i16(b, AT_ECH_PLUIE, 4); }, FileError::BadIndex},
    {"loss method 4", [](Bytes& b) { test::patch_i16(b, AT_METH_PERTE, 4); }, FileError::BadIndex},
    {"negative bar", [](Bytes& b) { test::patch_i16(b, AT_BARS + 2, -1); }, FileError::BadValue},
    {"bar above 100 %", [](Bytes& b) { test::patch_i16(b, AT_BARS + 38, 101); }, FileError::BadValue},
    {"Phi not a number", [](Bytes& b) { test::patch_f32(b, AT_PARAM, NAN); }, FileError::BadValue},
    {"negative initial loss", [](Bytes& b) { test::patch_f32(b, AT_PARAM + 8, -1.0f); }, FileError::BadValue},
    {"share above 100 %", [](Bytes& b) { test::patch_f32(b, AT_PARAM + 4, 101.0f); }, FileError::BadValue},
    {"curve number 100", [](Bytes& b) { test::patch_f32(b, AT_PARAM + 24, 100.0f); }, FileError::BadValue},
    {"negative comment length", [](Bytes& b) { test::patch_i32(b, AT_COMMENT_LENGTH, -1); }, FileError::BadCount},
    {"huge comment length", [](Bytes& b) { test::patch_i32(b, AT_COMMENT_LENGTH, 0x7FFFFFFF); },
     FileError::TooLong},
    {"comment beyond the file", [](Bytes& b) { test::patch_i32(b, AT_COMMENT_LENGTH, 4); }, FileError::Truncated},
};

TEST(RainFile, RefusesImpossibleValuesWithoutTouchingTheState) {
    for (const Corruption& c : corruptions) {
        Bytes b = rain_fixture();
        c.apply(b);
        ProjectState s = previous_state();
        const FileStatus status = decode_rain(b, s);
        EXPECT_EQ(status.error, c.error) << c.name << ": " << status.description;
        EXPECT_FALSE(status.description.empty()) << c.name;
        expect_same_rain(s, previous_state());
    }
}

TEST(RainFile, EveryTruncationIsRefusedWithoutTouchingTheState) {
    const Bytes whole = rain_fixture();
    // Any prefix shorter than the 8-byte signature reads as a wrong signature; from 8 bytes up to
    // 88 the file is cut inside a field or the comment and must be reported as truncated.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        ProjectState s = previous_state();
        EXPECT_EQ(decode_rain(std::span(whole).first(n), s).error,
                  n < 8 ? FileError::WrongSignature : FileError::Truncated)
            << n;
        expect_same_rain(s, previous_state());
    }
}

// Tries all 256 values at each of the 89 positions. A file that still decodes must give a state
// that rain_invariant_failure accepts, and one that is refused must leave the state unchanged.
TEST(RainFile, EverySingleByteCorruptionIsLoadedSoundlyOrRefused) {
    const Bytes whole = rain_fixture();
    const ProjectState previous = previous_state();
    Bytes b = whole;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            b[at] = static_cast<unsigned char>(value);
            ProjectState s = previous;
            if (decode_rain(b, s).ok())
                ASSERT_EQ(test::rain_invariant_failure(s), "") << "byte " << at << " = " << value;
            else
                ASSERT_TRUE(same_rain(s, previous)) << "byte " << at << " = " << value;
        }
        // Restores the byte so that each position is tested against an otherwise intact file.
        b[at] = whole[at];
    }
}

}  // namespace
}  // namespace kalven
