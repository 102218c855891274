/*
 * Tests saving and loading .knt files and the writeFileSafely helper. Each test gets its own
 * folder under the system temp directory, named by process id, gtest's random seed and the test
 * name, so concurrent or repeated runs do not share it. SetUp clears and creates the folder and
 * TearDown removes it. contents reads a file's raw bytes and filesInDir counts entries, used to
 * check that nothing is left beside the target.
 */
#include "core/knt_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/safe_file.h"
#include "core/string_table.h"
#include "knt_test_util.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;
using testing::kProgramVersion;

class KntFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kanata-file-test-" + std::to_string(::getpid()) + "-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left under the same name by an earlier run before creating the folder
    // afresh.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::size_t filesInDir() const {
    // Counts every entry of the folder, files and subfolders alike, as the distance from a
    // directory_iterator to the end iterator.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
};

TEST_F(KntFileTest, SaveThenLoad) {
  const LoadedScore original = readKntTemplate(kProgramVersion);
  const fs::path path = dir_ / "曲.knt";
  ASSERT_TRUE(saveKntFile(path, original.score, 5, kProgramVersion).ok());
  const auto loaded = loadKntFile(path, kProgramVersion);
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  EXPECT_EQ(loaded->score, original.score);
  // The current track passed to saveKntFile, 5, must come back from loadKntFile unchanged.
  EXPECT_EQ(loaded->currentTrack, 5);
  EXPECT_EQ(filesInDir(), 1u);  // nothing left beside it
}

TEST_F(KntFileTest, FailedSaveLeavesTheOldFileAsItWas) {
  const fs::path path = dir_ / "score.knt";
  { std::ofstream(path, std::ios::binary) << "old contents"; }
  Score score = readKntTemplate(kProgramVersion).score;
  // The title holds a character outside the file's code page, so encoding fails, and the failure
  // detail must name its code point U+D55C.
  score.info.title = "한국어";  // not in the code page
  const auto saved = saveKntFile(path, score, 0, kProgramVersion);
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.failure().detail.find("U+D55C"), std::string::npos);
  // The untouched bytes and the single folder entry show that the failed save neither overwrote
  // the file nor left a temporary file behind.
  EXPECT_EQ(contents(path), "old contents");
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(KntFileTest, SaveIntoAMissingFolderFails) {
  const auto saved = writeFileSafely(dir_ / "missing" / "x.knt", "bytes");
  ASSERT_FALSE(saved.ok());
  EXPECT_FALSE(saved.failure().detail.empty());
}

TEST_F(KntFileTest, ReplacingKeepsThePermissions) {
  const fs::path path = dir_ / "score.knt";
  { std::ofstream(path) << "x"; }
  // Sets owner read-write and group read before replacing the file, so the test can tell whether
  // the replacement keeps them.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(writeFileSafely(path, "new").ok());
  EXPECT_EQ(contents(path), "new");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(KntFileTest, LoadFailuresCarryTheUnreadableMessage) {
  const fs::path notScore = dir_ / "notes.txt";
  { std::ofstream(notScore) << "hello\n"; }
  for (const fs::path& path : {dir_ / "missing.knt", notScore}) {
    const auto loaded = loadKntFile(path, kProgramVersion);
    ASSERT_FALSE(loaded.ok()) << path;
    // A missing file and a text file that is not a score must both fail with the same string id,
    // 126.
    EXPECT_EQ(loaded.failure().stringId, 126) << path;
  }
  // A folder is no damaged score: its message names it.
  const auto folder = loadKntFile(dir_, kProgramVersion);
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(failureMessage(folder.failure()),
            "「" + dir_.string() + "」はフォルダーです。開くのは楽譜ファイル（.knt）です。");
}

}  // namespace
}  // namespace kanata
