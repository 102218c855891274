#pragma once
// Standard MIDI Files as structure: the header, the track chunks and the events of one chunk.
// A MIDI file is outside input, so every length, count and variable-length number is checked
// against the bytes at hand: a broken file is refused, and nothing outside it is ever read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kanata {

// Chunks after the sixteenth are not read.
inline constexpr std::size_t kMaxSmfTracks = 16;
// Larger files are refused before they are read into memory; a score of 300,000 events exports
// to a few megabytes.
inline constexpr std::uintmax_t kMaxSmfFileBytes = 32u << 20;

struct SmfFile {
  int32_t format = 0;                            // 0 or 1
  int32_t division = 0;                          // ticks per quarter note, at least 8
  std::vector<std::span<const uint8_t>> tracks;  // the bodies of the first (at most 16) chunks
};

// The header and the track chunks. Fails with string 600 unless the file starts with "MThd" of
// format 0 or 1, a track count above 0 and a division of 8 to 32767 ticks per quarter note (a
// negative, SMPTE-based division is refused), followed from byte 14 by that many (at most 16)
// "MTrk" chunks that each end inside the file.
Result<SmfFile> readSmfFile(std::span<const uint8_t> bytes);

// The whole file, or string 600 when it cannot be read or is larger than kMaxSmfFileBytes.
Result<std::vector<uint8_t>> loadSmfFile(const std::filesystem::path& path);

enum class SmfEventKind : uint8_t {
  NoteOn,     // with a velocity above 0
  NoteOff,    // 8n, or 9n with velocity 0
  TrackName,  // meta event 3
  Other,
};

struct SmfEvent {
  int64_t time = 0;  // file ticks since the chunk's start
  SmfEventKind kind = SmfEventKind::Other;
  uint8_t channel = 0;  // note events
  uint8_t note = 0;
  uint8_t velocity = 0;
  std::span<const uint8_t> text;  // TrackName: the name's bytes
};

enum class SmfStep : uint8_t {
  Event,   // the next event was read
  End,     // the chunk ended, or an end-of-track event ended it
  Broken,  // the chunk does not hold a whole event here; see problem()
};

// Reads the events of one chunk in order. Running status reuses the last channel status;
// system-exclusive and meta events neither set nor clear it.
class SmfEventReader {
 public:
  explicit SmfEventReader(std::span<const uint8_t> chunk) : chunk_(chunk) {}

  // Once End or Broken, every further call gives the same.
  SmfStep next(SmfEvent& event);

  // Why the chunk is broken, and the offset in the chunk where the broken event starts.
  std::string_view problem() const { return problem_; }
  std::size_t offset() const { return eventStart_; }
  // String 600 with the chunk's number (index from 0), the offset and the problem.
  Failure failure(std::size_t chunkIndex) const;

 private:
  SmfStep broken(std::string_view problem);
  bool readVariableLength(uint32_t& value);
  bool readDataByte(uint8_t& value);

  std::span<const uint8_t> chunk_;
  std::size_t at_ = 0;
  std::size_t eventStart_ = 0;
  int64_t time_ = 0;
  uint8_t runningStatus_ = 0;  // 0: none yet
  SmfStep finished_ = SmfStep::Event;
  std::string_view problem_;
};

}  // namespace kanata
