#pragma once
// The shakuhachi's note-by-note decisions apart from where they land: which cell stands for each
// item, which octave mark it carries, its dashes and its rhythm mark, with the state that runs
// through a whole track (the register last written, the Kinko beat marks, the Tozan beams, the
// run of repeated notes). The screen strip and the page column place the same decisions with
// their own geometry, so both read a track the same way.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/score.h"
#include "render/families/shakuhachi_fingering.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {

struct ShakuhachiCell {
  int column = 0;
  int row = 0;
  bool operator==(const ShakuhachiCell&) const = default;
};

// Cells of the mark sheet.
inline constexpr ShakuhachiCell kShortRestCell{1, 1};
inline constexpr ShakuhachiCell kRestCell{2, 1};  // "○"
inline constexpr ShakuhachiCell kKinkoTickCell{3, 1};
inline constexpr ShakuhachiCell kRepeatedNoteCell{1, 1};  // "ゝ" on pages

enum class ShakuhachiItemForm : uint8_t {
  Rest,   // a rest cell of the mark sheet
  Chart,  // five fingering circles, nothing else
  Glyph,  // a note name
  Blank,  // a note value below −1, or an item of another instrument: nothing in its place
};

// The dotted-length dashes beside a note, by the group's length.
enum class DottedDashes : uint8_t {
  None,
  One,   // lengths 3, 6, 7, 12, 14
  Two,   // lengths 7 and 14: a second, shorter dash
  Long,  // length 28: one dash three quarters further on
};

// Kinko rhythm marks of one item.
struct KinkoRhythm {
  int bars = 0;           // 0 to 3: the duration bar, a second bar, a short third bar
  int longTicks = 0;      // a diagonal run of ticks for a note longer than a quarter
  bool beatMark = false;  // the beat tick ...
  bool beatDot = false;   // ... with a dot before it
  int toggle = 0;         // the beat tick's height, 0 low or 1 high
  bool operator==(const KinkoRhythm&) const = default;
};

// Tozan rhythm line of one item.
enum class TozanLine : uint8_t {
  None,
  Quarter,      // one long line under a quarter
  Short,        // two lines (three for w = 1) under a note shorter than an eighth
  EighthAlone,  // a short line and a flag stroke
  EighthOpen,   // the first half of a beam (J = 1)
  EighthClose,  // the second half of a beam (J = 2)
};

struct ShakuhachiRhythm {
  bool drawn = false;  // charts, and rests in Tozan, have none
  int32_t width = 0;   // w: the length per item the marks are read from
  KinkoRhythm kinko;
  TozanLine tozan = TozanLine::None;
  bool operator==(const ShakuhachiRhythm&) const = default;
};

struct ShakuhachiItemMarks {
  int index = 0;  // within the group
  ShakuhachiItemForm form = ShakuhachiItemForm::Blank;
  ShakuhachiCell restCell;  // Rest: short-rest or "○" cell of the mark sheet
  int extraRests = 0;       // Rest: further "○", one per further quarter (Tozan single rests)
  int32_t fingering = 0;    // Chart: the five-digit code
  std::optional<ShakuhachiCell> noteCell;    // Glyph: none when the note is off the sheet
  std::optional<ShakuhachiCell> octaveMark;  // Glyph: where the register changes
  DottedDashes dots = DottedDashes::None;    // Glyph
  int prolongations = 0;  // Glyph: one "ー" per further quarter (Tozan single notes)
  // Glyph: the item written just before on this track was a glyph of the same note and variant
  // (pages write it as "ゝ" when ShakuhachiRepeat is on).
  bool repeatsPrevious = false;
  ShakuhachiRhythm rhythm;
  bool operator==(const ShakuhachiItemMarks&) const = default;
};

// One note group as the walk reads it. Item i lies along the band at
// pos × scale + itemOffset(i, scale), scale being the px per Tick of the surface.
struct ShakuhachiGroup {
  std::size_t index = 0;  // in score.events
  Tick pos = 0;
  Tick length = 0;
  int count = 0;         // items
  Tick effective = 0;    // E: a quarter for a single note longer than 15 Ticks, else the length
  bool stacked = false;  // the previous group of the track has the same position

  int64_t itemOffset(int item, int scale) const {
    return int64_t{scale} * (item + 1) * effective / (int64_t{count} + 1);
  }
  bool operator==(const ShakuhachiGroup&) const = default;
};

class ShakuhachiNoteWalk {
 public:
  // Reads the note groups of track (a track of score) with the school of its style;
  // fingeringCharts is the ShakuhachiFingering setting. score must outlive the walk.
  ShakuhachiNoteWalk(const Score& score, int track, bool fingeringCharts);

  ShakuhachiSchool school() const { return school_; }

  // Starts the note group at score.events[index]; groups come in list order, each read to its
  // end with nextItem before the next begins.
  ShakuhachiGroup beginGroup(std::size_t index);
  // The decisions for the current group's next item, in order.
  ShakuhachiItemMarks nextItem();
  // Reads the note group at score.events[index] as beginGroup and nextItem for all its items
  // would, for a group that is not drawn: only the state that later groups depend on moves on.
  void passGroup(std::size_t index);
  // Brings the state to where reading every note group of the track before score.events[end]
  // would have left it, without reading them all: each part of the state is settled by the
  // last groups that decide it. Reading goes on from the first group at or after end.
  void resumeAt(std::size_t end);

 private:
  enum class Reading : uint8_t { Foreign, Rest, Chart, Glyph, Blank };
  struct LastGlyph {
    int32_t note = 0;
    int32_t variant = 0;
  };

  void start(std::size_t index);
  Reading formOf(const ShakuhachiItem* item) const;
  void glyph(ShakuhachiItemMarks& marks, int32_t note, int32_t variant);
  void rest(ShakuhachiItemMarks& marks) const;
  // The steps of the running state, shared by reading and passing; each returns its decision.
  std::optional<ShakuhachiCell> registerStep(int32_t note, int32_t variant);
  void rhythmStep(bool rest, int index, ShakuhachiRhythm* out);
  KinkoRhythm kinkoStep(int index);
  TozanLine tozanStep();
  // The Tozan beam test for the group at index: the next event of this track from the group's
  // end starts right there, off a measure's first Tick, and is a note group (no rest) of the
  // same length.
  bool beamsWithNext(std::size_t index) const;
  bool isOwnGroup(const ScoreEvent& e) const;
  // The Kinko and Tozan parts of resumeAt.
  void resumeKinko(std::size_t end);
  void resumeTozan(std::size_t end);

  const EventList& events_;
  int track_;
  ShakuhachiSchool school_;
  bool fingeringCharts_;
  BeatSpans beats_;

  // The current group.
  const ScoreEvent* group_ = nullptr;
  ShakuhachiGroup info_;
  int32_t width_ = 0;
  int nextIndex_ = 0;

  // Running through the track.
  std::optional<Tick> previousGroup_;
  std::optional<int> octave_;
  std::optional<LastGlyph> lastGlyph_;
  Tick kinkoLastMark_ = 0;
  int kinkoToggle_ = 0;
  bool tozanPair_ = false;
};

}  // namespace kanata
