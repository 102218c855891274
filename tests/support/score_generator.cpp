/*
 * Builds seeded pseudo-random scores from one mt19937 held by a Generator, so the same seed and
 * options give the same score only while every draw keeps its place in the stream. generateScore
 * fills the header texts, copies the given tracks, then adds tunings, signatures, tempos and
 * repeats, and last each track's events through either the plausible or the free event writer.
 * Both writers draw from the same engine, so adding or reordering any draw changes everything
 * drawn after it. Tunings and events are stable-sorted at the end, so entries at one position keep
 * the order they were added in.
 */
#include "score_generator.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/knt_items.h"
#include "plausible_items.h"

namespace kanata::testing {

namespace {

// words() picks from these uniformly, by index 0 to 11; none holds a comma or a line break, so
// one-line fields stay on one line.
constexpr std::array<std::string_view, 12> kWords = {"尺八",   "さくら", "ｻｸﾗ",    "六段の調",
                                                     "abc",    "春の海", "一二三", "～",
                                                     "（序）", "ー",     "x y",    "巾"};

// Note lengths in Ticks: short, dotted, quarter and longer.
constexpr std::array<Tick, 17> kPlausibleLengths{1,  2,  3,  4,  4,  6,  7,  8, 8,
                                                 12, 14, 16, 16, 24, 28, 32, 64};

class Generator {
 public:
  explicit Generator(uint32_t seed) : random_(seed) {}

  // Both ends are inclusive: between(1, 3) yields 1, 2 or 3.
  int32_t between(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random_);
  }
  // True percent times in 100: chance(0) never holds and chance(100) always does.
  bool chance(int percent) { return between(1, 100) <= percent; }

  // From zero up to most words, joined with no separator, so zero words gives an empty string.
  std::string words(int most) {
    std::string text;
    const int n = between(0, most);
    for (int i = 0; i < n; ++i)
      text += kWords[static_cast<std::size_t>(between(0, 11))];
    return text;
  }
  // One to most lines of up to three words each, with CR LF between lines but not after the last;
  // a line may be empty.
  std::string lines(int most) {
    std::string text;
    const int n = between(1, most);
    for (int i = 0; i < n; ++i)
      text += (i ? "\r\n" : "") + words(3);
    return text;
  }

  // Every integer field is anywhere from −1 to 99999 and any text field up to two words, whatever
  // the layout's ranges.
  NoteItem item(ItemLayout layout) {
    NoteItem item = defaultItem(layout);
    std::visit(
        [&](auto& fields) {
          using Item = std::decay_t<decltype(fields)>;
          for (auto member : ItemFileFields<Item>::ints)
            fields.*member = between(-1, 99999);
          if constexpr (kItemHasText<Item>) fields.*ItemFileFields<Item>::text = words(2);
        },
        item);
    return item;
  }

  // Field f draws from ranges.fields[f], so the range table must list the layout's integer members
  // in ItemFileFields order; a rest then sets the note field to −1.
  NoteItem plausibleItem(ItemLayout layout, bool rest) {
    NoteItem item = defaultItem(layout);
    const PlausibleLayout& ranges = kPlausibleLayouts[static_cast<std::size_t>(layout)];
    std::visit(
        [&](auto& fields) {
          using Item = std::decay_t<decltype(fields)>;
          constexpr auto members = ItemFileFields<Item>::ints;
          for (std::size_t f = 0; f < members.size(); ++f) {
            fields.*members[f] = between(ranges.fields[f].low, ranges.fields[f].high);
          }
          if (rest) fields.*members[ranges.noteField] = -1;
          if constexpr (std::is_same_v<Item, ShakuhachiItem>) {
            if (!rest && chance(5)) fields.fingering = 22111;  // a fingering chart
          }
          if constexpr (kItemHasText<Item>) {
            if (chance(30)) fields.*ItemFileFields<Item>::text = words(1);
          }
        },
        item);
    return item;
  }

 private:
  std::mt19937 random_;
};

// One group at pos whose count items each turn into a rest 15 % of the time; narimono tracks get
// their own event type.
ScoreEvent plausibleGroup(Generator& g, const Track& track, int32_t trackIndex, Tick pos, Tick len,
                          int count) {
  ScoreEvent e;
  e.track = trackIndex;
  e.pos = pos;
  e.len = len;
  e.count = count;
  e.type = track.kind == kKindNarimono ? EventType::NarimonoNote : EventType::Note;
  for (int32_t k = 0; k < count; ++k)
    e.items.push_back(g.plausibleItem(itemLayoutOf(track), g.chance(15)));
  return e;
}

// One event after another as the editor writes them: notes and rests end where the next
// begins; now and then a tuplet, a chord stacked on a note, a comment, breath mark or tie.
void addPlausibleEvents(Generator& g, Score& score, int32_t trackIndex, int count) {
  const Track& track = score.tracks[static_cast<std::size_t>(trackIndex)];
  Tick pos = 0;
  for (int i = 0; i < count; ++i) {
    // Uniform over the 17 entries, so a listed-twice length is twice as likely: 4, 8 and 16 each
    // come up 2 times in 17, the others once.
    const Tick len = kPlausibleLengths[static_cast<std::size_t>(
        g.between(0, static_cast<int32_t>(kPlausibleLengths.size()) - 1))];
    ScoreEvent e;
    e.track = trackIndex;
    e.pos = pos;
    // Syllables are spaced eight ticks apart with the default length, whatever len was drawn.
    if (track.kind == kKindLyrics) {
      e.type = EventType::Text;
      e.lyric = g.words(2);
      score.events.push_back(std::move(e));
      pos += 8;
      continue;
    }
    // Splits 1..100 into comment 8 %, breath 4 %, tie 4 %, tuplet 12 % and note 72 %; comments,
    // breaths and ties leave pos alone, so they share the position of the next note.
    const int what = g.between(1, 100);
    if (what <= 8) {
      e.type = EventType::Text;
      e.text = g.words(2);
      score.events.push_back(std::move(e));
    } else if (what <= 12) {
      e.type = EventType::Breath;
      score.events.push_back(std::move(e));
    } else if (what <= 16) {
      e.type = EventType::Tie;
      e.len = len;
      score.events.push_back(std::move(e));
    } else if (what <= 28) {
      // Two to five items fill 8 or 16 ticks, and pos moves by that span, not by len.
      const Tick tupletLen = g.chance(50) ? 8 : 16;
      score.events.push_back(plausibleGroup(g, track, trackIndex, pos, tupletLen, g.between(2, 5)));
      pos += tupletLen;
    } else {
      score.events.push_back(plausibleGroup(g, track, trackIndex, pos, len, 1));
      // A chord is a second group at the same pos, pushed after the first; pos advances once for
      // both.
      if (g.chance(12)) {
        score.events.push_back(plausibleGroup(g, track, trackIndex, pos, len, g.between(1, 2)));
      }
      pos += len;
    }
  }
}

// Positions start at 0..8 and step by 0..16 after every event, lyrics too because continue still
// runs the step, so events may share a position and lengths overlap freely.
void addEvents(Generator& g, Score& score, int32_t trackIndex, int count) {
  const Track& track = score.tracks[static_cast<std::size_t>(trackIndex)];
  Tick pos = g.between(0, 8);
  for (int i = 0; i < count; ++i, pos += g.between(0, 16)) {
    ScoreEvent e;
    e.track = trackIndex;
    e.pos = pos;
    if (track.kind == kKindLyrics) {
      e.type = EventType::Text;
      e.len = 0;
      e.lyric = g.words(2);
      score.events.push_back(std::move(e));
      continue;
    }
    const int what = g.between(1, 100);
    if (what <= 70) {
      // Half the draws give one item; the rest give three, five or six.
      static constexpr int32_t kCounts[] = {1, 1, 1, 3, 5, 6};
      e.count = kCounts[g.between(0, 5)];
      e.len = g.between(1, 64);
      e.type = track.kind == kKindNarimono ? EventType::NarimonoNote : EventType::Note;
      for (int32_t k = 0; k < e.count; ++k)
        e.items.push_back(g.item(itemLayoutOf(track)));
    } else if (what <= 85) {
      e.type = EventType::Text;
      e.len = 0;
      e.textValue = g.between(0, 5);
      e.text = g.words(3);
    } else if (what <= 92) {
      e.type = EventType::Breath;
      e.len = 0;
    } else {
      e.type = EventType::Tie;
      e.len = g.between(1, 64);
      e.tieFrom = g.between(0, 4);
      e.tieTo = g.between(0, 4);
      e.tieShape = g.between(0, 1);
    }
    score.events.push_back(std::move(e));
  }
}

}  // namespace

Score generateScore(uint32_t seed, const GeneratorOptions& options) {
  Generator g(seed);
  Score score;
  score.info.title = g.words(3);
  score.info.author = g.words(2);
  if (options.multiLineTexts) {
    score.info.comment = g.lines(3);
    score.info.lyrics = g.lines(4);
  }
  for (std::size_t i = 0; i < options.tracks.size(); ++i) {
    score.tracks.push_back(options.tracks[i]);
    score.trackNames.push_back(g.words(2));
  }
  for (int32_t t = 0; t < static_cast<int32_t>(score.tracks.size()); ++t) {
    const Track& track = score.tracks[static_cast<std::size_t>(t)];
    const InstrumentKind shown = shownKind(track);
    // Each track gets two entries, at 0 and at 64 × (t + 1): with three tracks, three at 0, then
    // 64, 128 and 192.
    for (Tick pos : {0, 64 * (t + 1)}) {
      TuningEntry tuning{t, pos, g.between(0, 8), g.between(0, 11), {}};
      // For the shown koto kinds a fixed preset replaces the drawn one 60 % of the time;
      // customTuningSize then decides how many custom values follow, possibly none.
      if (shown == kKindKoto && g.chance(60)) tuning.preset = 11;
      if (shown == kKindKoto17 && g.chance(60)) tuning.preset = 1;
      for (std::size_t k = 0; k < customTuningSize(track, tuning.preset); ++k) {
        tuning.custom.push_back(g.between(-2, 30));
      }
      score.tunings.push_back(std::move(tuning));
    }
  }
  // Sorted by position only, so entries at one position stay in track order.
  std::stable_sort(score.tunings.begin(), score.tunings.end(),
                   [](const TuningEntry& a, const TuningEntry& b) { return a.pos < b.pos; });

  static constexpr int32_t kDenominators[] = {1, 2, 4, 8, 16, 32};
  // One to four signatures, the first at measure 0 and each later one 1 to 8 measures on.
  for (int32_t measure = 0, n = g.between(1, 4); n > 0; --n, measure += g.between(1, 8)) {
    score.beats.push_back({measure, g.between(1, 32), kDenominators[g.between(0, 5)]});
  }
  for (Tick pos = 0, n = g.between(1, 4); n > 0; --n, pos += g.between(1, 400)) {
    TempoEntry tempo;
    tempo.pos = pos;
    tempo.tempo1 = g.between(30, 240);
    if (g.chance(50)) {
      tempo.form = TempoForm::FolkSong;
      tempo.tempo2 = g.between(30, 240);
      tempo.numerator = g.between(1, 8);
      // Indices 2 to 4 limit the folk-song denominator to 4, 8 or 16.
      tempo.denominator = kDenominators[g.between(2, 4)];
      tempo.changeOffset = g.between(0, 20);
    }
    score.tempos.push_back(tempo);
  }
  // n may be 0, so a score can have no repeats; starts lie 64 to 256 ticks apart.
  for (Tick pos = g.between(0, 64), n = g.between(0, 3); n > 0; --n, pos += g.between(64, 256)) {
    score.repeats.push_back(
        {pos, g.between(8, 64), g.between(1, 4), static_cast<RepeatMarkStyle>(g.between(0, 1))});
  }
  // Tracks are filled one after another from the same engine, so track 1's events depend on how
  // many draws track 0 made.
  for (int32_t t = 0; t < static_cast<int32_t>(score.tracks.size()); ++t) {
    if (options.plausibleNotes) {
      addPlausibleEvents(g, score, t, options.eventsPerTrack);
    } else {
      addEvents(g, score, t, options.eventsPerTrack);
    }
  }
  // Ordered by position, then track; stability keeps the writers' order within one position and
  // track, so a chord's groups and a mark placed before its note stay in sequence.
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) {
                     return a.pos < b.pos || (a.pos == b.pos && a.track < b.track);
                   });
  return score;
}

// Kinds 0 to 13 in order, the shakuhachi and narimono kinds with 1 and 7 in the fourth field, then
// one kLyricsPitch track: fifteen in all.
std::vector<Track> tracksOfEveryKind() {
  std::vector<Track> tracks;
  for (InstrumentKind kind = 0; kind <= 13; ++kind) {
    tracks.push_back({kind, 0, 0, kind == kKindShakuhachi ? 1 : kind == kKindNarimono ? 7 : 0, 1});
  }
  tracks.push_back({kKindLyricsPitch, 2, 1, 0, 1});
  return tracks;
}

// Six tracks: lyrics, the two koto kinds, two kLyricsPitch tracks that differ in their second and
// third fields, and kind 2 with 3 in its fourth field.
std::vector<Track> lyricsAndKotoTracks() {
  return {{kKindLyrics, 0, 0, 0, 0},      {kKindKoto, 0, 0, 0, 1},        {kKindKoto17, 0, 0, 0, 1},
          {kKindLyricsPitch, 3, 3, 0, 1}, {kKindLyricsPitch, 4, 4, 0, 1}, {2, 0, 0, 3, 0}};
}

}  // namespace kanata::testing
