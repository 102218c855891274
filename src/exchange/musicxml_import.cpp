#include "exchange/musicxml_import.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/measure_map.h"
#include "core/string_table.h"
#include "core/text_input_rule.h"
#include "midi/smf_import_scan.h"

namespace kanata {

namespace {

constexpr int32_t kWindowNotes = 36;

Tick toTick(int64_t fine) {
  return static_cast<Tick>((fine + kFinePerTick / 2) / kFinePerTick);
}

bool groupable(int32_t actual) {
  return actual == 3 || actual == 5 || actual == 6;
}

class PlanBuilder {
 public:
  PlanBuilder(const MusicXmlPart& part, int32_t window, int32_t staffTrack,
              std::optional<int32_t> lyricsTrack, MusicXmlImportPlan& plan)
      : notes_(part.notes),
        lowest_(12 * window),
        track_(staffTrack),
        lyricsTrack_(lyricsTrack),
        plan_(plan) {}

  void run() {
    for (std::size_t i = 0; i < notes_.size();) {
      const MusicXmlNote& note = notes_[i];
      if (!note.firstVoice) {
        plan_.otherVoices = true;
        ++i;
        continue;
      }
      if (!note.chord && groupable(note.tupletActual)) {
        if (const std::size_t end = tupletEnd(i); end > i) {
          addTuplet(i, end);
          i = end;
          continue;
        }
      }
      addPlain(note);
      ++i;
    }
  }

 private:
  // One past the last note of a complete tuplet starting at first, or first when the notes
  // there do not make one note group.
  std::size_t tupletEnd(std::size_t first) const {
    const MusicXmlNote& lead = notes_[first];
    int32_t members = 0;
    std::size_t i = first;
    for (; i < notes_.size() && members < lead.tupletActual; ++i) {
      const MusicXmlNote& n = notes_[i];
      if (!n.firstVoice) return first;
      if (n.chord) continue;
      const bool same = n.tupletActual == lead.tupletActual &&
                        n.tupletNormal == lead.tupletNormal && n.duration == lead.duration &&
                        n.start == lead.start + lead.duration * members && !n.grace &&
                        !n.unpitched && !n.hidden && !n.tieStart && !n.tieStop;
      if (!same) return first;
      ++members;
    }
    const int64_t total = lead.duration * lead.tupletActual;
    if (members < lead.tupletActual || total <= 0 || total % kFinePerTick != 0) return first;
    return i;
  }

  void addTuplet(std::size_t first, std::size_t end) {
    const MusicXmlNote& lead = notes_[first];
    ScoreEvent group = eventAt(lead.start);
    group.len = static_cast<Tick>(lead.duration * lead.tupletActual / kFinePerTick);
    group.count = lead.tupletActual;
    for (std::size_t i = first; i < end; ++i) {
      const MusicXmlNote& n = notes_[i];
      if (n.chord) {
        addPlain(n);  // a chord inside a tuplet: its extra notes at the nearest Ticks
        continue;
      }
      int32_t pitch = -1;
      if (n.midi >= 0) {
        pitch = n.midi - lowest_;
        if (pitch < 0 || pitch >= kWindowNotes) {
          ++plan_.leftOut;
          pitch = -1;
        }
      }
      group.items.emplace_back(StaffItem{pitch});
      addLyric(n);
    }
    plan_.notes.push_back(std::move(group));
  }

  void addPlain(const MusicXmlNote& note) {
    if (note.grace || note.unpitched) {
      ++plan_.leftOut;
      return;
    }
    if (note.hidden) return;
    ScoreEvent event = eventAt(note.start);
    event.len = std::max(1, toTick(note.start + note.duration) - event.pos);
    int32_t pitch = -1;
    if (note.midi >= 0) {
      pitch = note.midi - lowest_;
      if (pitch < 0 || pitch >= kWindowNotes) {
        ++plan_.leftOut;
        return;
      }
      if (note.tieStop && continueTie(note, event)) return;
    }
    event.items.emplace_back(StaffItem{pitch});
    if (note.midi >= 0 && note.tieStart) openTies_[note.midi] = plan_.notes.size();
    plan_.notes.push_back(std::move(event));
    addLyric(note);
  }

  // Lengthens the open tied note of the same pitch that ends where this one starts.
  bool continueTie(const MusicXmlNote& note, const ScoreEvent& piece) {
    const auto open = openTies_.find(note.midi);
    if (open == openTies_.end()) return false;
    ScoreEvent& tied = plan_.notes[open->second];
    if (tied.pos + tied.len != piece.pos) return false;
    tied.len += piece.len;
    if (!note.tieStart) openTies_.erase(open);
    return true;
  }

  void addLyric(const MusicXmlNote& note) {
    if (!lyricsTrack_ || note.lyric.empty() || note.chord) return;
    ImportedText cleaned = cleanImportedText(note.lyric, TextInputField::SingleLine);
    plan_.replaced += cleaned.replaced;
    std::string text = std::move(cleaned.text);
    if (text.empty()) return;
    ScoreEvent syllable;
    syllable.track = *lyricsTrack_;
    syllable.pos = toTick(note.start);
    syllable.type = EventType::Text;
    syllable.lyric = std::move(text);
    plan_.lyrics.push_back(std::move(syllable));
  }

  ScoreEvent eventAt(int64_t start) const {
    ScoreEvent event;
    event.track = track_;
    event.pos = toTick(start);
    return event;
  }

  const std::vector<MusicXmlNote>& notes_;
  int32_t lowest_;
  int32_t track_;
  std::optional<int32_t> lyricsTrack_;
  MusicXmlImportPlan& plan_;
  std::map<int32_t, std::size_t> openTies_;  // MIDI note → its tied note in the plan
};

// An entry at the same place as an existing one replaces it; others go in at their place.
template <typename Entry, typename Key>
void placeEntry(std::vector<Entry>& list, Entry entry, Key key) {
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const Entry& e) { return key(e) >= key(entry); });
  if (at != list.end() && key(*at) == key(entry)) {
    *at = std::move(entry);
  } else {
    list.insert(at, std::move(entry));
  }
}

}  // namespace

MusicXmlImportPlan planMusicXmlImport(const MusicXmlScore& score, int32_t part, int32_t window,
                                      int32_t staffTrack, std::optional<int32_t> lyricsTrack) {
  MusicXmlImportPlan plan;
  if (part < 0 || static_cast<std::size_t>(part) >= score.parts.size()) return plan;
  PlanBuilder(score.parts[static_cast<std::size_t>(part)], window, staffTrack, lyricsTrack, plan)
      .run();
  plan.beats = score.beats;
  for (const MusicXmlTempo& tempo : score.tempos) {
    plan.tempos.push_back(TempoEntry{.pos = toTick(tempo.start), .tempo1 = tempo.tempo});
  }
  for (const MusicXmlRepeat& repeat : score.repeats) {
    const Tick pos = toTick(repeat.start);
    const Tick span = toTick(repeat.end) - pos;
    if (span > 0) plan.repeats.push_back(RepeatEntry{pos, span, repeat.count});
  }
  plan.leftOut += score.leftOutMarks;
  return plan;
}

Result<MusicXmlImportReport> importMusicXmlPart(CkanataDoc& doc, const MusicXmlScore& score,
                                                const MusicXmlPartChoice& choice, int32_t window,
                                                bool withLyrics) {
  const std::size_t adding = withLyrics ? 2 : 1;
  if (doc.trackCount() + adding > kMaxTracks) {
    return Failure{kStrTrackLimit, "the score has no room for the imported tracks"};
  }
  if (window < 0 || window >= kMidiWindowCount) {
    return Failure{0, "octave window " + std::to_string(window) + " is not 0 to 7"};
  }
  if (choice.part < 0 || static_cast<std::size_t>(choice.part) >= score.parts.size()) {
    return Failure{0, "the score has no part " + std::to_string(choice.part + 1)};
  }
  const auto staffTrack = static_cast<int32_t>(doc.trackCount());
  const std::optional<int32_t> lyricsTrack =
      withLyrics ? std::optional<int32_t>(staffTrack + 1) : std::nullopt;
  MusicXmlImportPlan plan = planMusicXmlImport(score, choice.part, window, staffTrack, lyricsTrack);

  doc.insertTrack(doc.trackCount(), Track{.kind = kKindWesternStaff, .sound = 1}, choice.name);
  if (withLyrics) {
    doc.insertTrack(doc.trackCount(), Track{.kind = kKindLyrics, .sound = 0},
                    choice.name + std::string(kLyricsTrackSuffix));
  }
  for (ScoreEvent& event : plan.notes)
    doc.queueInsertion(std::move(event));
  for (ScoreEvent& event : plan.lyrics)
    doc.queueInsertion(std::move(event));
  doc.commit();
  // The signatures, tempo marks and repeats belong to the notes' undo step.
  Score& edited = doc.scoreForEdit();
  for (const BeatEntry& beat : plan.beats)
    placeEntry(edited.beats, beat, [](const BeatEntry& b) { return b.measure; });
  for (TempoEntry& tempo : plan.tempos)
    placeEntry(edited.tempos, std::move(tempo), [](const TempoEntry& t) { return t.pos; });
  for (RepeatEntry& repeat : plan.repeats)
    placeEntry(edited.repeats, std::move(repeat), [](const RepeatEntry& r) { return r.pos; });
  doc.scoreEdited(false, true);
  doc.selectTrack(staffTrack);
  return MusicXmlImportReport{plan.leftOut, plan.otherVoices, plan.replaced + choice.nameReplaced};
}

std::string musicXmlImportMessage(const MusicXmlImportReport& report) {
  std::string message;
  if (report.leftOut > 0) {
    std::string text(appString(kStrImportLeftOut));
    if (const std::size_t at = text.find("%d"); at != std::string::npos) {
      text.replace(at, 2, std::to_string(report.leftOut));
    }
    message = text;
  }
  if (report.otherVoices) {
    if (!message.empty()) message += '\n';
    message += appString(kStrImportFirstVoice);
  }
  if (const std::string replaced = importReplacedMessage(report.replaced); !replaced.empty()) {
    if (!message.empty()) message += '\n';
    message += replaced;
  }
  return message;
}

}  // namespace kanata
