/*
 * Turns a MIDI file's bytes into midicsv-style text lines, so tests can compare exported files
 * event by event. listSmf reads the header and each MTrk chunk through Bytes, a bounds-checked
 * cursor that throws when it runs out. listTrack decodes one chunk's events while tracking
 * absolute time and running status. Any exception becomes the listing's error text, and the lines
 * produced up to that point are kept. trackEvents filters one track's lines, and hexBytes builds
 * fixture bytes from commented hex text.
 */
#include "smf_listing.h"

#include <cctype>
#include <stdexcept>

namespace kanata::testing {
namespace {

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return at_ >= bytes_.size(); }
  std::size_t left() const { return bytes_.size() - at_; }
  uint32_t byte() {
    if (atEnd()) throw std::runtime_error("unexpected end of data");
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  // Reads n bytes, most significant first, where n is at most 4 for a uint32_t result.
  uint32_t bigEndian(int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i)
      value = value << 8 | byte();
    return value;
  }
  // Accepts at most four 7-bit groups, each with its top bit set while more follow. For example,
  // 81 00 gives 128, and a fifth group throws.
  uint32_t variableLength() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t b = byte();
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    throw std::runtime_error("delta time longer than four bytes");
  }
  // Returns a view into the same buffer and advances past it, so a chunk body is decoded without
  // copying.
  std::string_view take(std::size_t n) {
    if (n > left()) throw std::runtime_error("chunk runs past the end of the file");
    const std::string_view part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Puts ", " before every value, so the line reads "type, a, b" and no values adds nothing.
std::string join(const std::vector<uint32_t>& values) {
  std::string out;
  for (uint32_t v : values)
    out += ", " + std::to_string(v);
  return out;
}

// The time is kept in 64 bits, so summed deltas cannot wrap. After a meta event the status becomes
// 0xFF, so a following data byte is refused as running status.
void listTrack(std::string_view data, int track, std::vector<std::string>& lines) {
  Bytes in(data);
  uint64_t time = 0;
  uint32_t status = 0;
  const auto line = [&](std::string_view type, const std::vector<uint32_t>& values) {
    lines.push_back(std::to_string(track) + ", " + std::to_string(time) + ", " + std::string(type) +
                    join(values));
  };
  lines.push_back(std::to_string(track) + ", 0, Start_track");
  while (true) {
    if (in.atEnd()) throw std::runtime_error("track without its end");
    time += in.variableLength();
    uint32_t first = in.byte();
    // With a channel status, the next byte is its first data byte. With a status from 0xF0 up,
    // first keeps the status and the meta type is read below.
    if (first & 0x80) {
      status = first;
      if (status < 0xF0) first = in.byte();
    } else if (status == 0 || status >= 0xF0) {
      throw std::runtime_error("data byte without a status");
    }
    const uint32_t channel = status & 0x0F;
    switch (status & 0xF0) {
      case 0x80:
        line("Note_off_c", {channel, first, in.byte()});
        continue;
      case 0x90:
        line("Note_on_c", {channel, first, in.byte()});
        continue;
      case 0xB0:
        line("Control_c", {channel, first, in.byte()});
        continue;
      case 0xC0:
        line("Program_c", {channel, first});
        continue;
      case 0xE0:
        // Pitch bend sends its low 7 bits first. For example, 00 40 gives 0x40 << 7 = 8192, which
        // is the centre.
        line("Pitch_bend_c", {channel, first | in.byte() << 7});
        continue;
      default:
        break;
    }
    // Only meta events get this far; system exclusive and every other status throw.
    if (status != 0xFF) throw std::runtime_error("an event the exporter never writes");
    const uint32_t type = in.byte();
    const std::string_view body = in.take(in.variableLength());
    const auto at = [&](std::size_t i) {
      return static_cast<uint32_t>(static_cast<uint8_t>(body[i]));
    };
    // End of track has to be the chunk's last bytes; anything after it is an error.
    if (type == 0x2F && body.empty()) {
      line("End_track", {});
      if (!in.atEnd()) throw std::runtime_error("events after the end of track");
      return;
    }
    if (type == 0x58 && body.size() == 4) {
      line("Time_signature", {at(0), at(1), at(2), at(3)});
    } else if (type == 0x51 && body.size() == 3) {
      // The three tempo bytes form one big-endian value, microseconds per quarter note in SMF.
      line("Tempo", {at(0) << 16 | at(1) << 8 | at(2)});
    } else {
      throw std::runtime_error("a meta event the exporter never writes");
    }
  }
}

}  // namespace

// The header length must be exactly 6. Track lines are numbered from 1 because the header and
// end-of-file lines use track 0, as midicsv does. Bytes left after the counted chunks are an
// error.
SmfListing listSmf(std::string_view bytes) {
  SmfListing listing;
  try {
    Bytes in(bytes);
    if (in.take(4) != "MThd" || in.bigEndian(4) != 6) throw std::runtime_error("no MThd header");
    const uint32_t format = in.bigEndian(2);
    const uint32_t tracks = in.bigEndian(2);
    const uint32_t division = in.bigEndian(2);
    listing.lines.push_back("0, 0, Header, " + std::to_string(format) + ", " +
                            std::to_string(tracks) + ", " + std::to_string(division));
    for (uint32_t track = 1; track <= tracks; ++track) {
      if (in.take(4) != "MTrk") throw std::runtime_error("chunk is not MTrk");
      listTrack(in.take(in.bigEndian(4)), static_cast<int>(track), listing.lines);
    }
    if (!in.atEnd()) throw std::runtime_error("bytes after the last track");
    listing.lines.push_back("0, 0, End_of_file");
  } catch (const std::exception& e) {
    listing.error = e.what();
  }
  return listing;
}

// The prefix ends in a comma, so track 1 does not match lines of track 10. The listing's error is
// not checked here, so a broken file yields whatever lines came before the break.
std::vector<std::string> trackEvents(std::string_view bytes, int track) {
  std::vector<std::string> events;
  const std::string prefix = std::to_string(track) + ", ";
  for (const std::string& line : listSmf(bytes).lines) {
    if (line.rfind(prefix, 0) != 0) continue;
    const std::string event = line.substr(prefix.size());
    if (event.ends_with("Start_track") || event.ends_with("End_track")) continue;
    events.push_back(event);
  }
  return events;
}

// Each hex digit starts a two-character pair, quoted text is copied as it is, and every other
// character is skipped.
std::string hexBytes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '#') {
      while (i < text.size() && text[i] != '\n')
        ++i;
    } else if (c == '"') {
      const std::size_t end = text.find('"', i + 1);
      out.append(text.substr(i + 1, end - i - 1));
      i = end;
    } else if (std::isxdigit(static_cast<unsigned char>(c))) {
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
      ++i;
    }
  }
  return out;
}

}  // namespace kanata::testing
