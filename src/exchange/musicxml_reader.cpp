/*
 * Turns MusicXML bytes into the importer's model, unpacking the .mxl container first when the
 * bytes look like a zip. readMusicXml reads the title and author, then runs a fresh PartReader
 * over each part in file order. The reader walks each measure child by child, keeping a position
 * on the fine clock that notes, forward and backup move, and appends notes at sounding pitch. Only
 * the first part's reader records signatures, tempo marks, repeats and endings for the whole
 * score. A note counter shared by all readers, together with the divisions, duration and time
 * bounds, turns oversized input into a refusal rather than an overflow.
 */
#include "exchange/musicxml_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/knt_reader.h"
#include "core/string_table.h"
#include "exchange/mxl_container.h"
#include "exchange/xml_guard.h"

namespace kanata {

namespace {

// Divisions a quarter note and durations beyond these are refused: no score needs them and
// they would overflow the fine clock.
constexpr int64_t kMaxDivisions = 1'000'000;
// The fine-clock position past which advance refuses.
constexpr int64_t kMaxFineTime = int64_t{kMaxFileTick} * kFinePerTick;

// Every refusal carries the same string; only the detail says which check failed.
Failure refused(std::string detail) {
  return Failure{kStrUnreadableMidi, std::move(detail)};
}

// Semitones of the steps C D E F G A B above C.
int32_t stepSemitone(char step) {
  // The index of a letter is its semitone above C (E at 4, F at 5), and the spaces stand where
  // black keys lie. The space check refuses a blank step. An empty step reads as a nul character,
  // which the find does not match.
  constexpr std::string_view kSteps = "C D EF G A B";
  const std::size_t at = kSteps.find(step);
  return at == std::string_view::npos || step == ' ' ? -1 : static_cast<int32_t>(at);
}

// Quarter notes in one beat unit ("quarter", "eighth", ...), or 0 when unknown.
double beatUnitQuarters(std::string_view unit) {
  constexpr std::pair<std::string_view, double> kUnits[] = {
      {"whole", 4}, {"half", 2}, {"quarter", 1}, {"eighth", 0.5}, {"16th", 0.25}, {"32nd", 0.125},
  };
  for (const auto& [name, quarters] : kUnits) {
    if (name == unit) return quarters;
  }
  return 0;
}

int32_t clampTempo(double tempo) {
  // Rounds to the nearest whole tempo within 30 to 240: 92.6 gives 93 and 250 gives 240.
  return static_cast<int32_t>(std::lround(std::clamp(tempo, 30.0, 240.0)));
}

struct Signature {
  int32_t numerator = 4;
  int32_t denominator = 4;
  bool composite = false;  // several fractions, or beats written as a sum ("3+2")
  std::string written;     // as the file writes it: "3/8+2/8+3/4"
};

// The largest numerator a signature of the model has.
constexpr int32_t kMaxNumerator = 32;

// A time element's signature, or none when the model cannot hold it. Fractions in sequence and
// summed beats come in as one signature of their sum over the smallest of their beat types.
std::optional<Signature> signatureOf(pugi::xml_node time) {
  // Example: "3/8+2/8+3/4" gives the pairs (3,8), (2,8) and (3,4), so the denominator is 8 and the
  // numerator is 3 + 2 + 3×2 = 11, making 11/8. Beats "3+2" over 8 give 5/8, marked composite.
  Signature signature;
  std::vector<std::pair<int32_t, int32_t>> fractions;  // beats, beat type
  std::string_view beatsText;
  int32_t beats = -1;
  for (const pugi::xml_node child : time.children()) {
    const std::string_view name = child.name();
    const std::string_view text = child.text().as_string();
    if (name == "beats") {
      beats = 0;
      // The loop runs through text.size(), so an empty text or a trailing '+' yields an empty term
      // and is refused. Each term may have at most two digits.
      for (std::size_t at = 0; at <= text.size();) {
        const std::size_t plus = std::min(text.find('+', at), text.size());
        const std::string_view term = text.substr(at, plus - at);
        if (term.empty() || term.size() > 2 ||
            term.find_first_not_of("0123456789") != std::string_view::npos) {
          return std::nullopt;
        }
        beats += std::stoi(std::string(term));
        if (beats > kMaxNumerator) return std::nullopt;
        at = plus + 1;
      }
      beatsText = text;
    } else if (name == "beat-type") {
      const int32_t type = child.text().as_int(0);
      const bool plain = text.find_first_not_of("0123456789") == std::string_view::npos;
      // A beat type needs beats before it and must be a power of two from 1 to 32. Beats left
      // without a beat type at the end are ignored.
      if (beats < 0 || !plain || type < 1 || type > 32 || (type & (type - 1)) != 0) {
        return std::nullopt;
      }
      if (!signature.written.empty()) signature.written += '+';
      signature.written.append(beatsText).append("/").append(text);
      signature.composite = signature.composite || beatsText.find('+') != std::string_view::npos;
      fractions.emplace_back(beats, type);
      beats = -1;
    }
  }
  if (fractions.empty()) return std::nullopt;
  // The largest beat type is the common denominator. Since all types are powers of two, it divides
  // evenly by each of them.
  signature.composite = signature.composite || fractions.size() > 1;
  signature.denominator = 1;
  for (const auto& [b, type] : fractions)
    signature.denominator = std::max(signature.denominator, type);
  signature.numerator = 0;
  for (const auto& [b, type] : fractions) {
    signature.numerator += b * (signature.denominator / type);
    if (signature.numerator > kMaxNumerator) return std::nullopt;
  }
  // A sum of zero, as in "0/4", is refused.
  if (signature.numerator < 1) return std::nullopt;
  return signature;
}

// Reads one part's measures. timing is true only for the first part, whose signatures, tempo marks
// and repeats stand for the whole score. notesRead is shared across parts so that the note limit
// covers the whole file.
class PartReader {
 public:
  PartReader(MusicXmlScore& score, bool timing, std::size_t& notesRead)
      : score_(score), timing_(timing), notesRead_(notesRead) {}

  Result<Done> read(pugi::xml_node part, MusicXmlPart& out) {
    part_ = &out;
    int32_t measureIndex = 0;
    for (const pugi::xml_node measure : part.children("measure")) {
      // A measure ends at the furthest point any note or forward reached. Setting pos_ to
      // measureEnd_ afterwards means a trailing backup cannot pull the next measure earlier.
      measureStart_ = pos_;
      measureEnd_ = pos_;
      for (const pugi::xml_node child : measure.children()) {
        const std::string_view name = child.name();
        Result<Done> step = Done{};
        if (name == "attributes") {
          step = attributes(child, measureIndex);
        } else if (name == "note") {
          step = note(child);
        } else if (name == "backup") {
          step = move(child, -1);
        } else if (name == "forward") {
          step = move(child, 1);
        } else if (name == "direction" && timing_) {
          direction(child);
        } else if (name == "sound" && timing_) {
          sound(child);
        } else if (name == "barline" && timing_) {
          barline(child);
        }
        if (!step) return step;
      }
      pos_ = measureEnd_;
      // A backward repeat is stored only once the measure's end is known. It spans from the last
      // forward repeat (or the previous repeat's end, or 0) to here, and the next repeat starts
      // here unless a forward repeat moves that start.
      if (backwardRepeat_) {
        score_.repeats.push_back({forwardRepeat_, pos_, repeatTimes_});
        backwardRepeat_ = false;
        forwardRepeat_ = pos_;
      }
      ++measureIndex;
    }
    return Done{};
  }

 private:
  Result<Done> attributes(pugi::xml_node node, int32_t measureIndex) {
    if (const pugi::xml_node divisions = node.child("divisions")) {
      const double value = divisions.text().as_double(0);
      // A non-numeric text reads as 0 and is refused. The bound keeps durations in fine units from
      // overflowing.
      if (!(value >= 1 && value <= kMaxDivisions)) {
        return refused("divisions " + std::string(divisions.text().as_string()) +
                       " are out of range");
      }
      divisions_ = static_cast<int64_t>(value);
    }
    if (const pugi::xml_node transpose = node.child("transpose")) transposeTo(transpose);
    if (!timing_) return Done{};
    for (const pugi::xml_node time : node.children("time")) {
      const std::optional<Signature> signature = signatureOf(time);
      if (!signature) {
        ++score_.leftOutSignatures;
        continue;
      }
      const BeatEntry entry{measureIndex, signature->numerator, signature->denominator};
      if (signature->composite) score_.composites.push_back({signature->written, entry});
      // Several time elements in one measure leave only the last one. Refused or composite ones
      // are also counted for the report.
      if (!score_.beats.empty() && score_.beats.back().measure == measureIndex) {
        score_.beats.back() = entry;
      } else {
        score_.beats.push_back(entry);
      }
    }
    return Done{};
  }

  // Written pitches sound chromatic + 12 × octave-change semitones away, an octave lower still
  // when doubled below.
  void transposeTo(pugi::xml_node transpose) {
    // Example: chromatic −2 with no octave change and no double gives −2, so a written D sounds as
    // C.
    const int32_t chromatic = std::clamp(transpose.child("chromatic").text().as_int(0), -48, 48);
    const int32_t octaves = std::clamp(transpose.child("octave-change").text().as_int(0), -8, 8);
    const int32_t doubled = transpose.child("double") ? -12 : 0;
    const int32_t semitones = chromatic + 12 * octaves + doubled;
    if (semitones == transpose_) return;
    transpose_ = semitones;
    // When the first change comes after the start, an entry of 0 at time 0 records that the
    // earlier notes sound as written. A change at the same position as the last one replaces it.
    if (part_->transpositions.empty() && pos_ > 0) part_->transpositions.push_back({0, 0});
    if (!part_->transpositions.empty() && part_->transpositions.back().start == pos_) {
      part_->transpositions.back().semitones = semitones;
    } else {
      part_->transpositions.push_back({pos_, semitones});
    }
  }

  // Whole fine units of a duration element's value.
  Result<int64_t> fine(pugi::xml_node duration) const {
    const double value = duration.text().as_double(0);
    // Durations are capped at 4096 quarter notes.
    if (!(value >= 0 && value <= static_cast<double>(divisions_) * 4096)) {
      return refused("a duration of " + std::string(duration.text().as_string()) +
                     " is out of range");
    }
    // Example: with 3 divisions, a duration of 1 gives 1 × 20160 / 3 = 6720 fine units, an
    // eighth-note triplet.
    return static_cast<int64_t>(std::llround(value * kFinePerQuarter / divisions_));
  }

  Result<Done> advance(int64_t by) {
    pos_ += by;
    if (pos_ > kMaxFineTime) return refused("a note starts past the last Tick a score can hold");
    measureEnd_ = std::max(measureEnd_, pos_);
    return Done{};
  }

  Result<Done> move(pugi::xml_node node, int direction) {
    auto by = fine(node.child("duration"));
    if (!by) return by.failure();
    if (direction < 0) {
      // A backup never moves before the measure's start. A forward goes through advance, so it can
      // push the measure's end later.
      pos_ = std::max(measureStart_, pos_ - by.value());
      return Done{};
    }
    return advance(by.value());
  }

  Result<Done> note(pugi::xml_node node) {
    MusicXmlPart& out = *part_;
    // The counter is shared by every part, so the limit applies to the file as a whole.
    if (++notesRead_ > kMaxMusicXmlNotes) return refused("the score has too many notes");
    MusicXmlNote n;
    n.grace = static_cast<bool>(node.child("grace"));
    n.chord = static_cast<bool>(node.child("chord"));
    if (const pugi::xml_node pitch = node.child("pitch")) {
      const int32_t step = stepSemitone(pitch.child("step").text().as_string()[0]);
      const int32_t octave = pitch.child("octave").text().as_int(-100);
      const double written = pitch.child("alter").text().as_double(0);
      const double alter = std::isfinite(written) ? std::clamp(written, -4.0, 4.0) : 0.0;
      if (step < 0 || octave < -1 || octave > 9) return refused("a note has no readable pitch");
      n.microtone = alter != std::round(alter);
      // Example: step C (0) in octave 4 with no alter and no transposition gives 60. An alter of
      // 0.5 rounds to 1 and is marked as a microtone. The current transposition turns the written
      // pitch into the sounding one.
      n.midi = (octave + 1) * 12 + step + static_cast<int32_t>(std::lround(alter)) + transpose_;
      if (n.midi < 0 || n.midi > 127) {
        n.midi = -1;
        n.beyondMidi = true;
      }
    } else if (node.child("unpitched")) {
      n.unpitched = true;
    } else if (const pugi::xml_node rest = node.child("rest")) {
      n.hidden = std::string_view(node.attribute("print-object").as_string()) == "no";
    }
    // A note without a voice element belongs to voice "1". Voice indexes follow first appearance:
    // a new voice's index is the current list size, which becomes its position after emplace_back.
    const std::string_view voice = node.child("voice").text().as_string("1");
    const auto known = std::find(out.voices.begin(), out.voices.end(), voice);
    n.voice = static_cast<int32_t>(known - out.voices.begin());
    if (known == out.voices.end()) {
      if (out.voices.size() >= kMaxMusicXmlVoices) return refused("a part has too many voices");
      out.voices.emplace_back(voice);
    }
    for (const pugi::xml_node tie : node.children("tie")) {
      const std::string_view type = tie.attribute("type").as_string();
      n.tieStart = n.tieStart || type == "start";
      n.tieStop = n.tieStop || type == "stop";
    }
    if (const pugi::xml_node mod = node.child("time-modification")) {
      n.tupletActual = std::clamp(mod.child("actual-notes").text().as_int(0), 0, 1000);
      n.tupletNormal = std::clamp(mod.child("normal-notes").text().as_int(0), 0, 1000);
    }
    // The song text is verse 1: other verses, and the written forms our export puts on line 2
    // (which a program that drops the line's name keeps as verse 2), are left aside.
    for (const pugi::xml_node lyric : node.children("lyric")) {
      const std::string_view number = lyric.attribute("number").as_string("1");
      if (lyric.attribute("name").as_string() == kNotationLyricName || number != "1") continue;
      n.lyric = lyric.child("text").text().as_string();
      break;
    }
    if (!n.grace) {
      auto duration = fine(node.child("duration"));
      if (!duration) return duration.failure();
      n.duration = duration.value();
    }
    // A chord note starts with the previous non-grace, non-chord note and does not move the
    // position. A chord note that is the part's first note starts at the current position instead.
    if (n.chord && !out.notes.empty()) {
      n.start = lastStart_;
    } else {
      n.start = pos_;
      // Grace notes keep a duration of 0 and start at the current position without moving it or
      // becoming the chord anchor.
      if (!n.grace) {
        lastStart_ = pos_;
        if (auto moved = advance(n.duration); !moved) return moved;
      }
    }
    out.notes.push_back(std::move(n));
    return Done{};
  }

  void sound(pugi::xml_node node) {
    if (const pugi::xml_attribute tempo = node.attribute("tempo")) {
      addTempo(tempo.as_double(120));
    }
  }

  void direction(pugi::xml_node node) {
    // A tempo on a sound inside the direction wins over any metronome mark in it.
    if (const pugi::xml_node soundNode = node.child("sound"); soundNode.attribute("tempo")) {
      sound(soundNode);
      return;
    }
    for (const pugi::xml_node type : node.children("direction-type")) {
      const pugi::xml_node metronome = type.child("metronome");
      const double unit = beatUnitQuarters(metronome.child("beat-unit").text().as_string());
      const double perMinute = metronome.child("per-minute").text().as_double(0);
      if (unit <= 0 || perMinute <= 0) continue;
      // Tempo is counted in quarter notes: a dotted quarter at 60 gives 60 × 1 × 1.5 = 90. Only
      // the first usable metronome is taken.
      const double dotted = metronome.child("beat-unit-dot") ? 1.5 : 1.0;
      addTempo(perMinute * unit * dotted);
      return;
    }
  }

  void addTempo(double tempo) {
    // A tempo that is zero, negative or NaN is ignored. A fractional one, or one outside 30 to
    // 240, is counted as rounded before clamping. A second mark at the same position replaces the
    // first.
    if (!(tempo > 0)) return;
    if (tempo != std::round(tempo) || tempo != std::clamp(tempo, 30.0, 240.0)) {
      ++score_.roundedTempos;
    }
    const MusicXmlTempo entry{pos_, clampTempo(tempo)};
    if (!score_.tempos.empty() && score_.tempos.back().start == pos_) {
      score_.tempos.back() = entry;
    } else {
      score_.tempos.push_back(entry);
    }
  }

  void barline(pugi::xml_node node) {
    // Endings are only counted; their bars are read as ordinary measures.
    if (node.child("ending")) ++score_.leftOutEndings;
    const pugi::xml_node repeat = node.child("repeat");
    if (!repeat) return;
    const std::string_view direction = repeat.attribute("direction").as_string();
    if (direction == "forward") {
      forwardRepeat_ = measureStart_;
    } else if (direction == "backward") {
      backwardRepeat_ = true;
      // A times value outside 1 to 99 is clamped. The repeat itself is added in read once the
      // measure ends.
      repeatTimes_ = std::clamp(repeat.attribute("times").as_int(2), 1, 99);
    }
  }

  MusicXmlScore& score_;
  bool timing_;
  std::size_t& notesRead_;
  int64_t divisions_ = 1;
  int64_t pos_ = 0;
  int64_t lastStart_ = 0;
  int64_t measureStart_ = 0;
  int64_t measureEnd_ = 0;
  int64_t forwardRepeat_ = 0;
  bool backwardRepeat_ = false;
  int32_t repeatTimes_ = 2;
  MusicXmlPart* part_ = nullptr;
  int32_t transpose_ = 0;
};

// An absent node gives an empty string, so a missing element and an empty one read alike.
std::string textOf(pugi::xml_node node) {
  return node.text().as_string();
}

}  // namespace

Result<MusicXmlScore> readMusicXml(std::span<const uint8_t> bytes) {
  std::string text;
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // An .mxl container is unpacked to the score text it holds. view then points into text, which
  // must outlive the parse.
  if (looksLikeZip(bytes)) {
    auto inner = readMxlScore(bytes);
    if (!inner) return inner.failure();
    text = std::move(inner.value());
    view = text;
  }
  pugi::xml_document doc;
  if (auto parsed = parseGuardedXml(view, doc); !parsed) return parsed.failure();
  const pugi::xml_node root = doc.child("score-partwise");
  if (!root) {
    return refused(doc.child("score-timewise") ? "score-timewise files are not read"
                                               : "not a MusicXML score-partwise document");
  }
  MusicXmlScore score;
  score.title = textOf(root.child("work").child("work-title"));
  // The work title wins, and the movement title fills in when it is empty.
  if (score.title.empty()) score.title = textOf(root.child("movement-title"));
  for (const pugi::xml_node creator : root.child("identification").children("creator")) {
    // The first creator fills an empty author, and any creator typed composer overwrites it, so
    // the last composer wins.
    if (score.author.empty() ||
        std::string_view(creator.attribute("type").as_string()) == "composer") {
      score.author = textOf(creator);
    }
  }
  std::size_t notesRead = 0;
  for (const pugi::xml_node part : root.children("part")) {
    if (score.parts.size() >= kMaxMusicXmlParts) return refused("the score has too many parts");
    MusicXmlPart out;
    out.id = part.attribute("id").as_string();
    // The part's name comes from the part-list entry with the same id. An unmatched id leaves the
    // name empty, and the choice list then names the part by its number.
    const pugi::xml_node listed =
        root.child("part-list").find_child_by_attribute("score-part", "id", out.id.c_str());
    out.name = textOf(listed.child("part-name"));
    // Only the reader of the first part records the score-wide signatures, tempo marks and
    // repeats.
    PartReader reader(score, score.parts.empty(), notesRead);
    if (auto read = reader.read(part, out); !read) return read.failure();
    score.parts.push_back(std::move(out));
  }
  if (score.parts.empty()) return refused("the score has no parts");
  return score;
}

Result<std::vector<uint8_t>> loadMusicXmlFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  // The size is checked before anything is read, so a file past kMaxXmlBytes is refused without
  // being loaded.
  const auto size = std::filesystem::file_size(path, error);
  if (!in || error) return refused("cannot open " + path.string());
  if (size > kMaxXmlBytes) return refused(path.string() + " is larger than the bound");
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (!in) return refused("cannot read " + path.string());
  return bytes;
}

}  // namespace kanata
