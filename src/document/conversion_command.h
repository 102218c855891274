#pragma once
// The conversion command after its dialogs: a track written again for another instrument, as a
// new track at the end of the score.

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/score.h"
#include "document/conversion_report.h"
#include "document/kanata_doc.h"
#include "instruments/convert_octave.h"

namespace kanata {

// What the user chose: the source track, the target instrument and the new track's name (the
// add-track dialog), and the tuning (the tuning dialog; for targets without one, its defaults).
struct ConversionRequest {
  int32_t sourceTrack = 0;
  InstrumentKind targetKind = 0;
  std::string name;
  int32_t preset = 0;
  int32_t base = 0;
  std::vector<int32_t> custom;
  // Where the notes go in pitch; the number, as older versions, unless the user chooses.
  OctaveChoice octave = kKeepNumber;
};

struct ConversionDone {
  int32_t newTrack = 0;
  bool leftOut = false;  // some events were left out: the user is told (string 601)
  std::vector<LeftOutEntry> leftOutNotes;  // which, where and why
};

// Converts the document's source track into targetTrack, each pitch moved by pitchShift, and
// merges the new events with one undo step. Returns the events left out (none when every note
// found its place).
std::vector<LeftOutEntry> convert(CkanataDoc& doc, int32_t sourceTrack, int32_t targetTrack,
                                  int32_t pitchShift = 0);

// What each octave choice of the request would leave out, before anything is added: the octave
// dialog's lines and its preselection. Empty when the request names no convertible tracks.
std::vector<OctaveOutcome> conversionOutcomes(const Score& score, const ConversionRequest& request);
// One line per outcome: "実際の音の高さを保つ（表記できない音符：0個）".
std::vector<std::string> octaveOutcomeLines(const std::vector<OctaveOutcome>& outcomes);

// The whole command: refuses with 605 at 15 tracks and with 602 for a narimono or lyrics
// source; otherwise adds the track at the end with the chosen kind, name and tuning, converts
// into it at the chosen octave and makes it the current track.
Result<ConversionDone> runConversionCommand(CkanataDoc& doc, const ConversionRequest& request);

}  // namespace kanata
