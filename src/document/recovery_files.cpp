/*
 * Writes, finds and disposes of autosave recovery files in a shared folder, using a per-instance
 * lock file held with flock to tell a live program's files from orphans. RecoveryStore::open names
 * the instance from its pid and start milliseconds, and holds that lock for the store's lifetime.
 * write puts the origin file down before the score, and remove drops both.
 * findOrphanedRecoveryFiles walks the folder once and tries each instance's lock the first time
 * one of its files appears. It keeps the claims it wins, so the listed files stay reserved for the
 * caller until the scan is dropped.
 */
#include "document/recovery_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "core/knt_file.h"
#include "core/safe_file.h"
#include "core/system_error_text.h"

namespace kanata {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScoreExtension = ".knt";
constexpr std::string_view kOriginExtension = ".origin";
constexpr std::string_view kLockExtension = ".lock";
// The safe writer's unfinished copy: "<file>.<8 hex digits>.tmp" beside the file it replaces.
constexpr std::string_view kTemporaryExtension = ".tmp";
constexpr std::string_view kDamagedFolder = "damaged";
// An origin file holds one path; anything longer is not one of ours.
constexpr std::uintmax_t kMaxOriginBytes = 64 * 1024;

// True only for a non-empty run of ASCII decimal digits; the cast to unsigned char keeps
// std::isdigit defined for negative chars.
bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// "<pid>-<start>" of a recovery file named "<pid>-<start>-<n>.knt"; empty for other names.
std::string instanceOf(const fs::path& file) {
  if (file.extension() != kScoreExtension) return {};
  const std::string stem = file.stem().string();
  // The slot number follows the last dash, so 4711-1767312000123-3.knt splits into instance
  // 4711-1767312000123 and slot 3; each of the three pieces must be all digits, else the name is
  // not a recovery file.
  const std::size_t last = stem.rfind('-');
  if (last == std::string::npos) return {};
  const std::string instance = stem.substr(0, last);
  const std::size_t first = instance.find('-');
  if (first == std::string::npos || !allDigits(std::string_view(stem).substr(last + 1)) ||
      !allDigits(std::string_view(instance).substr(0, first)) ||
      !allDigits(std::string_view(instance).substr(first + 1)))
    return {};
  return instance;
}

// The instance whose write left this unfinished copy of a score or origin file, or empty.
std::string instanceOfTemporary(const fs::path& file) {
  if (file.extension() != kTemporaryExtension) return {};
  fs::path target = file.stem();  // "<instance>-<n>.knt.<hex>"
  // Dropping the hex extension leaves the target's own name; an origin target is given the score
  // extension so that instanceOf, which accepts only .knt, parses it too.
  target.replace_extension();
  if (target.extension() == kOriginExtension) target.replace_extension(kScoreExtension);
  return instanceOf(target);
}

fs::path lockPath(const fs::path& folder, const std::string& instance) {
  return folder / (instance + std::string(kLockExtension));
}

fs::path originPath(const fs::path& score) {
  fs::path origin = score;
  origin.replace_extension(kOriginExtension);
  return origin;
}

// The instance's lock when no running program holds it; an invalid file otherwise. A missing
// lock file means its instance is gone.
std::optional<LockedFile> claimInstance(const fs::path& lock) {
  // Opened without O_CREAT, so a lock file that is gone reads as a finished instance instead of
  // being recreated.
  const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
  // Three outcomes: an empty LockedFile when the lock file is gone, nullopt when it cannot be
  // opened or another process holds it, or the open, locked descriptor.
  if (fd < 0) return errno == ENOENT ? std::optional<LockedFile>(LockedFile{}) : std::nullopt;
  // Wrapped before flock so the descriptor is closed on the refusal path as well.
  LockedFile file(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return std::nullopt;
  return file;
}

fs::path readOrigin(const fs::path& score) {
  const fs::path origin = originPath(score);
  std::error_code ec;
  const auto size = fs::file_size(origin, ec);
  // A missing, unreadable or oversized origin gives an empty path, the same as an untitled score.
  if (ec || size > kMaxOriginBytes) return {};
  std::ifstream in(origin, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Trimmed to what was actually read, in case the file shrank between the size check and the
  // read.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return fs::path(text);
}

}  // namespace

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
  if (this != &other) {
    // Closing the old descriptor also releases any flock held through it.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LockedFile::~LockedFile() {
  if (fd_ >= 0) ::close(fd_);
}

Result<RecoveryStore> RecoveryStore::open(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Failure{0, folder.string() + ": " + systemErrorText(ec)};
  // Milliseconds since the epoch keep the name apart from an earlier process that had the same
  // pid.
  const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::string instance = std::to_string(::getpid()) + "-" + std::to_string(started);
  const fs::path lock = lockPath(folder, instance);
  // The flock, not the file's existence, marks the instance as running; a leftover file from a
  // dead instance can still be claimed.
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Failure{0, lock.string() + ": " + systemErrorText(errno)};
  LockedFile held(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    return Failure{0, lock.string() + ": " + systemErrorText(errno)};
  return RecoveryStore(folder, std::move(instance), std::move(held));
}

RecoveryStore::~RecoveryStore() {
  if (!lock_.valid()) return;  // moved from
  std::error_code ignored;
  // The lock file is removed while still locked; the descriptor in lock_ closes only when the
  // members are destroyed after this body.
  fs::remove(lockPath(folder_, instance_), ignored);
}

fs::path RecoveryStore::scorePath(int32_t slot) const {
  return folder_ / (instance_ + "-" + std::to_string(slot) + std::string(kScoreExtension));
}

Result<Done> RecoveryStore::write(int32_t slot, const Score& score, int32_t currentTrack,
                                  const FileVersion& programVersion, const fs::path& original) {
  const fs::path target = scorePath(slot);
  // The origin first: a score file is only ever listed with the name it belongs to.
  if (auto origin = writeFileSafely(originPath(target), original.string()); !origin) return origin;
  return saveKntFile(target, score, currentTrack, programVersion);
}

void RecoveryStore::remove(int32_t slot) {
  const fs::path target = scorePath(slot);
  std::error_code ignored;
  // Errors are ignored: a slot that was never written has no files to remove.
  fs::remove(target, ignored);
  fs::remove(originPath(target), ignored);
}

OrphanScan findOrphanedRecoveryFiles(const fs::path& folder) {
  OrphanScan scan;
  std::error_code ec;
  std::map<std::string, bool> orphaned;  // instance → no program holds it
  std::vector<fs::path> locks;
  std::vector<fs::path> unfinished;  // writes cut short when their program was killed
  // The error_code form ends the walk on an error instead of throwing; whatever was found so far
  // is still returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    // Locks are set aside until every instance with files is known, so the stale-lock pass can
    // skip those instances.
    if (path.extension() == kLockExtension) {
      locks.push_back(path);
      continue;
    }
    const bool temporary = path.extension() == kTemporaryExtension;
    const std::string instance = temporary ? instanceOfTemporary(path) : instanceOf(path);
    if (instance.empty() || !it->is_regular_file(ec)) continue;
    // Each instance's lock is tried only the first time one of its files appears; its later files
    // reuse that verdict.
    auto [entry, added] = orphaned.try_emplace(instance, false);
    if (added) {
      std::optional<LockedFile> claim = claimInstance(lockPath(folder, instance));
      // An empty LockedFile (lock file gone) still counts as orphaned, but there is nothing to
      // keep in claims.
      entry->second = claim.has_value();
      if (claim && claim->valid()) scan.claims.push_back(std::move(*claim));
    }
    // Files of an instance whose lock is held by a running program are left alone.
    if (!entry->second) continue;
    if (temporary) {
      unfinished.push_back(path);
      continue;
    }
    // The origin is read now, and the write time is what orders the list.
    scan.files.push_back({path, readOrigin(path), fs::last_write_time(path, ec)});
  }
  // Nothing reads them: the file they were to replace, if any, is whole.
  for (const fs::path& path : unfinished)
    fs::remove(path, ec);
  // The locks of instances that left nothing behind are stale once nobody holds them.
  for (const fs::path& lock : locks) {
    // The lock's stem is the instance name, the same form as the map's keys.
    const std::string instance = lock.stem().string();
    if (orphaned.contains(instance)) continue;
    // The claim lives to the end of this statement, so the lock file is removed while this scan
    // holds it.
    if (std::optional<LockedFile> claim = claimInstance(lock); claim && claim->valid())
      fs::remove(lock, ec);
  }
  // Oldest first, by the score file's modification time.
  std::sort(scan.files.begin(), scan.files.end(),
            [](const RecoveryFile& a, const RecoveryFile& b) { return a.written < b.written; });
  return scan;
}

Result<LoadedScore> readRecoveryFile(const RecoveryFile& file, const FileVersion& programVersion) {
  // Only the score is read; the scan has already read the origin.
  return loadKntFile(file.score, programVersion);
}

void discardRecoveryFile(const RecoveryFile& file) {
  std::error_code ignored;
  fs::remove(file.score, ignored);
  fs::remove(originPath(file.score), ignored);
}

Result<fs::path> setRecoveryFileAside(const RecoveryFile& file) {
  const fs::path aside = file.score.parent_path() / kDamagedFolder;
  std::error_code ec;
  fs::create_directories(aside, ec);
  if (ec) return Failure{0, aside.string() + ": " + systemErrorText(ec)};
  const fs::path moved = aside / file.score.filename();
  // The score moves first; if that fails, nothing has moved and the origin stays beside it.
  fs::rename(file.score, moved, ec);
  if (ec) return Failure{0, file.score.string() + ": " + systemErrorText(ec)};
  const fs::path origin = originPath(file.score);
  // A failed origin move is not reported: the damaged score is already aside, and that is the path
  // returned.
  if (fs::exists(origin, ec)) fs::rename(origin, aside / origin.filename(), ec);
  return moved;
}

}  // namespace kanata
