// The koto and the 17-string koto: glissandi across the strings, the two-string strokes, the
// scraping strokes that sound on another program, and the signs after a note that press,
// release or strike it again.

#include <optional>
#include <variant>

#include "instruments/catalogue.h"
#include "instruments/tuning_tables.h"
#include "midi/midi_message.h"
#include "midi/note_rules_kinds.h"

namespace kanata::note_rules {
namespace {

constexpr int32_t kScrapeLeft = 5;   // 擦爪左
constexpr int32_t kScrapeRight = 6;  // 擦爪右
// The scraping strokes sound on the program this far above the track's own.
constexpr int32_t kScrapeProgramOffset = 13;

enum class Glissando { None, Silent, Run };

// 40 + n 裏連, 60 + n 流爪, 80 + n 引連, each ending on string n (1..17). The values between
// (58..60, 78..80) name no string and sound nothing.
struct GlissandoValue {
  Glissando kind = Glissando::None;
  int32_t endString = 0;
};
GlissandoValue glissandoOf(int32_t value) {
  for (const int32_t family : {40, 60, 80}) {
    if (value > family && value <= family + 17) return {Glissando::Run, value - family};
  }
  if ((value >= 58 && value <= 60) || (value >= 78 && value <= 80)) return {Glissando::Silent};
  return {};
}

bool isSign(int32_t string) {
  return string >= 51 && string <= 56;
}

bool isTwoStringStroke(int32_t string) {
  return string == 57 || string == 58;
}

// What the signs after a struck note do to it. Bends count from the note's start and add up.
void applySigns(SubNote& s, int32_t note, std::size_t struck) {
  int64_t bend = 0;
  int64_t extra = 0;
  const bool bends = s.options.pitchBend;
  s.forEachFollower([&](const ScoreEvent& sign) {
    const int32_t code = std::get<KotoItem>(sign.items.front()).string;
    const Tick len = soundingLength(sign);
    switch (code) {
      case 52:  // a press: up a semitone
      case 53:  // a release: down a semitone
      case 55:
        if (!bends) break;
        bend += code == 52 ? kBendPerSemitone : -kBendPerSemitone;
        s.bend(s.timeOf(sign), bend);
        extra += len;
        break;
      case 54: {  // a press let go again halfway through
        if (!bends) break;
        bend += kBendPerSemitone;
        s.bend(s.timeOf(sign), bend);
        bend -= kBendPerSemitone;
        s.bend(s.timeOf(sign).withPart({len, 2}, 1, 1), bend);
        extra += len;
        break;
      }
      case 56:  // a new stroke of the same note
        s.note(note, s.timeOf(sign), RuleLength::of(len, std::max(sign.count, 1)), s.values.a,
               s.values.b);
        break;
      default:
        break;
    }
  });
  s.out[struck].length = s.length(extra);
}

}  // namespace

void soundKoto(SubNote& s) {
  const auto& item = std::get<KotoItem>(s.item);
  const int32_t string = s.values.a;
  const int32_t raise = s.values.b;
  const auto stringNote = [&](int32_t at) -> std::optional<RunNote> {
    const auto note = s.midi(at, raise, 0);
    if (!note) return std::nullopt;
    return RunNote{*note, at, raise};
  };
  // Every note of the track plays on its own program again after a scraping stroke.
  const auto switchBack = [&] { s.switchBack(); };

  const GlissandoValue glissando = glissandoOf(item.glissando);
  if (glissando.kind == Glissando::Silent) return;
  if (glissando.kind == Glissando::Run) {
    playRun(s, string, glissando.endString, tunedStringCount(notationKind(s.track)), stringNote,
            switchBack);
    return;
  }
  if (isSign(string)) return;
  if (isTwoStringStroke(string)) {
    const auto low = stringNote(1);
    const auto high = stringNote(2);
    if (low || high) switchBack();
    for (const auto& run : {low, high}) {
      if (run) s.note(run->note, s.start(), s.length(), run->a, run->b);
    }
    return;
  }
  const auto note = s.midi(string, raise, 0);
  if (!note) return;
  switchBack();
  if (item.technique == kScrapeLeft || item.technique == kScrapeRight) {
    s.program(s.state.program + kScrapeProgramOffset);
    s.state.programChanged = true;
  }
  const std::size_t struck = s.note(*note, s.start(), s.length(), string, raise);
  applySigns(s, *note, struck);
}

}  // namespace kanata::note_rules
