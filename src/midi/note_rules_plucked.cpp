// The plucked lutes: shamisen slides, the sanshin's open-string release, biwa strokes across
// strings and the vibrato and slides that continue a biwa note.

#include <variant>

#include "instruments/tuning_tables.h"
#include "midi/midi_message.h"
#include "midi/note_rules_kinds.h"

namespace kanata::note_rules {
namespace {

constexpr int32_t kShamisenSlide = 3;     // スリ
constexpr int32_t kSanshinOpenSound = 5;  // 開音

// The strokes that run across the strings from the item's extent to its string: ハタキ撥, 掻キ撥,
// 返シ撥, 切リ撥 and シャン.
bool isBiwaRunStroke(int32_t technique) {
  return (technique >= 3 && technique <= 6) || technique == 12;
}

}  // namespace

// A slide is not struck: it bends the note it continues to its own position, and that note
// lasts until the slides end.
void soundShamisen(SubNote& s) {
  const auto& item = std::get<ShamisenItem>(s.item);
  if (s.options.pitchBend && item.technique == kShamisenSlide) return;
  const auto note = s.midi(s.values.a, s.values.b, s.values.c);
  if (!note) return;
  const std::size_t struck = s.note(*note, s.start(), s.length(), s.values.a, s.values.b);
  int64_t extra = 0;
  s.forEachFollower([&](const ScoreEvent& slide) {
    const auto& to = std::get<ShamisenItem>(slide.items.front());
    s.bend(s.timeOf(slide), (int64_t{to.note} - s.values.a) * kBendPerSemitone);
    extra += soundingLength(slide);
  });
  s.out[struck].length = s.length(extra);
}

// 開音: the note falls to the open string halfway through.
void soundSanshin(SubNote& s) {
  const auto note = s.midi(s.values.a, s.values.b, s.values.c);
  if (!note) return;
  s.note(*note, s.start(), s.length(), s.values.a, s.values.b);
  if (std::get<SanshinItem>(s.item).technique != kSanshinOpenSound) return;
  s.bend(s.start().withPart({s.len, int64_t{2} * s.count}, 1, 1),
         -int64_t{s.values.a} * kBendPerSemitone);
}

void soundBiwa(SubNote& s) {
  const auto& item = std::get<BiwaItem>(s.item);
  if (isBiwaRunStroke(item.technique)) {
    playRun(
        s, item.extent, item.string, kBiwaStringCount,
        [&](int32_t string) -> std::optional<RunNote> {
          const auto note = s.midi(s.values.a, string, s.values.c);
          if (!note) return std::nullopt;
          return RunNote{*note, s.values.a, string};
        },
        [] {});
    return;
  }
  const auto note = s.midi(s.values.a, s.values.b, s.values.c);
  if (!note) return;
  const std::size_t struck = s.note(*note, s.start(), s.length(), s.values.a, s.values.b);
  int64_t extra = 0;
  s.forEachFollower([&](const ScoreEvent& next) {
    const auto& to = std::get<BiwaItem>(next.items.front());
    if (const auto target = s.midi(to.note, to.string, to.press)) {
      s.bend(s.timeOf(next), (int64_t{*target} - *note) * kBendPerSemitone);
    }
    extra += soundingLength(next);
  });
  s.out[struck].length = s.length(extra);
}

}  // namespace kanata::note_rules
