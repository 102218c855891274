#pragma once
// The in-memory score: song information, tracks and the time-ordered lists shared by all tracks.
// Records are plain values; the lists are ordered as the comments say and every reader of the
// model relies on that order.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/event_list.h"
#include "core/note_item.h"
#include "core/packed_string.h"

namespace kanata {

using Tick = int32_t;
using InstrumentKind = int32_t;

inline constexpr InstrumentKind kKindShakuhachi = 0;
inline constexpr InstrumentKind kKindShinobue = 1;
inline constexpr InstrumentKind kKindShamisen = 2;
inline constexpr InstrumentKind kKindKoto = 3;
inline constexpr InstrumentKind kKindKoto17 = 4;
inline constexpr InstrumentKind kKindTaishogoto = 5;
inline constexpr InstrumentKind kKindSanshin = 6;
inline constexpr InstrumentKind kKindWadaiko = 7;
inline constexpr InstrumentKind kKindNarimono = 8;
inline constexpr InstrumentKind kKindBiwa = 9;
inline constexpr InstrumentKind kKindHichiriki = 10;
inline constexpr InstrumentKind kKindRyuteki = 11;
inline constexpr InstrumentKind kKindSho = 12;
inline constexpr InstrumentKind kKindWesternStaff = 13;
inline constexpr InstrumentKind kKindLyrics = 14;
inline constexpr InstrumentKind kKindLyricsPitch = 15;
inline constexpr InstrumentKind kMaxInstrumentKind = 15;
inline constexpr std::size_t kMaxTracks = 15;

struct Track {
  InstrumentKind kind = 0;
  int32_t subKind = 0;   // TrackSubKind: kind 15 only, the notation shown (2, 3 or 4)
  int32_t playKind = 0;  // TrackPlayKind: kind 15 only, the instrument that sounds
  int32_t style = 0;     // TrackStyle: school, notation style or narimono flag bits
  int32_t sound = 1;     // TrackSound: 1 sounds, 0 silent
  bool operator==(const Track&) const = default;
};

// The kind whose item layout and tuning a track follows: kind 15 is shown as its sub-kind.
// Sub-kinds other than 3 and 4 show as shamisen, the default.
InstrumentKind shownKind(const Track& track);
ItemLayout itemLayoutOf(const Track& track);
// Number of custom string values a tuning entry of this track carries with this preset
// (12 for a free koto tuning, 16 for a free 17-string tuning, else 0).
std::size_t customTuningSize(const Track& track, int32_t preset);

struct TuningEntry {
  int32_t track = 0;
  Tick pos = 0;
  int32_t preset = 0;
  int32_t base = 0;  // semitones from A
  std::vector<int32_t> custom{};
  bool operator==(const TuningEntry&) const = default;
};

struct BeatEntry {
  int32_t measure = 0;  // a measure index, not a Tick
  int32_t numerator = 4;
  int32_t denominator = 4;
  bool operator==(const BeatEntry&) const = default;
};

enum class TempoForm : int32_t { Normal = 0, FolkSong = 1 };

struct TempoEntry {
  Tick pos = 0;
  TempoForm form = TempoForm::Normal;
  int32_t tempo1 = 120;  // quarter notes per minute
  // Folk-song form only: tempo2 takes over changeOffset Ticks into every measure of the
  // entry's own signature.
  int32_t tempo2 = 120;
  int32_t changeOffset = 8;
  int32_t numerator = 4;
  int32_t denominator = 4;
  bool operator==(const TempoEntry&) const = default;
};

enum class RepeatMarkStyle : int32_t { Triangle = 0, Circle = 1 };

struct RepeatEntry {
  Tick pos = 0;
  Tick span = 0;
  int32_t count = 2;  // times played in all
  RepeatMarkStyle style = RepeatMarkStyle::Triangle;
  bool operator==(const RepeatEntry&) const = default;
};

enum class EventType : int32_t {
  Note = 0,
  NarimonoNote = 1,
  Text = 2,  // a comment, or a syllable on a lyrics track
  Breath = 3,
  Tie = 4,
};

inline bool isNoteGroup(EventType type) {
  return type == EventType::Note || type == EventType::NarimonoNote;
}

// A score holds hundreds of thousands of these, so the layout is kept tight: the first item sits
// inside the event, the texts are one pointer each while empty, and tieShape fills the gap before
// the items.
struct ScoreEvent {
  int32_t track = 0;
  Tick pos = 0;
  Tick len = 0;
  int32_t count = 1;  // sub-notes of a note group; 1 for every other type
  EventType type = EventType::Note;
  int32_t tieShape = 0;   // 0 curve, 1 hooked line
  ItemList items{};       // note groups: count items of the track's layout
  PackedString lyric{};   // text on a lyrics track
  PackedString text{};    // comment text
  int32_t textValue = 0;  // comment row value (narimono: the line)
  int32_t tieFrom = 0;
  int32_t tieTo = 0;
  bool operator==(const ScoreEvent&) const = default;
};
static_assert(sizeof(NoteItem) <= 32 && sizeof(ScoreEvent) <= 96, "a score event grew");

using EventList = BlockList<ScoreEvent>;

struct SongInfo {
  std::string title;
  std::string author;
  std::string comment;  // line breaks are CR LF
  std::string lyrics;   // line breaks are CR LF
  bool operator==(const SongInfo&) const = default;
};

struct Score {
  SongInfo info;
  std::vector<Track> tracks;
  std::vector<std::string> trackNames;  // parallel to tracks
  std::vector<TuningEntry> tunings;     // by pos, then track
  std::vector<BeatEntry> beats;         // by measure
  std::vector<TempoEntry> tempos;       // by pos
  std::vector<RepeatEntry> repeats;     // by pos
  EventList events;                     // by pos, then track

  bool operator==(const Score&) const = default;

  // Empties comment, lyrics and every list; title and author stay, the reader always sets them.
  void clear();

  std::size_t trackCount() const { return tracks.size(); }
  bool hasTrack(int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < tracks.size();
  }

  // Inserts a track at index (0..trackCount), renumbering the track field of the events and
  // tuning entries that follow it. The caller keeps the 15-track limit.
  void insertTrack(std::size_t index, Track track, std::string name);
  // Removes a track with its events and tuning entries, renumbering those of later tracks.
  void removeTrack(std::size_t index);
};

// Whether every event is placed at or after the one before it (by pos, then track).
bool isOrdered(const EventList& events);
// Merges new events into an ordered event list. Each goes in before the first event whose pos is
// larger, or equal with a track larger or equal; the last collected is merged first, so a batch
// keeps its own order ahead of events already at the same place. ordered tells whether the list
// is ordered (isOrdered) when the caller already knows. Returns the indices the new events took,
// ascending.
std::vector<std::size_t> mergeEvents(EventList& events, std::vector<ScoreEvent> incoming,
                                     bool ordered);
std::vector<std::size_t> mergeEvents(EventList& events, std::vector<ScoreEvent> incoming);
void mergeEvents(std::vector<ScoreEvent>& events, std::vector<ScoreEvent> incoming);
// Removes the events whose indices are listed (any order, duplicates allowed).
void removeEvents(EventList& events, std::span<const std::size_t> indices);

}  // namespace kanata
