/*
 * Tests how the program picks its language, its user folders and its settings file at start.
 * user_language and the folder functions read only a UserEnvironment that the test fills, so the
 * real environment plays no part. FirstStart builds a throwaway installed tree and home under the
 * temporary folder, calls settings_file_for_start, and reads the chosen file back with LIT_INI.
 * The cases cover a first start writing settings in the user's language and copying the example.
 * They also cover keeping an existing file and the user's work, the precedence of other settings
 * files, and the messages given when data or folders are missing.
 */
#include "core/text/settings.h"
#include "core/text/user_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kalven {
namespace {

namespace fs = std::filesystem;

// std::nullopt is an unset variable, while "" is a variable that is set but empty.
struct LanguageCase {
    std::optional<std::string> lc_all, lc_messages, lang;
    std::string expected;
};

TEST(UserLanguage, FirstSetLocaleVariableDecides) {
    // LC_ALL, then LC_MESSAGES, then LANG are checked, and an empty value counts as unset. The
    // first value found decides: French for "fr", and English for anything else, including
    // "de_DE", "C" or no variable at all.
    const LanguageCase cases[] = {
        {std::nullopt, std::nullopt, "fr_FR.UTF-8", "fr"},
        {std::nullopt, std::nullopt, "fr_CA", "fr"},
        {std::nullopt, std::nullopt, "en_GB.UTF-8", "en"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
        {std::nullopt, std::nullopt, "C", "en"},
        {"fr_BE.UTF-8", std::nullopt, "en_US.UTF-8", "fr"},
        {"de_DE", std::nullopt, "fr_FR", "en"},
        {"", "fr_FR", "en_US", "fr"},
        {std::nullopt, "en_US", "fr_FR", "en"},
    };
    for (const LanguageCase& c : cases) {
        UserEnvironment user;
        user.lc_all = c.lc_all;
        user.lc_messages = c.lc_messages;
        user.lang = c.lang;
        // The message names the LANG value, or "-" when it is unset.
        EXPECT_EQ(user_language(user), c.expected) << c.lang.value_or("-");
    }
}

TEST(UserFolders, ConfigAndDocumentsFromTheirVariablesElseTheHome) {
    UserEnvironment user;
    // Without a home or any folder variable, neither path can be built, so both results are empty.
    EXPECT_FALSE(user_settings_file(user));
    EXPECT_FALSE(user_working_folder(user));
    user.home = "/home/ana";
    EXPECT_EQ(user_settings_file(user), fs::path("/home/ana/.config/kalven/KALVEN.INI"));
    EXPECT_EQ(user_working_folder(user), fs::path("/home/ana/Documents/Kalven"));
    // A relative config folder and an empty documents folder are both ignored, so the paths fall
    // back to the home.
    user.xdg_config_home = "relative/config";
    user.xdg_documents_dir = "";
    EXPECT_EQ(user_settings_file(user), fs::path("/home/ana/.config/kalven/KALVEN.INI"));
    EXPECT_EQ(user_working_folder(user), fs::path("/home/ana/Documents/Kalven"));
    user.xdg_config_home = "/cfg";
    user.xdg_documents_dir = "/docs/ana";
    EXPECT_EQ(user_settings_file(user), fs::path("/cfg/kalven/KALVEN.INI"));
    EXPECT_EQ(user_working_folder(user), fs::path("/docs/ana/Kalven"));
    // The data folder is taken from the parent of the bin folder: prefix/bin gives
    // prefix/share/kalven.
    EXPECT_EQ(installed_data_folder("/opt/kalven/bin"), fs::path("/opt/kalven/share/kalven"));
}

// An installed tree (prefix/bin, prefix/share/kalven with both tables and one example) and a home.
class FirstStart : public ::testing::Test {
protected:
    void SetUp() override {
        // The root carries the process id and the test name, so tests never share a tree;
        // remove_all clears anything left by an earlier run.
        root_ = fs::temp_directory_path() /
                ("kalven_user_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(bin());
        for (const char* lang : {"fr", "en"}) {
            fs::create_directories(data() / lang);
            // Each table file holds only its language code, which is enough for a file to exist at
            // the place the start code looks.
            std::ofstream(data() / lang / "KALVEN.TBL") << lang;
        }
        fs::create_directories(data() / "examples");
        std::ofstream(data() / "examples" / "square.BSN") << "catchment";
        fs::create_directories(home());
        user_.home = home().string();
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path bin() const { return root_ / "prefix" / "bin"; }
    fs::path data() const { return root_ / "prefix" / "share" / "kalven"; }
    fs::path home() const { return root_ / "home"; }
    // A start with only the program name, no second-argument path, the fake bin folder and the
    // test's user.
    fs::path start() const { return settings_file_for_start({"kalven"}, std::nullopt, bin(), user_); }

    fs::path root_;
    UserEnvironment user_;
};

TEST_F(FirstStart, WritesTheSettingsOfTheUsersLanguage) {
    const struct {
        const char* lang;
        const char* table;
    } cases[] = {{"fr_FR.UTF-8", "fr"}, {"en_US.UTF-8", "en"}};
    for (const auto& c : cases) {
        // The home is emptied for each case, so the English case is also a first start.
        fs::remove_all(home());
        fs::create_directories(home());
        user_.lang = c.lang;
        const fs::path file = start();
        EXPECT_EQ(file, home() / ".config" / "kalven" / "KALVEN.INI");
        const Settings s = LIT_INI(file);
        EXPECT_TRUE(s.messages.empty()) << c.lang;
        // The reference folder is the language's data folder with a trailing "/"; the example file
        // must have been copied into the working folder.
        EXPECT_EQ(s.reference_folder, (data() / c.table).string() + "/");
        EXPECT_EQ(s.working_folder, (home() / "Documents" / "Kalven").string());
        EXPECT_EQ(s.DIM_SURF, 100);
        EXPECT_TRUE(fs::is_regular_file(home() / "Documents" / "Kalven" / "square.BSN"));
    }
}

TEST_F(FirstStart, KeepsTheUsersFileAndWork) {
    user_.lang = "fr_FR";
    // A second start with another language must keep the French settings written first, and must
    // not overwrite the user's edited example.
    start();
    std::ofstream(home() / "Documents" / "Kalven" / "square.BSN") << "mine";
    user_.lang = "en_US";
    start();
    EXPECT_EQ(LIT_INI(start()).reference_folder, (data() / "fr").string() + "/");
    std::ifstream in(home() / "Documents" / "Kalven" / "square.BSN");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "mine");
}

TEST_F(FirstStart, TheDocumentsFolderComesFromItsVariable) {
    user_.xdg_documents_dir = (root_ / "docs").string();
    EXPECT_EQ(LIT_INI(start()).working_folder, (root_ / "docs" / "Kalven").string());
}

TEST_F(FirstStart, SettingsBesideTheProgramComeFirst) {
    // A KALVEN.INI beside the program wins, and nothing is created in the home. A path given as
    // the second argument is returned as given.
    std::ofstream(bin() / "KALVEN.INI") << "D_DIMSURF=200\n";
    EXPECT_EQ(start(), bin() / "KALVEN.INI");
    EXPECT_FALSE(fs::exists(home() / ".config"));
    EXPECT_EQ(settings_file_for_start({"kalven"}, "/env/K.INI", bin(), user_), "/env/K.INI");
}

TEST_F(FirstStart, ANamedFileIsNeverWritten) {
    const std::string own = (home() / ".config" / "kalven" / "KALVEN.INI").string();
    // A file named by --ini or by the second argument is returned even though it does not exist,
    // and no config folder is created for it.
    EXPECT_EQ(settings_file_for_start({"kalven", "--ini", own}, std::nullopt, bin(), user_), own);
    EXPECT_EQ(settings_file_for_start({"kalven"}, own, bin(), user_), own);
    EXPECT_FALSE(fs::exists(home() / ".config"));
}

TEST_F(FirstStart, WithoutInstalledDataNothingIsWrittenAndTheFileIsMissing) {
    // Without installed data, nothing is written. The start falls back to the file beside the
    // program, which does not exist, so reading it gives exactly one FileNotFound message.
    fs::remove_all(data());
    const fs::path file = start();
    EXPECT_EQ(file, bin() / "KALVEN.INI");
    EXPECT_FALSE(fs::exists(home() / ".config"));
    ASSERT_EQ(LIT_INI(file).messages.size(), 1u);
    EXPECT_EQ(LIT_INI(file).messages[0].text, settings_error_text(SettingsError::FileNotFound));
}

TEST_F(FirstStart, AFileThatCannotBeWrittenGetsTheReadersMessage) {
    // A plain file named Documents blocks the working folder. The settings then cannot be written,
    // and reading the returned file gives PathNotFound and must_end.
    std::ofstream(home() / "Documents") << "a file where the folder should be";
    const Settings s = LIT_INI(start());
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].text, settings_error_text(SettingsError::PathNotFound));
    EXPECT_TRUE(s.must_end);
}

}  // namespace
}  // namespace kalven
