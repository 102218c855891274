#pragma once
// A MusicXML score as the importer reads it: per part, the notes and rests in file order with
// their times on one fine clock and their sounding pitches, the voices in the order they first
// appear, and from the first part the score-wide signatures, tempo marks and repeats. Nothing
// here is a Kanata event yet; the import plan makes those.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/score.h"

namespace kanata {

// Times are counted in fine units: kFinePerTick to a Tick, so the triplets, quintuplets and
// sextuplets of any note value stay whole numbers.
inline constexpr int64_t kFinePerTick = 2520;
inline constexpr int64_t kFinePerQuarter = 8 * kFinePerTick;

// The lyric line the export writes each note's written form on: staff readers see it under the
// note, and the import does not take it for song text.
inline constexpr std::string_view kNotationLyricName = "notation";

struct MusicXmlNote {
  int64_t start = 0;
  int64_t duration = 0;
  int32_t midi = -1;        // the sounding MIDI note; −1 a rest or a note beyond MIDI's range
  bool chord = false;       // sounds with the note before it
  bool grace = false;       // takes no time
  bool hidden = false;      // a rest not printed: time with nothing written
  bool unpitched = false;   // percussion: no pitch the staff can hold
  bool beyondMidi = false;  // a pitch below MIDI 0 or above 127 once transposed
  bool microtone = false;   // an alter between semitones, rounded to the nearest
  bool tieStart = false;
  bool tieStop = false;
  int32_t tupletActual = 0;  // time modification: actual notes in the time of normal notes
  int32_t tupletNormal = 0;
  int32_t voice = 0;  // index into the part's voices
  std::string lyric;  // the text of verse 1 (lyric number 1 or unnumbered), UTF-8
  bool operator==(const MusicXmlNote&) const = default;
};

// From start on, written pitches sound this many semitones away.
struct MusicXmlTransposition {
  int64_t start = 0;
  int32_t semitones = 0;
  bool operator==(const MusicXmlTransposition&) const = default;
};

struct MusicXmlPart {
  std::string id;
  std::string name;
  std::vector<MusicXmlNote> notes;
  std::vector<std::string> voices;  // voice numbers as written, in order of first appearance
  // Every change of transposition, in time order; empty for a part written at sounding pitch.
  std::vector<MusicXmlTransposition> transpositions;
};

struct MusicXmlTempo {
  int64_t start = 0;
  int32_t tempo = 120;  // quarter notes a minute
};

struct MusicXmlRepeat {
  int64_t start = 0;
  int64_t end = 0;
  int32_t count = 2;
};

// A signature of several fractions (3/8+2/8+3/4) read as the one signature of their sum.
struct MusicXmlCompositeSignature {
  std::string written;  // "3/8+2/8+3/4"
  BeatEntry sum;
  bool operator==(const MusicXmlCompositeSignature&) const = default;
};

struct MusicXmlScore {
  std::string title;
  std::string author;
  std::vector<MusicXmlPart> parts;
  // Of the first part: signatures by measure index, tempo marks and repeats by time.
  std::vector<BeatEntry> beats;
  std::vector<MusicXmlTempo> tempos;
  std::vector<MusicXmlRepeat> repeats;
  std::vector<MusicXmlCompositeSignature> composites;
  int32_t leftOutSignatures = 0;  // signatures the model cannot hold
  int32_t leftOutEndings = 0;     // repeat endings (first and second time bars)
  int32_t roundedTempos = 0;      // tempo marks between whole numbers or outside 30 to 240
};

}  // namespace kanata
