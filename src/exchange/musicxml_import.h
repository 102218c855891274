#pragma once
// Importing one part of a MusicXML score as a new Western-staff track (and, when asked, its
// lyrics as a lyrics track), with the score's signatures, tempo marks and repeats. The plan is
// made whole before the document changes, so a refused import leaves it as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/score.h"
#include "document/kanata_doc.h"
#include "exchange/musicxml_model.h"
#include "exchange/musicxml_parts.h"

namespace kanata {

// What an import changed or left out, each said to the user in a message of its own.
struct MusicXmlImportReport {
  int32_t octaveShift = 0;    // octaves the window moved every note up (down when negative)
  int32_t outsideWindow = 0;  // notes outside the window or beyond MIDI's range, left out
  int32_t graceNotes = 0;     // left out
  int32_t unpitched = 0;      // percussion notes, left out
  int32_t microtones = 0;     // notes between semitones, rounded to the nearest
  int32_t roundedTimes = 0;   // notes and rests moved or resized to the nearest Ticks
  int32_t roundedTempos = 0;  // tempo marks between whole numbers or outside 30 to 240
  int32_t leftOutSignatures = 0;
  int32_t leftOutEndings = 0;
  std::vector<MusicXmlCompositeSignature> composites;  // each read as the signature of its sum
  int32_t voice = 0;                                   // the voice read, from 0
  bool otherVoices = false;  // the part has voices besides it, which were not read
  int32_t replaced = 0;      // characters of names and lyrics a score file cannot hold, replaced
};

struct MusicXmlImportPlan {
  std::vector<ScoreEvent> notes;   // on the staff track, one note group per chord note
  std::vector<ScoreEvent> lyrics;  // syllables on the lyrics track; empty unless asked
  std::vector<BeatEntry> beats;
  std::vector<TempoEntry> tempos;
  std::vector<RepeatEntry> repeats;
  MusicXmlImportReport report;
};

// One voice of the part in octave window r (MIDI 12r to 12r + 35 as staff pitches 0 to 35):
// ties joined into one note, a complete tuplet of 3, 5 or 6 equal notes over whole Ticks as one
// note group, other times and lengths to the nearest Tick (at least 1), printed rests as rest
// notes and hidden ones as gaps; syllables wherever they stand, on rests and tied notes too.
MusicXmlImportPlan planMusicXmlImport(const MusicXmlScore& score, int32_t part, int32_t window,
                                      int32_t staffTrack, std::optional<int32_t> lyricsTrack,
                                      int32_t voice = 0);

// The import command after its dialogs: appends the staff track named as the choice says (one
// undo step; the lyrics track, when asked, another), then the chosen voice's notes with the
// signatures, tempo marks and repeats, and the file's title and author where the score has none
// (one more). Refuses with string 605 when the tracks would pass 15.
Result<MusicXmlImportReport> importMusicXmlPart(CkanataDoc& doc, const MusicXmlScore& score,
                                                const MusicXmlPartChoice& choice, int32_t window,
                                                bool withLyrics);

// One line for each thing the import changed or left out (none when it read the file exactly).
std::vector<std::string> musicXmlImportMessages(const MusicXmlImportReport& report);
// The lines as one message, a line each; empty when there is none.
std::string musicXmlImportMessage(const MusicXmlImportReport& report);

// The suffix of the lyrics track's name after the part's name.
inline constexpr std::string_view kLyricsTrackSuffix = "（歌詞）";

}  // namespace kanata
