// Feeds arbitrary bytes to the MIDI importer. Beyond "no crash, no sanitizer finding": a file
// that scans must import every listed entry (unless a note lies past the last Tick a score
// holds) into notes the Western staff can hold; a failed import leaves the document as it was;
// and the imported score saves and reads back with the same events.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "midi/smf_import.h"
#include "midi/smf_import_scan.h"

namespace {

using namespace kanata;

constexpr FileVersion kVersion{2, 4, 4, 3, 1};
constexpr Tick kSnappedLengths[] = {1, 2, 3, 4, 6, 7, 8, 12, 14, 16, 24, 28, 32};

void check(bool holds) {
  if (!holds) std::abort();
}

bool isSnappedLength(Tick len) {
  for (Tick t : kSnappedLengths) {
    if (t == len) return true;
  }
  return false;
}

void checkEvents(const std::vector<ScoreEvent>& events, int32_t track) {
  for (const ScoreEvent& e : events) {
    check(e.track == track && e.pos >= 0 && e.pos <= kMaxFileTick && isSnappedLength(e.len));
    check(e.count == 1 && e.type == EventType::Note && e.items.size() == 1);
    const auto* item = std::get_if<StaffItem>(&e.items[0]);
    check(item != nullptr && item->pitch >= 0 && item->pitch < 36);
  }
}

// Imports the choice into a new document; the score must then save and read back.
void importIntoDocument(std::span<const uint8_t> bytes, const MidiTrackChoice& choice,
                        int32_t window, bool shouldSucceed) {
  CkanataDoc doc(kVersion);
  const Score before = doc.score();
  const auto imported = importMidiTrack(doc, bytes, choice, window);
  check(imported.ok() == shouldSucceed);
  if (!imported.ok()) {
    check(imported.failure().stringId == kStrUnreadableMidi && doc.score() == before);
    return;
  }
  check(doc.undoDepth() == 2);
  const auto saved = writeKntBytes(doc.score(), doc.currentTrack(), kVersion);
  check(saved.ok());
  const auto reread = readKntBytes(saved.value(), kVersion);
  check(reread.ok() && reread->score.events == doc.score().events);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const auto scan = scanMidiFile(bytes);
  if (!scan.ok()) {
    check(scan.failure().stringId == kStrUnreadableMidi);
    return 0;
  }
  const std::vector<MidiTrackChoice> choices = midiTrackChoices(scan.value());
  check(choices.size() <= kMidiImportSlots);
  const std::size_t lines = choices.empty() ? 1 : choices.size();
  for (std::size_t line = 0; line < lines; ++line) {
    const auto choice = midiTrackChoice(scan.value(), line);
    check(choice.has_value());
    const int32_t window = defaultMidiWindow(scan.value(), choice->entry);
    check(window >= 0 && window < kMidiWindowCount);
    const auto events = importMidiEvents(bytes, choice->entry, window, 3);
    if (events.ok()) {
      checkEvents(events.value(), 3);
    } else {
      // Every chunk read; only the Tick limit is left to fail on.
      check(events.failure().stringId == kStrUnreadableMidi);
    }
    if (line == 0) importIntoDocument(bytes, *choice, window, events.ok());
  }
  return 0;
}
