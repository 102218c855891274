#include "exchange/musicxml_parts.h"

#include <algorithm>

#include "core/text_input_rule.h"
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
    MusicXmlPartChoice choice;
    choice.part = static_cast<int32_t>(i);
    ImportedText name = cleanImportedText(part.name, TextInputField::SingleLine);
    choice.name = std::move(name.text);
    choice.nameReplaced = name.replaced;
    if (choice.name.empty()) choice.name = "パート" + std::to_string(i + 1);
    for (const MusicXmlNote& note : part.notes) {
      if (note.midi < 0 || note.grace || note.tieStop) continue;
      ++choice.noteCount;
      choice.lowest = std::min(choice.lowest, note.midi);
      choice.highest = std::max(choice.highest, note.midi);
    }
    choice.line = choice.name + " （" + std::to_string(choice.noteCount) + "音";
    if (choice.noteCount > 0) {
      choice.line += "、音域：" + noteWithOctave(std::clamp(choice.lowest, 0, 127)) + " ～ " +
                     noteWithOctave(std::clamp(choice.highest, 0, 127));
    }
    choice.line += "）";
    choices.push_back(std::move(choice));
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
