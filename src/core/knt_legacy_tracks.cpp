// Track lines of older files: the 1.x layouts that also carried the tuning, and the kind numbers
// that moved in 2.1 and 2.2.

#include "core/knt_legacy.h"
#include "core/text_split.h"

namespace kanata::legacy {

namespace {

int32_t field(std::span<const std::string_view> fields, std::size_t index) {
  if (index >= fields.size()) fail("too few fields for an older track line");
  const int64_t v = parseDecimal(fields[index]);
  if (v < INT32_MIN || v > INT32_MAX) fail("number out of range");
  return static_cast<int32_t>(v);
}

// The 1.x kind numbers in today's numbering.
InstrumentKind renumberKind1x(InstrumentKind kind, const FileVersion& version) {
  if (!(version < kV1_90)) {
    switch (kind) {
      case 8:
        return 13;
      case 9:
        return 14;
      case 10:
        return 15;
      default:
        return kind;
    }
  }
  if (version < kV1_30) {
    if (kind == 6) return 14;
    if (kind == 7) return 15;
  }
  switch (kind) {
    case 4:
      return 5;
    case 5:
      return 6;
    case 6:
      return 7;
    case 7:
      return 13;
    case 8:
      return 14;
    case 9:
    case 10:
      return 15;
    default:
      return kind;
  }
}

}  // namespace

LegacyTrack readTrackLine1x(std::span<const std::string_view> fields, const FileVersion& version) {
  LegacyTrack out;
  Track& t = out.track;
  TuningEntry& tuning = out.tuning;
  std::size_t customAt = 0;
  int32_t mute = 0;
  if (!(version < kV1_91)) {
    t.kind = field(fields, 1);
    t.subKind = field(fields, 2);
    t.playKind = field(fields, 3);
    t.style = field(fields, 4);
    mute = field(fields, 5);
  } else if (!(version < kV1_80)) {
    // 1.90 lists kind, preset, sub-kind, play kind, base, style, mute from field 1; earlier
    // 1.8x files have the same from field 2.
    const std::size_t at = version < kV1_90 ? 2 : 1;
    t.kind = field(fields, at);
    tuning.preset = field(fields, at + 1);
    t.subKind = field(fields, at + 2);
    t.playKind = field(fields, at + 3);
    tuning.base = field(fields, at + 4);
    t.style = field(fields, at + 5);
    mute = field(fields, at + 6);
    customAt = at + 7;
    out.hasTuning = true;
  } else {
    // Before 1.80 several values share a field by their decimal digits.
    t.kind = field(fields, 2);
    const int32_t presetField = field(fields, 3);
    tuning.preset = presetField % 100;
    t.subKind = presetField / 100 % 10;
    t.playKind = presetField / 1000 % 10;
    const int32_t baseField = field(fields, 4);
    tuning.base = baseField % 100;
    t.style = baseField / 100;
    mute = field(fields, 5);
    customAt = 6;
    out.hasTuning = true;
  }
  t.kind = renumberKind1x(t.kind, version);
  t.sound = mute == 0 ? 1 : 0;
  if (out.hasTuning) {
    const std::size_t custom = customTuningSize(t, tuning.preset);
    for (std::size_t i = 0; i < custom; ++i)
      tuning.custom.push_back(field(fields, customAt + i));
  }
  return out;
}

void upgradeTrack(Track& track, const FileVersion& version) {
  if (!(version < kV2_0)) {
    // Biwa became kind 9 in 2.1, and the gagaku winds 10 to 12 in 2.2.
    if (version < kV2_1 && track.kind >= 9 && track.kind <= 11) ++track.kind;
    if (version < kV2_2 && track.kind >= 10 && track.kind <= 12) track.kind += 3;
  }
  if (version < kV2_0_0_a_8 && track.kind == kKindNarimono) track.style = 7;
}

}  // namespace kanata::legacy
