#pragma once
// A MusicXML score as the importer reads it: per part, the notes and rests in file order with
// their times on one fine clock, and from the first part the score-wide signatures, tempo marks
// and repeats. Nothing here is a Kanata event yet; the import plan makes those.

#include <cstdint>
#include <string>
#include <vector>

#include "core/score.h"

namespace kanata {

// Times are counted in fine units: kFinePerTick to a Tick, so the triplets, quintuplets and
// sextuplets of any note value stay whole numbers.
inline constexpr int64_t kFinePerTick = 2520;
inline constexpr int64_t kFinePerQuarter = 8 * kFinePerTick;

struct MusicXmlNote {
  int64_t start = 0;
  int64_t duration = 0;
  int32_t midi = -1;       // MIDI note; −1 a rest
  bool chord = false;      // sounds with the note before it
  bool grace = false;      // takes no time
  bool hidden = false;     // a rest not printed: time with nothing written
  bool unpitched = false;  // percussion: no pitch the staff can hold
  bool tieStart = false;
  bool tieStop = false;
  int32_t tupletActual = 0;  // time modification: actual notes in the time of normal notes
  int32_t tupletNormal = 0;
  bool firstVoice = true;  // the voice of the part's first note
  std::string lyric;       // the first lyric's text, UTF-8
  bool operator==(const MusicXmlNote&) const = default;
};

struct MusicXmlPart {
  std::string id;
  std::string name;
  std::vector<MusicXmlNote> notes;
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

struct MusicXmlScore {
  std::string title;
  std::string author;
  std::vector<MusicXmlPart> parts;
  // Of the first part: signatures by measure index, tempo marks and repeats by time.
  std::vector<BeatEntry> beats;
  std::vector<MusicXmlTempo> tempos;
  std::vector<MusicXmlRepeat> repeats;
  int32_t leftOutMarks = 0;  // signatures and repeat endings the model cannot hold
};

}  // namespace kanata
