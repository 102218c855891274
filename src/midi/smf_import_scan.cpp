/*
 * Scans a MIDI file once and turns what it finds into the lines of the two import dialogs.
 * scanMidiFile walks every chunk through readSmfFile and SmfEventReader, filling one
 * MidiImportEntry per entry slot with its note range and, in format 1, its cleaned track name.
 * choiceOf turns one slot into a MidiTrackChoice. midiTrackChoices and midiTrackChoice skip the
 * same noteless slots in the same order, so the index a dialog hands back names the entry whose
 * line it showed. midiWindowLines and defaultMidiWindow serve the octave dialog.
 */
#include "midi/smf_import_scan.h"

#include <algorithm>
#include <string_view>

#include "core/bilingual.h"
#include "core/text_codec.h"
#include "core/text_input_rule.h"
#include "instruments/pitch_names.h"
#include "midi/smf_reader.h"

namespace kanata {

namespace {

constexpr Bilingual kUnnamedTrack{"トラック", "Track "};        // + entry number from 1
constexpr Bilingual kUnnamedChannel{"チャンネル", "Channel "};  // + entry number from 1
constexpr Bilingual kRangeOpen{" （音域：", " (range: "};
constexpr Bilingual kRangeTo{" ～ ", " - "};
constexpr Bilingual kRangeClose{"）", ")"};

// Note 60 is C4.
std::string noteWithOctave(int32_t note) {
  // The octave is note / 12 − 1: note 60 gives 4, note 0 gives −1.
  return std::string(noteName(note)) + std::to_string(note / 12 - 1);
}

// An unnamed entry gets the channel word in format 0 and the track word otherwise, numbered from
// 1: entry 2 of a format-1 file gives the track word followed by 3.
std::string entryName(const MidiImportScan& scan, std::size_t entry) {
  const std::string& name = scan.entries[entry].name;
  if (!name.empty()) return name;
  return std::string(scan.format == 0 ? kUnnamedChannel : kUnnamedTrack) +
         std::to_string(entry + 1);
}

MidiTrackChoice choiceOf(const MidiImportScan& scan, std::size_t entry) {
  const MidiImportEntry& e = scan.entries[entry];
  MidiTrackChoice choice{static_cast<int32_t>(entry), entryName(scan, entry), {}};
  choice.line = choice.name;
  // When cleaning left the name empty, the fallback name is shown instead, and it holds none of
  // the replaced characters, so the count stays 0.
  if (!e.name.empty()) choice.replaced = e.nameReplaced;
  choice.line.append(kRangeOpen).append(noteWithOctave(e.lowest));
  choice.line.append(kRangeTo).append(noteWithOctave(e.highest)).append(kRangeClose);
  return choice;
}

}  // namespace

Result<MidiImportScan> scanMidiFile(std::span<const uint8_t> bytes) {
  auto file = readSmfFile(bytes);
  if (!file) return file.failure();
  MidiImportScan scan;
  scan.format = file->format;
  scan.division = file->division;
  // A format-0 file always offers all 16 channel slots, whatever its chunk count.
  scan.entryCount =
      static_cast<int32_t>(file->format == 0 ? kMidiImportSlots : file->tracks.size());
  for (std::size_t chunk = 0; chunk < file->tracks.size(); ++chunk) {
    SmfEventReader reader(file->tracks[chunk]);
    SmfEvent event;
    SmfStep step;
    while ((step = reader.next(event)) == SmfStep::Event) {
      // Only format 1 keeps names, since a format-0 entry is a channel and a chunk's name belongs
      // to no single channel.
      if (event.kind == SmfEventKind::TrackName && scan.format == 1) {
        const std::string_view raw(reinterpret_cast<const char*>(event.text.data()),
                                   event.text.size());
        // A name keeps to what typed text may hold, so the score saves and reads back as it is.
        ImportedText name = cleanImportedText(decodeCp932(raw), TextInputField::SingleLine);
        // A later track name in the same chunk overwrites an earlier one.
        scan.entries[chunk].name = std::move(name.text);
        scan.entries[chunk].nameReplaced = name.replaced;
      } else if (event.kind == SmfEventKind::NoteOn) {
        // Both indexes fit the 16 slots: a channel is the low four bits of the status, and
        // readSmfFile keeps at most 16 chunks. NoteOn here means a velocity above 0; velocity 0
        // arrives as NoteOff.
        MidiImportEntry& e = scan.entries[scan.format == 0 ? event.channel : chunk];
        e.hasNotes = true;
        // lowest starts at 128 and highest at 0, so the first note sets both.
        e.lowest = std::min<int32_t>(e.lowest, event.note);
        e.highest = std::max<int32_t>(e.highest, event.note);
      }
    }
    // One broken chunk fails the whole scan, even after earlier chunks were read.
    if (step == SmfStep::Broken) return reader.failure(chunk);
  }
  return scan;
}

std::vector<MidiTrackChoice> midiTrackChoices(const MidiImportScan& scan) {
  std::vector<MidiTrackChoice> choices;
  for (std::size_t entry = 0; entry < kMidiImportSlots; ++entry) {
    if (scan.entries[entry].hasNotes) choices.push_back(choiceOf(scan, entry));
  }
  return choices;
}

std::optional<MidiTrackChoice> midiTrackChoice(const MidiImportScan& scan, std::size_t line) {
  std::size_t seen = 0;
  for (std::size_t entry = 0; entry < kMidiImportSlots; ++entry) {
    if (!scan.entries[entry].hasNotes) continue;
    if (seen++ == line) return choiceOf(scan, entry);
  }
  if (seen == 0 && line == 0) return choiceOf(scan, 0);
  return std::nullopt;
}

std::vector<std::string> midiWindowLines() {
  std::vector<std::string> lines;
  for (int32_t r = 0; r < kMidiWindowCount; ++r) {
    // Window r spans notes 12r to 12r + 35, whose octaves are r − 1 and (12r + 35) / 12 − 1 = r +
    // 1, so r = 0 gives C-1 to B1.
    lines.push_back("C" + std::to_string(r - 1) + std::string(kRangeTo) + "B" +
                    std::to_string(r + 1));
  }
  return lines;
}

int32_t defaultMidiWindow(const MidiImportScan& scan, int32_t entry) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= kMidiImportSlots) return 0;
  // Notes from 96 up would preselect a line past the list's end.
  return std::clamp(scan.entries[static_cast<std::size_t>(entry)].lowest / 12, 0,
                    kMidiWindowCount - 1);
}

}  // namespace kanata
