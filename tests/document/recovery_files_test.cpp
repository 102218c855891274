// Recovery files: named per running instance, offered only once their program is gone, read
// back exactly, and set aside when damaged.

#include "document/recovery_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "core/knt_file.h"
#include "temp_dir.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

// The same version is passed to the template read, to every write and to every read back.
constexpr FileVersion kVersion{2, 4, 4, 3, 1};

// The template score plus a title and one note, so the read-back comparison covers user content.
Score sampleScore() {
  Score score = readKntTemplate(kVersion).score;
  score.info.title = "復元";
  score.events.push_back({.track = 0, .pos = 8, .len = 8, .items = {ShakuhachiItem{.note = 5}}});
  return score;
}

std::vector<fs::path> scoresOf(const OrphanScan& scan) {
  std::vector<fs::path> paths;
  for (const RecoveryFile& f : scan.files)
    paths.push_back(f.score);
  return paths;
}

TEST(RecoveryFiles, AreOfferedOnlyOnceTheirProgramIsGoneAndReadBackExactly) {
  testing::TempDir dir("recovery");
  const Score score = sampleScore();
  fs::path written;
  {
    // The store lives only inside this block; once it closes, the scan below offers its file,
    // while the store is open it offers nothing.
    auto store = RecoveryStore::open(dir.path());
    ASSERT_TRUE(store) << store.failure().detail;
    const int32_t slot = store->newSlot();
    // Each call hands out a new slot, so two documents of one program never share a file.
    EXPECT_NE(store->newSlot(), slot);
    ASSERT_TRUE(store->write(slot, score, 0, kVersion, "/home/user/曲.knt"));
    written = store->scorePath(slot);
    EXPECT_TRUE(fs::exists(written));
    // Its own program still runs: nothing to offer.
    EXPECT_TRUE(findOrphanedRecoveryFiles(dir.path()).files.empty());

    const int32_t saved = store->newSlot();
    ASSERT_TRUE(store->write(saved, score, 0, kVersion, ""));
    // remove deletes the slot's file, so only the unsaved document's file is left to offer.
    store->remove(saved);  // a clean save or close
    EXPECT_FALSE(fs::exists(store->scorePath(saved)));
  }
  const OrphanScan scan = findOrphanedRecoveryFiles(dir.path());
  ASSERT_EQ(scoresOf(scan), std::vector<fs::path>{written});
  EXPECT_EQ(scan.files[0].original, fs::path("/home/user/曲.knt"));
  const Result<LoadedScore> read = readRecoveryFile(scan.files[0], kVersion);
  ASSERT_TRUE(read) << read.failure().detail;
  EXPECT_EQ(read->score, score);

  discardRecoveryFile(scan.files[0]);
  // Discarding takes the score file together with the lock left by the closed store, leaving the
  // directory empty.
  EXPECT_TRUE(fs::is_empty(dir.path())) << "the files and the stale lock are gone";
  EXPECT_TRUE(findOrphanedRecoveryFiles(dir.path()).files.empty());
}

TEST(RecoveryFiles, TwoRunningProgramsWriteTheirOwnFilesAndAKilledOnesAreOffered) {
  testing::TempDir dir("recovery");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other program: writes its first document and waits to be killed.
    ::close(ready[0]);
    auto store = RecoveryStore::open(dir.path());
    if (!store || !store->write(store->newSlot(), sampleScore(), 0, kVersion, "")) ::_exit(1);
    // The first slot of a fresh store is 1, as the parent also assumes below, so this names the
    // file just written.
    const std::string path = store->scorePath(1).string();
    if (::write(ready[1], path.data(), path.size()) < 0) ::_exit(1);
    ::close(ready[1]);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char buffer[4096] = {};
  // Blocks until the child has sent its path, so the parent's checks run only after the other file
  // exists.
  const ssize_t n = ::read(ready[0], buffer, sizeof buffer - 1);
  ::close(ready[0]);
  ASSERT_GT(n, 0);
  const fs::path theirs(std::string(buffer, static_cast<std::size_t>(n)));

  auto store = RecoveryStore::open(dir.path());
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->write(store->newSlot(), sampleScore(), 0, kVersion, ""));
  EXPECT_NE(store->scorePath(1), theirs);
  EXPECT_TRUE(fs::exists(theirs));
  EXPECT_TRUE(findOrphanedRecoveryFiles(dir.path()).files.empty()) << "both programs run";

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  const OrphanScan scan = findOrphanedRecoveryFiles(dir.path());
  // After the kill only the child's file is offered; this process's store is still open, so its
  // own file is not.
  EXPECT_EQ(scoresOf(scan), std::vector<fs::path>{theirs}) << "ours is still held";
}

TEST(RecoveryFiles, ADamagedFileIsSetAsideNotDeleted) {
  testing::TempDir dir("recovery");
  // The scan picks up a file whose name has the recovery form whatever its content, while
  // notes.txt is ignored.
  const fs::path damaged = dir / "123-456-1.knt";
  std::ofstream(damaged) << "not a score\n";
  std::ofstream(dir / "notes.txt") << "not ours\n";
  const OrphanScan scan = findOrphanedRecoveryFiles(dir.path());
  ASSERT_EQ(scoresOf(scan), std::vector<fs::path>{damaged});
  // The damaged content is only refused when read back, not while scanning.
  EXPECT_FALSE(readRecoveryFile(scan.files[0], kVersion));

  const Result<fs::path> aside = setRecoveryFileAside(scan.files[0]);
  ASSERT_TRUE(aside) << aside.failure().detail;
  // Setting aside moves the file, name unchanged, into a damaged folder, so later scans no longer
  // offer it.
  EXPECT_EQ(aside.value(), dir / "damaged" / "123-456-1.knt");
  EXPECT_TRUE(fs::exists(aside.value()));
  EXPECT_FALSE(fs::exists(damaged));
  EXPECT_TRUE(findOrphanedRecoveryFiles(dir.path()).files.empty());
}

}  // namespace
}  // namespace kanata
