/*
 * Turns a score into score-partwise MusicXML text and saves it plain or packed. timingOf first
 * builds the timeline all parts share, in export divisions: the measures from the measure map, cut
 * where a repeat starts or ends inside one, the repeat bar lines, the tempo changes and the lyric
 * syllables, and it refuses scores past the size bounds. writeMusicXml then writes the header and
 * part list and runs one PartWriter per part over that timeline. Only the first part writes tempos
 * and lyrics. PartWriter cuts each measure at every note boundary and writes each slice as a
 * chord, a rest or an unprinted rest, split into tied written values.
 */
#include "exchange/musicxml_writer.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/bilingual.h"
#include "core/measure_map.h"
#include "core/safe_file.h"
#include "core/tempo_map.h"
#include "exchange/export_notes.h"
#include "exchange/musicxml_model.h"
#include "exchange/mxl_container.h"
#include "exchange/note_values.h"
#include "midi/channel_map.h"

namespace kanata {

namespace {
constexpr Bilingual kTooLongForXml{"譜面が長すぎるため、MusicXMLファイルにできません",
                                   "the score is too long for a MusicXML file"};
constexpr Bilingual kTooManyTempos{"テンポの変化が多すぎるため、MusicXMLファイルにできません",
                                   "the score changes tempo too often for a MusicXML file"};
constexpr Bilingual kNoPart{"パートとして書けるトラックがありません",
                            "the score has no track to write as a part"};
constexpr Bilingual kXmlNotWritten{"MusicXMLファイルを書き込めませんでした: {}",
                                   "the MusicXML file was not written: {}"};
}  // namespace

namespace {

// Replaces the four markup characters with entities. It drops every other byte below 0x20,
// carriage return included, and keeps tab and newline. Bytes at or above 0x20 pass through
// unchanged, which includes the bytes of multi-byte UTF-8 characters.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
}

void element(std::string& out, std::string_view name, std::string_view text) {
  out.append("<").append(name).append(">");
  appendEscaped(out, text);
  out.append("</").append(name).append(">");
}

// Numbers go through the same path as text, so every element is written in one way.
void element(std::string& out, std::string_view name, int64_t value) {
  element(out, name, std::to_string(value));
}

// The normal-notes count for a tuplet of the given actual count. A triplet fits 3 notes in the
// time of 2, and every other group, such as 5 or 6, fits in the time of 4.
int32_t normalNotes(int32_t actual) {
  return actual == 3 ? 2 : 4;
}

// One written measure, or one piece of a measure, with its span in export divisions, its signature
// and its repeat bar lines.
struct MeasureSpan {
  int64_t start = 0;  // in divisions
  int64_t end = 0;
  int32_t numerator = 4;
  int32_t denominator = 4;
  // Part of a measure cut where a repeat starts or ends: its signature is written unprinted,
  // as is the measure's own signature again after it.
  bool piece = false;
  bool forwardRepeat = false;
  // timingOf sets this only to a count clamped to 1..99.
  int32_t backwardTimes = 0;  // 0 none
};

// The timeline every PartWriter reads. The tempos and lyrics are written by the first part only.
struct Timing {
  std::vector<MeasureSpan> measures;
  std::map<int64_t, int32_t> tempos;      // divisions → quarter notes a minute
  std::map<int64_t, std::string> lyrics;  // divisions → syllable of the lyrics track
};

// Writes one part. active_ and next_ carry note state from one slice to the next, so each writer
// serves one call of write, and slices run in time order.
class PartWriter {
 public:
  PartWriter(std::string& out, const Timing& timing, const ExportPart& part, bool first)
      : out_(out), timing_(timing), part_(part), first_(first) {}

  // The slice boundaries are every measure start, the final end, and every note start and end.
  // Each measure's end is then a cut too, because it is the next measure's start or the final end
  // pushed here.
  void write(int32_t index) {
    out_ += "<part id=\"P" + std::to_string(index + 1) + "\">\n";
    std::vector<int64_t> cuts;
    for (const MeasureSpan& m : timing_.measures)
      cuts.push_back(m.start);
    // back() needs at least one measure. timingOf starts its end at one Tick so that a measure
    // exists.
    cuts.push_back(timing_.measures.back().end);
    for (const ExportNote& n : part_.notes) {
      cuts.push_back(n.start);
      cuts.push_back(n.end);
    }
    // Only the first part writes tempos and lyrics, so only that part also cuts its slices at
    // their positions.
    if (first_) {
      for (const auto& [at, tempo] : timing_.tempos)
        cuts.push_back(at);
      for (const auto& [at, text] : timing_.lyrics)
        cuts.push_back(at);
    }
    std::sort(cuts.begin(), cuts.end());
    // Equal cuts are removed so that no slice is empty.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::size_t cut = 0;
    for (std::size_t m = 0; m < timing_.measures.size(); ++m) {
      const MeasureSpan& span = timing_.measures[m];
      openMeasure(m);
      // Skips any cuts that lie before this measure's start.
      while (cuts[cut] < span.start)
        ++cut;
      // Each pair of neighbouring cuts inside the measure is one slice. For example, a 4/4 measure
      // with one note from beat 1 to beat 3 gives the slices [0,1), [1,3) and [3,4) in quarters.
      for (; cut + 1 < cuts.size() && cuts[cut] < span.end; ++cut) {
        // Keeps any slice from crossing the bar line. The next measure resumes from this same cut.
        if (cuts[cut + 1] > span.end) break;
        slice(cuts[cut], cuts[cut + 1]);
      }
      closeMeasure(span);
    }
    out_ += "</part>\n";
  }

 private:
  void openMeasure(std::size_t m) {
    const MeasureSpan& span = timing_.measures[m];
    out_ += "<measure number=\"" + std::to_string(m + 1) + "\">\n";
    const MeasureSpan* before = m == 0 ? nullptr : &timing_.measures[m - 1];
    // Attributes are written only for the first measure or where the signature differs from the
    // previous span's signature.
    const bool changed = before == nullptr || before->numerator != span.numerator ||
                         before->denominator != span.denominator;
    if (changed) {
      out_ += "<attributes>";
      if (m == 0) {
        element(out_, "divisions", kExportDivisions);
        out_ += "<key><fifths>0</fifths></key>";
      }
      // Example: a 4/4 measure cut into 3/8 and 5/8 pieces. Both pieces are written unprinted. The
      // whole 4/4 measure after them differs from the last piece, so it gets attributes, but it
      // matches shown_, so these are unprinted too and no signature change is shown.
      const bool unprinted =
          span.piece || (before != nullptr && before->piece && span.numerator == shown_.first &&
                         span.denominator == shown_.second);
      // Pieces never update shown_, so shown_ keeps the last signature that was printed.
      if (!span.piece) shown_ = {span.numerator, span.denominator};
      out_ += unprinted ? "<time print-object=\"no\">" : "<time>";
      element(out_, "beats", span.numerator);
      element(out_, "beat-type", span.denominator);
      out_ += "</time>";
      // The clef is written once, in the first measure only.
      if (m == 0)
        out_ += lowPart() ? "<clef><sign>F</sign><line>4</line></clef>"
                          : "<clef><sign>G</sign><line>2</line></clef>";
      out_ += "</attributes>\n";
    }
    if (span.forwardRepeat) {
      out_ +=
          "<barline location=\"left\"><bar-style>heavy-light</bar-style>"
          "<repeat direction=\"forward\"/></barline>\n";
    }
  }

  void closeMeasure(const MeasureSpan& span) {
    if (span.backwardTimes > 0) {
      out_ +=
          "<barline location=\"right\"><bar-style>light-heavy</bar-style>"
          "<repeat direction=\"backward\" times=\"" +
          std::to_string(span.backwardTimes) + "\"/></barline>\n";
    }
    out_ += "</measure>\n";
  }

  // Chooses the F clef when the average sounding pitch is below MIDI 60. Comparing sum with 60 ×
  // count avoids a division. Example: the notes 48 and 67 give 115 < 120, so the clef is F. A part
  // that holds only rests gets G.
  bool lowPart() const {
    int64_t sum = 0;
    int64_t count = 0;
    for (const ExportNote& n : part_.notes) {
      if (n.midi < 0) continue;
      sum += n.midi;
      ++count;
    }
    return count > 0 && sum < 60 * count;
  }

  void slice(int64_t a, int64_t b) {
    if (first_) {
      // Every tempo position is also a cut of the first part, so a change is found at the start of
      // the slice that begins there.
      if (const auto tempo = timing_.tempos.find(a); tempo != timing_.tempos.end()) {
        const std::string t = std::to_string(tempo->second);
        out_ +=
            "<direction placement=\"above\"><direction-type><metronome>"
            "<beat-unit>quarter</beat-unit><per-minute>" +
            t + "</per-minute></metronome></direction-type><sound tempo=\"" + t +
            "\"/></direction>\n";
      }
    }
    // The notes sounding over [a, b).
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [&](std::size_t i) { return part_.notes[i].end <= a; }),
                  active_.end());
    // next_ only moves forward, so notes are admitted in vector order, each in the first slice
    // whose start is at or after the note's start.
    while (next_ < part_.notes.size() && part_.notes[next_].start <= a) {
      const ExportNote& added = part_.notes[next_];
      // A note that has already ended by a, such as a zero-length note, is passed over and never
      // becomes active.
      if (added.end > a) {
        // A pitch struck again while it sounds is a new note, as MIDI plays it: the earlier
        // one ends there.
        if (added.midi >= 0) {
          std::erase_if(active_, [&](std::size_t i) { return part_.notes[i].midi == added.midi; });
        }
        active_.push_back(next_);
      }
      ++next_;
    }
    // The chord keeps each sounding pitch once, lowest first. A rest is used only when no pitch
    // sounds, and then it is the first active rest.
    std::vector<const ExportNote*> chord;
    const ExportNote* rest = nullptr;
    for (const std::size_t i : active_) {
      const ExportNote& n = part_.notes[i];
      if (n.midi < 0) {
        if (rest == nullptr) rest = &n;
        continue;
      }
      const bool again = std::any_of(chord.begin(), chord.end(),
                                     [&](const ExportNote* c) { return c->midi == n.midi; });
      if (!again) chord.push_back(&n);
    }
    std::sort(chord.begin(), chord.end(),
              [](const ExportNote* x, const ExportNote* y) { return x->midi < y->midi; });
    if (chord.empty() && rest != nullptr) chord.push_back(rest);

    // A slice is a tuplet only when every chord member fills the slice exactly and shares the
    // tuplet count of the first member.
    const auto whole = [&](const ExportNote* n) {
      return n->tuplet > 0 && n->start == a && n->end == b && n->tuplet == chord[0]->tuplet;
    };
    const bool tuplet = !chord.empty() && std::all_of(chord.begin(), chord.end(), whole);
    std::vector<NoteValue> pieces;
    if (tuplet) {
      const int32_t actual = chord[0]->tuplet;
      // Example: a triplet eighth lasts one third of a quarter. Times 3 / 2 gives half a quarter,
      // so the type is eighth. length is then set back to b − a so that the duration stays exact.
      NoteValue value = valueAtMost((b - a) * actual / normalNotes(actual));
      value.length = b - a;
      pieces.push_back(value);
    } else {
      pieces = splitIntoValues(b - a);
    }
    // Only the first part writes the lyric syllable that starts at this slice.
    const auto syllable = first_ ? timing_.lyrics.find(a) : timing_.lyrics.end();
    const std::string_view syllableText =
        syllable != timing_.lyrics.end() ? std::string_view(syllable->second) : std::string_view();
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      if (chord.empty()) {
        // A syllable where nothing sounds rides on the unprinted rest, so none is lost.
        note(nullptr, pieces[p], false, false, false, p == 0 ? syllableText : "", {});
        continue;
      }
      for (std::size_t c = 0; c < chord.size(); ++c) {
        const ExportNote* n = chord[c];
        // A piece ties back when an earlier piece came before it or when the note began before
        // this slice.
        const bool tieStop = p > 0 || n->start < a;
        // A note that runs past b ties forward unless the same pitch is struck again at b. In that
        // case the earlier note ends at b, matching how slice admits a restruck pitch.
        const bool tieStart = p + 1 < pieces.size() || (n->end > b && !struckAgainAt(b, n->midi));
        // The syllable goes on the first piece of the lowest chord note only, so each syllable is
        // written once.
        const std::string_view verse = p == 0 && c == 0 ? syllableText : "";
        // The written form goes only on the piece where the note begins.
        const std::string_view written =
            p == 0 && n->start == a ? std::string_view(n->label) : std::string_view();
        // Rests never carry ties.
        note(n, pieces[p], c > 0, tieStart && n->midi >= 0, tieStop && n->midi >= 0, verse, written,
             tuplet);
      }
    }
  }

  // Whether a note of this pitch starts at the cut at, ending the one sounding before it.
  bool struckAgainAt(int64_t at, int32_t midi) const {
    // The scan starts at next_, because notes starting at b are not yet admitted while slice [a,
    // b) is written.
    for (std::size_t i = next_; i < part_.notes.size() && part_.notes[i].start <= at; ++i) {
      if (part_.notes[i].start == at && part_.notes[i].midi == midi) return true;
    }
    return false;
  }

  // verse: the lyrics track's syllable; written: the note's written form, on a line of its own
  // that staff readers show under the verse and the import leaves aside.
  void note(const ExportNote* n, const NoteValue& value, bool inChord, bool tieStart, bool tieStop,
            std::string_view verse, std::string_view written, bool tuplet = false) {
    // A null note is the unprinted rest that holds a syllable where nothing sounds.
    out_ += n == nullptr ? "<note print-object=\"no\">" : "<note>";
    if (inChord) out_ += "<chord/>";
    if (n == nullptr || n->midi < 0) {
      out_ += "<rest/>";
    } else {
      constexpr char kSteps[] = "CCDDEFFGGAAB";
      constexpr bool kSharp[] = {false, true,  false, true,  false, false,
                                 true,  false, true,  false, true,  false};
      // Every black key is spelled as a sharp. Example: midi 61 gives pc 1, which is step C with
      // alter 1, and octave 61 / 12 − 1 = 4, so the note is C#4.
      const int32_t pc = n->midi % 12;
      out_ += "<pitch><step>";
      out_ += kSteps[pc];
      out_ += "</step>";
      if (kSharp[pc]) out_ += "<alter>1</alter>";
      element(out_, "octave", n->midi / 12 - 1);
      out_ += "</pitch>";
    }
    element(out_, "duration", value.length);
    if (tieStop) out_ += "<tie type=\"stop\"/>";
    if (tieStart) out_ += "<tie type=\"start\"/>";
    out_ += "<voice>1</voice>";
    element(out_, "type", value.type);
    for (int32_t d = 0; d < value.dots; ++d)
      out_ += "<dot/>";
    // tuplet is passed as true only from chords, so n is not null here.
    const bool tupletStart = tuplet && n->subNote == 0;
    const bool tupletStop = tuplet && n->subNote == n->tuplet - 1;
    if (tuplet) {
      out_ += "<time-modification>";
      element(out_, "actual-notes", n->tuplet);
      element(out_, "normal-notes", normalNotes(n->tuplet));
      out_ += "</time-modification>";
    } else if (value.written > 0 && value.length != value.written) {
      // A length no value states (a run's step shorter than a 64th): the value scaled to it,
      // so that type and duration agree.
      const int64_t common = std::gcd(value.length, value.written);
      out_ += "<time-modification>";
      element(out_, "actual-notes", value.written / common);
      element(out_, "normal-notes", value.length / common);
      out_ += "</time-modification>";
    }
    // Only the chord's first note carries the tuplet bracket, so each group gets one bracket.
    if (tieStart || tieStop || ((tupletStart || tupletStop) && !inChord)) {
      out_ += "<notations>";
      if (tieStop) out_ += "<tied type=\"stop\"/>";
      if (tieStart) out_ += "<tied type=\"start\"/>";
      if (tupletStart && !inChord) out_ += "<tuplet type=\"start\" bracket=\"yes\"/>";
      if (tupletStop && !inChord) out_ += "<tuplet type=\"stop\"/>";
      out_ += "</notations>";
    }
    if (!verse.empty()) {
      out_ += "<lyric number=\"1\"><syllabic>single</syllabic>";
      element(out_, "text", verse);
      out_ += "</lyric>";
    }
    if (!written.empty()) {
      out_ += "<lyric number=\"2\" name=\"";
      out_ += kNotationLyricName;
      out_ += "\"><syllabic>single</syllabic>";
      element(out_, "text", written);
      out_ += "</lyric>";
    }
    out_ += "</note>\n";
  }

  std::string& out_;
  const Timing& timing_;
  const ExportPart& part_;
  bool first_;
  std::vector<std::size_t> active_;
  std::size_t next_ = 0;
  // Starts as 0/0, which matches no signature, so the first piece-follower comparison cannot match
  // before a printed signature exists.
  std::pair<int32_t, int32_t> shown_{0, 0};  // the last signature written printed
};

// The signature of a piece of a measure: over the measure's own beat type where the length
// allows, else over the shortest beat type that does.
std::pair<int32_t, int32_t> pieceSignature(int64_t ticks, int32_t denominator) {
  // 32 Ticks to a whole note. Example: 12 Ticks over 4 gives 48 % 32 ≠ 0, so the type doubles to
  // 8, and 96 % 32 = 0 gives 3/8. The loop stops at 32, where any whole number of Ticks divides
  // evenly.
  constexpr int64_t kTicksPerWhole = 32;
  int32_t type = denominator;
  while (type < 32 && ticks * type % kTicksPerWhole != 0)
    type *= 2;
  return {static_cast<int32_t>(ticks * type / kTicksPerWhole), type};
}

// Measures are cut where a repeat starts or ends inside one, so every repeat gets its bar lines
// and the notes keep their times.
std::vector<MeasureSpan> cutAtRepeats(const std::vector<MeasureSpan>& measures,
                                      std::span<const RepeatEntry> repeats) {
  // Each repeat gives two cuts in export divisions, its start and its end. Repeats with no length
  // or with a negative position are skipped.
  std::vector<int64_t> cuts;
  for (const RepeatEntry& r : repeats) {
    if (r.span <= 0 || r.pos < 0) continue;
    cuts.push_back(int64_t{r.pos} * kUnitsPerTick);
    cuts.push_back((int64_t{r.pos} + r.span) * kUnitsPerTick);
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<MeasureSpan> out;
  auto cut = cuts.begin();
  for (const MeasureSpan& measure : measures) {
    std::vector<int64_t> inside;
    // The cuts and the measures are both sorted, so one iterator walks them together. A cut at a
    // measure's start, or one equal to the cut before it, makes no piece.
    for (; cut != cuts.end() && *cut < measure.end; ++cut) {
      if (*cut > measure.start && (inside.empty() || inside.back() != *cut)) inside.push_back(*cut);
    }
    if (inside.empty()) {
      out.push_back(measure);
      continue;
    }
    // Example: a measure from 0 to 32 Ticks with a cut at 12 becomes the pieces [0,12) and
    // [12,32), both marked as pieces.
    inside.push_back(measure.end);
    int64_t from = measure.start;
    for (const int64_t to : inside) {
      MeasureSpan piece = measure;
      piece.start = from;
      piece.end = to;
      piece.piece = true;
      std::tie(piece.numerator, piece.denominator) =
          pieceSignature((to - from) / kUnitsPerTick, measure.denominator);
      out.push_back(piece);
      from = to;
    }
  }
  return out;
}

Result<Timing> timingOf(const Score& score, const std::vector<ExportPart>& parts) {
  Timing timing;
  // end starts at one Tick, so even an empty score has at least one measure.
  int64_t end = kUnitsPerTick;  // at least one measure
  for (const ExportPart& part : parts) {
    for (const ExportNote& n : part.notes)
      end = std::max(end, n.end);
  }
  for (const RepeatEntry& r : score.repeats) {
    end = std::max(end, (int64_t{r.pos} + r.span) * kUnitsPerTick);
  }
  for (const ScoreEvent& e : score.events) {
    if (score.hasTrack(e.track) &&
        score.tracks[static_cast<std::size_t>(e.track)].kind == kKindLyrics &&
        e.type == EventType::Text && e.pos >= 0) {
      const int64_t at = int64_t{e.pos} * kUnitsPerTick;
      // A syllable extends end by one Tick, so its position lies inside a measure and becomes a
      // cut there.
      end = std::max(end, at + kUnitsPerTick);
      timing.lyrics.emplace(at, e.lyric);
    }
  }
  // end is rounded up to whole Ticks. Example: 2.5 Ticks' worth of divisions gives an extent of 3.
  const int64_t extent = (end + kUnitsPerTick - 1) / kUnitsPerTick;
  if (extent > INT32_MAX) return Failure{0, std::string(kTooLongForXml)};
  const MeasureMap map(score.beats, static_cast<Tick>(extent));
  const auto count = static_cast<int64_t>(map.measureCount());
  // A count of at least 1 keeps the bound check meaningful when there are no parts.
  const auto partCount = static_cast<int64_t>(std::max<std::size_t>(parts.size(), 1));
  if (count * partCount > kMaxExportMeasureParts) {
    return Failure{0, std::string(kTooLongForXml)};
  }
  std::vector<MeasureSpan> measures;
  for (int32_t m = 0; m < map.measureCount(); ++m) {
    const MeasureInfo info = *map.measure(m);
    measures.push_back({int64_t{info.start} * kUnitsPerTick,
                        (int64_t{info.start} + info.length) * kUnitsPerTick, info.numerator,
                        info.denominator});
  }
  timing.measures = cutAtRepeats(measures, score.repeats);
  // The bound is checked again because cutting at repeats adds measures.
  if (static_cast<int64_t>(timing.measures.size()) * partCount > kMaxExportMeasureParts) {
    return Failure{0, std::string(kTooLongForXml)};
  }
  for (const RepeatEntry& r : score.repeats) {
    const int64_t from = int64_t{r.pos} * kUnitsPerTick;
    const int64_t to = (int64_t{r.pos} + r.span) * kUnitsPerTick;
    // A repeat is marked only when its start and end fall on span boundaries, which cutAtRepeats
    // makes so for every repeat with a length. When several spans share a boundary, the first
    // match is marked.
    auto first = std::find_if(timing.measures.begin(), timing.measures.end(),
                              [&](const MeasureSpan& s) { return s.start == from; });
    auto last = std::find_if(timing.measures.begin(), timing.measures.end(),
                             [&](const MeasureSpan& s) { return s.end == to; });
    if (first == timing.measures.end() || last == timing.measures.end() || r.span <= 0) continue;
    first->forwardRepeat = true;
    // A repeat count outside 1..99 is clamped, so the backward bar line always states a count in
    // that range.
    last->backwardTimes = std::clamp(r.count, 1, 99);
  }
  // Every point where the played tempo changes, a folk-song entry's alternation included.
  const TempoMap tempos(score.tempos, static_cast<Tick>(extent));
  // The walk starts from before Tick 0 so that a change at 0 is found. Changes at negative
  // positions are passed over, and any change at or past extent ends the walk.
  for (std::optional<Tick> at = tempos.nextChangeAfter(-1); at && *at < extent;
       at = tempos.nextChangeAfter(*at)) {
    if (static_cast<int64_t>(timing.tempos.size()) >= kMaxExportMeasureParts) {
      return Failure{0, std::string(kTooManyTempos)};
    }
    if (*at >= 0) timing.tempos[int64_t{*at} * kUnitsPerTick] = tempos.tempoAt(*at);
  }
  return timing;
}

}  // namespace

Result<std::string> writeMusicXml(const Score& score) {
  const std::vector<ExportPart> parts = exportParts(score);
  // A score with no exportable track is refused before any text is built.
  if (parts.empty()) return Failure{0, std::string(kNoPart)};
  auto timing = timingOf(score, parts);
  if (!timing) return timing.failure();
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
      "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
      "<score-partwise version=\"4.0\">\n";
  if (!score.info.title.empty()) {
    out += "<work>";
    element(out, "work-title", score.info.title);
    out += "</work>\n";
  }
  out += "<identification>";
  if (!score.info.author.empty()) {
    out += "<creator type=\"composer\">";
    appendEscaped(out, score.info.author);
    out += "</creator>";
  }
  out += "<encoding><software>Kanata</software></encoding></identification>\n<part-list>\n";
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const std::string id = "P" + std::to_string(p + 1);
    out += "<score-part id=\"" + id + "\">";
    element(out, "part-name", parts[p].name);
    out += "<score-instrument id=\"" + id + "-I1\">";
    element(out, "instrument-name", parts[p].name);
    out += "</score-instrument><midi-instrument id=\"" + id + "-I1\">";
    const auto channel = ChannelMap::channelOf(parts[p].track);
    // MIDI channels and programs are written 1-based. A track with no channel gets channel 1.
    element(out, "midi-channel", channel.value_or(0) + 1);
    element(out, "midi-program", parts[p].program + 1);
    out += "</midi-instrument></score-part>\n";
  }
  out += "</part-list>\n";
  for (std::size_t p = 0; p < parts.size(); ++p) {
    // Every part shares the same timing, so their measures line up. Only part 0 is the first part.
    PartWriter(out, timing.value(), parts[p], p == 0).write(static_cast<int32_t>(p));
  }
  out += "</score-partwise>\n";
  return out;
}

Result<Done> saveMusicXmlFile(const std::filesystem::path& path, const Score& score) {
  auto text = writeMusicXml(score);
  if (!text) return text.failure();
  std::string bytes;
  // Only the exact lowercase extension ".mxl" selects the container. Any other name gets plain
  // text.
  if (path.extension() == ".mxl") {
    auto packed = writeMxlContainer(text.value(), "score.musicxml");
    if (!packed) return packed.failure();
    bytes = std::move(packed.value());
  } else {
    bytes = std::move(text.value());
  }
  auto written = writeFileSafely(path, bytes);
  // The failure's detail is kept inside the bilingual message.
  if (!written) return Failure{0, fillText(kXmlNotWritten, {written.failure().detail})};
  return Done{};
}

}  // namespace kanata
