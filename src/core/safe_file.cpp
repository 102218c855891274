#include "core/safe_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "core/bilingual.h"
#include "core/system_error_text.h"

namespace kanata {

namespace {
constexpr Bilingual kFolderNotWritable{"{}: フォルダー {} に書き込めません: {}",
                                       "{}: the folder {} cannot be written to: {}"};
constexpr Bilingual kAlreadyClosed{"既に閉じています", "already closed"};
}  // namespace

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
constexpr int kTempNameAttempts = 100;

std::string reason(int error) {
  return systemErrorText(error);
}

bool isUnderProc(const fs::path& folder) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return false;
  const auto first = std::next(real.begin());
  return real.has_root_directory() && first != real.end() && *first == "proc";
}

struct Resolved {
  fs::path real;         // the end of the chain of links; may not exist yet
  bool special = false;  // a link the kernel makes up (/dev/stdout, /proc/self/fd/N)
};

// Follows symbolic links one hop at a time, so that a link to a missing file names the file to
// create. Links in /proc name open files rather than paths; they are written through as given.
Result<Resolved> followLinks(const fs::path& path) {
  fs::path at = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return Resolved{at, false};
    if (isUnderProc(at.parent_path())) return Resolved{path, true};
    std::error_code ec;
    fs::path next = fs::read_symlink(at, ec);
    if (ec) return Failure{0, path.string() + ": " + systemErrorText(ec)};
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return Failure{0, path.string() + ": " + reason(ELOOP)};
}

fs::path temporaryBeside(const fs::path& target, std::mt19937& random) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
  fs::path temp = target;
  temp += suffix;
  return temp;
}

// The replacement takes the old file's owner, group and permission bits. Only root may give a
// file away; anyone may keep the group when they belong to it.
void keepOwnership(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner: changing the owner clears the set-user-ID and set-group-ID bits.
  (void)::fchmod(fd, old.st_mode & 07777);
}

// Blocks SIGPIPE in this thread while writing to a pipe, so a reader that went away is a write
// error (EPIPE) to report instead of the end of the program; a SIGPIPE raised meanwhile is taken
// off again before the old mask returns.
class SigpipeBlocked {
 public:
  SigpipeBlocked() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    wasPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    blocked_ = ::pthread_sigmask(SIG_BLOCK, &pipe_, &old_) == 0;
  }
  ~SigpipeBlocked() {
    if (!blocked_) return;
    if (raised_ && !wasPending_) {
      const timespec now{};
      while (::sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

  void raised() { raised_ = true; }

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool wasPending_ = false;
  bool blocked_ = false;
  bool raised_ = false;
};

}  // namespace

SafeFileWriter::SafeFileWriter(fs::path shown, fs::path target, fs::path temp, int fd)
    : shown_(std::move(shown)), target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {}

SafeFileWriter::SafeFileWriter(SafeFileWriter&& other) noexcept
    : shown_(std::move(other.shown_)),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      fd_(std::exchange(other.fd_, -1)) {
  other.temp_.clear();
}

SafeFileWriter& SafeFileWriter::operator=(SafeFileWriter&& other) noexcept {
  if (this != &other) {
    discard();
    shown_ = std::move(other.shown_);
    target_ = std::move(other.target_);
    temp_ = std::exchange(other.temp_, {});
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

SafeFileWriter::~SafeFileWriter() {
  discard();
}

void SafeFileWriter::discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

Failure SafeFileWriter::failure(std::string_view why) const {
  return Failure{0, shown_.string() + ": " + std::string(why)};
}

Result<SafeFileWriter> SafeFileWriter::open(const fs::path& path) {
  auto resolved = followLinks(path);
  if (!resolved) return resolved.failure();
  const fs::path& real = resolved->real;

  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  if (resolved->special || (exists && !S_ISREG(old.st_mode))) {
    // Nothing to replace: a device or pipe takes the bytes as they come. A regular file reached
    // through /proc (standard output sent to a file) is added to, as the shell opened it: empty
    // after ">", kept after ">>".
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(old.st_mode) ? O_APPEND : 0);
    const int fd = ::open(real.c_str(), flags);
    if (fd < 0) return Failure{0, path.string() + ": " + reason(errno)};
    return SafeFileWriter(path, real, {}, fd);
  }

  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    fs::path temp = temporaryBeside(real, random);
    // An existing file's bits are copied once the replacement is open; until then only the
    // user may read it.
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      const int error = errno;
      if (error == EACCES || error == EROFS || error == EPERM) {
        const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
        return Failure{
            0, fillText(kFolderNotWritable, {path.string(), folder.string(), reason(error)})};
      }
      return Failure{0, path.string() + ": " + reason(error)};
    }
    if (exists) keepOwnership(fd, old);
    return SafeFileWriter(path, real, std::move(temp), fd);
  }
  return Failure{0, path.string() + ": " + reason(EEXIST)};
}

Result<Done> SafeFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) return failure(kAlreadyClosed);
  std::optional<SigpipeBlocked> sigpipe;
  if (inPlace()) sigpipe.emplace();
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE && sigpipe) sigpipe->raised();
    if (n <= 0) return failure(reason(n < 0 ? errno : EIO));
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return Done{};
}

Result<Done> SafeFileWriter::commit() {
  if (fd_ < 0) return failure(kAlreadyClosed);
  const int fd = std::exchange(fd_, -1);
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // A full disk or a lost connection may show only now, on the way to storage.
  if (regular && ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return failure(reason(error));
  }
  if (::close(fd) != 0 && errno != EINTR) return failure(reason(errno));
  if (inPlace()) return Done{};

  if (::rename(temp_.c_str(), target_.c_str()) != 0) return failure(reason(errno));
  temp_.clear();
  // The rename itself reaches storage with the folder's entry.
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  return Done{};
}

Result<Done> writeFileSafely(const fs::path& path, std::string_view bytes) {
  auto writer = SafeFileWriter::open(path);
  if (!writer) return writer.failure();
  if (auto written = writer->write(bytes); !written) return written;
  return writer->commit();
}

}  // namespace kanata
