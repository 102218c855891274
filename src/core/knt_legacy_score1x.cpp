// The score section of 1.x files: repeat marks stored as pairs of lines, and note, tie and
// breath-mark lines in the layouts of their time, rewritten step by step.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/knt_legacy.h"
#include "core/text_split.h"

namespace kanata::legacy {

namespace {

using Item = LegacyItem;

// The semitone of each shinobue degree 1..7 above the tonic.
constexpr int64_t kShinobueDegrees[] = {0, 2, 4, 5, 7, 9, 11};

// A crafted file could make the repeat-pairing search quadratic; real 1.x scores are small.
constexpr std::size_t kPairingSearchBudget = 20'000'000;

// Holds one comma-split line of the 1.x score section; the views point into the string it was
// split from, so that string must outlive it.
struct ScoreLine {
  std::vector<std::string_view> fields;
  // Parses field i as a decimal; asking past the end fails, because that means the line has fewer
  // fields than the older layout needs.
  int64_t number(std::size_t i) const {
    if (i >= fields.size()) fail("too few fields for an older layout");
    return parseDecimal(fields[i]);
  }
};

ScoreLine split(const std::string& line) {
  return ScoreLine{splitText(line, ',')};
}

// Works through the buffered 1.x score section in file order, rebuilding repeat marks straight
// into the score and handing each note, tie or breath line, rewritten to the current layout, to
// readEvent_.
class Score1xReader {
 public:
  Score1xReader(const FileVersion& version, Score& score,
                const std::function<void(std::span<const std::string_view>)>& readEvent)
      : version_(version), score_(score), readEvent_(readEvent) {}

  // Lines arrive by value because readLine may swap two of them while reading; the caller's copy
  // is never reordered.
  void read(std::vector<std::string> lines, std::size_t firstLine) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      try {
        readLine(lines, i);
      } catch (Unreadable& e) {
        // firstLine is the file line of lines[0], so a failure on lines[i] is reported at
        // firstLine + i; an error that already carries a line keeps it.
        if (e.line == 0) e.line = firstLine + i;
        throw;
      }
    }
  }

 private:
  void readLine(std::vector<std::string>& lines, std::size_t i) {
    ScoreLine line = split(lines[i]);
    // A field 0 of zero or more names a track; a negative one marks a repeat line with position in
    // field 1, 1 in field 2 for an opening mark, and the count in field 3.
    if (line.number(0) >= 0) return readNoteLine(line);
    // Repeats close innermost first, so an opening read before a closing at the same Tick would
    // take that closing itself and end up with span 0.
    if (line.number(2) == 1 && version_ < kV1_42) {
      // Old files may list the closing mark of the same Tick after the opening one.
      if (const std::size_t j = findClosingAfter(lines, i, line.number(1)); j != 0) {
        // The closing mark now sits at i and is read first, so it ends the repeat opened earlier;
        // the opening moves to j and is read when the loop reaches it.
        std::swap(lines[i], lines[j]);
        line = split(lines[i]);
      }
    }
    readRepeatMark(line);
  }

  // Returns the index of the first closing mark after open, or 0 when a line positioned past pos
  // comes first or none is found; 0 works as "none" because every candidate index is at least open
  // + 1.
  std::size_t findClosingAfter(const std::vector<std::string>& lines, std::size_t open,
                               int64_t pos) {
    for (std::size_t j = open + 1; j < lines.size(); ++j) {
      // searched_ is never reset, so the budget covers the whole section rather than each search.
      if (++searched_ > kPairingSearchBudget) fail("repeat marks too tangled to pair");
      const ScoreLine candidate = split(lines[j]);
      if (candidate.number(1) > pos) return 0;
      if (candidate.number(0) < 0 && candidate.number(2) == 0) return j;
    }
    return 0;
  }

  // An opening mark is stored at once with span 0, and its index goes on open_; a closing mark
  // takes the most recently opened one, so nested repeats pair inside out, and openings never
  // closed keep span 0.
  void readRepeatMark(const ScoreLine& line) {
    if (line.number(2) == 1) {
      RepeatEntry repeat;
      repeat.pos = checkedTime(line.number(1));
      repeat.span = 0;
      repeat.count = checkedInt32(line.number(3));
      open_.push_back(score_.repeats.size());
      score_.repeats.push_back(repeat);
      return;
    }
    // A closing mark with nothing open has no meaning; it is dropped.
    if (open_.empty()) return;
    RepeatEntry& repeat = score_.repeats[open_.back()];
    open_.pop_back();
    // For example, an opening at 960 and its closing at 4800 give a span of 3840.
    repeat.span = checkedTime(line.number(1) - repeat.pos);
  }

  void readNoteLine(const ScoreLine& line) {
    const int64_t trackIndex = line.number(0);
    if (trackIndex < 0 || !score_.hasTrack(static_cast<int32_t>(trackIndex))) fail("no such track");
    const Track& track = score_.tracks[static_cast<std::size_t>(trackIndex)];
    // Lyrics lines are passed on untouched; every other kind goes through rewrite first.
    if (track.kind == kKindLyrics) return readEvent_(line.fields);
    LineFields f(line.fields);
    rewrite(f, track);
    readEvent_(f.views());
  }

  // The steps run in order of the version that brought them, each seeing the output of the ones
  // before, so a file is carried layout by layout to today's form; f3 and noteLine read the fields
  // again on every call because earlier steps change them.
  void rewrite(LineFields& f, const Track& track) const {
    const InstrumentKind kind = track.kind;
    const InstrumentKind shown = shownKind(track);
    const auto f3 = [&] { return f.number(3); };
    const auto noteLine = [&] { return f.number(2) != 0 && f.number(3) != 0; };
    const auto threeWide = [&] { return f.itemWidth() == 3; };

    if (version_ < kV1_20 && kind == kKindKoto && threeWide()) {
      f.rewriteItems([](Item item) {
        if (item[2] == "0") item[2].clear();
        return item;
      });
    }
    if (version_ < kV1_42 && kind == kKindShamisen && threeWide()) {
      f.rewriteItems([](Item item) {
        const int64_t c = itemValue(item, 2);
        // Only the last decimal digit matters: 14 becomes 15 and 25 becomes 26.
        if (std::llabs(c) % 10 == 4 || std::llabs(c) % 10 == 5) item[2] = std::to_string(c + 1);
        return item;
      });
    }
    if (version_ < kV1_80) {
      // Field 4 becomes relative to field 1: 1440 with field 1 at 960 becomes 480.
      if (f3() == 0) f.setNumber(4, f.number(4) - f.number(1));
      if (kind == kKindShinobue && noteLine()) {
        f.rewriteItems([](const Item& item) {
          const int64_t b = itemValue(item, 1);
          // The two digits of item field 1 become two fields: 23 gives "2" and "3", so three
          // fields become four.
          return Item{item[0], std::to_string(b / 10), std::to_string(b % 10),
                      std::to_string(itemValue(item, 2))};
        });
      }
      if (f3() != 0 && shown == kKindShamisen) {
        f.rewriteItems([](const Item& item) {
          const int64_t c = itemValue(item, 2);
          // Item field 2 is split into its decimal digits, lowest first: 4321 gives "1", "2", "3",
          // "4"; anything from 10000 up stays whole in the last field.
          return Item{item[0],
                      item[1],
                      std::to_string(c % 10),
                      std::to_string(c / 10 % 10),
                      std::to_string(c / 100 % 10),
                      std::to_string(c / 1000)};
        });
      }
      // Like shamisen, this follows shownKind(track) rather than the track's own kind.
      if (f3() != 0 && shown == kKindKoto) {
        f.rewriteItems([](const Item& item) {
          const int64_t b = itemValue(item, 1);
          itemValue(item, 2);
          // Item field 1 is split lowest digit first: 123 gives "3", "2", "1", and field 2 is kept
          // as the last field.
          return Item{item[0], std::to_string(b % 10), std::to_string(b / 10 % 10),
                      std::to_string(b / 100), item[2]};
        });
      }
      if (f3() != 0 && kind == kKindWadaiko) {
        f.rewriteItems([](const Item& item) {
          itemValue(item, 2);
          return Item{item[0], item[1]};
        });
      }
      if (f3() != 0 && kind == kKindWesternStaff) {
        f.rewriteItems([](const Item& item) {
          itemValue(item, 2);
          return Item{item[0]};
        });
      }
    }
    // Each item holds a degree, an accidental and an octave, with octave 0 the highest; they
    // become one pitch from 0 to 35, or -1 when any of them is out of range.
    if (version_ < kV1_81 && kind == kKindShinobue && noteLine()) {
      const bool grace = f3() < 0;
      f.rewriteItems([grace](const Item& item) {
        const int64_t v = itemValue(item, 0);
        const int64_t t = itemValue(item, 1);
        const int64_t u = itemValue(item, 2);
        int64_t note = -1;
        if (v >= 1 && v <= 7 && t >= 0 && t <= 2 && u >= 0 && u <= 2) {
          // Degree 5, accidental 1, octave 1 gives 12 + 7 + 1 = 20; degree 1, accidental 2, octave
          // 2 gives -1, which the clamp raises to 0.
          note = 12 * (2 - u) + kShinobueDegrees[v - 1] + (t == 1 ? 1 : t == 2 ? -1 : 0);
          note = std::clamp<int64_t>(note, 0, 35);
        }
        return Item{std::to_string(note), grace ? "1" : "0", std::to_string(itemValue(item, 3))};
      });
      // A negative count marked a grace group; that mark now sits on each item, so the count is
      // made positive.
      f.setNumber(3, std::llabs(f3()));
    }
    // Three-wide items from 1.80 and 1.81 are padded with zeros to the current widths, and their
    // old third field is dropped.
    if (!(version_ < kV1_80) && version_ < kV1_82 && f3() != 0 && threeWide()) {
      if (shown == kKindShamisen) {
        f.rewriteItems([](const Item& item) { return Item{item[0], item[1], "0", "0", "0", "0"}; });
      } else if (shown == kKindKoto) {
        f.rewriteItems([](const Item& item) { return Item{item[0], item[1], "0", "0", ""}; });
      }
    }
    if (version_ < kV1_90 && kind == kKindShakuhachi && track.style == 0 && noteLine()) {
      f.rewriteItems([](Item item) {
        if (itemValue(item, 0) == 8) {
          itemValue(item, 1);
          item[1] = std::to_string(1);
        }
        return item;
      });
    }
    // Shakuhachi adds 11111, so 230 becomes 11341; a -1 becomes 0.
    if ((kind == kKindShakuhachi || kind == kKindShinobue) && noteLine()) {
      // Fingerings were stored without their base code, −1 meaning none.
      const int64_t base = kind == kKindShakuhachi ? 11111 : 1111111;
      f.rewriteItems([base](Item item) {
        const int64_t fingering = itemValue(item, 2);
        item[2] = std::to_string(fingering == -1 ? 0 : fingering + base);
        return item;
      });
    }
    // The sanshin items are renumbered here but widened only after the tie and breath rebuild
    // below.
    if (kind == kKindSanshin && noteLine()) {
      f.rewriteItems(renumberSanshinItem);
    }
    // The old layout put the tie's end in field 4, relative since the 1.80 step, with the last
    // note's length in field 5; position and length are moved to the two middles.
    if (f3() == 0) {
      // A tie from the middle of its first note to the middle of its last.
      const int64_t f1 = f.number(1), f2 = f.number(2), f4 = f.number(4), f5 = f.number(5);
      // The texts are copied out before f is replaced, since the new LineFields drops the old
      // storage.
      const std::string from = f.text(6), to = f.text(7);
      const std::string track0 = f.text(0);
      f = LineFields(std::vector<std::string_view>{});
      f.setText(0, track0);
      f.setNumber(1, f1 + f2 / 2);
      // With field 1 at 960, field 2 at 480, field 4 at 960 and field 5 at 240, the tie starts at
      // 1200 and lasts 960 + 120 - 240 = 840.
      f.setNumber(2, f4 + f5 / 2 - f2 / 2);
      f.setNumber(3, 0);
      f.setNumber(4, 4);
      f.setText(5, from);
      f.setText(6, to);
      f.setNumber(7, 0);
    } else if (f.number(2) == 0 && f3() == 1) {
      const std::string track0 = f.text(0);
      const int64_t pos = f.number(1);
      f = LineFields(std::vector<std::string_view>{});
      f.setText(0, track0);
      f.setNumber(1, pos);
      f.setNumber(2, 0);
      f.setNumber(3, 0);
      f.setNumber(4, 3);
    }
    if (kind == kKindSanshin && noteLine()) {
      f.rewriteItems(widenSanshinItem);
    }
    if (kind == kKindTaishogoto && noteLine()) {
      f.rewriteItems(raiseTaishogotoItem);
    }
  }

  // These refer to the caller's objects, which must outlive the reader.
  const FileVersion& version_;
  Score& score_;
  const std::function<void(std::span<const std::string_view>)>& readEvent_;
  // Indices into score_.repeats of repeats still open, innermost last.
  std::vector<std::size_t> open_;
  // Lines examined by findClosingAfter so far, counted against kPairingSearchBudget.
  std::size_t searched_ = 0;
};

}  // namespace

void readScoreSection1x(std::vector<std::string> lines, std::size_t firstLine,
                        const FileVersion& version, Score& score,
                        const std::function<void(std::span<const std::string_view>)>& readEvent) {
  Score1xReader(version, score, readEvent).read(std::move(lines), firstLine);
}

}  // namespace kanata::legacy
