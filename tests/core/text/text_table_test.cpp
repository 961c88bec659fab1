#include "core/text/help_page.h"
#include "core/text/text_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace kalven {
namespace {

namespace fs = std::filesystem;

// Writes Windows-1252 records, each padded with blanks to 80 bytes, then `tail`
// raw bytes (a cut last record).
fs::path write_table(const std::string& name, const std::vector<std::string>& records, const std::string& tail = "") {
    // The folder carries the process id, so separate test processes never write into the same
    // folder; within one process, a name used twice is overwritten because of trunc.
    const fs::path dir = fs::temp_directory_path() / ("kalven_text_table_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::string r : records) {
        // resize pads a short record with blanks and cuts a longer one, so every record is exactly
        // 80 bytes.
        r.resize(80, ' ');
        out << r;
    }
    // The tail is written unpadded, so it forms a last record shorter than 80 bytes.
    out << tail;
    return path;
}

TEST(TextTable, MarksOnTheRecordBytes) {
    const std::vector<std::string> records = {
        "Word\xA3other",          // 1: "£" ends the text
        "Word   \xA3",            // 2: blanks before "£" go too
        "Word\xA2 \xA3",          // 3: "¢" ends it, blanks kept before it
        "One\xACTwo\xACThree",    // 4: three fields
        "First|Second",           // 5: line break
        "A\xAC\xAC" "C",          // 6: empty field between two separators
        "G\xE9om\xE9trie  \xA2x", // 7: accents, blanks kept before "¢"
        "",                       // 8: blank record
        "Cut\r\nline",            // 9: line-end bytes stored in the record stay
    };
    TextTable table;
    ASSERT_EQ(table.OUVRE_TEXTES(write_table("marks.tbl", records).string()), TextTable::Opening::Opened);
    ASSERT_TRUE(table.isOpen());

    struct Case {
        int16_t record, field;
        std::string expected;
    };
    const Case cases[] = {
        {1, 1, "Word"},    {2, 1, "Word"},           {3, 1, "Word"},     {4, 1, "One"},
        {4, 2, "Two"},     {4, 3, "Three"},          {4, 4, "???"},      {5, 1, "First\r\nSecond"},
        {6, 1, "A"},       {6, 2, ""},               {6, 3, "C"},        {6, 4, "???"},
        {7, 1, "Géométrie  "}, {8, 1, ""},           {8, 2, "???"},      {9, 1, "Cut\r\nline"},
        {4, 0, ""},        {4, -1, ""},              {0, 1, "???"},      {-5, 1, "???"},
        {10, 1, "???"},    {32767, 1, "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.TEXTE(c.record, c.field), c.expected) << "text " << c.record << "/" << c.field;

    // The whole record comes back with its separators shown as "¬" and without the padding blanks
    // that write_table added.
    EXPECT_EQ(table.LIT_ENREG(4), "One¬Two¬Three");
    EXPECT_EQ(table.LIT_ENREG(0), "???");
    EXPECT_EQ(table.LIT_ENREG(10), "???");
}

// A named reference reads the same field, and its runs step along fields and records.
TEST(TextTable, NamedReferencesAndTheirRuns) {
    TextTable table;
    table.OUVRE_TEXTES(write_table("runs.tbl", {"A1\xAC" "A2\xAC" "A3", "B1\xAC" "B2"}).string());
    // A TextRef is {record, field}; plusField and plusRecord return new references and leave first
    // unchanged.
    constexpr TextRef first{1, 1};
    EXPECT_EQ(table.TEXTE(first), "A1");
    EXPECT_EQ(table.TEXTE(first.plusField(2)), "A3");
    EXPECT_EQ(table.TEXTE(first.plusRecord(1)), "B1");
    EXPECT_EQ(table.TEXTE(first.plusRecord(1).plusField(1)), "B2");
    EXPECT_EQ(table.TEXTE(first.plusField(3)), "???");
}

TEST(TextTable, NumbersReadByTheDecimalReader) {
    TextTable table;
    table.OUVRE_TEXTES(write_table("numbers.tbl", {"Forest\xAC" "0.35", "  12.5 m"}).string());
    // A leading blank and a trailing unit still read as a number; a word or an absent field reads
    // as 0.0.
    EXPECT_EQ(table.number(1, 2), 0.35);
    EXPECT_EQ(table.number(2, 1), 12.5);
    EXPECT_EQ(table.number(1, 1), 0.0);
    EXPECT_EQ(table.number(1, 3), 0.0);
}

TEST(TextTable, NoTableGivesPlaceholders) {
    TextTable table;
    EXPECT_FALSE(table.isOpen());
    EXPECT_EQ(table.LIT_ENREG(1), "-?-");
    EXPECT_EQ(table.TEXTE(2, 1), "-?-");
    EXPECT_EQ(table.TEXTE(2, 2), "???");
    EXPECT_EQ(table.TEXTE(0, 1), "-?-");
    EXPECT_EQ(table.number(32, 1), 0.0);

    const fs::path missing = fs::temp_directory_path() / ("kalven_text_table_test_" + std::to_string(getpid())) / "absent.tbl";
    EXPECT_EQ(table.OUVRE_TEXTES(missing.string()), TextTable::Opening::Missing);
    // A path naming a folder is reported as Missing too, not as an opened table.
    EXPECT_EQ(table.OUVRE_TEXTES(fs::temp_directory_path().string()), TextTable::Opening::Missing);
    EXPECT_FALSE(table.isOpen());
}

TEST(TextTable, OpeningAMissingTableClosesThePreviousOne) {
    TextTable table;
    table.OUVRE_TEXTES(write_table("first.tbl", {"First"}).string());
    EXPECT_EQ(table.TEXTE(1, 1), "First");
    table.OUVRE_TEXTES(write_table("second.tbl", {"Second"}).string());
    EXPECT_EQ(table.TEXTE(1, 1), "Second");
    // A failed open leaves no table open, so field 1 falls back to "-?-" rather than the old text.
    table.OUVRE_TEXTES("/nonexistent/KALVEN.TBL");
    EXPECT_EQ(table.TEXTE(1, 1), "-?-");
}

TEST(TextTable, ShortOrCutFileGivesMissingRecords) {
    TextTable shorter;
    // Forty bytes are less than one 80-byte record, so record 1 does not exist.
    shorter.OUVRE_TEXTES(write_table("short.tbl", {}, "Only forty bytes of a record").string());
    EXPECT_EQ(shorter.TEXTE(1, 1), "???");

    TextTable cut;
    cut.OUVRE_TEXTES(write_table("cut.tbl", {"Whole", "Also whole"}, "Half a rec").string());
    EXPECT_EQ(cut.TEXTE(2, 1), "Also whole");
    EXPECT_EQ(cut.TEXTE(3, 1), "???");
    // Asking for record 3 first, past the cut, must not stop record 1 from reading afterwards.
    EXPECT_EQ(cut.TEXTE(1, 1), "Whole");  // a failed read does not spoil the next one

    TextTable empty;
    // An empty file still opens; it simply holds no records.
    EXPECT_EQ(empty.OUVRE_TEXTES(write_table("empty.tbl", {}).string()), TextTable::Opening::Opened);
    EXPECT_EQ(empty.TEXTE(1, 1), "???");
}

TEST(TextTable, ReadsTheFileAfreshAtEachLookup) {
    const fs::path path = write_table("fresh.tbl", {"Before"});
    TextTable table;
    table.OUVRE_TEXTES(path.string());
    EXPECT_EQ(table.TEXTE(1, 1), "Before");
    // The file is rewritten after opening, and the next lookup sees the new text, so nothing is
    // cached from the first read.
    write_table("fresh.tbl", {"After"});
    EXPECT_EQ(table.TEXTE(1, 1), "After");
}

// Records 1 to 220 hold their own number unless set; the help index sits at 200..207.
std::vector<std::string> help_records() {
    // r[i] is record i + 1, so r[199] is record 200, the index entry for help page 0.
    std::vector<std::string> r(220);
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = "Record " + std::to_string(i + 1);
    r[209] = "Global help";
    // The trailing "|" becomes "\r\n", and the body records are joined with nothing between them.
    r[210] = "First line.|";
    r[211] = "Second line.";
    // Field 1 is the title record and field 2 the last body record; the body starts at the record
    // after the title.
    r[199] = "210\xAC" "212";    // page 0: title 210, body 211..212
    r[200] = "213\xAC" "213";    // page 1: title alone
    r[201] = "214\xAC" "213";    // page 2: last record before the title
    r[202] = "215.4\xAC" "215.5";  // page 3: numbers rounded, 215.5 to the even 216
    r[203] = "nothing";          // page 4: no numbers, record 0
    return r;
}

TEST(HelpPage, TitleAndBodyFromTheIndexRecords) {
    TextTable table;
    table.OUVRE_TEXTES(write_table("help.tbl", help_records()).string());
    struct Case {
        int k;
        std::string title, body;
    };
    const Case cases[] = {
        {0, "Global help", "First line.\r\nSecond line."},
        {1, "Record 213", ""},
        {2, "Record 214", ""},
        {3, "Record 215", "Record 216"},
        {4, "???", ""},
        {8, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        const HelpPage page = help_page(table, c.k);
        EXPECT_EQ(page.title, c.title) << "page " << c.k;
        EXPECT_EQ(page.body, c.body) << "page " << c.k;
    }
}

TEST(HelpPage, NoTable) {
    const TextTable table;
    // With no table, the title is the "-?-" placeholder, and the body stays empty instead of
    // filling with placeholders.
    const HelpPage page = help_page(table, 0);
    EXPECT_EQ(page.title, "-?-");
    EXPECT_EQ(page.body, "");
}

}  // namespace
}  // namespace kalven
