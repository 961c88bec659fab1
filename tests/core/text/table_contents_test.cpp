// Checks the built French and English text tables against the list of texts the program reads.
#include "core/text/decimal.h"
#include "core/text/help_page.h"
#include "core/text/text_table.h"
#include "tblc/table_source.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kalven {
namespace {

// One line of required_texts.txt: RECORD FIELD KIND [LO..HI] ROLE.
struct Required {
    // The text this line names: its record and its field within that record.
    int16_t record = 0;
    int16_t field = 0;
    std::string kind;
    // Set only for kinds with a range; otherwise both bounds stay 0.
    double low = 0;
    double high = 0;
    std::string role;
};

// Only these kinds carry a LO..HI token; for any other kind, such as "block", the role follows the
// kind directly.
bool has_range(const std::string& kind) {
    return kind == "number" || kind == "integer" || kind == "overland" || kind == "chezy" || kind == "seconds";
}

// Reads the record, field and kind as whitespace-separated tokens. For a ranged kind, the next
// token is split at "..", so "0.5..3" gives low 0.5 and high 3. The rest of the line becomes the
// role, which may contain spaces.
Required parse_required(const std::string& line) {
    std::istringstream in(line);
    Required r;
    in >> r.record >> r.field >> r.kind;
    if (has_range(r.kind)) {
        std::string range;
        in >> range;
        const auto dots = range.find("..");
        r.low = decimal_value(range.substr(0, dots));
        r.high = decimal_value(range.substr(dots + 2));
    }
    // std::ws drops the blanks before the role, so messages don't start with a space.
    std::getline(in >> std::ws, r.role);
    return r;
}

// Read once, on the first call, and then shared by every test. Empty lines and lines starting with
// '#' are skipped. A missing file gives an empty list, which SetUp turns into a failure.
const std::vector<Required>& required_texts() {
    static const std::vector<Required> list = [] {
        std::vector<Required> out;
        std::ifstream in(KALVEN_TEST_DATA "/required_texts.txt");
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') out.push_back(parse_required(line));
        return out;
    }();
    return list;
}

// The prefix of every failure message, e.g. record 32, field 2 gives "text 32/2 (" then the role
// and ")".
std::string where(const Required& r) {
    return "text " + std::to_string(r.record) + "/" + std::to_string(r.field) + " (" + r.role + ")";
}

// True for an empty text or one made only of spaces, CR and LF; any other character counts as
// content.
bool blank(const std::string& s) { return s.find_first_not_of(" \r\n") == std::string::npos; }

// The decimal reader gives 0 for a text that is no number at all; a table number must really be one.
bool starts_with_number(const std::string& s) {
    // Only the first non-space character is checked, so "12.5 m" passes while an empty or
    // all-space text fails.
    const auto at = s.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    const char c = s[at];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
}

// The value a numeric kind is judged by: the number itself, or the velocity it gives at 1 % slope.
double judged_value(const std::string& kind, double number) {
    // The table number is taken as the natural log of a velocity, e.g. -0.693 gives about 0.5 m/s.
    if (kind == "overland") return std::exp(number);                  // m/s
    // Chezy velocity C·sqrt(R·S) with R 0.5 m and S 0.01: sqrt(0.005) ≈ 0.0707, so C = 30 gives
    // about 2.12 m/s.
    if (kind == "chezy") return number * std::sqrt(0.5 * 1.0 * 0.01);  // m/s, R 0.5 m
    return number;
}

tblc::Compiled compiled_source(const std::string& language) {
    // Opened in binary mode, so the compiler sees the source's line ends unchanged.
    std::ifstream in(std::string(KALVEN_TEXT_SOURCES) + "/" + language + ".txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return tblc::compile_source(text.str());
}

class TableContents : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const auto path = std::string(KALVEN_TABLE_DIR) + "/" + GetParam() + "/KALVEN.TBL";
        // GetParam() is "fr" or "en"; a table that fails to open stops the test here, before any
        // lookup.
        ASSERT_EQ(table_.OUVRE_TEXTES(path), TextTable::Opening::Opened) << path;
        ASSERT_FALSE(required_texts().empty()) << "the list of required texts is missing";
    }
    TextTable table_;
};

TEST_P(TableContents, HoldsEveryRequiredField) {
    for (const auto& r : required_texts()) {
        const auto text = table_.TEXTE(r.record, r.field);
        EXPECT_NE(text, "???") << where(r) << " is missing";
        if (r.kind != "block") {
            EXPECT_FALSE(blank(text)) << where(r) << " is empty";
        }
    }
}

// For each ranged kind, the judged value must lie in [low, high], bounds included. An "integer"
// must be whole. Each "seconds" value must exceed the one before it in list order, so 60 then 300
// passes but 300 then 60 fails; the first must exceed 0.
TEST_P(TableContents, NumbersLieInTheirRanges) {
    double previous_step = 0;  // seconds
    for (const auto& r : required_texts()) {
        if (!has_range(r.kind)) continue;
        const auto text = table_.TEXTE(r.record, r.field);
        if (!starts_with_number(text)) {
            ADD_FAILURE() << where(r) << " is not a number: '" << text << "'";
            // A text that is not a number is reported once, and its range checks are skipped.
            continue;
        }
        const double number = decimal_value(text);
        const double value = judged_value(r.kind, number);
        EXPECT_GE(value, r.low) << where(r);
        EXPECT_LE(value, r.high) << where(r);
        if (r.kind == "integer") {
            EXPECT_EQ(number, std::trunc(number)) << where(r) << " is not whole";
        }
        if (r.kind == "seconds") {
            EXPECT_GT(number, previous_step) << where(r) << " is not longer than the step before it";
            previous_step = number;
        }
    }
}

TEST_P(TableContents, DefaultWatercourseIsLessSteepThanTheCatchment) {
    // Both fields are per-cent slopes, and they must differ, the first strictly below the second.
    EXPECT_LT(table_.number(51, 1), table_.number(32, 2));  // per cent
}

// Records the program reads for anything but help pages.
std::set<int> records_outside_help() {
    // rfind(..., 0) == 0 is a prefix test, so this keeps the records of every line whose role does
    // not begin with "help page".
    std::set<int> out;
    for (const auto& r : required_texts())
        if (r.role.rfind("help page", 0) != 0) out.insert(r.record);
    return out;
}

// Index records 200 to 207 give, in fields 1 and 2, the first and last record of help page k. Each
// page needs at least two records, all present, none also listed for another use and none shared
// with another page. The page that help_page builds from these records must have a title and more
// than 1000 bytes of body.
TEST_P(TableContents, HelpIndexPointsToSeparatePages) {
    const auto others = records_outside_help();
    std::set<int> used;
    for (int k = 0; k <= 7; ++k) {
        const auto index = static_cast<int16_t>(200 + k);
        const int first = round_int16(table_.number(index, 1));
        const int last = round_int16(table_.number(index, 2));
        ASSERT_GE(first, 1) << "help page " << k;
        ASSERT_GT(last, first) << "help page " << k << " has no body";
        for (int r = first; r <= last; ++r) {
            EXPECT_NE(table_.TEXTE(static_cast<int16_t>(r), 1), "???") << "help page " << k << ", record " << r;
            EXPECT_EQ(others.count(r), 0u) << "help page " << k << " runs over record " << r;
            // insert reports false when the record was already taken by an earlier page.
            EXPECT_TRUE(used.insert(r).second) << "help page " << k << " shares record " << r;
        }
        const auto page = help_page(table_, k);
        EXPECT_FALSE(blank(page.title)) << "help page " << k;
        EXPECT_GT(page.body.size(), 1000u) << "help page " << k << " is too short to explain its window";
    }
}

TEST_P(TableContents, SourceCompilesWithoutFaults) {
    const auto compiled = compiled_source(GetParam());
    // Each compiler error becomes its own failure, and the test still checks that some records
    // came out.
    for (const auto& error : compiled.errors) ADD_FAILURE() << GetParam() << ".txt: " << error;
    EXPECT_FALSE(compiled.records.empty());
}

// Each TEST_P above runs once for "fr" and once for "en".
INSTANTIATE_TEST_SUITE_P(BothLanguages, TableContents, ::testing::Values("fr", "en"));

// Only record numbers are compared, in both directions, so each language's extra records are
// reported; texts may differ.
TEST(TableLanguages, HoldTheSameRecords) {
    std::set<int> french, english;
    for (const auto& [record, text] : compiled_source("fr").records) french.insert(record);
    for (const auto& [record, text] : compiled_source("en").records) english.insert(record);
    for (const int r : french)
        if (!english.count(r)) ADD_FAILURE() << "record " << r << " is in the French table only";
    for (const int r : english)
        if (!french.count(r)) ADD_FAILURE() << "record " << r << " is in the English table only";
}

// Record 2, field 1 must read exactly "Catchment" in English and something else in French.
TEST(TableLanguages, OnlyTheEnglishCatchmentMenuReadsCatchment) {
    TextTable french, english;
    ASSERT_EQ(french.OUVRE_TEXTES(KALVEN_TABLE_DIR "/fr/KALVEN.TBL"), TextTable::Opening::Opened);
    ASSERT_EQ(english.OUVRE_TEXTES(KALVEN_TABLE_DIR "/en/KALVEN.TBL"), TextTable::Opening::Opened);
    EXPECT_EQ(english.TEXTE(2, 1), "Catchment");
    EXPECT_NE(french.TEXTE(2, 1), "Catchment");
}

}  // namespace
}  // namespace kalven
