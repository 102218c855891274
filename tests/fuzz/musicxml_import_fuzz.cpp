// Feeds arbitrary bytes to the MusicXML importer (plain text or the .mxl container). Beyond "no
// crash, no sanitizer finding": a refusal is string 600; a score that reads lists each part's
// voices, and the first line imports into a new document as staff notes the staff can hold, in
// three undo steps (track, lyrics track, notes); the result saves and reads back with the same
// events, and its MusicXML export reads again. The part dialog's last line (another voice or
// part) plans staff notes the staff can hold too.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_parts.h"
#include "exchange/musicxml_reader.h"
#include "exchange/musicxml_writer.h"

namespace {

using namespace kanata;

constexpr FileVersion kVersion{2, 4, 4, 3, 1};

void check(bool holds) {
  if (!holds) std::abort();
}

template <typename Events>
void checkStaffEvents(const Events& events, int32_t track) {
  for (const ScoreEvent& e : events) {
    if (e.track != track) continue;
    check(e.pos >= 0 && e.pos <= kMaxFileTick && e.len >= 1);
    check(e.count >= 1 && static_cast<std::size_t>(e.count) == e.items.size());
    for (const NoteItem& item : e.items) {
      const auto* staff = std::get_if<StaffItem>(&item);
      check(staff != nullptr && staff->pitch >= -1 && staff->pitch < 36);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto score = readMusicXml(std::span<const uint8_t>(data, size));
  if (!score.ok()) {
    check(score.failure().stringId == kStrUnreadableMidi);
    return 0;
  }
  const std::vector<MusicXmlPartChoice> choices = musicXmlPartChoices(score.value());
  // A line per voice of each part, each part listed.
  check(choices.size() >= score->parts.size() && !choices.empty());
  for (const MusicXmlPartChoice& choice : choices) {
    check(choice.part >= 0 && static_cast<std::size_t>(choice.part) < score->parts.size());
    check(choice.voice >= 0 && choice.voice < choice.voiceCount);
  }
  const int32_t window = defaultMusicXmlWindow(choices[0]);
  check(window >= 0 && window < 8);

  CkanataDoc doc(kVersion);
  const auto tracks = static_cast<int32_t>(doc.trackCount());
  const auto imported = importMusicXmlPart(doc, score.value(), choices[0], window, true);
  check(imported.ok() && doc.undoDepth() == 3 && doc.trackCount() == std::size_t(tracks) + 2);
  checkStaffEvents(doc.score().events, tracks);
  check(!musicXmlImportMessage(imported.value()).empty() ||
        musicXmlImportMessages(imported.value()).empty());
  // The last line of the part dialog (another voice or part) plans within the staff too.
  const MusicXmlPartChoice& last = choices.back();
  const MusicXmlImportPlan plan = planMusicXmlImport(
      score.value(), last.part, defaultMusicXmlWindow(last), tracks, tracks + 1, last.voice);
  checkStaffEvents(plan.notes, tracks);
  const auto saved = writeKntBytes(doc.score(), doc.currentTrack(), kVersion);
  check(saved.ok());
  const auto reread = readKntBytes(saved.value(), kVersion);
  check(reread.ok() && reread->score.events == doc.score().events);

  // A short score's export must read again (a long one may pass the reader's size bound).
  const bool shortScore = doc.score().events.empty() || doc.score().events.back().pos < 100'000;
  const auto exported = shortScore ? writeMusicXml(doc.score()) : Result<std::string>(Failure{});
  if (exported.ok()) {
    const std::string& text = exported.value();
    const auto again = readMusicXml(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    check(again.ok());
  }
  return 0;
}
