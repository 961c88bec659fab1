// The text-table compiler: what it refuses, naming the line and record, and what it just accepts.
#include "tblc/table_source.h"

#include <gtest/gtest.h>

#include <string>

namespace kalven::tblc {
namespace {

// One row of the refusal table: a two-line source whose second line is the faulty one.
struct Refusal {
    const char* name;
    std::string source;  // UTF-8
    const char* reason;  // part of the one error expected
};

class TableSourceRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TableSourceRefusal, NamesTheFaultyRecord) {
    const Compiled compiled = compile_source(GetParam().source);
    ASSERT_EQ(compiled.errors.size(), 1u);
    const std::string& error = compiled.errors[0];
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    // rfind starting at position 0 acts as a starts-with test.
    EXPECT_EQ(error.rfind("line 2", 0), 0u) << error;
    EXPECT_EQ(compiled.records.count(1), 1u) << "the sound record before it is kept";
}

// "é" is one byte in Windows-1252, so 81 of them overflow the record though 80 fit.
INSTANTIATE_TEST_SUITE_P(
    Records, TableSourceRefusal,
    ::testing::Values(
        Refusal{"LongerThan80Bytes", "1\tok\n2\t" + std::string(81, 'a') + "\n", "record 2: longer than 80 bytes (81)"},
        Refusal{"LongerThan80BytesOnceConverted", "1\tok\n3\t" + [] {
                    std::string s;
                    for (int i = 0; i < 81; ++i) s += "\u00e9";
                    return s;
                }() + "\n", "record 3: longer than 80 bytes (81)"},
        Refusal{"CharacterMissingFromWindows1252", "1\tok\n4\tZ\u0142oty\n", "record 4: character missing from Windows-1252"},
        Refusal{"RecordNumberNotANumber", "1\tok\nx7\ttext\n", "bad record number 'x7'"},
        Refusal{"RecordNumberZero", "1\tok\n0\ttext\n", "record numbers start at 1"},
        Refusal{"RecordDefinedTwice", "1\tok\n1\tagain\n", "record 1: record defined twice"},
        Refusal{"NoTab", "1\tok\n5 text\n", "no tab after the record number"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

// This is the boundary case: 80 two-byte UTF-8 characters convert to exactly 80 bytes of 0xE9, and
// the record is accepted.
TEST(TableSource, AcceptsARecordOfExactly80BytesOnceConverted) {
    std::string text;
    for (int i = 0; i < 80; ++i) text += "\u00e9";
    const Compiled compiled = compile_source("7\t" + text + "\n");
    ASSERT_TRUE(compiled.errors.empty()) << compiled.errors[0];
    EXPECT_EQ(compiled.records.at(7), std::string(80, '\xE9'));
}

// Records 1 and 3 yield three fixed-length slots. The missing record 2 becomes all blanks, and
// each text is padded on the right to kRecordLength, which is 80 as the comparisons show.
TEST(TableSource, PadsRecordsAndGapsWithBlanks) {
    const std::string bytes = table_bytes({{1, "ab"}, {3, "c"}});
    ASSERT_EQ(bytes.size(), 3 * kRecordLength);
    EXPECT_EQ(bytes.substr(0, kRecordLength), "ab" + std::string(78, ' '));
    EXPECT_EQ(bytes.substr(kRecordLength, kRecordLength), std::string(80, ' '));
    EXPECT_EQ(bytes.substr(2 * kRecordLength), "c" + std::string(79, ' '));
}

}  // namespace
}  // namespace kalven::tblc
