/*
 * Builds one dense, fully deterministic score per notation family. stressScore drives a
 * StressWriter through its sections in a fixed order, sweep, runs, figures, texts, each appending
 * events at one running position. The position reached after texts then bounds the lyrics that
 * addSyllables writes and places the mid-score tuning, folk-song tempo and last repeat.
 * stressFamilies pairs each fixture name with the track that selects its notation.
 */
#include "stress_scores.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/knt_items.h"
#include "core/timeline.h"
#include "plausible_items.h"

namespace kanata::testing {

namespace {

constexpr Tick kSixteenth = kTicksPerQuarter / 4;
constexpr Tick kThirtySecond = kTicksPerQuarter / 8;
// Short, shortest, dotted and plain: the lengths the item sweep cycles through.
constexpr std::array<Tick, 6> kSweepLengths{kSixteenth, kThirtySecond, 3, 6, kSixteenth, 12};

// Values outside the editor's usual ranges that still draw a mark of their own.
struct ExtraValue {
  ItemLayout layout;
  // Index into the layout's integer members, as StressWriter::item takes it.
  std::size_t field;
  int32_t value;
};
// sweep adds one sixteenth for each entry whose layout matches the track's, after the in-range
// values.
constexpr std::array<ExtraValue, 5> kExtraValues{{
    {ItemLayout::Shakuhachi, 2, 22111},  // a fingering chart
    {ItemLayout::Koto, 3, 41},           // 裏連
    {ItemLayout::Koto, 3, 61},           // 流爪
    {ItemLayout::Koto, 3, 81},           // 引連
    {ItemLayout::Shinobue, 1, 1},        // a grace note
}};

constexpr std::array<std::string_view, 4> kLongTexts{"コロリン", "シャシャテン", "ツルテン",
                                                     "（序）さくら"};

// Holds references, so the score and track must outlive it. group adds an event without moving,
// note adds one and moves by its length, other adds a mark without moving, so marks and stacked
// groups share the position of what follows.
class StressWriter {
 public:
  StressWriter(Score& score, const Track& track)
      : score_(score), track_(track), layout_(itemLayoutOf(track)) {}

  // An item with its note field at value and every other field at its lowest.
  NoteItem item(std::size_t field, int32_t value) const {
    NoteItem item = defaultItem(layout_);
    const PlausibleLayout& ranges = kPlausibleLayouts[static_cast<std::size_t>(layout_)];
    std::visit(
        [&](auto& fields) {
          using Item = std::decay_t<decltype(fields)>;
          constexpr auto members = ItemFileFields<Item>::ints;
          // Other fields take their lowest value and the note field its midpoint, rounded up: a
          // range of 0 to 9 gives (0 + 9 + 1) / 2 = 5.
          for (std::size_t f = 0; f < members.size(); ++f) {
            const FieldRange r = ranges.fields[f];
            // The note itself in the middle of its range, so marks above and below both show.
            fields.*members[f] = f == ranges.noteField ? (r.low + r.high + 1) / 2 : r.low;
          }
          // A field index past the integer members leaves the item as built; passing the note
          // field with −1 makes a rest.
          if (field < members.size()) fields.*members[field] = value;
        },
        item);
    return item;
  }

  void group(Tick len, std::vector<NoteItem> items) {
    ScoreEvent e;
    e.pos = pos_;
    e.len = len;
    e.count = static_cast<int32_t>(items.size());
    e.items = std::move(items);
    e.type = track_.kind == kKindNarimono ? EventType::NarimonoNote : EventType::Note;
    score_.events.push_back(std::move(e));
  }
  void note(Tick len, NoteItem item) {
    group(len, {std::move(item)});
    pos_ += len;
  }
  void other(EventType type, Tick len = 0, std::string text = {}) {
    ScoreEvent e;
    e.pos = pos_;
    e.len = len;
    e.type = type;
    e.text = std::move(text);
    score_.events.push_back(std::move(e));
  }

  // Every value of every field, one note each, at the sweep's lengths.
  void sweep() {
    // n counts across all fields, so the lengths cycle over the whole sweep: a sixteenth, a
    // thirty-second, 3, 6, a sixteenth, 12, then round again.
    const PlausibleLayout& ranges = kPlausibleLayouts[static_cast<std::size_t>(layout_)];
    const std::size_t fields = itemFieldCount(layout_);
    std::size_t n = 0;
    for (std::size_t f = 0; f < fields; ++f) {
      for (int32_t v = ranges.fields[f].low; v <= ranges.fields[f].high; ++v) {
        note(kSweepLengths[n++ % kSweepLengths.size()], item(f, v));
      }
    }
    for (const ExtraValue& extra : kExtraValues) {
      if (extra.layout == layout_) note(kSixteenth, item(extra.field, extra.value));
    }
    // Rests among short notes.
    note(kSixteenth, item(ranges.noteField, -1));
    note(kThirtySecond, item(ranges.noteField, -1));
  }

  // Sixteen sixteenths, then sixteen thirty-seconds, climbing through the note range.
  void runs() {
    const PlausibleLayout& ranges = kPlausibleLayouts[static_cast<std::size_t>(layout_)];
    const FieldRange r = ranges.fields[ranges.noteField];
    for (Tick len : {kSixteenth, kThirtySecond}) {
      for (int i = 0; i < 16; ++i) {
        // The modulo wraps the climb: for a note range 0 to 9 the sixteen notes read 0 to 9, then
        // 0 to 5.
        note(len, item(ranges.noteField, r.low + i % (r.high - r.low + 1)));
      }
    }
  }

  // Dotted notes tied on, tuplets, chords and breath marks.
  void figures() {
    const PlausibleLayout& ranges = kPlausibleLayouts[static_cast<std::size_t>(layout_)];
    const FieldRange r = ranges.fields[ranges.noteField];
    const auto pitch = [&](int i) {
      return item(ranges.noteField, r.low + i % (r.high - r.low + 1));
    };
    // Each tie sits at the position of the note after it, with that note's length, because other
    // does not advance.
    other(EventType::Tie, 6);
    note(6, pitch(3));
    note(kSixteenth, pitch(4));
    other(EventType::Tie, 3);
    note(3, pitch(5));
    note(kThirtySecond, pitch(6));
    for (int count : {3, 5}) {
      std::vector<NoteItem> items;
      for (int i = 0; i < count; ++i)
        items.push_back(pitch(i + 2));
      // group leaves the position alone, so the tuplet's half-quarter span is added here.
      group(kTicksPerQuarter / 2, std::move(items));
      pos_ += kTicksPerQuarter / 2;
    }
    for (int i = 0; i < 4; ++i) {
      // Two groups at one position: a chord as the editor stacks it.
      group(kSixteenth, {pitch(i)});
      // This note lands at the group's position, stacking onto it, and only then advances by a
      // sixteenth.
      note(kSixteenth, pitch(i + 4));
    }
    other(EventType::Breath);
    note(kSixteenth, pitch(1));
    other(EventType::Breath);
    note(kThirtySecond, pitch(2));
    note(kThirtySecond, pitch(3));
  }

  // Long shoga (where an item has a text) and comments over short notes.
  void texts() {
    const PlausibleLayout& ranges = kPlausibleLayouts[static_cast<std::size_t>(layout_)];
    for (std::string_view text : kLongTexts) {
      // The comment shares its position with the quarter note that follows, whose text field,
      // where the layout has one, carries the same string.
      other(EventType::Text, 0, std::string(text));
      NoteItem first = item(ranges.noteField, ranges.fields[ranges.noteField].low + 1);
      std::visit(
          [&](auto& fields) {
            using Item = std::decay_t<decltype(fields)>;
            if constexpr (kItemHasText<Item>) fields.*ItemFileFields<Item>::text = text;
          },
          first);
      note(kTicksPerQuarter, std::move(first));
      note(kSixteenth, item(ranges.noteField, ranges.fields[ranges.noteField].low + 2));
    }
  }

  Tick pos() const { return pos_; }

 private:
  Score& score_;
  const Track& track_;
  ItemLayout layout_;
  Tick pos_ = 0;
};

// One syllable every sixteenth from 0 to just before end, cycling through the six; track 1 is the
// lyrics track stressScore places second.
void addSyllables(Score& score, Tick end) {
  constexpr std::array<std::string_view, 6> kSyllables{"さ", "く",    "ら", "やよいのそらは",
                                                       "み", "わたす"};
  std::size_t n = 0;
  for (Tick pos = 0; pos < end; pos += kSixteenth, ++n) {
    ScoreEvent e;
    e.track = 1;
    e.pos = pos;
    e.type = EventType::Text;
    e.lyric = std::string(kSyllables[n % kSyllables.size()]);
    score.events.push_back(std::move(e));
  }
}

}  // namespace

// Eighteen families; the schools and styles of one instrument differ only in the fourth Track
// field.
std::vector<StressFamily> stressFamilies() {
  return {
      {"shakuhachi_kinko", {kKindShakuhachi, 0, 0, 0, 1}},
      {"shakuhachi_tozan", {kKindShakuhachi, 0, 0, 1, 1}},
      {"shinobue", {kKindShinobue, 0, 0, 0, 1}},
      {"shamisen_bunka", {kKindShamisen, 0, 0, 0, 1}},
      {"shamisen_kateishiki", {kKindShamisen, 0, 0, 1, 1}},
      {"shamisen_numerals", {kKindShamisen, 0, 0, 2, 1}},
      {"shamisen_aoyagi", {kKindShamisen, 0, 0, 3, 1}},
      {"koto", {kKindKoto, 0, 0, 0, 1}},
      {"koto17", {kKindKoto17, 0, 0, 0, 1}},
      {"taishogoto", {kKindTaishogoto, 0, 0, 0, 1}},
      {"sanshin", {kKindSanshin, 0, 0, 0, 1}},
      {"wadaiko", {kKindWadaiko, 0, 0, 0, 1}},
      {"narimono", {kKindNarimono, 0, 0, 7, 1}},
      {"biwa", {kKindBiwa, 0, 0, 0, 1}},
      {"hichiriki", {kKindHichiriki, 0, 0, 0, 1}},
      {"ryuteki", {kKindRyuteki, 0, 0, 0, 1}},
      {"sho", {kKindSho, 0, 0, 0, 1}},
      {"staff", {kKindWesternStaff, 0, 0, 0, 1}},
  };
}

Score stressScore(const Track& track) {
  Score score;
  score.info.title = "稽古";
  score.info.author = "kanata";
  // Order matters: addSyllables writes to track index 1.
  score.tracks = {track, Track{kKindLyrics, 0, 0, 0, 0}};
  score.trackNames = {"譜", "歌詞"};
  StressWriter writer(score, track);
  writer.sweep();
  writer.runs();
  writer.figures();
  writer.texts();
  // Read after the last section, so the lyrics and mid-score entries span exactly the notes
  // written.
  const Tick end = writer.pos();
  addSyllables(score, end);

  // Tunings and tempos that change inside a measure, a signature change, and repeats.
  const std::size_t custom = customTuningSize(track, 0);
  // Two tunings, at 0 and at end / 2 + 3, each with as many zero custom values as customTuningSize
  // gives for 0 and for 1.
  score.tunings = {{0, 0, 0, 0, std::vector<int32_t>(custom, 0)},
                   {0, end / 2 + 3, 1, 2, std::vector<int32_t>(customTuningSize(track, 1), 0)}};
  // Signature changes at measures 6 and 9.
  score.beats = {{0, 4, 4}, {6, 3, 4}, {9, 4, 4}};
  score.tempos = {{.pos = 0, .tempo1 = 72}, {.pos = 101, .tempo1 = 132}};
  TempoEntry folk;
  // Two ticks after the second tuning, so a tempo change and a tuning change fall close together
  // mid-score.
  folk.pos = end / 2 + 5;
  folk.form = TempoForm::FolkSong;
  folk.tempo2 = 90;
  score.tempos.push_back(folk);
  score.repeats = {{96, 32, 2, RepeatMarkStyle::Triangle},
                   {end - 64, 64, 3, RepeatMarkStyle::Circle}};

  // Syllables were appended after all notes; sorting by position, then track, interleaves them,
  // and stability keeps the writer's order among events at one position and track.
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) {
                     return a.pos < b.pos || (a.pos == b.pos && a.track < b.track);
                   });
  return score;
}

}  // namespace kanata::testing
