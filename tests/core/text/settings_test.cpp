/*
 * LIT_INI reads a KALVEN.INI file into Settings: the folders D_REFEREN and D_TRAVAIL, the plane
 * size D_DIMSURF, messages for the user and a must_end flag. An unusable file, a path that leads
 * to no folder or a number too large for 16 bits gives one Question message and stops there.
 * Missing keys and sizes outside 50 to 1001 each give a Critical message, in key order.
 * find_settings_file chooses the file from the command line, then the environment, then the
 * program's folder.
 */
#include "core/text/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

namespace kalven {
namespace {

namespace fs = std::filesystem;

const std::string kNoReference = "Directoire REFERENCE non defini dans KALVEN.INI";
const std::string kNoWorking = "Directoire TRAVAIL non defini dans KALVEN.INI";
const std::string kNoDimension = "Dimension de la surface de travail non defini dans KALVEN.INI";

std::string out_of_range(int dim) {
    return "Dimension de la surface de travail hors limite (" + std::to_string(dim) + ") dans KALVEN.INI";
}

// A settings folder with two existing folders "ref" and "work" beside the file.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name make the folder unique per test, and removing it first
        // clears what an earlier aborted run left.
        dir_ = fs::temp_directory_path() /
               ("kalven_settings_" + std::to_string(getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "ref");
        fs::create_directories(dir_ / "work");
        fs::create_directories(dir_ / "work2");
    }
    void TearDown() override { fs::remove_all(dir_); }

    Settings read(const std::string& content) {
        std::ofstream(dir_ / "KALVEN.INI", std::ios::binary | std::ios::trunc) << content;
        return LIT_INI(dir_ / "KALVEN.INI");
    }
    std::string folder(const std::string& name) const { return (dir_ / name).string(); }
    std::string good_lines() const {
        // Valid lines for both folder keys, pointing at existing folders; each test adds its own
        // D_DIMSURF line.
        return "D_REFEREN=" + folder("ref") + "\nD_TRAVAIL=" + folder("work") + "\n";
    }

    fs::path dir_;
};

std::vector<std::string> texts(const Settings& s) {
    std::vector<std::string> out;
    for (const auto& m : s.messages) out.push_back(m.text);
    return out;
}

TEST_F(SettingsFile, ReadsTheThreeKeys) {
    const Settings s = read(good_lines() + "D_DIMSURF=300\n");
    EXPECT_FALSE(s.must_end);
    EXPECT_TRUE(s.messages.empty());
    // The reference folder gets a trailing slash and the working folder does not.
    EXPECT_EQ(s.reference_folder, folder("ref") + "/");
    EXPECT_EQ(s.working_folder, folder("work"));
    EXPECT_EQ(s.DIM_SURF, 300);
    EXPECT_EQ(fs::path(s.base_folder), dir_);
}

TEST_F(SettingsFile, LineSyntax) {
    struct Case {
        std::string lines;
        int dim;
    };
    // The key is 9 characters and the next character is taken as the separator whatever it is. So
    // "D_DIMSURF300" loses its "3" and reads 00, and "D_DIMSURF1300" reads 300. With " : 120" the
    // value starts at ":" and reads as 0.
    const Case cases[] = {
        {"d_dimsurf=300", 300},               // lower-case key
        {"  D_DimSurf:120  ", 120},           // any separator, blanks around line and value
        {"D_DIMSURF= \t 130", 130},
        {"D_DIMSURF : 120", 0},               // one separator character only
        {"D_DIMSURF300", 0},                  // no separator: the value loses its first character
        {"D_DIMSURF1300", 300},
        {"D_DIMSURF=300.5", 300},             // halves to even
        {"D_DIMSURF=301.5", 302},
        {"D_DIMSURF=80\r\nD_DIMSURF=90", 90},  // the last occurrence wins
        {"\n\n   \nOTHER_KEY=5\nD_DIMSURF=75", 75},
        {"D_DIMSURF=abc", 0},
    };
    for (const auto& c : cases) {
        const Settings s = read(good_lines() + c.lines + "\n");
        EXPECT_EQ(s.DIM_SURF, c.dim) << c.lines;
    }
}

TEST_F(SettingsFile, RefFolderKeepsItsSlashAndLastWorkingFolderWins) {
    // Lines ended by a bare carriage return are split as well; a trailing slash already present is
    // not doubled, and for a repeated key the last line wins.
    const Settings s = read("D_REFEREN=" + folder("ref") + "/\rD_TRAVAIL=" + folder("work") + "\rD_TRAVAIL=" +
                            folder("work2") + "\rD_DIMSURF=100");
    EXPECT_EQ(s.reference_folder, folder("ref") + "/");
    EXPECT_EQ(s.working_folder, folder("work2"));
}

TEST_F(SettingsFile, RelativeFoldersAreTakenFromTheSettingsFolder) {
    const Settings s = read("D_REFEREN=ref\nD_TRAVAIL=work\nD_DIMSURF=100\n");
    EXPECT_FALSE(s.must_end);
    EXPECT_EQ(fs::path(s.reference_folder), dir_ / "ref/");
    EXPECT_EQ(fs::path(s.working_folder), dir_ / "work");
}

TEST_F(SettingsFile, RangeOfThePlane) {
    // 50 and 1001 are the bounds and still accepted; an empty value reads as 0 and is reported out
    // of range rather than missing.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"50", {}}, {"1001", {}}, {"49", {out_of_range(49)}}, {"1002", {out_of_range(1002)}},
        {"-7", {out_of_range(-7)}}, {"", {out_of_range(0)}},
    };
    for (const auto& [value, expected] : cases) {
        const Settings s = read(good_lines() + "D_DIMSURF=" + value + "\n");
        EXPECT_EQ(texts(s), expected) << value;
        EXPECT_EQ(s.must_end, !expected.empty()) << value;
        for (const auto& m : s.messages) EXPECT_EQ(m.icon, SettingsIcon::Critical);
    }
}

TEST_F(SettingsFile, MissingKeysGiveOneMessageEachInOrder) {
    const Settings only_dim = read("D_DIMSURF=100\n");
    EXPECT_EQ(texts(only_dim), (std::vector<std::string>{kNoReference, kNoWorking}));
    EXPECT_TRUE(only_dim.must_end);

    const Settings empty = read("");
    EXPECT_EQ(texts(empty), (std::vector<std::string>{kNoReference, kNoWorking, kNoDimension}));
    EXPECT_TRUE(empty.must_end);

    // With D_TRAVAIL present, only the reference folder is reported missing, followed by the
    // out-of-range size; the messages keep key order.
    const Settings out = read("D_TRAVAIL=" + folder("work") + "\nD_DIMSURF=2000\n");
    EXPECT_EQ(texts(out), (std::vector<std::string>{kNoReference, out_of_range(2000)}));
}

TEST_F(SettingsFile, ErrorsEndTheProgramWithOneQuestion) {
    // Each case ends on its first error with a single message, even when other keys are missing. A
    // value of 32768 overflows 16 bits with no missing-folder message after it, and an embedded
    // NUL makes the folder path unusable.
    const std::pair<std::string, std::string> cases[] = {
        {"D_REFEREN=" + folder("absent") + "\n", "err n° 76 - Path not found"},
        {good_lines() + "D_TRAVAIL=" + folder("absent") + "\n", "err n° 76 - Path not found"},
        {"D_REFEREN=\n", "err n° 76 - Path not found"},
        {"D_REFEREN=" + folder("KALVEN.INI") + "\n", "err n° 76 - Path not found"},
        {good_lines() + "D_DIMSURF=99999\n", "err n° 6 - Overflow"},
        {good_lines() + "D_DIMSURF=1e30\n", "err n° 6 - Overflow"},
        {good_lines() + "D_DIMSURF=1e999\n", "err n° 6 - Overflow"},
        {"D_DIMSURF=32768\n", "err n° 6 - Overflow"},
        {std::string("D_REFEREN=/\0tmp\n", 16), "err n° 76 - Path not found"},
    };
    for (const auto& [content, tail] : cases) {
        const Settings s = read(content);
        ASSERT_EQ(s.messages.size(), 1u) << content;
        EXPECT_EQ(s.messages[0].text, "Problème avec << KALVEN.INI >> " + tail) << content;
        EXPECT_EQ(s.messages[0].icon, SettingsIcon::Question);
        EXPECT_TRUE(s.must_end);
    }
}

TEST_F(SettingsFile, MissingOrUnreadableFile) {
    const auto first = [](const Settings& s) { return s.messages.empty() ? std::string() : s.messages[0].text; };
    // An absent file, a file in an absent folder and a folder in place of the file give three
    // different error numbers, each ending the program.
    EXPECT_EQ(first(LIT_INI(dir_ / "absent.ini")), "Problème avec << KALVEN.INI >> err n° 53 - File not found");
    EXPECT_EQ(first(LIT_INI(dir_ / "absent" / "KALVEN.INI")),
              "Problème avec << KALVEN.INI >> err n° 76 - Path not found");
    EXPECT_EQ(first(LIT_INI(dir_ / "ref")), "Problème avec << KALVEN.INI >> err n° 75 - Path/File access error");
    EXPECT_TRUE(LIT_INI(dir_ / "absent.ini").must_end);
}

TEST_F(SettingsFile, BinaryGarbageNeverCrashes) {
    // A fixed seed makes the 50 runs repeat exactly; odd runs put the random bytes after valid
    // folder lines so they reach the size parser.
    std::mt19937 random(1996);
    for (int run = 0; run < 50; ++run) {
        std::string bytes(static_cast<std::size_t>(random() % 600), '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        if (run % 2 == 1) bytes = good_lines() + "D_DIMSURF=" + bytes;
        const Settings s = read(bytes);
        // Whatever the bytes, either the size is in range or the program must end, and it never
        // ends without a message saying why.
        EXPECT_TRUE(s.must_end || (s.DIM_SURF >= 50 && s.DIM_SURF <= 1001));
        EXPECT_FALSE(s.messages.empty() && s.must_end);
    }
}

TEST(FindSettingsFile, CommandLineThenEnvironmentThenBesideTheProgram) {
    const fs::path exe = "/opt/kalven/bin";
    // A path after --ini or joined to it with = wins over the environment. A bare --ini and an
    // empty environment value are passed over, and the file is then looked for as KALVEN.INI in
    // the program's folder.
    EXPECT_EQ(find_settings_file({"kalven", "--ini", "/a/K.INI"}, "/env/K.INI", exe, {}), "/a/K.INI");
    EXPECT_EQ(find_settings_file({"kalven", "--ini=/b/K.INI"}, std::nullopt, exe, {}), "/b/K.INI");
    EXPECT_EQ(find_settings_file({"kalven", "--ini"}, "/env/K.INI", exe, {}), "/env/K.INI");
    EXPECT_EQ(find_settings_file({"kalven"}, "/env/K.INI", exe, {}), "/env/K.INI");
    EXPECT_EQ(find_settings_file({"kalven"}, "", exe, {}), "/opt/kalven/bin/KALVEN.INI");
    EXPECT_EQ(find_settings_file({}, std::nullopt, exe, {}), "/opt/kalven/bin/KALVEN.INI");
}

}  // namespace
}  // namespace kalven
