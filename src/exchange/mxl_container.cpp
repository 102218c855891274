/*
 * Reads and writes the zipped MusicXML container through libzip, all in memory. Reading opens the
 * bytes as a read-only archive and refuses it if any entry name could point outside it. It then
 * parses META-INF/container.xml with the guarded parser to find the rootfile and returns that
 * entry, and both reads go through readEntry's size and ratio bounds. Writing builds a new archive
 * on an in-memory source, adds the mimetype, container and score entries, closes the archive, and
 * reads the finished bytes back from the same source.
 */
#include "exchange/mxl_container.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/bilingual.h"
#include "core/string_table.h"
#include "exchange/xml_guard.h"

namespace kanata {

namespace {
constexpr Bilingual kCannotWrite{"圧縮ファイルを書き込めません: {}",
                                 "the container cannot be written: {}"};
}  // namespace

namespace {
constexpr Bilingual kNotZip{"zipアーカイブではありません: {}", "not a zip archive: {}"};
constexpr Bilingual kCannotMake{"圧縮ファイルを作れません", "the container cannot be made"};
constexpr Bilingual kCannotReadBack{"作った圧縮ファイルを読み返せません",
                                    "the container cannot be read back"};
}  // namespace

namespace {

constexpr std::string_view kContainerPath = "META-INF/container.xml";

// Every read failure carries the same string id, with the reason as its detail.
Failure refused(std::string detail) {
  return Failure{kStrUnreadableMidi, std::move(detail)};
}

// zip_discard drops an archive without writing it, so an early return throws away whatever was
// built.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// Refuses an empty name, an absolute path, a drive letter, or any segment that is exactly "..".
// Example: "a/../b" is refused, but "a..b" is accepted.
bool safeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
  std::size_t begin = 0;
  // The condition is <= so that the segment after the last separator, such as the ".." in "a/..",
  // is checked too.
  while (begin <= name.size()) {
    std::size_t end = name.find_first_of("/\\", begin);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(begin, end - begin) == "..") return false;
    begin = end + 1;
  }
  return true;
}

// One entry's bytes, refused when it claims or inflates past the bounds.
Result<std::string> readEntry(zip_t* archive, std::string_view name) {
  const std::string key(name);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, key.c_str(), 0, &stat) != 0) {
    return refused("the container has no " + key);
  }
  // An entry whose size is unknown is refused, since its bound cannot be checked.
  if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxXmlBytes) {
    return refused(key + " is larger than the container bound");
  }
  // Small entries skip the ratio check. Example: 1,000,000 bytes packed into 4,000 gives a ratio
  // of 250, which is more than 200, so the entry is refused.
  if ((stat.valid & ZIP_STAT_COMP_SIZE) != 0 && stat.size > 4096 &&
      stat.size / std::max<uint64_t>(stat.comp_size, 1) > kMaxMxlRatio) {
    return refused(key + " inflates more than " + std::to_string(kMaxMxlRatio) + " to one");
  }
  std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen(archive, key.c_str(), 0));
  if (!file) return refused(key + " cannot be opened: " + zip_strerror(archive));
  std::string text;
  // What the header claims is only a bound; memory grows with what really comes out.
  text.reserve(std::min<std::size_t>(static_cast<std::size_t>(stat.size), std::size_t{1} << 24));
  char buffer[1 << 16];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) return refused(key + " is broken: " + zip_file_strerror(file.get()));
    if (got == 0) break;
    // The sizes in the header may lie; what comes out is what counts.
    if (text.size() + static_cast<std::size_t>(got) > stat.size) {
      return refused(key + " inflates past the size it claims");
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace

bool looksLikeZip(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

Result<std::string> readMxlScore(std::span<const uint8_t> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // With freep at 0, libzip does not free the caller's bytes. Those bytes stay alive for the whole
  // call.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
  if (!source) return refused("the container cannot be read");
  Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    std::string detail = fillText(kNotZip, {zip_error_strerror(&error)});
    zip_error_fini(&error);
    return refused(detail);
  }
  (void)source.release();  // the archive owns it now
  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  // Every name is checked before any entry is read.
  for (zip_int64_t i = 0; i < entries; ++i) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (name == nullptr || !safeEntryName(name)) {
      return refused("the container holds a path outside itself");
    }
  }
  auto container = readEntry(archive.get(), kContainerPath);
  if (!container) return container.failure();
  pugi::xml_document doc;
  if (auto parsed = parseGuardedXml(container.value(), doc); !parsed) return parsed.failure();
  // Only the first rootfile is used.
  const std::string_view rootfile = doc.child("container")
                                        .child("rootfiles")
                                        .child("rootfile")
                                        .attribute("full-path")
                                        .as_string();
  if (rootfile.empty()) return refused("META-INF/container.xml names no rootfile");
  if (!safeEntryName(rootfile)) return refused("the rootfile lies outside the container");
  // The score entry is read under the same bounds as the container.
  return readEntry(archive.get(), rootfile);
}

Result<std::string> writeMxlContainer(std::string_view scoreXml, std::string_view scoreName) {
  const std::string container =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<container>\n  <rootfiles>\n"
      "    <rootfile full-path=\"" +
      std::string(scoreName) + "\" media-type=\"application/vnd.recordare.musicxml+xml\"/>\n" +
      "  </rootfiles>\n</container>\n";
  zip_error_t error;
  zip_error_init(&error);
  Source target(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!target) return Failure{0, std::string(kCannotMake)};
  zip_source_keep(target.get());  // one reference for the archive, one kept to read back
  Archive archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
  if (!archive) {
    zip_source_free(target.get());  // the reference the archive did not take
    zip_error_fini(&error);
    return Failure{0, std::string(kCannotMake)};
  }
  // The entry buffers are not freed by libzip and must stay valid until zip_close. All three
  // strings outlive the close.
  const auto add = [&](std::string_view name, std::string_view data, bool stored) {
    zip_source_t* entry = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
    if (entry == nullptr) return false;
    const zip_int64_t index =
        zip_file_add(archive.get(), std::string(name).c_str(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A source that zip_file_add refused still belongs to the caller, so it is freed here.
      zip_source_free(entry);
      return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    return zip_set_file_compression(archive.get(), at, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) ==
           0;
  };
  // Per the container layout, "mimetype" is added first and left uncompressed. The other entries
  // are compressed.
  if (!add("mimetype", kMxlMimeType, true) || !add(kContainerPath, container, false) ||
      !add(scoreName, scoreXml, false)) {
    return Failure{0, fillText(kCannotWrite, {zip_strerror(archive.get())})};
  }
  // zip_close writes the archive into target. If it fails, the archive stays open and Archive
  // discards it.
  if (zip_close(archive.get()) != 0) {
    return Failure{0, fillText(kCannotWrite, {zip_strerror(archive.get())})};
  }
  (void)archive.release();
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The reference kept by zip_source_keep lets the written bytes be read back after the archive is
  // gone.
  if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0) {
    return Failure{0, std::string(kCannotReadBack)};
  }
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  const zip_int64_t got = zip_source_read(target.get(), bytes.data(), stat.size);
  zip_source_close(target.get());
  // A short read fails rather than returning a truncated container.
  if (got != static_cast<zip_int64_t>(stat.size)) {
    return Failure{0, std::string(kCannotReadBack)};
  }
  return bytes;
}

}  // namespace kanata
