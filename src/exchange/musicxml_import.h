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

struct MusicXmlImportPlan {
  std::vector<ScoreEvent> notes;   // on the staff track, one note group per chord note
  std::vector<ScoreEvent> lyrics;  // syllables on the lyrics track; empty unless asked
  std::vector<BeatEntry> beats;
  std::vector<TempoEntry> tempos;
  std::vector<RepeatEntry> repeats;
  // Grace notes, unpitched notes, notes outside the window, signatures and endings the model
  // cannot hold.
  int32_t leftOut = 0;
  bool otherVoices = false;  // the part has voices besides its first, which were not read
  int32_t replaced = 0;      // characters of lyrics a score file cannot hold, replaced
};

// The part's first voice in octave window r (MIDI 12r to 12r + 35 as staff pitches 0 to 35):
// ties joined into one note, a complete tuplet of 3, 5 or 6 equal notes over whole Ticks as one
// note group, other times and lengths to the nearest Tick (at least 1), printed rests as rest
// notes and hidden ones as gaps.
MusicXmlImportPlan planMusicXmlImport(const MusicXmlScore& score, int32_t part, int32_t window,
                                      int32_t staffTrack, std::optional<int32_t> lyricsTrack);

struct MusicXmlImportReport {
  int32_t leftOut = 0;
  bool otherVoices = false;
  int32_t replaced = 0;  // characters of the part's name and lyrics replaced by "〓"
};

// The import command after its dialogs: appends the staff track named as the choice says (one
// undo step; the lyrics track, when asked, another), then its notes with the signatures, tempo
// marks and repeats (one more). Refuses with string 605 when the tracks would pass 15.
Result<MusicXmlImportReport> importMusicXmlPart(CkanataDoc& doc, const MusicXmlScore& score,
                                                const MusicXmlPartChoice& choice, int32_t window,
                                                bool withLyrics);

// The one message that tells what the import left out or changed: string 606 with the count,
// string 607 when other voices were not read, string 608 with the characters replaced; empty
// when there was none of these.
std::string musicXmlImportMessage(const MusicXmlImportReport& report);

// The suffix of the lyrics track's name after the part's name.
inline constexpr std::string_view kLyricsTrackSuffix = "（歌詞）";

}  // namespace kanata
