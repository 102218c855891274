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
};

struct ConversionDone {
  int32_t newTrack = 0;
  bool leftOut = false;  // some events were left out: the user is told (string 601)
  std::vector<LeftOutEntry> leftOutNotes;  // which, where and why
};

// Converts the document's source track into targetTrack and merges the new events with one undo
// step. Returns the events left out (none when every note found its place).
std::vector<LeftOutEntry> convert(CkanataDoc& doc, int32_t sourceTrack, int32_t targetTrack);

// The whole command: refuses with 605 at 15 tracks and with 602 for a narimono or lyrics
// source; otherwise adds the track at the end with the chosen kind, name and tuning, converts
// into it and makes it the current track.
Result<ConversionDone> runConversionCommand(CkanataDoc& doc, const ConversionRequest& request);

}  // namespace kanata
