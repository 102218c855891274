#pragma once
// Recovery files: what autosave writes of each unsaved score, so that the work of a program
// that was killed or crashed can be opened again at the next start.
//
// One folder holds them for every running instance. An instance is named by its process id and
// start time ("4711-1767312000123"); it holds "<instance>.lock" locked (flock) while it runs, so
// a file whose instance lock can be taken belongs to no running program, even when the process
// id was reused. Each document gets its own number: "<instance>-<n>.knt" is the score as the
// writer saves it, "<instance>-<n>.origin" the path it was opened from (empty: untitled).
// Files that cannot be read back are moved into "damaged/", never deleted.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/file_version.h"
#include "core/knt_reader.h"
#include "core/result.h"
#include "core/score.h"

namespace kanata {

// A file descriptor closed with its owner (and with it any lock on it).
class LockedFile {
 public:
  LockedFile() = default;
  explicit LockedFile(int fd) : fd_(fd) {}
  LockedFile(LockedFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  LockedFile& operator=(LockedFile&& other) noexcept;
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile();
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The recovery files of this running instance.
class RecoveryStore {
 public:
  // Creates the folder if needed and takes this instance's lock.
  static Result<RecoveryStore> open(const std::filesystem::path& folder);
  RecoveryStore(RecoveryStore&&) noexcept = default;
  RecoveryStore& operator=(RecoveryStore&&) noexcept = default;
  // The lock file goes with the instance; recovery files still there stay for the next start.
  ~RecoveryStore();

  const std::filesystem::path& folder() const { return folder_; }
  const std::string& instance() const { return instance_; }

  // A number for a document, never given twice by this instance.
  int32_t newSlot() { return nextSlot_++; }
  std::filesystem::path scorePath(int32_t slot) const;
  // Writes the score (and where it came from) with the safe writer.
  Result<Done> write(int32_t slot, const Score& score, int32_t currentTrack,
                     const FileVersion& programVersion, const std::filesystem::path& original);
  // After a clean save or close: the slot's files go.
  void remove(int32_t slot);

 private:
  RecoveryStore(std::filesystem::path folder, std::string instance, LockedFile lock)
      : folder_(std::move(folder)), instance_(std::move(instance)), lock_(std::move(lock)) {}

  std::filesystem::path folder_;
  std::string instance_;
  LockedFile lock_;
  int32_t nextSlot_ = 1;
};

struct RecoveryFile {
  std::filesystem::path score;     // the recovery file itself
  std::filesystem::path original;  // where the score was opened from; empty when untitled
  std::filesystem::file_time_type written;
};

// The recovery files left by instances that no longer run, oldest first; the unfinished writes
// (".tmp") those instances left are removed. Their instances' locks are held by the scan, so that a
// second program starting at the same time does not offer them too; they are released with it.
struct OrphanScan {
  std::vector<RecoveryFile> files;
  std::vector<LockedFile> claims;
};
OrphanScan findOrphanedRecoveryFiles(const std::filesystem::path& folder);

// The score of a recovery file; a failure (string 126) when it is damaged.
Result<LoadedScore> readRecoveryFile(const RecoveryFile& file, const FileVersion& programVersion);
// Both files of an opened or discarded recovery go.
void discardRecoveryFile(const RecoveryFile& file);
// A damaged file goes into the folder's "damaged/" folder; returns where it went.
Result<std::filesystem::path> setRecoveryFileAside(const RecoveryFile& file);

}  // namespace kanata
