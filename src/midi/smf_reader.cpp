/*
 * Parses Standard MIDI Files in two stages over the caller's bytes. readSmfFile checks the header
 * and cuts the first chunks into spans that point into those bytes, so the buffer must outlive the
 * SmfFile. SmfEventReader then walks one chunk, adding each delta time to a running clock, keeping
 * the running status and stopping for good at End or Broken, with the broken event's offset saved
 * for failure(). loadSmfFile reads a whole file into memory after checking its size.
 */
#include "midi/smf_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "core/string_table.h"
#include "core/system_error_text.h"

namespace kanata {

namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kChunkHeadBytes = 8;
// A division below 8 gives 0 file ticks per Tick, which the import then divides by.
constexpr int32_t kTicksPerTick = 8;  // file ticks per Tick are division / 8

Failure unreadable(std::string detail) {
  return Failure{kStrUnreadableMidi, std::move(detail)};
}

// Callers first check that the tag's bytes lie inside the span.
bool hasTag(std::span<const uint8_t> bytes, std::size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char t, uint8_t b) { return static_cast<uint8_t>(t) == b; });
}

// Reads count bytes, most significant first; callers keep at + count inside the span.
uint32_t bigEndian(std::span<const uint8_t> bytes, std::size_t at, std::size_t count) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i)
    value = (value << 8) | bytes[at + i];
  return value;
}

// Data bytes a channel message carries, by the upper four bits of its status (8..E).
constexpr uint8_t kChannelDataBytes[16] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 2, 0};

constexpr uint8_t kMetaTrackName = 0x03;
constexpr uint8_t kMetaEndOfTrack = 0x2F;

}  // namespace

Result<SmfFile> readSmfFile(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes || !hasTag(bytes, 0, "MThd")) {
    return unreadable("not a Standard MIDI File");
  }
  SmfFile file;
  // The format sits in bytes 8 and 9, the track count in 10 and 11, the division in 12 and 13.
  file.format = static_cast<int32_t>(bigEndian(bytes, 8, 2));
  if (file.format != 0 && file.format != 1) {
    return unreadable("format " + std::to_string(file.format) + " is not supported");
  }
  const uint32_t trackCount = bigEndian(bytes, 10, 2);
  if (trackCount == 0) return unreadable("no track chunks");
  const uint32_t division = bigEndian(bytes, 12, 2);
  // A set top bit means frames per second and ticks per frame, which have no quarter note.
  if ((division & 0x8000u) != 0) return unreadable("SMPTE-based division");
  file.division = static_cast<int32_t>(division);
  // Division 96 gives 12 file ticks per Tick; 7 gives 0 and is refused.
  if (file.division / kTicksPerTick == 0) {
    return unreadable("division " + std::to_string(division) + " is below 8");
  }
  // Chunks past the sixteenth are neither checked nor read; a header counting more chunks than the
  // file holds fails below as missing.
  const std::size_t count = std::min<std::size_t>(trackCount, kMaxSmfTracks);
  file.tracks.reserve(count);
  std::size_t at = kHeaderBytes;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string where = "chunk " + std::to_string(i + 1);
    // at never passes bytes.size(), so the subtraction cannot wrap.
    if (bytes.size() - at < kChunkHeadBytes) return unreadable(where + " is missing");
    if (!hasTag(bytes, at, "MTrk")) return unreadable(where + " is not a track chunk");
    const std::size_t length = bigEndian(bytes, at + 4, 4);
    at += kChunkHeadBytes;
    // Compared against what remains rather than at + length, so a huge length cannot overflow the
    // sum.
    if (length > bytes.size() - at) return unreadable(where + " runs past the end of the file");
    file.tracks.push_back(bytes.subspan(at, length));
    at += length;
  }
  return file;
}

Result<std::vector<uint8_t>> loadSmfFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The size is checked before the buffer is allocated.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return unreadable(path.string() + ": " + systemErrorText(ec));
  if (size > kMaxSmfFileBytes) return unreadable(path.string() + ": too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in ||
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return unreadable(path.string() + ": " + systemErrorText(errno));
  }
  return bytes;
}

Failure SmfEventReader::failure(std::size_t chunkIndex) const {
  return unreadable("chunk " + std::to_string(chunkIndex + 1) + ", byte " +
                    std::to_string(eventStart_) + ": " + std::string(problem_));
}

SmfStep SmfEventReader::broken(std::string_view problem) {
  problem_ = problem;
  finished_ = SmfStep::Broken;
  return finished_;
}

// At most four bytes of seven bits each, a value below 2^28; fails when the chunk ends first or
// the fourth byte still has its top bit set.
bool SmfEventReader::readVariableLength(uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at_ >= chunk_.size()) return false;
    const uint8_t byte = chunk_[at_++];
    value = (value << 7) | (byte & 0x7Fu);
    if ((byte & 0x80u) == 0) return true;
  }
  return false;  // a fifth byte would be needed: the number never ends
}

bool SmfEventReader::readDataByte(uint8_t& value) {
  if (at_ >= chunk_.size()) return false;
  value = chunk_[at_++];
  return true;
}

SmfStep SmfEventReader::next(SmfEvent& event) {
  // A finished reader gives the same step again without touching event.
  if (finished_ != SmfStep::Event) return finished_;
  if (at_ >= chunk_.size()) {
    finished_ = SmfStep::End;
    return finished_;
  }
  // Recorded before the delta time, so a failure points at the start of the whole event.
  eventStart_ = at_;
  uint32_t delta = 0;
  if (!readVariableLength(delta)) return broken("bad delta time");
  time_ += delta;
  event = SmfEvent{};
  event.time = time_;

  // The status byte is only peeked at: under running status it is the first data byte and must
  // stay unread.
  if (at_ >= chunk_.size()) return broken("event missing after its delta time");
  uint8_t status = chunk_[at_];
  if ((status & 0x80u) != 0) {
    ++at_;
  } else if (runningStatus_ != 0) {
    status = runningStatus_;  // running status: this byte is already the first data byte
  } else {
    return broken("data byte without a status");
  }

  // Meta events carry a type byte before their length, system-exclusive events only a length; all
  // are skipped except end-of-track and track name, and none touch the running status.
  if (status == 0xFF || status == 0xF0 || status == 0xF7) {
    uint8_t type = 0;
    if (status == 0xFF && !readDataByte(type)) return broken("truncated meta event");
    uint32_t length = 0;
    if (!readVariableLength(length)) return broken("bad event length");
    if (length > chunk_.size() - at_) return broken("event runs past the end of its chunk");
    const auto data = chunk_.subspan(at_, length);
    at_ += length;
    if (status == 0xFF && type == kMetaEndOfTrack) {
      finished_ = SmfStep::End;
      return finished_;
    }
    if (status == 0xFF && type == kMetaTrackName) {
      event.kind = SmfEventKind::TrackName;
      event.text = data;
    }
    return SmfStep::Event;
  }

  // The top bit is set here, so the index is 8 to F: 0xC3 carries one data byte, and any F status
  // other than F0, F7 and FF maps to 0.
  const uint8_t dataBytes = kChannelDataBytes[status >> 4];
  if (dataBytes == 0) return broken("status byte of no Standard MIDI File event");
  // Only a valid channel status becomes the running status.
  runningStatus_ = status;
  uint8_t data[2] = {0, 0};
  for (uint8_t i = 0; i < dataBytes; ++i) {
    if (!readDataByte(data[i])) return broken("event runs past the end of its chunk");
    // A status byte where a data byte belongs: no note or velocity can be read from it.
    if ((data[i] & 0x80u) != 0) return broken("status byte inside a channel message");
  }
  const uint8_t type = status >> 4;
  if (type == 0x9 || type == 0x8) {
    // 0x93 with data 60 and 0 is a NoteOff for note 60 on channel 3.
    event.kind = (type == 0x9 && data[1] > 0) ? SmfEventKind::NoteOn : SmfEventKind::NoteOff;
    event.channel = status & 0x0Fu;
    event.note = data[0];
    event.velocity = data[1];
  }
  return SmfStep::Event;
}

}  // namespace kanata
