#pragma once
// The one way the program writes a file, so that no save loses the file it replaces.
//
// A regular file (or a name not taken yet) is written beside itself and renamed into place once
// complete: a failed write leaves the old file as it was. Symbolic links are followed to the real
// file, which is replaced while the links stay links; the replacement keeps the old file's owner,
// group and permission bits. A target that exists and is not a regular file (a device, a pipe, a
// terminal, /dev/stdout) cannot be replaced and is written in place. Every write error is
// reported with its reason.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace kanata {

class SafeFileWriter {
 public:
  static Result<SafeFileWriter> open(const std::filesystem::path& path);

  SafeFileWriter(SafeFileWriter&& other) noexcept;
  SafeFileWriter& operator=(SafeFileWriter&& other) noexcept;
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;
  // Without a successful commit() the replacement is removed and the old file stays.
  ~SafeFileWriter();

  Result<Done> write(std::string_view bytes);
  // Flushes to storage and moves the new file into place.
  Result<Done> commit();

  // True when the target is written in place (it is not a regular file).
  bool inPlace() const { return temp_.empty(); }

 private:
  SafeFileWriter(std::filesystem::path shown, std::filesystem::path target,
                 std::filesystem::path temp, int fd);
  Failure failure(std::string_view reason) const;
  void discard() noexcept;

  std::filesystem::path shown_;   // as the caller named it, for messages
  std::filesystem::path target_;  // the real file, links followed
  std::filesystem::path temp_;    // the replacement beside it; empty when writing in place
  int fd_ = -1;
};

// Writes all of bytes to path through a SafeFileWriter.
Result<Done> writeFileSafely(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kanata
