#include "render/families/shakuhachi_note_walk.h"

#include <algorithm>
#include <variant>

#include "core/timeline.h"

namespace kanata {
namespace {

// Written forms whose own row is blank in the sheet and that are written like variant 0.
struct SameAsFirstForm {
  int32_t note;
  int32_t variant;
};
constexpr SameAsFirstForm kKinkoFirstForms[] = {{15, 1}, {25, 1}};
constexpr SameAsFirstForm kTozanFirstForms[] = {{18, 1}, {26, 2}, {27, 1}};

int32_t normalisedVariant(int32_t note, int32_t variant, ShakuhachiSchool school) {
  const std::span<const SameAsFirstForm> forms =
      school == ShakuhachiSchool::Tozan ? std::span<const SameAsFirstForm>(kTozanFirstForms)
                                        : std::span<const SameAsFirstForm>(kKinkoFirstForms);
  for (const SameAsFirstForm& form : forms) {
    if (form.note == note && form.variant == variant) return 0;
  }
  return variant;
}

// 0 乙 (or 呂), 1 甲, 2 大甲.
int octaveClass(int32_t note, int32_t variant) {
  switch (variant) {
    case 0:
      return note <= 14 ? 0 : note <= 28 ? 1 : 2;
    case 1:
      if (note <= 13 || note == 15) return 0;
      return note <= 28 ? 1 : 2;
    case 2:
      return 1;
    default:
      return 0;
  }
}

DottedDashes dottedDashes(Tick length) {
  switch (length) {
    case 3:
    case 6:
    case 12:
      return DottedDashes::One;
    case 7:
    case 14:
      return DottedDashes::Two;
    case 28:
      return DottedDashes::Long;
    default:
      return DottedDashes::None;
  }
}

// One per further quarter of a single note or rest held longer than a quarter.
int furtherQuarters(Tick length) {
  return static_cast<int>(std::max<int64_t>(0, (int64_t{length} - 8) / 8));
}

// w: the per-item length the rhythm marks of a group are read from.
int32_t widthOf(const ScoreEvent& group) {
  const auto count = static_cast<int32_t>(group.items.size());
  return count > 2 ? group.len / (count - 1) : group.len;
}

bool isRestGroup(const ScoreEvent& group) {
  return std::all_of(group.items.begin(), group.items.end(), [](const NoteItem& item) {
    const auto* shakuhachi = std::get_if<ShakuhachiItem>(&item);
    return shakuhachi != nullptr && shakuhachi->note == -1;
  });
}

}  // namespace

ShakuhachiNoteWalk::ShakuhachiNoteWalk(const Score& score, int track, bool fingeringCharts)
    : events_(score.events),
      track_(track),
      school_(shakuhachiSchool(score.tracks.at(static_cast<std::size_t>(track)))),
      fingeringCharts_(fingeringCharts),
      beats_(score.beats, drawExtent(score)) {}

ShakuhachiGroup ShakuhachiNoteWalk::beginGroup(std::size_t index) {
  start(index);
  return info_;
}

void ShakuhachiNoteWalk::start(std::size_t index) {
  group_ = &events_[index];
  const int count = static_cast<int>(group_->items.size());
  const Tick length = group_->len;
  const Tick pos = group_->pos;
  info_.index = index;
  info_.pos = pos;
  info_.length = length;
  info_.count = count;
  info_.effective = length > 15 && count == 1 ? kTicksPerQuarter : length;
  info_.stacked = previousGroup_ == pos;
  previousGroup_ = pos;
  width_ = widthOf(*group_);
  nextIndex_ = 0;
}

void ShakuhachiNoteWalk::passGroup(std::size_t index) {
  start(index);
  for (const NoteItem& any : group_->items) {
    const auto* item = std::get_if<ShakuhachiItem>(&any);
    switch (formOf(item)) {
      case Reading::Foreign:
      case Reading::Chart:
        lastGlyph_.reset();
        break;
      case Reading::Rest:
        lastGlyph_.reset();
        rhythmStep(true, nextIndex_, nullptr);
        break;
      case Reading::Blank:
        lastGlyph_.reset();
        rhythmStep(false, nextIndex_, nullptr);
        break;
      case Reading::Glyph: {
        const int32_t v = normalisedVariant(item->note, item->variant, school_);
        registerStep(item->note, v);
        lastGlyph_ = LastGlyph{item->note, v};
        rhythmStep(false, nextIndex_, nullptr);
        break;
      }
    }
    ++nextIndex_;
  }
}

ShakuhachiNoteWalk::Reading ShakuhachiNoteWalk::formOf(const ShakuhachiItem* item) const {
  // An item of another instrument's layout has no shakuhachi reading at all.
  if (item == nullptr) return Reading::Foreign;
  if (item->note == -1) return Reading::Rest;
  if (item->note < 0) return Reading::Blank;
  // A fingering the note is played with anyway reads as the note; a changed hole, as a chart.
  const bool ownChart =
      item->fingering == 0 ||
      item->fingering == shakuhachiFingeringCode(item->note, item->variant, school_);
  return fingeringCharts_ || !ownChart ? Reading::Chart : Reading::Glyph;
}

ShakuhachiItemMarks ShakuhachiNoteWalk::nextItem() {
  ShakuhachiItemMarks marks;
  marks.index = nextIndex_;
  // Asked past the group's items there is nothing to read.
  if (group_ == nullptr || static_cast<std::size_t>(nextIndex_) >= group_->items.size()) {
    return marks;
  }
  const NoteItem& any = group_->items[static_cast<std::size_t>(nextIndex_++)];
  const auto* item = std::get_if<ShakuhachiItem>(&any);
  switch (formOf(item)) {
    case Reading::Foreign:
      lastGlyph_.reset();
      break;
    case Reading::Rest:
      marks.form = ShakuhachiItemForm::Rest;
      rest(marks);
      lastGlyph_.reset();
      rhythmStep(true, marks.index, &marks.rhythm);
      break;
    case Reading::Chart:
      marks.form = ShakuhachiItemForm::Chart;
      marks.fingering = item->fingering != 0
                            ? item->fingering
                            : shakuhachiFingeringCode(item->note, item->variant, school_);
      lastGlyph_.reset();
      break;
    case Reading::Glyph:
      marks.form = ShakuhachiItemForm::Glyph;
      glyph(marks, item->note, item->variant);
      rhythmStep(false, marks.index, &marks.rhythm);
      break;
    case Reading::Blank:
      lastGlyph_.reset();
      rhythmStep(false, marks.index, &marks.rhythm);
      break;
  }
  return marks;
}

void ShakuhachiNoteWalk::rest(ShakuhachiItemMarks& marks) const {
  const bool tozan = school_ == ShakuhachiSchool::Tozan;
  marks.restCell = tozan && info_.length < 8 ? kShortRestCell : kRestCell;
  if (tozan && info_.count == 1) marks.extraRests = furtherQuarters(info_.length);
}

void ShakuhachiNoteWalk::glyph(ShakuhachiItemMarks& marks, int32_t note, int32_t variant) {
  const int32_t v = normalisedVariant(note, variant, school_);
  const int school = static_cast<int>(school_);
  if (note <= 31 && v >= 0 && v <= 2) marks.noteCell = ShakuhachiCell{note, v + 3 * school};
  marks.octaveMark = registerStep(note, v);
  marks.repeatsPrevious = lastGlyph_ && lastGlyph_->note == note && lastGlyph_->variant == v;
  lastGlyph_ = LastGlyph{note, v};
  marks.dots = dottedDashes(info_.length);
  if (school_ == ShakuhachiSchool::Tozan && info_.count == 1) {
    marks.prolongations = furtherQuarters(info_.length);
  }
}

std::optional<ShakuhachiCell> ShakuhachiNoteWalk::registerStep(int32_t note, int32_t variant) {
  const int octave = octaveClass(note, variant);
  if (octave_ == octave) return std::nullopt;
  octave_ = octave;
  if (octave == 0 && school_ == ShakuhachiSchool::Kinko) return ShakuhachiCell{0, 1};
  return ShakuhachiCell{octave, 0};
}

void ShakuhachiNoteWalk::rhythmStep(bool rest, int index, ShakuhachiRhythm* out) {
  if (school_ == ShakuhachiSchool::Kinko) {
    const KinkoRhythm kinko = kinkoStep(index);
    if (out != nullptr) *out = {.drawn = true, .width = width_, .kinko = kinko};
  } else if (!rest) {
    const TozanLine tozan = tozanStep();
    if (out != nullptr) *out = {.drawn = true, .width = width_, .kinko = {}, .tozan = tozan};
  } else if (out != nullptr) {
    out->width = width_;
  }
}

KinkoRhythm ShakuhachiNoteWalk::kinkoStep(int index) {
  KinkoRhythm kinko;
  const int32_t w = width_;
  if (w >= 1 && w <= 7) kinko.bars = w <= 3 ? (w == 1 ? 3 : 2) : 1;
  if (w > 8) {
    kinko.longTicks = w <= 24 ? 2 : w / 8;
    kinkoLastMark_ = info_.pos;
    kinkoToggle_ = 0;
    return kinko;
  }
  // A beat tick falls on notes a multiple of a half beat from the last tick; in a tuplet only
  // one item carries it.
  const int64_t d = int64_t{kinkoLastMark_} - info_.pos;
  const bool carrier = info_.count == 1 || index == (info_.count + 1) / 2;
  if (d % 4 != 0 || !carrier) return kinko;
  if (d % 8 == 0) {
    kinko.beatDot = kinkoToggle_ == 1;
  } else {
    kinkoToggle_ ^= 1;
  }
  kinko.beatMark = true;
  kinko.toggle = kinkoToggle_;
  kinkoLastMark_ = info_.pos;
  return kinko;
}

TozanLine ShakuhachiNoteWalk::tozanStep() {
  const int32_t w = width_;
  if (w == 8 && info_.count == 1) return TozanLine::Quarter;
  if (w < 4) {
    tozanPair_ = false;
    return TozanLine::Short;
  }
  if (w > 7) return TozanLine::None;
  if (info_.count >= 2) {
    tozanPair_ = true;
    return TozanLine::EighthOpen;
  }
  if (tozanPair_) {
    tozanPair_ = false;
    return TozanLine::EighthClose;
  }
  tozanPair_ = beamsWithNext(info_.index);
  return tozanPair_ ? TozanLine::EighthOpen : TozanLine::EighthAlone;
}

bool ShakuhachiNoteWalk::isOwnGroup(const ScoreEvent& e) const {
  return e.track == track_ && isNoteGroup(e.type);
}

bool ShakuhachiNoteWalk::beamsWithNext(std::size_t index) const {
  const ScoreEvent& group = events_[index];
  const int64_t end = int64_t{group.pos} + group.len;
  // The list is ordered by position, so the search ends at the first event past the group's
  // end: it only ever passes the few events that start within the group.
  for (std::size_t j = index + 1; j < events_.size(); ++j) {
    const ScoreEvent& next = events_[j];
    if (next.pos > end) return false;
    if (next.track != track_ || next.pos < end) continue;
    // Whatever of this track stands right at the end decides: a breath mark, comment or tie
    // there breaks the beam, and so does a rest (an eighth before a rest keeps its flag).
    return isOwnGroup(next) && next.len == group.len && !isRestGroup(next) &&
           !beats_.isMeasureStart(static_cast<Tick>(end));
  }
  return false;
}

void ShakuhachiNoteWalk::resumeAt(std::size_t end) {
  end = std::min(end, events_.size());
  group_ = nullptr;
  nextIndex_ = 0;
  previousGroup_.reset();
  lastGlyph_.reset();
  octave_.reset();
  bool lastItemSeen = false;
  // The last group settles the stacking and the repeated-note run, the last glyph the register.
  for (std::size_t i = end; i > 0 && !(lastItemSeen && (octave_ || fingeringCharts_)); --i) {
    const ScoreEvent& e = events_[i - 1];
    if (!isOwnGroup(e)) continue;
    if (!previousGroup_) previousGroup_ = e.pos;
    for (auto item = e.items.rbegin(); item != e.items.rend(); ++item) {
      const auto* shakuhachi = std::get_if<ShakuhachiItem>(&*item);
      const bool glyph = formOf(shakuhachi) == Reading::Glyph;
      const int32_t v =
          glyph ? normalisedVariant(shakuhachi->note, shakuhachi->variant, school_) : 0;
      if (!lastItemSeen && glyph) lastGlyph_ = LastGlyph{shakuhachi->note, v};
      lastItemSeen = true;
      if (glyph && !octave_) {
        octave_ = octaveClass(shakuhachi->note, v);
        break;
      }
    }
  }
  if (school_ == ShakuhachiSchool::Kinko) {
    resumeKinko(end);
  } else {
    resumeTozan(end);
  }
}

void ShakuhachiNoteWalk::resumeKinko(std::size_t end) {
  // Items that carry Kinko marks: rests, glyphs and blanks.
  auto marked = [this](const NoteItem& item) {
    const Reading reading = formOf(std::get_if<ShakuhachiItem>(&item));
    return reading == Reading::Rest || reading == Reading::Glyph || reading == Reading::Blank;
  };
  // The last long note resets the marks: the last tick at its position, the toggle low. With
  // none, the state is the initial one, which is the same as a reset at Tick 0.
  std::size_t from = 0;
  Tick reset = 0;
  for (std::size_t i = end; i > 0; --i) {
    const ScoreEvent& e = events_[i - 1];
    if (isOwnGroup(e) && widthOf(e) > 8 && std::any_of(e.items.begin(), e.items.end(), marked)) {
      from = i;
      reset = e.pos;
      break;
    }
  }
  kinkoLastMark_ = reset;
  kinkoToggle_ = 0;
  // Every later tick lies a multiple of 4 Ticks from the one before, so from the reset on a
  // beat item carries a tick exactly when it lies a multiple of 4 Ticks from the reset; and the
  // toggle flips once for every odd half beat between ticks, which adds up to the parity of
  // the half beats from the reset to the last tick.
  for (std::size_t i = end; i > from; --i) {
    const ScoreEvent& e = events_[i - 1];
    if (!isOwnGroup(e) || widthOf(e) > 8) continue;
    const auto count = static_cast<int>(e.items.size());
    const int carrier = count == 1 ? 0 : (count + 1) / 2;
    if (carrier >= count || !marked(e.items[static_cast<std::size_t>(carrier)])) continue;
    const int64_t distance = int64_t{e.pos} - reset;
    if (distance % 4 != 0) continue;
    kinkoLastMark_ = e.pos;
    kinkoToggle_ = static_cast<int>((distance / 4) & 1);
    break;
  }
}

void ShakuhachiNoteWalk::resumeTozan(std::size_t end) {
  // The flag is settled by the last eighth-like or shorter note unless that note opened a
  // beam, which flips whatever the note before it left; so count the beam openers back to the
  // first note that settles it (or the start, where it is clear).
  bool settled = false;
  int flips = 0;
  for (std::size_t i = end; i > 0 && !settled; --i) {
    const ScoreEvent& e = events_[i - 1];
    if (!isOwnGroup(e)) continue;
    const int32_t w = widthOf(e);
    if (w > 7) continue;
    const bool touches = std::any_of(e.items.begin(), e.items.end(), [this](const NoteItem& item) {
      const Reading reading = formOf(std::get_if<ShakuhachiItem>(&item));
      return reading == Reading::Glyph || reading == Reading::Blank;
    });
    if (!touches) continue;
    if (w < 4) {
      tozanPair_ = false;
      settled = true;
    } else if (e.items.size() >= 2) {
      tozanPair_ = true;
      settled = true;
    } else if (!beamsWithNext(i - 1)) {
      tozanPair_ = false;
      settled = true;
    } else {
      ++flips;
    }
  }
  if (!settled) tozanPair_ = false;
  if (flips % 2 == 1) tozanPair_ = !tozanPair_;
}

}  // namespace kanata
