#include "exchange/musicxml_parts.h"

#include <algorithm>

#include "core/text_codec.h"
#include "instruments/pitch_names.h"
#include "midi/smf_import_scan.h"

namespace kanata {

namespace {

std::string noteWithOctave(int32_t note) {
  return std::string(noteName(note)) + std::to_string(note / 12 - 1);
}

std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string keepScoreText(std::string_view text) {
  std::string kept;
  std::string scratch;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length =
        std::min(utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
    const std::string_view one = text.substr(at, length);
    at += length;
    if (length == 1 && static_cast<unsigned char>(one[0]) < 0x20) continue;
    scratch.clear();
    if (!encodeCp932(one, scratch)) kept.append(one);
  }
  return kept;
}

std::vector<MusicXmlPartChoice> musicXmlPartChoices(const MusicXmlScore& score) {
  std::vector<MusicXmlPartChoice> choices;
  for (std::size_t i = 0; i < score.parts.size(); ++i) {
    const MusicXmlPart& part = score.parts[i];
    MusicXmlPartChoice choice;
    choice.part = static_cast<int32_t>(i);
    choice.name = keepScoreText(part.name);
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
