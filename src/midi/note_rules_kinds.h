#pragma once
// Private to the rule engine: one sub-note as a kind rule sees it, the helpers every rule uses to
// make notes, bends and program switches, and the rules of each instrument family.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/score.h"
#include "midi/note_rules.h"

namespace kanata::note_rules {

// The values a note hands to the pitch functions and to the instrument diagram.
struct NoteValues {
  int32_t a = 0;  // the NoteValue; −1 a rest
  int32_t b = 0;
  int32_t c = 0;
  int32_t fingering = 0;  // shakuhachi and shinobue
};
NoteValues noteValues(const NoteItem& item);

// A length as sound uses it: a negative one (a crafted file) sounds as none, so no note ends
// before it starts and no request falls before its event.
inline Tick soundingLength(const ScoreEvent& event) {
  return std::max<Tick>(event.len, 0);
}

// Whether an event continues the note before it rather than being struck: a shamisen slide
// (スリ, only with bends on), a koto sign 51..56 (presses, releases, a new stroke), a biwa
// vibrato or slide (ユリ, スリ). Decided by the event's first item.
bool isFollower(NotationKind kind, const ScoreEvent& event, const NoteRuleOptions& options);

struct SubNote {
  const Score& score;
  const Track& track;
  NoteRules::TrackState& state;
  const ScoreEvent& event;
  std::size_t eventIndex;
  const NoteItem& item;
  NoteValues values;
  int32_t index = 0;  // which sub-note of the group
  int32_t count = 1;  // sub-notes in the group, at least 1
  Tick len = 0;       // the group's length, never negative
  const NoteRuleOptions& options;
  std::vector<SoundRequest>& out;
  uint64_t& work;
  uint64_t workLimit = 0;

  // The MIDI note of values a, b, c on this track, or nullopt when they do not sound.
  std::optional<int32_t> midi(int32_t a, int32_t b, int32_t c) const;
  RuleTime start() const { return RuleTime::after(int64_t{len} * index, count); }
  // The sub-note's own length plus whole Ticks (the events a chain adds).
  RuleLength length(int64_t extraTicks = 0) const {
    return RuleLength::of(len + extraTicks * count, count);
  }
  // The time of an event of the same track, from this one's Tick.
  RuleTime timeOf(const ScoreEvent& later) const {
    return RuleTime::after(int64_t{later.pos} - event.pos);
  }

  // Returns the index of the note's request in out, for a chain to lengthen it later.
  std::size_t note(int32_t midiNote, RuleTime time, RuleLength length, int32_t a, int32_t b);
  void bend(RuleTime time, int64_t value);
  // A program switch at the sub-note's start.
  void program(int32_t program);
  // Back to the track's own program when a technique switched it.
  void switchBack();

  // Calls f(event) for each event that continues this note, in order: the next one starts where
  // the chain so far ends. Only the last sub-note of a group reaches that far, so only it
  // continues; the others keep their own time.
  template <typename F>
  void forEachFollower(F&& f);
};

template <typename F>
void SubNote::forEachFollower(F&& f) {
  if (index != count - 1) return;
  const auto& followers = state.followers;
  int64_t end = int64_t{event.pos} + len;
  std::size_t after = eventIndex;
  while (work < workLimit) {
    const auto it = std::lower_bound(
        followers.begin(), followers.end(), std::pair<int64_t, std::size_t>(end, after + 1),
        [](const std::pair<Tick, std::size_t>& a, const std::pair<int64_t, std::size_t>& b) {
          return a.first < b.first || (a.first == b.first && a.second < b.second);
        });
    if (it == followers.end() || it->first != end) return;
    const ScoreEvent& next = score.events[it->second];
    ++work;
    f(next);
    end += soundingLength(next);
    after = it->second;
  }
}

// A run across strings: c = |to − from| + 1 notes, note k on string from ± k toward to, each
// starting k / c of the sub-note's time in and lasting 1 / c of it. Only strings 1..lastString
// exist, so only those are looked at: a crafted start string far off costs nothing.
// noteAt(string) gives the note's MIDI note, A and B, or nullopt when it is silent; before the
// first note that sounds, beforeFirst() is called once.
struct RunNote {
  int32_t note = 0;
  int32_t a = 0;
  int32_t b = 0;
};
template <typename NoteAt, typename BeforeFirst>
void playRun(SubNote& s, int64_t from, int64_t to, int32_t lastString, NoteAt noteAt,
             BeforeFirst beforeFirst) {
  const bool up = to >= from;
  const int64_t notes = (up ? to - from : from - to) + 1;
  const int64_t first = std::max<int64_t>(0, up ? 1 - from : from - lastString);
  const int64_t last = std::min<int64_t>(notes - 1, up ? lastString - from : from - 1);
  bool sounded = false;
  for (int64_t k = first; k <= last; ++k) {
    const auto string = static_cast<int32_t>(up ? from + k : from - k);
    const std::optional<RunNote> run = noteAt(string);
    if (!run) continue;
    if (!sounded) beforeFirst();
    sounded = true;
    s.note(run->note, s.start().withPart({s.len, s.count}, k, notes),
           RuleLength::of(s.len, s.count, notes), run->a, run->b);
  }
}

// The rules by instrument family; each gets a sub-note that is not a rest.
void playPlain(SubNote& s);
void soundShamisen(SubNote& s);
void soundSanshin(SubNote& s);
void soundBiwa(SubNote& s);
void soundKoto(SubNote& s);
void soundWadaiko(SubNote& s);
void soundNarimono(SubNote& s);
void soundSho(SubNote& s);

}  // namespace kanata::note_rules
