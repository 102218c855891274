#include "midi/smf_import.h"

#include <array>
#include <string>
#include <utility>

#include "core/knt_reader.h"
#include "core/string_table.h"
#include "document/undo_step_names.h"
#include "midi/smf_reader.h"

namespace kanata {

namespace {

constexpr int32_t kWindowNotes = 36;  // three octaves

// A note longer than g × G + h × H file ticks (G = division / 8, H = division / 16) gets the
// rule's Ticks; the first rule that holds wins, and a note no rule holds for gets 1 Tick.
struct SnapRule {
  int64_t g;
  int64_t h;
  Tick ticks;
};
constexpr SnapRule kSnapRules[] = {
    {30, 0, 32}, {26, 0, 28}, {20, 0, 24}, {15, 0, 16}, {13, 0, 14}, {10, 0, 12},
    {7, 1, 8},   {6, 1, 7},   {5, 0, 6},   {3, 1, 4},   {2, 1, 3},   {1, 1, 2},
};

// Start times of the notes still sounding, one queue per window pitch, earliest first.
class OpenNotes {
 public:
  void open(int32_t p, int64_t start) {
    queues_[static_cast<std::size_t>(p)].starts.push_back(start);
  }

  bool close(int32_t p, int64_t& start) {
    Queue& q = queues_[static_cast<std::size_t>(p)];
    if (q.head == q.starts.size()) return false;
    start = q.starts[q.head++];
    if (q.head == q.starts.size()) {
      q.starts.clear();
      q.head = 0;
    }
    return true;
  }

 private:
  struct Queue {
    std::vector<int64_t> starts;
    std::size_t head = 0;
  };
  std::array<Queue, kWindowNotes> queues_{};
};

}  // namespace

Tick snapMidiLength(int64_t d, int32_t division) {
  const int64_t g = division / 8;
  const int64_t h = division / 16;
  for (const SnapRule& rule : kSnapRules) {
    if (d > rule.g * g + rule.h * h) return rule.ticks;
  }
  return 1;
}

Result<std::vector<ScoreEvent>> importMidiEvents(std::span<const uint8_t> bytes, int32_t entry,
                                                 int32_t window, int32_t track) {
  auto file = readSmfFile(bytes);
  if (!file) return file.failure();
  const int64_t ticksPerTick = file->division / 8;
  const int32_t lowestNote = 12 * window;
  // Notes are gathered small first, so the events, each with its own item list, are made once
  // and never moved.
  struct Imported {
    Tick pos;
    Tick len;
    int32_t p;
  };
  std::vector<Imported> notes;
  OpenNotes open;
  for (std::size_t chunk = 0; chunk < file->tracks.size(); ++chunk) {
    // In a format-1 file the entry is a chunk, and only that chunk is read.
    if (file->format == 1 && chunk != static_cast<std::size_t>(entry)) continue;
    SmfEventReader reader(file->tracks[chunk]);
    SmfEvent event;
    SmfStep step;
    while ((step = reader.next(event)) == SmfStep::Event) {
      if (event.kind != SmfEventKind::NoteOn && event.kind != SmfEventKind::NoteOff) continue;
      if (file->format == 0 && event.channel != entry) continue;
      const int32_t p = event.note - lowestNote;
      if (p < 0 || p >= kWindowNotes) continue;
      if (event.kind == SmfEventKind::NoteOn) {
        open.open(p, event.time);
        continue;
      }
      int64_t start = 0;
      if (!open.close(p, start)) continue;
      const int64_t pos = start / ticksPerTick;
      // A later note would make the saved score unreadable.
      if (pos > kMaxFileTick) {
        return Failure{kStrUnreadableMidi, "a note starts past the last Tick a score can hold"};
      }
      notes.push_back(
          {static_cast<Tick>(pos), snapMidiLength(event.time - start, file->division), p});
    }
    if (step == SmfStep::Broken) return reader.failure(chunk);
  }
  std::vector<ScoreEvent> events(notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    ScoreEvent& e = events[i];
    e.track = track;
    e.pos = notes[i].pos;
    e.len = notes[i].len;
    e.items.emplace_back(StaffItem{notes[i].p});
  }
  return events;
}

Result<Done> importMidiTrack(CkanataDoc& doc, std::span<const uint8_t> bytes,
                             const MidiTrackChoice& choice, int32_t window) {
  if (doc.trackCount() >= kMaxTracks) return Failure{kStrTrackLimit, "the score has 15 tracks"};
  if (window < 0 || window >= kMidiWindowCount) {
    return Failure{0, "octave window " + std::to_string(window) + " is not 0 to 7"};
  }
  const auto track = static_cast<int32_t>(doc.trackCount());
  auto events = importMidiEvents(bytes, choice.entry, window, track);
  if (!events) return events.failure();
  doc.insertTrack(doc.trackCount(), Track{.kind = kMidiImportKind, .sound = 1}, choice.name,
                  step::kMidiImport);
  for (ScoreEvent& event : events.value())
    doc.queueInsertion(std::move(event));
  doc.commit(step::kMidiImport);
  doc.selectTrack(track);
  return Done{};
}

}  // namespace kanata
