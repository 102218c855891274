/*
 * Carries out a conversion request as edits to the document. conversionTarget describes the new
 * track as it will stand once it is appended. conversionOutcomes uses that description to preview
 * each octave choice without touching the score. runConversionCommand checks the request, appends
 * the track, replaces its default tuning with the chosen one, and then converts the source into
 * it. The left-out report is read from the score before the converted events are queued and
 * committed.
 */
#include "document/conversion_command.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/bilingual.h"
#include "core/string_table.h"
#include "document/undo_step_names.h"
#include "instruments/catalogue.h"
#include "instruments/convert.h"

namespace kanata {

namespace {
constexpr Bilingual kNoTrack{"トラック {} はありません", "no track {}"};
constexpr Bilingual kNotATarget{"楽器の種類 {} には変換できません",
                                "kind {} is not a conversion target"};
constexpr Bilingual kNoSoundingPitch{"保つべき実際の音の高さがありません",
                                     "the tracks have no sounding pitch to keep"};
}  // namespace

namespace {

// The track the request adds, as it will stand at the end of the score.
ConversionTarget conversionTarget(const Score& score, const ConversionRequest& request) {
  ConversionTarget target;
  target.track.kind = request.targetKind;
  target.track.style = request.targetKind == kKindShakuhachi ? 1 : 0;  // 都山流
  target.track.sound = 1;
  // The index equals the current track count because the track is appended, so the tuning entry
  // can name the track before it exists.
  target.index = static_cast<int32_t>(score.tracks.size());
  target.tuning.track = target.index;
  target.tuning.preset = request.preset;
  target.tuning.base = request.base;
  target.tuning.custom = request.custom;
  return target;
}

}  // namespace

std::vector<OctaveOutcome> conversionOutcomes(const Score& score,
                                              const ConversionRequest& request) {
  // The source kind is read only after hasTrack has passed, so the index into tracks is in range.
  if (!score.hasTrack(request.sourceTrack) || !mayConvertTo(request.targetKind) ||
      !mayConvertFrom(score.tracks[static_cast<std::size_t>(request.sourceTrack)].kind))
    return {};
  return octaveOutcomes(score, request.sourceTrack, conversionTarget(score, request));
}

std::vector<std::string> octaveOutcomeLines(const std::vector<OctaveOutcome>& outcomes) {
  std::vector<std::string> lines;
  for (const OctaveOutcome& outcome : outcomes) {
    // Each line is the choice's text followed by its left-out count, filled into string
    // kStrOctaveLeftOutCount.
    lines.push_back(std::string(octaveChoiceText(outcome.choice)) +
                    formatAppString(kStrOctaveLeftOutCount, {static_cast<int>(outcome.leftOut)}));
  }
  return lines;
}

std::vector<LeftOutEntry> convert(CkanataDoc& doc, int32_t sourceTrack, int32_t targetTrack,
                                  int32_t pitchShift) {
  Conversion conversion = convert(doc.score(), sourceTrack, targetTrack, pitchShift);
  // Read before the merge moves the events the report points at.
  std::vector<LeftOutEntry> report =
      conversionReport(doc.score(), sourceTrack, conversion.leftOutNotes);
  // Every converted event is queued first, and then a single commit applies them all under the
  // conversion step name.
  for (ScoreEvent& e : conversion.events)
    doc.queueInsertion(std::move(e));
  doc.commit(step::kConversion);
  return report;
}

Result<ConversionDone> runConversionCommand(CkanataDoc& doc, const ConversionRequest& request) {
  // The checks run in this order, so a full score is refused before the source or the kinds are
  // examined. A failure with code 0 carries its own text instead of a string number.
  if (doc.trackCount() >= kMaxTracks) return Failure{kStrTrackLimit, ""};
  if (!doc.score().hasTrack(request.sourceTrack)) {
    return Failure{0, fillText(kNoTrack, {std::to_string(request.sourceTrack)})};
  }
  const Track& source = doc.score().tracks[static_cast<std::size_t>(request.sourceTrack)];
  if (!mayConvertFrom(source.kind)) return Failure{kStrCannotConvert, ""};
  if (!mayConvertTo(request.targetKind)) {
    return Failure{0, fillText(kNotATarget, {std::to_string(request.targetKind)})};
  }

  const ConversionTarget target = conversionTarget(doc.score(), request);
  // The shift is worked out before the track is inserted, so a request with no sounding pitch to
  // keep leaves the document unchanged.
  const std::optional<int32_t> shift = octavePitchShift(request.octave, source, target.track);
  if (!shift) return Failure{0, std::string(kNoSoundingPitch)};
  const int32_t index = target.index;
  // Inserting at trackCount appends the track at the index that conversionTarget predicted.
  doc.insertTrack(doc.trackCount(), target.track, request.name, step::kConversion);

  // The track came with its kind's default tuning; the user's choice replaces it.
  std::vector<TuningEntry>& tunings = doc.scoreForEdit().tunings;
  // Only the new track's entry at pos 0 is overwritten. If there is none, the track keeps whatever
  // tuning insertTrack gave it.
  const auto entry = std::find_if(tunings.begin(), tunings.end(), [index](const TuningEntry& t) {
    return t.track == index && t.pos == 0;
  });
  if (entry != tunings.end()) {
    entry->preset = request.preset;
    entry->base = request.base;
    entry->custom = request.custom;
  }

  std::vector<LeftOutEntry> leftOut = convert(doc, request.sourceTrack, index, *shift);
  doc.selectTrack(index);
  // The flag is taken before leftOut is moved into the result.
  const bool any = !leftOut.empty();
  return ConversionDone{index, any, std::move(leftOut)};
}

}  // namespace kanata
