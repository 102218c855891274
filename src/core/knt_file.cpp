/*
 * Loads and saves score files. Loading refuses folders and files over the size limit, reads the
 * whole file as binary bytes and hands them to readKntBytes. Saving serialises with writeKntBytes
 * and passes the bytes to writeFileSafely. Every failure carries a string-table id and a detail
 * that names the path.
 */
#include "core/knt_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "core/bilingual.h"
#include "core/knt_writer.h"
#include "core/safe_file.h"
#include "core/string_table.h"
#include "core/system_error_text.h"

namespace kanata {

namespace {
constexpr Bilingual kTooLarge{"{}: 大きすぎます", "{}: too large"};
}  // namespace

namespace fs = std::filesystem;

Result<LoadedScore> loadKntFile(const fs::path& path, const FileVersion& programVersion) {
  std::error_code ec;
  // A folder is not a damaged score: the user picked the wrong thing, and is told so.
  if (fs::is_directory(path, ec)) return Failure{kStrOpenedFolder, path.string()};
  // file_size sets ec for a missing or inaccessible path, and that error's system text becomes the
  // detail.
  const auto size = fs::file_size(path, ec);
  if (ec) return Failure{kStrUnreadableScore, path.string() + ": " + systemErrorText(ec)};
  // The size is checked before the buffer is allocated, so an oversized file is never read into
  // memory.
  if (size > kMaxKntFileBytes)
    return Failure{kStrUnreadableScore, fillText(kTooLarge, {path.string()})};
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // read fails when fewer than size bytes arrive, so a file that shrank after file_size also
  // reports as unreadable.
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return Failure{kStrUnreadableScore, path.string() + ": " + systemErrorText(errno)};
  }
  return readKntBytes(bytes, programVersion);
}

Result<Done> saveKntFile(const fs::path& path, const Score& score, int32_t currentTrack,
                         const FileVersion& programVersion) {
  auto bytes = writeKntBytes(score, currentTrack, programVersion);
  // A serialisation failure returns before the file on disk is touched.
  if (!bytes) return bytes.failure();
  return writeFileSafely(path, bytes.value());
}

}  // namespace kanata
