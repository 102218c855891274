// Track lines of older files: the 1.x layouts that also carried the tuning, and the kind numbers
// that moved in 2.1 and 2.2.

#include <array>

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

// The kinds of the 1.x layouts by their number then, in today's numbering; other numbers are
// kept. From 1.90 wadaiko was followed by staff and the two lyrics kinds.
constexpr std::array<InstrumentKind, 11> kKindsSince1_90 = {
    kKindShakuhachi,   kKindShinobue,   kKindShamisen,   kKindKoto,
    kKindKoto17,       kKindTaishogoto, kKindSanshin,    kKindWadaiko,
    kKindWesternStaff, kKindLyrics,     kKindLyricsPitch};
// Before 1.90 there was no 17-string koto, and lyrics with pitch had two numbers.
constexpr std::array<InstrumentKind, 11> kKindsBefore1_90 = {
    kKindShakuhachi, kKindShinobue,    kKindShamisen,   kKindKoto,
    kKindTaishogoto, kKindSanshin,     kKindWadaiko,    kKindWesternStaff,
    kKindLyrics,     kKindLyricsPitch, kKindLyricsPitch};
// Before 1.30 the lyrics kinds came right after sanshin.
constexpr std::array<InstrumentKind, 11> kKindsBefore1_30 = {
    kKindShakuhachi, kKindShinobue,    kKindShamisen,   kKindKoto,
    kKindTaishogoto, kKindSanshin,     kKindLyrics,     kKindLyricsPitch,
    kKindLyrics,     kKindLyricsPitch, kKindLyricsPitch};

InstrumentKind renumberKind1x(InstrumentKind kind, const FileVersion& version) {
  const auto& kinds = !(version < kV1_90) ? kKindsSince1_90
                      : version < kV1_30  ? kKindsBefore1_30
                                          : kKindsBefore1_90;
  if (kind < 0 || static_cast<std::size_t>(kind) >= kinds.size()) return kind;
  return kinds[static_cast<std::size_t>(kind)];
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
    // Staff and the two lyrics kinds followed narimono; biwa came before them in 2.1, and the
    // gagaku winds in 2.2.
    constexpr InstrumentKind kStaffBefore2_1 = 9;
    constexpr InstrumentKind kLyricsPitchBefore2_1 = 11;
    constexpr InstrumentKind kStaffIn2_1 = 10;
    constexpr InstrumentKind kLyricsPitchIn2_1 = 12;
    if (version < kV2_1 && track.kind >= kStaffBefore2_1 && track.kind <= kLyricsPitchBefore2_1) {
      track.kind += kStaffIn2_1 - kStaffBefore2_1;
    }
    if (version < kV2_2 && track.kind >= kStaffIn2_1 && track.kind <= kLyricsPitchIn2_1) {
      track.kind += kKindWesternStaff - kStaffIn2_1;
    }
  }
  if (version < kV2_0_0_a_8 && track.kind == kKindNarimono) track.style = 7;
}

}  // namespace kanata::legacy
