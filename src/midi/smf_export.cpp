/*
 * Builds a Standard MIDI File by walking a score as it is played. SmfBuilder first gives each
 * sounding track its channel, plus a centred pitch bend and its normal program at time 0. It then
 * walks with ScoreWalk from Tick 0: each step's time is the count of played Ticks times 12 file
 * ticks. Time signatures and tempo points go to the conductor list, and the SoundRequests that
 * NoteRules makes for each event become channel events on that event's track. encode writes the
 * header and one MTrk chunk per list, sorting each list by time and turning times into deltas.
 * Bounds on played Ticks, file time and event count end the build with a Failure.
 */
#include "midi/smf_export.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bilingual.h"
#include "core/measure_map.h"
#include "core/safe_file.h"
#include "core/tempo_map.h"
#include "core/timeline.h"
#include "midi/channel_map.h"
#include "midi/midi_message.h"
#include "midi/note_rules.h"
#include "midi/score_walk.h"

namespace kanata {

namespace {
constexpr Bilingual kTooLong{
    "曲が長すぎるため、MIDIファイルにできません（繰り返しを展開すると {} Tick を超えます）",
    "the piece is too long for a MIDI file: with its repeats played out it runs past {} Ticks"};
constexpr Bilingual kTooLarge{
    "曲が大きすぎるため、MIDIファイルにできません（イベントが {} 個を超えます）",
    "the piece is too large for a MIDI file: it would hold more than {} events"};
constexpr Bilingual kNotWritten{"MIDIファイルを書き込めませんでした: {}",
                                "the MIDI file was not written: {}"};
}  // namespace

namespace {

constexpr int64_t kMicrosecondsPerMinute = 60'000'000;
constexpr int64_t kMaxTempoValue = 0xFFFFFF;  // three bytes
// The last played Tick whose start still fits kMaxSmfTime: 268435455 / 12 = 22369621.
constexpr int64_t kMaxPlayedTicks = kMaxSmfTime / kSmfTicksPerTick;

// One event of a track chunk: a channel message or a meta event, without its delta time.
struct FileEvent {
  int64_t time = 0;
  uint8_t size = 0;
  // Seven bytes fit the longest event made here, the time signature meta event; size says how many
  // of them are used.
  std::array<uint8_t, 7> bytes{};
};

FileEvent channelEvent(int64_t time, const MidiShortMessage& m) {
  return {time, m.size, {m.status, m.data1, m.data2}};
}

// FF 58 04 nn dd 18 08: 24 MIDI clocks a click, 8 32nd notes a quarter.
FileEvent timeSignatureEvent(int64_t time, int32_t numerator, int32_t denominator) {
  // For a power-of-two denominator, countr_zero gives its exponent, as the meta event stores it: 8
  // gives 3.
  const auto log2 = static_cast<uint8_t>(std::countr_zero(static_cast<uint32_t>(denominator)));
  return {time, 7, {0xFF, 0x58, 0x04, static_cast<uint8_t>(numerator), log2, 0x18, 0x08}};
}

// FF 51 03 and microseconds a quarter note. Below 4 quarters a minute the value no longer fits
// three bytes; it is held at the slowest tempo a file can state.
FileEvent tempoEvent(int64_t time, int32_t tempo) {
  // Example: tempo 120 gives 60,000,000 / 120 = 500,000 microseconds a quarter. A tempo of 0 or
  // below uses kDefaultTempo, and tempo 3 gives 20,000,000, which is held at 16,777,215.
  const int64_t perQuarter = std::clamp<int64_t>(
      kMicrosecondsPerMinute / (tempo > 0 ? tempo : kDefaultTempo), 1, kMaxTempoValue);
  const auto value = static_cast<uint32_t>(perQuarter);
  return {time,
          6,
          {0xFF, 0x51, 0x03, static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
           static_cast<uint8_t>(value)}};
}

// Rule times in file ticks: scaled to the file's 12 a Tick first, then cut.
int64_t fileTime(const RuleTime& time) {
  // at is ticks/divisor of a Tick; scaling before dividing keeps halves, so {1, 2} gives 1 * 12 /
  // 2 = 6 file ticks. The unit is scaled the same way before runOffset uses it with step and
  // steps.
  return time.at.ticks * kSmfTicksPerTick / time.at.divisor +
         runOffset(time.unit.ticks * kSmfTicksPerTick / time.unit.divisor, time.step, time.steps);
}

int64_t fileLength(const RuleLength& length) {
  // Example: 3/1 Tick over 2 steps gives 3 * 12 / 1 / 2 = 18 file ticks; integer division
  // truncates.
  return length.length.ticks * kSmfTicksPerTick / length.length.divisor / length.steps;
}

// Seven bits a byte, most significant group first, with 0x80 set on every byte but the last: 200
// becomes 0x81 0x48. Four bytes hold up to 0x0FFFFFFF, the bound kMaxSmfTime puts on every time.
void putVariableLength(std::string& out, uint32_t value) {
  char bytes[4];
  int n = 0;
  do {
    bytes[n++] = static_cast<char>(value & 0x7F);
    value >>= 7;
  } while (value != 0 && n < 4);
  while (n > 1)
    out.push_back(static_cast<char>(bytes[--n] | 0x80));
  out.push_back(bytes[0]);
}

// Writes the low `bytes` bytes of value, highest first: 6 with 4 bytes gives 00 00 00 06.
void putBigEndian(std::string& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A chunk is its four-letter id, its data length in four big-endian bytes, then the data.
void putChunk(std::string& out, std::string_view id, std::string_view data) {
  out.append(id);
  putBigEndian(out, static_cast<uint32_t>(data.size()), 4);
  out.append(data);
}

// A time signature at each start Tick the measure walk gives a beats entry.
struct BeatStart {
  Tick start = 0;
  int32_t numerator = 4;
  int32_t denominator = 4;
};

// walk searches this list with equal_range by start, so it must be ordered by start.
std::vector<BeatStart> beatStarts(const Score& score) {
  std::vector<BeatStart> starts;
  const MeasureMap measures(score.beats, drawExtent(score));
  for (const MeasureSegment& segment : measures.segments()) {
    if (segment.entry) starts.push_back({segment.start, segment.numerator, segment.denominator});
  }
  return starts;
}

Failure tooLong() {
  return {0, fillText(kTooLong, {std::to_string(kMaxPlayedTicks)})};
}

Failure tooLarge() {
  return {0, fillText(kTooLarge, {std::to_string(kMaxSmfEvents)})};
}

class SmfBuilder {
 public:
  SmfBuilder(const Score& score, bool pitchBend)
      : score_(score),
        rules_(score, {.pitchBend = pitchBend}),
        tracks_(score.tracks.size()),
        channels_(score.tracks.size()) {
    // The rules get the same bound that walk compares with rules_.work().
    rules_.setWorkLimit(kMaxSmfEvents);
  }

  Result<std::string> build() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
      const auto slot = static_cast<int32_t>(i);
      // A track that does not sound gets no channel and no events here, yet encode still writes a
      // chunk for it.
      if (!rules_.sounds(slot)) continue;
      channels_[i] = ChannelMap::channelOf(slot);
      tracks_[i].push_back(channelEvent(0, pitchBendMessage(*channels_[i], 0)));
      tracks_[i].push_back(
          channelEvent(0, programChangeMessage(*channels_[i], rules_.normalProgram(slot))));
    }
    if (auto walked = walk(); !walked) return walked.failure();
    return encode();
  }

 private:
  Result<Done> walk() {
    const TempoMap tempos(score_.tempos, songEnd(score_));
    const std::vector<BeatStart> beats = beatStarts(score_);
    ScoreWalk walk(score_, 0);
    std::vector<SoundRequest> requests;
    while (const std::optional<WalkStep> step = walk.next()) {
      // played counts unrolled Ticks, so a repeat played many times is refused here, before times
      // leave the file's range.
      if (step->played > kMaxPlayedTicks) return tooLong();
      // Example: the fifth Tick played (played 4) is at file time 48, whichever score Tick the
      // repeats put there.
      const int64_t time = step->played * kSmfTicksPerTick;
      // Matched by score Tick, so each time a repeat plays a time signature's Tick again, the
      // signature is written again.
      const auto sameTick = std::equal_range(
          beats.begin(), beats.end(), BeatStart{step->tick},
          [](const BeatStart& a, const BeatStart& b) { return a.start < b.start; });
      for (auto beat = sameTick.first; beat != sameTick.second; ++beat) {
        add(conductor_, timeSignatureEvent(time, beat->numerator, beat->denominator));
      }
      for (const TempoPoint& point : tempos.pointsAt(step->tick))
        add(conductor_, tempoEvent(time, point.tempo));
      for (std::size_t e = step->firstEvent; e < step->endEvent; ++e) {
        requests.clear();
        rules_.sound(e, requests);
        const auto track = static_cast<std::size_t>(score_.events[e].track);
        for (const SoundRequest& request : requests) {
          if (!add(track, time + fileTime(request.time), request)) return tooLong();
        }
        // Checked after every event, so even a single Tick with very many events stops near the
        // bound.
        if (events_ > kMaxSmfEvents || rules_.work() >= kMaxSmfEvents) return tooLarge();
      }
    }
    return Done{};
  }

  void add(std::vector<FileEvent>& to, const FileEvent& event) {
    to.push_back(event);
    ++events_;
  }

  // False when the request falls beyond the times a file can hold.
  bool add(std::size_t track, int64_t time, const SoundRequest& request) {
    const uint8_t channel = *channels_[track];  // the rules sound only tracks with a channel
    std::vector<FileEvent>& to = tracks_[track];
    if (time > kMaxSmfTime) return false;
    switch (request.type) {
      case SoundRequestType::Bend:
        add(to, channelEvent(time, pitchBendMessage(channel, request.value)));
        break;
      case SoundRequestType::Program:
        add(to, channelEvent(time, programChangeMessage(channel, request.value)));
        break;
      case SoundRequestType::Note: {
        const int64_t off = time + fileLength(request.length);
        // The off is checked before the on is added, so a refused note leaves neither half in the
        // track.
        if (off > kMaxSmfTime) return false;
        add(to, channelEvent(time, noteOnMessage(channel, request.value)));
        add(to, channelEvent(off, noteOffMessage(channel, request.value)));
        break;
      }
    }
    return true;
  }

  std::string encode() {
    std::string out;
    // About five bytes an event plus room for each chunk; this is only a size hint.
    out.reserve(events_ * 5 + 64 * (tracks_.size() + 1));
    out.append("MThd");
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2);  // format 1
    // The track-count field has two bytes: one conductor track plus one per score track, capped at
    // 0xFFFF.
    putBigEndian(out, static_cast<uint32_t>(std::min<std::size_t>(tracks_.size() + 1, 0xFFFF)), 2);
    putBigEndian(out, kSmfTicksPerQuarter, 2);
    std::string data;
    // data is one buffer reused for every track; trackData returns a view of it, and putChunk
    // copies that view before the next call clears the buffer.
    putChunk(out, "MTrk", trackData(conductor_, std::nullopt, data));
    for (std::size_t i = 0; i < tracks_.size(); ++i)
      putChunk(out, "MTrk", trackData(tracks_[i], channels_[i], data));
    return out;
  }

  // A track's data: the bend-range set-up (sounding tracks), its events by time (equal times
  // in the order they were made), and the end of track.
  static std::string_view trackData(std::vector<FileEvent>& events, std::optional<uint8_t> channel,
                                    std::string& data) {
    data.clear();
    if (channel) {
      // RPN 0/0 followed by Data Entry sets the channel's pitch bend range to kBendRangeSemitones;
      // each message has a zero delta.
      for (const auto& [controller, value] :
           {std::pair{kControllerRpnMsb, uint8_t{0}}, std::pair{kControllerRpnLsb, uint8_t{0}},
            std::pair{kControllerDataEntry, static_cast<uint8_t>(kBendRangeSemitones)}}) {
        const MidiShortMessage m = controlChangeMessage(*channel, controller, value);
        data.append({'\0', static_cast<char>(m.status), static_cast<char>(m.data1),
                     static_cast<char>(m.data2)});
      }
    }
    // stable_sort keeps equal times in the order they were added, so at time 0 the set-up bend and
    // program stay ahead of the first note.
    std::stable_sort(events.begin(), events.end(),
                     [](const FileEvent& a, const FileEvent& b) { return a.time < b.time; });
    int64_t last = 0;
    // The bend last written on the channel, starting at the centre that the set-up writes.
    int32_t bend = 0;
    const auto put = [&](const FileEvent& event) {
      putVariableLength(data, static_cast<uint32_t>(event.time - last));
      last = event.time;
      data.append(reinterpret_cast<const char*>(event.bytes.data()), event.size);
    };
    for (const FileEvent& event : events) {
      const MidiShortMessage m{event.bytes[0], event.bytes[1], event.bytes[2], event.size};
      // A note starts at the centre: the last bend written on the channel must have left it there.
      if (channel && isNoteOn(m) && bend != 0) {
        put(channelEvent(event.time, pitchBendMessage(*channel, 0)));
        bend = 0;
      }
      // Every bend in the list updates the tracked value, so a note after a bend back to 0 needs
      // no extra centring event.
      if (channel && isPitchBend(m)) bend = bendOf(m);
      put(event);
    }
    // End of Track, FF 2F 00, with a zero delta.
    data.append({'\0', '\xFF', '\x2F', '\0'});
    return data;
  }

  const Score& score_;
  NoteRules rules_;
  std::vector<FileEvent> conductor_;
  std::vector<std::vector<FileEvent>> tracks_;
  std::vector<std::optional<uint8_t>> channels_;  // set for the tracks that sound
  std::size_t events_ = 0;
};

}  // namespace

Result<std::string> writeSmfBytes(const Score& score, bool pitchBend) {
  return SmfBuilder(score, pitchBend).build();
}

Result<Done> saveSmfFile(const std::filesystem::path& path, const Score& score, bool pitchBend) {
  auto bytes = writeSmfBytes(score, pitchBend);
  if (!bytes) return bytes.failure();
  auto written = writeFileSafely(path, bytes.value());
  // The file failure's detail is wrapped in the bilingual message.
  if (!written) return Failure{0, fillText(kNotWritten, {written.failure().detail})};
  return Done{};
}

}  // namespace kanata
