/*
 * Exercises the file layer over a fresh temporary folder per test. save_file_safely must replace a
 * file whole or report a System error leaving what was there, and read_file_capped must stop at
 * its cap. ECRIT_BSN and ECRIT_PLU must refuse an oversized comment without touching the existing
 * file. load_catchment and load_rain must restore what was saved and record the path only when
 * loading succeeds. After each case, entries() checks that no extra file was left behind.
 */
#include "core/state/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/state/catchment_file.h"
#include "core/state/file_limits.h"
#include "core/state/rain_file.h"

namespace kalven {
namespace {

namespace fs = std::filesystem;

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random suffix keeps tests from sharing a folder; TearDown removes it with everything
        // inside.
        folder_ = fs::temp_directory_path() / ("kalven-files-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    void write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    Bytes read(const std::string& name) const {
        Bytes out;
        // The cap is far above any file these tests write, so a shorter result here means a
        // shorter file.
        EXPECT_TRUE(read_file_capped(path(name), 1 << 20, out).ok());
        return out;
    }

    // Only the named entries: no temporary file left behind.
    std::size_t entries() const {
        // Counts every entry in the test folder, files and folders alike, so a leftover temporary
        // raises the count.
        return std::size_t(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(SafeFile, ReplacesALongerFileCompletely) {
    write("A.BSN", Bytes(500, 0x55));
    const Bytes shorter{1, 2, 3};
    ASSERT_TRUE(save_file_safely(path("A.BSN"), shorter).ok());
    EXPECT_EQ(read("A.BSN"), shorter);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, ReportsAMissingFolder) {
    const FileStatus status = save_file_safely(path("missing/A.BSN"), Bytes{1});
    EXPECT_EQ(status.error, FileError::System);
    // The description carries the system's own message text, here the one for a missing directory.
    EXPECT_NE(status.description.find("No such file or directory"), std::string::npos) << status.description;
    EXPECT_EQ(entries(), 0u);
}

TEST_F(SafeFile, ReportsATargetThatIsAFolderAndLeavesIt) {
    fs::create_directory(folder_ / "A.BSN");
    write("A.BSN/inside", Bytes{9});
    const FileStatus status = save_file_safely(path("A.BSN"), Bytes{1});
    EXPECT_EQ(status.error, FileError::System);
    EXPECT_FALSE(status.description.empty());
    EXPECT_TRUE(fs::is_directory(folder_ / "A.BSN"));
    EXPECT_EQ(read("A.BSN/inside"), Bytes{9});
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, AFailedSaveLeavesThePreviousFileIntact) {
    ProjectState s;
    s.COMMENT_BSN = "previous";
    ASSERT_TRUE(ECRIT_BSN(s, path("A.BSN")).ok());
    const Bytes before = read("A.BSN");
    // One byte over kMaxCommentBytes makes encoding fail with TooLong, so the save must stop
    // before the file on disk is replaced.
    s.COMMENT_BSN.assign(kMaxCommentBytes + 1, 'x');
    EXPECT_EQ(ECRIT_BSN(s, path("A.BSN")).error, FileError::TooLong);
    EXPECT_EQ(read("A.BSN"), before);
    s.COMMENT_PLU.assign(kMaxCommentBytes + 1, 'x');
    write("A.PLU", Bytes{7});
    EXPECT_EQ(ECRIT_PLU(s, path("A.PLU")).error, FileError::TooLong);
    EXPECT_EQ(read("A.PLU"), Bytes{7});
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SafeFile, ReadsNoMoreThanTheCap) {
    write("big", Bytes(1000, 1));
    Bytes out;
    ASSERT_TRUE(read_file_capped(path("big"), 10, out).ok());
    EXPECT_EQ(out.size(), 10u);
}

TEST_F(SafeFile, ReportsUnreadablePaths) {
    Bytes out;
    EXPECT_EQ(read_file_capped(path("none"), 10, out).error, FileError::System);
    EXPECT_EQ(read_file_capped(folder_.string(), 10, out).error, FileError::System);
}

TEST_F(SafeFile, LoadsWhatWasSavedAndRemembersThePath) {
    ProjectState saved;
    saved.UNITE = 20.0f;
    saved.BV[0].PENTE_B = 2.0f;
    saved.BV[0].PENTE_R = 1.0f;
    saved.PAS_PLUIE = 5;
    saved.P_BRUTE[2] = 40;
    ASSERT_TRUE(ECRIT_BSN(saved, path("A.BSN")).ok());
    ASSERT_TRUE(ECRIT_PLU(saved, path("A.PLU")).ok());
    ProjectState loaded;
    ASSERT_TRUE(load_catchment(path("A.BSN"), loaded).ok());
    ASSERT_TRUE(load_rain(path("A.PLU"), loaded).ok());
    EXPECT_EQ(loaded.UNITE, 20.0f);
    EXPECT_EQ(loaded.PAS_PLUIE, 5);
    EXPECT_EQ(loaded.P_BRUTE[2], 40);
    EXPECT_EQ(loaded.FICH_BSN, path("A.BSN"));
    EXPECT_EQ(loaded.FICH_PLU, path("A.PLU"));
    // Reading a rain file as a catchment is refused by its signature and leaves FICH_BSN on the
    // path loaded before.
    EXPECT_EQ(load_catchment(path("A.PLU"), loaded).error, FileError::WrongSignature);
    EXPECT_EQ(loaded.FICH_BSN, path("A.BSN"));
}

}  // namespace
}  // namespace kalven
