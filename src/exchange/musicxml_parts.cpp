#include "exchange/musicxml_parts.h"

#include <algorithm>

#include "core/text_input_rule.h"
#include "exchange/interval_names.h"
#include "instruments/pitch_names.h"
#include "midi/smf_import_scan.h"

namespace kanata {

namespace {

std::string noteWithOctave(int32_t note) {
  return std::string(noteName(note)) + std::to_string(note / 12 - 1);
}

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
    if (first.name.empty()) first.name = "パート" + std::to_string(i + 1);
    first.voiceCount = std::max<int32_t>(1, static_cast<int32_t>(part.voices.size()));
    const std::size_t firstChoice = choices.size();
    for (int32_t v = 0; v < first.voiceCount; ++v) {
      choices.push_back(first);
      choices.back().voice = v;
    }
    for (const MusicXmlNote& note : part.notes) {
      MusicXmlPartChoice& choice = choices[firstChoice + static_cast<std::size_t>(note.voice)];
      choice.lyrics = choice.lyrics || !note.lyric.empty();
      if (note.midi < 0 || note.grace || note.tieStop) continue;
      ++choice.noteCount;
      choice.lowest = std::min(choice.lowest, note.midi);
      choice.highest = std::max(choice.highest, note.midi);
    }
    std::string transposition;
    for (const MusicXmlTransposition& change : part.transpositions) {
      transposition +=
          (transposition.empty() ? "、移調：" : " → ") + transpositionName(change.semitones);
    }
    for (std::size_t c = firstChoice; c < choices.size(); ++c) {
      MusicXmlPartChoice& choice = choices[c];
      choice.line = choice.name;
      if (choice.voiceCount > 1) choice.line += " 第" + std::to_string(choice.voice + 1) + "声部";
      choice.line += " （" + std::to_string(choice.noteCount) + "音";
      if (choice.noteCount > 0) {
        choice.line +=
            "、音域：" + noteWithOctave(choice.lowest) + " ～ " + noteWithOctave(choice.highest);
      }
      choice.line += transposition + "）";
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
  return std::clamp(choice.lowest / 12, 0, kMidiWindowCount - 1);
}

}  // namespace kanata
