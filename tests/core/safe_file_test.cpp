// The one writer every file goes through, and the score save on top of it.

#include "core/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "core/knt_file.h"
#include "core/system_error_text.h"
#include "knt_test_util.h"
#include "safe_write_cases.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// checkSafeWriting runs one shared set of cases against any writer passed as a callback; here the
// writer stores plain bytes.
TEST(SafeFile, WriterCases) {
  testing::checkSafeWriting([](const fs::path& path) { return writeFileSafely(path, "bytes\n"); });
}

// The same cases run through saving a score, which is built from the program's template.
TEST(SafeFile, ScoreSaveCases) {
  const Score score = readKntTemplate(testing::kProgramVersion).score;
  testing::checkSafeWriting(
      [&](const fs::path& path) { return saveKntFile(path, score, 0, testing::kProgramVersion); });
}

TEST(SafeFile, AClosedPipeIsAFailureWithItsReason) {
  TempDir dir("safe-file");
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader goes away at once; more than a pipe holds makes the writer meet that.
  std::thread reader([&] { ::close(::open(fifo.c_str(), O_RDONLY)); });
  // 4 << 20 bytes is 4 MiB. The failure detail must contain the system's text for EPIPE.
  const Result<Done> written = writeFileSafely(fifo, std::string(4 << 20, 'x'));
  reader.join();
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.failure().detail.find(systemErrorText(EPIPE)), std::string::npos)
      << written.failure().detail;
  sigset_t pending;
  // sigpending lists signals that are raised but still blocked for this thread; SIGPIPE must not
  // be among them.
  ASSERT_EQ(::sigpending(&pending), 0);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);  // taken off, not left to strike later
}

TEST(SafeFile, OpenFileDescriptorsAreWrittenInPlace) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // A /dev/fd path names an already open descriptor, and the pipe's read end must receive exactly
  // the three bytes.
  ASSERT_TRUE(writeFileSafely("/dev/fd/" + std::to_string(ends[1]), "abc").ok());
  ::close(ends[1]);
  char got[8] = {};
  EXPECT_EQ(::read(ends[0], got, sizeof got), 3);
  EXPECT_EQ(std::string(got), "abc");
  ::close(ends[0]);

  // Standard output sent to a file: that very file gets the bytes, as with the shell's ">".
  TempDir dir("safe-file");
  const fs::path out = dir / "out";
  // EXPECT_EXIT runs the block in a child process, so redirecting descriptor 1 leaves the test
  // runner's output alone. Exit code 2 means setup failed, and 1 means the write failed.
  EXPECT_EXIT(
      {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 1) < 0) std::_Exit(2);
        std::_Exit(writeFileSafely("/dev/stdout", "through stdout").ok() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(testing::fileBytes(out), "through stdout");
  // One entry means nothing but the target file was left in the folder.
  EXPECT_EQ(testing::entriesIn(dir.path()), 1u);
}

// Two links pointing at each other form a loop. The refusal's detail must mention symbolic links,
// and both the links and the folder stay as they were.
TEST(SafeFile, LinkLoopsAndFoldersAreRefused) {
  TempDir dir("safe-file");
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  const Result<Done> loop = writeFileSafely(dir / "a", "x");
  ASSERT_FALSE(loop.ok());
  EXPECT_NE(loop.failure().detail.find("シンボリックリンク"), std::string::npos)
      << loop.failure().detail;
  EXPECT_TRUE(fs::is_symlink(dir / "a"));
  EXPECT_FALSE(writeFileSafely(dir.path(), "x").ok());
  EXPECT_TRUE(fs::is_directory(dir.path()));
}

// The writer is destroyed at the closing brace without being committed. The old bytes must remain,
// and no second file may be left.
TEST(SafeFile, AnUncommittedWriterLeavesTheOldFile) {
  TempDir dir("safe-file");
  testing::putFile(dir / "score", "old");
  {
    auto writer = SafeFileWriter::open(dir / "score");
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(writer->write("half").ok());
  }
  EXPECT_EQ(testing::fileBytes(dir / "score"), "old");
  EXPECT_EQ(testing::entriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace kanata
