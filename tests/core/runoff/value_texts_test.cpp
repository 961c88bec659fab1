/*
 * Checks how discharges and durations are turned into text whose unit labels come from a
 * fixed-record table file. The fixture writes that table to a temporary file before each test and
 * removes it afterwards. Each test then passes the opened table to TXT_DEBIT or TXT_DURATION and
 * compares the exact strings, including rounding at unit boundaries and negative values.
 */
#include "core/runoff/value_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kalven {
namespace {

// A table whose record 83 holds the unit labels; every other record is blank.
class ValueTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the gtest random seed go into the name so that test binaries running
        // at the same time do not write over each other's table.
        path_ = std::filesystem::temp_directory_path() /
                ("kalven_value_texts_" + std::to_string(getpid()) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".tbl");
        std::string record = "V = 1 mm\xAC\xAC m3/s\xAC l/s\xAC d\xAC h\xAC min\xAC s";
        // Records are fixed at 80 bytes, so the labels must be padded (or cut) to exactly 80 for
        // the next record to start where the table expects it.
        record.resize(80, ' ');
        std::ofstream file(path_, std::ios::binary);
        // Eighty-two blank records come first, so the labels start at byte 82 × 80 and land in
        // record 83.
        for (int r = 1; r < 83; ++r) file << std::string(80, ' ');
        file << record;
        file.close();
        // Stops the test here if the table did not open, since every case below reads its labels.
        ASSERT_EQ(texts_.OUVRE_TEXTES(path_.string()), TextTable::Opening::Opened);
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::filesystem::path path_;
    TextTable texts_;
};

TEST_F(ValueTexts, Discharges) {
    const struct {
        float q;
        const char* text;
    } cases[] = {
        {999.6f, "1000 l/s"}, {1000.0f, "1.00 m3/s"}, {12346.0f, "12.35 m3/s"},
        {0.4f, "0 l/s"}, {-20.0f, "-20 l/s"},
    };
    // 999.6 rounds to 1000 but stays in l/s, so the choice of unit is made on the unrounded value.
    // From 1000 the value is shown in m3/s with two decimals: 12346 gives 12.35.
    for (const auto& c : cases) EXPECT_EQ(TXT_DEBIT(c.q, texts_), c.text) << c.q;
}

TEST_F(ValueTexts, Durations) {
    const struct {
        float t;
        const char* text;
    } cases[] = {
        {90000.0f, "1 d 1 h"}, {86400.0f, "1 d"}, {5400.0f, "1 h 30 min"}, {59.4f, "59 s"},
        {3600.0f, "1 h"}, {90.0f, "1 min 30 s"}, {0.0f, "0 s"}, {-12.0f, "-12 s"},
        {172799.0f, "1 d 24 h"},  // the rounded secondary value is shown as it comes out
    };
    // A duration shows its largest unit and the next one only when that is non-zero: 90000 s is 1
    // d plus 3600 s, so "1 d 1 h", while 86400 s gives just "1 d".
    for (const auto& c : cases) EXPECT_EQ(TXT_DUREE(c.t, texts_), c.text) << c.t;
}

}  // namespace
}  // namespace kalven
