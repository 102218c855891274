#include "core/knt_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/knt_writer.h"
#include "core/string_table.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kanata {

namespace fs = std::filesystem;

Result<LoadedScore> loadKntFile(const fs::path& path, const FileVersion& programVersion) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return Failure{kStrUnreadableScore, path.string() + ": " + ec.message()};
  if (size > kMaxKntFileBytes) return Failure{kStrUnreadableScore, path.string() + ": too large"};
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return Failure{kStrUnreadableScore, path.string() + ": " + std::strerror(errno)};
  }
  return readKntBytes(bytes, programVersion);
}

namespace {

fs::path temporaryBeside(const fs::path& target) {
  std::random_device random;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
  fs::path temp = target;
  temp += suffix;
  return temp;
}

// Writes and flushes to stable storage; the file must not exist yet.
bool writeNewFile(const fs::path& path, std::string_view bytes, std::string& error) {
#if defined(__unix__) || defined(__APPLE__)
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
#else
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) error = "write failed";
  return static_cast<bool>(out);
#endif
}

}  // namespace

Result<Done> writeFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path temp = temporaryBeside(path);
  std::string error;
  if (!writeNewFile(temp, bytes, error)) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Failure{0, path.string() + ": " + error};
  }
  std::error_code ec;
  // Keep the permissions the user gave the file being replaced.
  if (const auto status = fs::status(path, ec); !ec && fs::exists(status)) {
    fs::permissions(temp, status.permissions(), ec);
  }
  fs::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Failure{0, path.string() + ": " + ec.message()};
  }
  return Done{};
}

Result<Done> saveKntFile(const fs::path& path, const Score& score, int32_t currentTrack,
                         const FileVersion& programVersion) {
  auto bytes = writeKntBytes(score, currentTrack, programVersion);
  if (!bytes) return bytes.failure();
  return writeFileAtomically(path, bytes.value());
}

}  // namespace kanata
