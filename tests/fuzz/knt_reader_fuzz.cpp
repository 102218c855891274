// Feeds arbitrary bytes to the score-file reader. Beyond "no crash, no sanitizer finding", the
// bytes must read as their decoded text does, and every file that reads must survive a save: what
// is written reads back, and writing that again gives the same bytes. (Events out of order are the
// exception: the reader repairs them by one place per reading, so each save moves them on.)

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "core/text_codec.h"

namespace {

constexpr kanata::FileVersion kVersion{2, 4, 4, 3, 1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto loaded = kanata::readKntBytes(bytes, kVersion);
  // The bytes are decoded line by line; decoding the whole file first must read the same.
  const auto decoded = kanata::readKntText(kanata::decodeCp932(bytes), kVersion);
  if (loaded.ok() != decoded.ok()) std::abort();
  if (!loaded.ok()) {
    if (loaded.failure().detail != decoded.failure().detail) std::abort();
    return 0;
  }
  if (!(loaded->score == decoded->score)) std::abort();
  const auto first = kanata::writeKntBytes(loaded->score, loaded->currentTrack, kVersion);
  if (!first.ok()) std::abort();
  const auto reread = kanata::readKntBytes(first.value(), kVersion);
  if (!reread.ok()) std::abort();
  const auto second = kanata::writeKntBytes(reread->score, reread->currentTrack, kVersion);
  if (!second.ok()) std::abort();
  const auto& events = loaded->score.events;
  const bool ordered = std::is_sorted(events.begin(), events.end(),
                                      [](const auto& a, const auto& b) { return a.pos < b.pos; });
  if (ordered && second.value() != first.value()) std::abort();
  return 0;
}
