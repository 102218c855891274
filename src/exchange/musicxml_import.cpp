/*
 * Turns one part of a parsed MusicXML score into staff events and lyric text events, then adds
 * them as new tracks. planMusicXmlImport runs a PlanBuilder over one voice of the part, gathering
 * events and a report of what was left out or changed, and copies signatures, tempos and repeats
 * converted to Ticks. importMusicXmlPart checks limits, adds the tracks, queues and commits the
 * events, then merges the lists into the edited score before scoreEdited. musicXmlImportMessages
 * turns the report into one line per nonzero count.
 */
#include "exchange/musicxml_import.h"

#include <algorithm>
#include <cstdlib>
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
  // Rounds fine units to the nearest Tick, half a Tick rounding up for non-negative input.
  return static_cast<Tick>((fine + kFinePerTick / 2) / kFinePerTick);
}

bool groupable(int32_t actual) {
  // Only tuplets of 3, 5 or 6 become note groups; others import note by note.
  return actual == 3 || actual == 5 || actual == 6;
}

bool onTicks(int64_t fine) {
  return fine % kFinePerTick == 0;
}

class PlanBuilder {
 public:
  // lowest_ is the window's first MIDI note, 12 notes per window step; report_ refers to
  // plan.report.
  PlanBuilder(const MusicXmlPart& part, int32_t voice, int32_t window, int32_t staffTrack,
              std::optional<int32_t> lyricsTrack, MusicXmlImportPlan& plan)
      : notes_(part.notes),
        voice_(voice),
        lowest_(12 * window),
        track_(staffTrack),
        lyricsTrack_(lyricsTrack),
        plan_(plan),
        report_(plan.report) {}

  // Whether any note took a staff pitch, so that the window's move applies to something.
  bool placedPitch() const { return placedPitch_; }

  // Walks the notes in file order, skipping other voices but flagging them. A non-chord note of a
  // groupable tuplet starts a group when tupletEnd finds a complete one; every other note is added
  // alone.
  void run() {
    report_.voice = voice_;
    for (std::size_t i = 0; i < notes_.size();) {
      const MusicXmlNote& note = notes_[i];
      if (note.voice != voice_) {
        report_.otherVoices = true;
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
    // Chord notes are passed over without counting, so they stay inside the range addTuplet walks.
    for (; i < notes_.size() && members < lead.tupletActual; ++i) {
      const MusicXmlNote& n = notes_[i];
      if (n.voice != voice_) return first;
      if (n.chord) continue;
      // Each member must match the lead's ratio and duration and start exactly members durations
      // after it. Example: lead at 0 with duration 80, so the third member must start at 160.
      const bool same = n.tupletActual == lead.tupletActual &&
                        n.tupletNormal == lead.tupletNormal && n.duration == lead.duration &&
                        n.start == lead.start + lead.duration * members && !n.grace &&
                        !n.unpitched && !n.beyondMidi && !n.hidden && !n.tieStart && !n.tieStop;
      if (!same) return first;
      ++members;
    }
    const int64_t total = lead.duration * lead.tupletActual;
    // The group's whole length and its start must fall on whole Ticks to make one event.
    if (members < lead.tupletActual || total <= 0 || !onTicks(total) || !onTicks(lead.start)) {
      return first;
    }
    return i;
  }

  void addTuplet(std::size_t first, std::size_t end) {
    const MusicXmlNote& lead = notes_[first];
    ScoreEvent group = eventAt(lead.start);
    // Exact division, as tupletEnd checked that the total is on Ticks.
    group.len = static_cast<Tick>(lead.duration * lead.tupletActual / kFinePerTick);
    group.count = lead.tupletActual;
    for (std::size_t i = first; i < end; ++i) {
      const MusicXmlNote& n = notes_[i];
      if (n.chord) {
        addPlain(n);  // a chord inside a tuplet: its extra notes at the nearest Ticks
        continue;
      }
      // A rest member, or a pitch outside the window, gives item −1, so the group keeps its count.
      group.items.emplace_back(StaffItem{n.midi >= 0 ? staffPitch(n).value_or(-1) : -1});
      addLyric(n);
    }
    plan_.notes.push_back(std::move(group));
  }

  // The note's staff pitch in the window; none (counted) outside it.
  std::optional<int32_t> staffPitch(const MusicXmlNote& note) {
    // Example: window 3 makes lowest_ 36, so MIDI 60 gives staff pitch 24 and MIDI 72 gives 36,
    // outside.
    const int32_t pitch = note.midi - lowest_;
    if (pitch < 0 || pitch >= kWindowNotes) {
      ++report_.outsideWindow;
      return std::nullopt;
    }
    if (note.microtone) ++report_.microtones;
    placedPitch_ = true;
    return pitch;
  }

  void addPlain(const MusicXmlNote& note) {
    // Grace, unpitched and beyond-MIDI notes are only counted, with no lyric and no event.
    int32_t* leftOut = note.grace        ? &report_.graceNotes
                       : note.unpitched  ? &report_.unpitched
                       : note.beyondMidi ? &report_.outsideWindow
                                         : nullptr;
    if (leftOut != nullptr) {
      ++*leftOut;
      return;
    }
    addLyric(note);
    // A hidden note still gives its lyric but adds no event.
    if (note.hidden) return;
    if (!onTicks(note.start) || !onTicks(note.start + note.duration)) ++report_.roundedTimes;
    ScoreEvent event = eventAt(note.start);
    // At least one Tick long, so a note shorter than half a Tick still shows.
    event.len = std::max(1, toTick(note.start + note.duration) - event.pos);
    int32_t pitch = -1;
    if (note.midi >= 0) {
      const std::optional<int32_t> placed = staffPitch(note);
      // A pitch outside the window drops the note; staffPitch has counted it.
      if (!placed) return;
      pitch = *placed;
      // A tie stop joins the earlier piece when continueTie finds one ending here; otherwise it
      // becomes its own note.
      if (note.tieStop && continueTie(note, event)) return;
    }
    event.items.emplace_back(StaffItem{pitch});
    // Records the index the event is about to take, so a later tie stop can lengthen it.
    if (note.midi >= 0 && note.tieStart) openTies_[note.midi] = plan_.notes.size();
    plan_.notes.push_back(std::move(event));
  }

  // Lengthens the open tied note of the same pitch that ends where this one starts.
  bool continueTie(const MusicXmlNote& note, const ScoreEvent& piece) {
    // Only an open tie of the same MIDI note ending exactly at this piece's Tick is lengthened; a
    // piece that also starts a tie keeps it open for the next.
    const auto open = openTies_.find(note.midi);
    if (open == openTies_.end()) return false;
    ScoreEvent& tied = plan_.notes[open->second];
    if (tied.pos + tied.len != piece.pos) return false;
    tied.len += piece.len;
    if (!note.tieStart) openTies_.erase(open);
    return true;
  }

  void addLyric(const MusicXmlNote& note) {
    // Lyrics come only from non-chord notes and only when a lyrics track is wanted; text left
    // empty by cleaning adds nothing.
    if (!lyricsTrack_ || note.lyric.empty() || note.chord) return;
    ImportedText cleaned = cleanImportedText(note.lyric, TextInputField::SingleLine);
    report_.replaced += cleaned.replaced;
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
  int32_t voice_;
  int32_t lowest_;
  int32_t track_;
  std::optional<int32_t> lyricsTrack_;
  MusicXmlImportPlan& plan_;
  MusicXmlImportReport& report_;
  std::map<int32_t, std::size_t> openTies_;  // MIDI note → its tied note in the plan
  bool placedPitch_ = false;
};

// An entry at the same place as an existing one replaces it; others go in at their place.
template <typename Entry, typename Key>
void placeEntry(std::vector<Entry>& list, Entry entry, Key key) {
  // Needs the list sorted by key: the first entry at or after the key is replaced when equal, and
  // is the insertion point otherwise.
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
                                      int32_t staffTrack, std::optional<int32_t> lyricsTrack,
                                      int32_t voice) {
  MusicXmlImportPlan plan;
  // A part out of range gives an empty plan.
  if (part < 0 || static_cast<std::size_t>(part) >= score.parts.size()) return plan;
  PlanBuilder builder(score.parts[static_cast<std::size_t>(part)], voice, window, staffTrack,
                      lyricsTrack, plan);
  builder.run();
  // The octave shift is reported only when some pitch was placed.
  if (builder.placedPitch()) plan.report.octaveShift = kStaffExactWindow - window;
  plan.beats = score.beats;
  for (const MusicXmlTempo& tempo : score.tempos) {
    plan.tempos.push_back(TempoEntry{.pos = toTick(tempo.start), .tempo1 = tempo.tempo});
  }
  for (const MusicXmlRepeat& repeat : score.repeats) {
    const Tick pos = toTick(repeat.start);
    const Tick span = toTick(repeat.end) - pos;
    // Repeats spanning no Ticks after rounding are dropped.
    if (span > 0) plan.repeats.push_back(RepeatEntry{pos, span, repeat.count});
  }
  plan.report.roundedTempos = score.roundedTempos;
  plan.report.leftOutSignatures = score.leftOutSignatures;
  plan.report.leftOutEndings = score.leftOutEndings;
  for (const MusicXmlCompositeSignature& composite : score.composites) {
    // Each composite signature is listed once, in first-seen order.
    if (std::find(plan.report.composites.begin(), plan.report.composites.end(), composite) ==
        plan.report.composites.end()) {
      plan.report.composites.push_back(composite);
    }
  }
  return plan;
}

namespace {

// The file's title and author go into a score that has none; returns the characters replaced.
int32_t takeSongInfo(CkanataDoc& doc, const MusicXmlScore& score) {
  SongInfo info = doc.score().info;
  int32_t replaced = 0;
  const auto take = [&](std::string& field, const std::string& text) {
    if (!field.empty() || text.empty()) return;
    ImportedText cleaned = cleanImportedText(text, TextInputField::SingleLine);
    field = std::move(cleaned.text);
    replaced += cleaned.replaced;
  };
  take(info.title, score.title);
  take(info.author, score.author);
  if (!(info == doc.score().info)) doc.setSongInfo(std::move(info));
  return replaced;
}

}  // namespace

Result<MusicXmlImportReport> importMusicXmlPart(CkanataDoc& doc, const MusicXmlScore& score,
                                                const MusicXmlPartChoice& choice, int32_t window,
                                                bool withLyrics) {
  // The staff track, plus a lyrics track when asked for, must fit within kMaxTracks.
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
  // The new tracks go at the end, so their indexes are the current count and the next.
  const auto staffTrack = static_cast<int32_t>(doc.trackCount());
  const std::optional<int32_t> lyricsTrack =
      withLyrics ? std::optional<int32_t>(staffTrack + 1) : std::nullopt;
  // The plan is built before the tracks exist, using the indexes they will take.
  MusicXmlImportPlan plan =
      planMusicXmlImport(score, choice.part, window, staffTrack, lyricsTrack, choice.voice);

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
  // The signatures, tempo marks, repeats and song information belong to the notes' undo step.
  Score& edited = doc.scoreForEdit();
  for (const BeatEntry& beat : plan.beats)
    placeEntry(edited.beats, beat, [](const BeatEntry& b) { return b.measure; });
  for (TempoEntry& tempo : plan.tempos)
    placeEntry(edited.tempos, std::move(tempo), [](const TempoEntry& t) { return t.pos; });
  for (RepeatEntry& repeat : plan.repeats)
    placeEntry(edited.repeats, std::move(repeat), [](const RepeatEntry& r) { return r.pos; });
  doc.scoreEdited(false, true);
  // Song information fills only empty fields; its replaced characters join the report's count.
  plan.report.replaced += choice.nameReplaced + takeSongInfo(doc, score);
  doc.selectTrack(staffTrack);
  return std::move(plan.report);
}

namespace {

// Ties a report count, through a member pointer, to the message that reports it.
struct CountMessage {
  int32_t MusicXmlImportReport::*count;
  int stringId;
};

constexpr CountMessage kCountMessages[] = {
    {&MusicXmlImportReport::outsideWindow, kStrImportOutsideWindow},
    {&MusicXmlImportReport::graceNotes, kStrImportGraceNotes},
    {&MusicXmlImportReport::unpitched, kStrImportUnpitched},
    {&MusicXmlImportReport::microtones, kStrImportMicrotones},
    {&MusicXmlImportReport::roundedTimes, kStrImportRoundedTimes},
    {&MusicXmlImportReport::roundedTempos, kStrImportRoundedTempos},
    {&MusicXmlImportReport::leftOutSignatures, kStrImportSignatures},
    {&MusicXmlImportReport::leftOutEndings, kStrImportEndings},
};

// The first %s takes the written signature and the second the formatted sum; a text with fewer
// markers leaves the extra values out.
std::string compositeMessage(const MusicXmlCompositeSignature& composite) {
  std::string text(appString(kStrImportComposite));
  const std::string sum =
      formatAppString(kStrTimeSignature, {composite.sum.denominator, composite.sum.numerator});
  for (const std::string& value : {composite.written, sum}) {
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
  }
  return text;
}

}  // namespace

std::vector<std::string> musicXmlImportMessages(const MusicXmlImportReport& report) {
  std::vector<std::string> lines;
  // A positive shift reports octaves up, a negative one octaves down, with the absolute count.
  if (report.octaveShift != 0) {
    lines.push_back(
        formatAppString(report.octaveShift > 0 ? kStrImportOctavesUp : kStrImportOctavesDown,
                        {std::abs(report.octaveShift)}));
  }
  for (const CountMessage& message : kCountMessages) {
    if (const int32_t count = report.*message.count; count > 0) {
      lines.push_back(formatAppString(message.stringId, {count}));
    }
  }
  for (const MusicXmlCompositeSignature& composite : report.composites)
    lines.push_back(compositeMessage(composite));
  // The voice is shown counted from one.
  if (report.otherVoices) lines.push_back(formatAppString(kStrImportOneVoice, {report.voice + 1}));
  if (std::string replaced = importReplacedMessage(report.replaced); !replaced.empty()) {
    lines.push_back(std::move(replaced));
  }
  return lines;
}

// Joins the lines with newlines, none after the last.
std::string musicXmlImportMessage(const MusicXmlImportReport& report) {
  std::string message;
  for (const std::string& line : musicXmlImportMessages(report)) {
    if (!message.empty()) message += '\n';
    message += line;
  }
  return message;
}

}  // namespace kanata
