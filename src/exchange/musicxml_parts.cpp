/*
 * Builds the import dialog's choice list from a read score and decides whether the chosen entry
 * needs an octave window. Each part gives one entry per voice, and each entry carries a summary
 * line with the name, voice, counted notes, sounding range and transposition. needsMusicXmlWindow
 * and defaultMusicXmlWindow look only at the count and range gathered here.
 */
#include "exchange/musicxml_parts.h"

#include <algorithm>

#include "core/bilingual.h"
#include "core/text_input_rule.h"
#include "exchange/interval_names.h"
#include "instruments/pitch_names.h"
#include "midi/smf_import_scan.h"

namespace kanata {

namespace {

// The octave number counts from MIDI octave −1, so 60 / 12 − 1 gives 4 and 48 gives 3; the name
// itself comes from noteName.
std::string noteWithOctave(int32_t note) {
  return std::string(noteName(note)) + std::to_string(note / 12 - 1);
}

}  // namespace

namespace {
// "Flute voice 2 (24 notes, range: C4 - G5, transposed: ...)".
constexpr Bilingual kUnnamedPart{"パート{}", "Part {}"};
constexpr Bilingual kVoice{" 第{}声部", " voice {}"};
constexpr Bilingual kNoteCount{" （{}音", " ({} notes"};
constexpr Bilingual kRange{"、音域：{} ～ {}", ", range: {} - {}"};
constexpr Bilingual kTransposedBy{"、移調：", ", transposed: "};
constexpr Bilingual kThen{" → ", " → "};
constexpr Bilingual kClose{"）", ")"};
}  // namespace

std::vector<MusicXmlPartChoice> musicXmlPartChoices(const MusicXmlScore& score) {
  std::vector<MusicXmlPartChoice> choices;
  for (std::size_t i = 0; i < score.parts.size(); ++i) {
    const MusicXmlPart& part = score.parts[i];
    MusicXmlPartChoice first;
    first.part = static_cast<int32_t>(i);
    ImportedText name = cleanImportedText(part.name, TextInputField::SingleLine);
    first.name = std::move(name.text);
    first.nameReplaced = name.replaced;
    if (first.name.empty()) first.name = fillText(kUnnamedPart, {std::to_string(i + 1)});
    // A part with no notes has no voices, yet it still gets one entry so that it can be chosen.
    first.voiceCount = std::max<int32_t>(1, static_cast<int32_t>(part.voices.size()));
    const std::size_t firstChoice = choices.size();
    for (int32_t v = 0; v < first.voiceCount; ++v) {
      choices.push_back(first);
      choices.back().voice = v;
    }
    for (const MusicXmlNote& note : part.notes) {
      // Voice indexes are positions in part.voices, so each note lands on its own voice's entry
      // among those pushed just above for this part.
      MusicXmlPartChoice& choice = choices[firstChoice + static_cast<std::size_t>(note.voice)];
      // Lyrics count on any note, rests and tied notes included. Only pitched, non-grace notes
      // that do not stop a tie add to the count and range, so a tied run counts once.
      choice.lyrics = choice.lyrics || !note.lyric.empty();
      if (note.midi < 0 || note.grace || note.tieStop) continue;
      ++choice.noteCount;
      choice.lowest = std::min(choice.lowest, note.midi);
      choice.highest = std::max(choice.highest, note.midi);
    }
    std::string transposition;
    // All of the part's transposition changes are joined with arrows into one text, which every
    // voice's line of the part shares.
    for (const MusicXmlTransposition& change : part.transpositions) {
      transposition += std::string(transposition.empty() ? kTransposedBy : kThen) +
                       transpositionName(change.semitones);
    }
    for (std::size_t c = firstChoice; c < choices.size(); ++c) {
      MusicXmlPartChoice& choice = choices[c];
      choice.line = choice.name;
      if (choice.voiceCount > 1)
        choice.line += fillText(kVoice, {std::to_string(choice.voice + 1)});
      choice.line += fillText(kNoteCount, {std::to_string(choice.noteCount)});
      if (choice.noteCount > 0) {
        choice.line +=
            fillText(kRange, {noteWithOctave(choice.lowest), noteWithOctave(choice.highest)});
      }
      choice.line += transposition + std::string(kClose);
    }
  }
  return choices;
}

bool needsMusicXmlWindow(const MusicXmlPartChoice& choice) {
  return choice.noteCount > 0 &&
         (choice.lowest < kStaffLowestMidi || choice.highest > kStaffHighestMidi);
}

int32_t defaultMusicXmlWindow(const MusicXmlPartChoice& choice) {
  if (!needsMusicXmlWindow(choice)) return kStaffExactWindow;
  // Window r starts at MIDI 12r, so a lowest note of 40 gives window 3 (MIDI 36 to 71). The clamp
  // keeps the result to a window that exists.
  return std::clamp(choice.lowest / 12, 0, kMidiWindowCount - 1);
}

}  // namespace kanata
