#include "document/conversion_command.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/string_table.h"
#include "document/undo_step_names.h"
#include "instruments/catalogue.h"
#include "instruments/convert.h"

namespace kanata {

std::vector<LeftOutEntry> convert(CkanataDoc& doc, int32_t sourceTrack, int32_t targetTrack) {
  Conversion conversion = convert(doc.score(), sourceTrack, targetTrack);
  // Read before the merge moves the events the report points at.
  std::vector<LeftOutEntry> report =
      conversionReport(doc.score(), sourceTrack, conversion.leftOutNotes);
  for (ScoreEvent& e : conversion.events)
    doc.queueInsertion(std::move(e));
  doc.commit(step::kConversion);
  return report;
}

Result<ConversionDone> runConversionCommand(CkanataDoc& doc, const ConversionRequest& request) {
  if (doc.trackCount() >= kMaxTracks) return Failure{kStrTrackLimit, ""};
  if (!doc.score().hasTrack(request.sourceTrack)) {
    return Failure{0, "no track " + std::to_string(request.sourceTrack)};
  }
  const Track& source = doc.score().tracks[static_cast<std::size_t>(request.sourceTrack)];
  if (!mayConvertFrom(source.kind)) return Failure{kStrCannotConvert, ""};
  if (!mayConvertTo(request.targetKind)) {
    return Failure{0, "kind " + std::to_string(request.targetKind) + " is not a conversion target"};
  }

  Track track;
  track.kind = request.targetKind;
  track.style = request.targetKind == kKindShakuhachi ? 1 : 0;  // 都山流
  track.sound = 1;
  const auto index = static_cast<int32_t>(doc.trackCount());
  doc.insertTrack(doc.trackCount(), track, request.name, step::kConversion);

  // The track came with its kind's default tuning; the user's choice replaces it.
  std::vector<TuningEntry>& tunings = doc.scoreForEdit().tunings;
  const auto entry = std::find_if(tunings.begin(), tunings.end(), [index](const TuningEntry& t) {
    return t.track == index && t.pos == 0;
  });
  if (entry != tunings.end()) {
    entry->preset = request.preset;
    entry->base = request.base;
    entry->custom = request.custom;
  }

  std::vector<LeftOutEntry> leftOut = convert(doc, request.sourceTrack, index);
  doc.selectTrack(index);
  const bool any = !leftOut.empty();
  return ConversionDone{index, any, std::move(leftOut)};
}

}  // namespace kanata
