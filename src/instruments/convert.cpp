#include "instruments/convert.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "instruments/catalogue.h"
#include "instruments/convert_group.h"
#include "instruments/convert_source.h"
#include "instruments/convert_targets.h"

namespace kanata {
namespace {

constexpr int32_t kShamisenRestString = 2;
constexpr int32_t kHandAfterRest = -1;

// A new event at the source event's time for the target track.
ScoreEvent eventLike(const ScoreEvent& source, int32_t targetTrack) {
  ScoreEvent out;
  out.track = targetTrack;
  out.pos = source.pos;
  out.len = source.len;
  out.count = source.count;
  out.type = EventType::Note;
  out.items.reserve(source.items.size());
  return out;
}

// The targets whose notes are one number over a fixed range; the others search for a place.
LeftOutReason unwrittenReason(NotationKind target) {
  const bool range = target == kKindShakuhachi || target == kKindShinobue ||
                     target == kKindTaishogoto || target == kKindWesternStaff;
  return range ? LeftOutReason::OutOfRange : LeftOutReason::NoPlayablePosition;
}

class Walk {
 public:
  Walk(const Score& score, int32_t sourceTrack, const ConversionTarget& target, int32_t pitchShift)
      : score_(score),
        source_(score.tracks[static_cast<std::size_t>(sourceTrack)]),
        sourceIndex_(sourceTrack),
        targetIndex_(target.index),
        target_(notationKind(target.track)),
        writable_(mayConvertTo(target.track.kind)),
        sourceTuning_(trackTuning(score, sourceTrack)),
        targetTuning_(target.tuning),
        pitchShift_(pitchShift) {}

  Conversion run() {
    const EventList& events = score_.events;
    // One event per note group at most: growing the list as it fills costs more than a count.
    result_.events.reserve(static_cast<std::size_t>(std::count_if(
        events.begin(), events.end(),
        [this](const ScoreEvent& e) { return e.track == sourceIndex_ && isNoteGroup(e.type); })));
    for (std::size_t i = 0; i < events.size(); ++i) {
      const ScoreEvent& e = events[i];
      if (e.track == sourceIndex_ && isNoteGroup(e.type)) take(e, i);
      // A chord is complete once the next event of the list lies elsewhere in time.
      const bool chordGoesOn = i + 1 < events.size() && events[i + 1].pos == lastGroupedPos_;
      if (!group_.empty() && !chordGoesOn) hand_ = group_.close(targetTuning_, result_.events);
    }
    if (!group_.empty()) hand_ = group_.close(targetTuning_, result_.events);
    return std::move(result_);
  }

 private:
  void take(const ScoreEvent& e, std::size_t index) {
    if (target_ == kKindShamisen) {
      std::optional<ShamisenEvent> converted = shamisenEvent(e);
      if (!converted) {
        leaveOut(e, index);
        return;
      }
      lastGroupedPos_ = e.pos;
      hand_ = converted->hand;
      group_.add(std::move(converted->member));
      return;
    }
    std::optional<ScoreEvent> converted = plainEvent(e);
    if (!converted) {
      leaveOut(e, index);
      return;
    }
    result_.events.push_back(std::move(*converted));
  }

  void leaveOut(const ScoreEvent& e, std::size_t index) {
    result_.leftOut = true;
    result_.leftOutNotes.push_back(whyLeftOut(e, index));
  }

  // The first sub-note of a left-out event that the target cannot write, and why. Whether a
  // shamisen string reaches a pitch does not depend on the hand or the chord, so none is needed.
  LeftOutNote whyLeftOut(const ScoreEvent& e, std::size_t index) const {
    for (std::size_t k = 0; k < e.items.size(); ++k) {
      const LeftOutNote here{index, static_cast<int32_t>(k), LeftOutReason::NoPitch};
      const std::optional<SourceNote> note = sourceNote(e.items[k]);
      if (!note) return here;
      if (note->rest) continue;
      const bool written =
          target_ == kKindShamisen
              ? chooseShamisenString(targetTuning_, note->pitch, 0, 0, {}).has_value()
              : convertNote(target_, targetTuning_, *note).has_value();
      if (!written || !writable_) return {index, here.subNote, unwrittenReason(target_)};
    }
    return {index, 0, LeftOutReason::NoPitch};
  }

  // Every target but the shamisen: each note on its own.
  std::optional<ScoreEvent> plainEvent(const ScoreEvent& e) const {
    if (!writable_ || e.items.empty()) return std::nullopt;
    ScoreEvent out = eventLike(e, targetIndex_);
    for (const NoteItem& item : e.items) {
      const std::optional<SourceNote> note = sourceNote(item);
      if (!note) return std::nullopt;
      if (note->rest) {
        out.items.push_back(restItem(target_, *note));
        continue;
      }
      std::optional<NoteItem> written = convertNote(target_, targetTuning_, *note);
      if (!written) return std::nullopt;
      out.items.push_back(std::move(*written));
    }
    return out;
  }

  // A shamisen event: the string of each note follows the hand and the chord so far. The hand
  // and the chord only learn of the event once all of its notes found a place.
  struct ShamisenEvent {
    GroupMember member;
    int32_t hand = 0;  // where its first note leaves the hand
  };
  std::optional<ShamisenEvent> shamisenEvent(const ScoreEvent& e) const {
    if (!writable_ || e.items.empty()) return std::nullopt;
    GroupMember member{eventLike(e, targetIndex_), {}, 0};
    int32_t hand = hand_;
    StringCounts counts = group_.counts();
    for (std::size_t k = 0; k < e.items.size(); ++k) {
      const std::optional<SourceNote> note = sourceNote(e.items[k]);
      if (!note) return std::nullopt;
      if (note->rest) {
        member.event.items.push_back(restItem(target_, *note));
        if (k == 0) {
          ++counts[kShamisenRestString - 1];
          hand = kHandAfterRest;
        }
        continue;
      }
      const std::optional<StringChoice> choice =
          chooseShamisenString(targetTuning_, note->pitch, sourceStringOf(*note), hand, counts);
      if (!choice) return std::nullopt;
      member.event.items.push_back(shamisenItem(*choice, *note));
      if (k == 0) {
        member.usable = choice->usable;
        member.pitch = note->pitch;
        ++counts[static_cast<std::size_t>(choice->string - 1)];
        hand = choice->position;
      }
    }
    return ShamisenEvent{std::move(member), hand};
  }

  // The source note with the chosen octave applied (pitches from the tables and a shift of a few
  // octaves stay far inside the integer range).
  std::optional<SourceNote> sourceNote(const NoteItem& item) const {
    std::optional<SourceNote> note = readSourceNote(source_, sourceTuning_, item);
    if (note && !note->rest) note->pitch += pitchShift_;
    return note;
  }

  const Score& score_;
  const Track& source_;
  int32_t sourceIndex_;
  int32_t targetIndex_;
  NotationKind target_;
  bool writable_;
  TuningEntry sourceTuning_;
  TuningEntry targetTuning_;
  int32_t pitchShift_;

  Conversion result_;
  ShamisenGroup group_;
  int32_t hand_ = 0;
  Tick lastGroupedPos_ = 0;
};

}  // namespace

Conversion convert(const Score& score, int32_t sourceTrack, int32_t targetTrack,
                   int32_t pitchShift) {
  if (!score.hasTrack(sourceTrack) || !score.hasTrack(targetTrack)) return {};
  const ConversionTarget target{score.tracks[static_cast<std::size_t>(targetTrack)],
                                trackTuning(score, targetTrack), targetTrack};
  return convert(score, sourceTrack, target, pitchShift);
}

Conversion convert(const Score& score, int32_t sourceTrack, const ConversionTarget& target,
                   int32_t pitchShift) {
  if (!score.hasTrack(sourceTrack)) return {};
  return Walk(score, sourceTrack, target, pitchShift).run();
}

}  // namespace kanata
