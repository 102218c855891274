#pragma once
// The cases every kind of file the program writes must pass: regular files, symbolic links
// (a chain of two, a link into another folder, a link to a file not made yet), a missing target,
// devices and pipes written in place, a folder the user cannot write, a write that fails in the
// middle, and the old file's owner, group and permission bits kept.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "core/result.h"
#include "temp_dir.h"

namespace kanata::testing {

// Writes one kind of output to the path given.
using OutputWriter = std::function<Result<Done>(const std::filesystem::path&)>;

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void putFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::size_t entriesIn(const std::filesystem::path& folder) {
  const std::filesystem::directory_iterator it(folder);
  return static_cast<std::size_t>(std::distance(begin(it), end(it)));
}

// Runs statement in a child process as an unprivileged user when the test runs as root, so that
// folder permissions apply; the child's exit code says whether check held.
inline void expectInChild(const char* what, bool asNobody, const std::function<bool()>& statement) {
  SCOPED_TRACE(what);
  EXPECT_EXIT(
      {
        if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
          std::_Exit(2);
        std::_Exit(statement() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// extension is given to every file name, for outputs whose format follows it.
inline void checkSafeWriting(const OutputWriter& write, std::string_view extension = "") {
  namespace fs = std::filesystem;
  TempDir dir("safe-write");
  const auto file = [&](std::string_view name) {
    return std::string(name) + std::string(extension);
  };
  const auto writes = [&](const fs::path& path) {
    const Result<Done> written = write(path);
    EXPECT_TRUE(written.ok()) << path << ": " << (written.ok() ? "" : written.failure().detail);
    return written.ok();
  };

  ASSERT_TRUE(writes(dir / file("reference")));
  const std::string expected = fileBytes(dir / file("reference"));
  ASSERT_FALSE(expected.empty());
  fs::remove(dir / file("reference"));

  {
    SCOPED_TRACE("a regular file is replaced, and nothing is left beside it");
    putFile(dir / file("regular"), "old");
    ASSERT_TRUE(writes(dir / file("regular")));
    EXPECT_EQ(fileBytes(dir / file("regular")), expected);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    fs::remove(dir / file("regular"));
  }
  {
    SCOPED_TRACE("a missing target is made");
    ASSERT_TRUE(writes(dir / file("new")));
    EXPECT_EQ(fileBytes(dir / file("new")), expected);
    fs::remove(dir / file("new"));
  }
  {
    SCOPED_TRACE("links stay links; the real file in another folder is replaced beside itself");
    fs::create_directory(dir / "real");
    putFile(dir / "real" / file("score"), "old");
    fs::create_symlink("real/" + file("score"), dir / file("link"));
    fs::create_symlink(file("link"), dir / file("chain"));
    fs::create_symlink("real/" + file("later"), dir / file("dangling"));
    for (const char* name : {"link", "chain", "dangling"}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(writes(dir / file(name)));
      EXPECT_TRUE(fs::is_symlink(dir / file(name)));
      EXPECT_EQ(fileBytes(dir / file(name)), expected);
    }
    EXPECT_EQ(fileBytes(dir / "real" / file("score")), expected);
    EXPECT_EQ(fileBytes(dir / "real" / file("later")), expected);
    EXPECT_EQ(entriesIn(dir / "real"), 2u);
    EXPECT_EQ(entriesIn(dir.path()), 4u);
  }
  {
    SCOPED_TRACE("owner, group and permission bits are kept");
    const fs::path path = dir / file("owned");
    putFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
      ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    }
    ASSERT_TRUE(writes(path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
      EXPECT_EQ(st.st_uid, 1234u);
      EXPECT_EQ(st.st_gid, 5678u);
    }
  }
  {
    SCOPED_TRACE("a full device, named through a link, reports the error and stays a device");
    fs::create_symlink("/dev/full", dir / file("full"));
    const Result<Done> written = write(dir / file("full"));
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.failure().detail.find("ディスクの空き容量が足りません"), std::string::npos)
        << written.failure().detail;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
  {
    SCOPED_TRACE("a pipe gets the bytes");
    const fs::path fifo = dir / file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = fileBytes(fifo); });
    const bool ok = writes(fifo);
    if (!ok) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader finish
    reader.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
  {
    SCOPED_TRACE("a folder the user cannot write reports it, and the old file stays");
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    putFile(locked / file("score"), "old");
    ASSERT_EQ(::chmod((locked / file("score")).c_str(), 0666), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    expectInChild("locked folder", true, [&] {
      const Result<Done> written = write(locked / file("score"));
      return !written.ok() &&
             written.failure().detail.find(" に書き込めません") != std::string::npos;
    });
    EXPECT_EQ(fileBytes(locked / file("score")), "old");
    EXPECT_EQ(entriesIn(locked), 1u);
    ::chmod(locked.c_str(), 0755);
  }
  {
    SCOPED_TRACE("a write that fails in the middle leaves the old file");
    const fs::path path = dir / file("halfway");
    putFile(path, "old");
    expectInChild("file size limit", false, [&] {
      // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{expected.size() / 2, expected.size() / 2};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
      return !write(path).ok();
    });
    EXPECT_EQ(fileBytes(path), "old");
    EXPECT_EQ(entriesIn(dir.path()), 9u);  // nothing left beside it
  }
}

}  // namespace kanata::testing
